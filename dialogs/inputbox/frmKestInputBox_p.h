// SPDX-License-Identifier: MIT
// The input box's dialog: a prompt beside an optional icon, a value box, OK and Cancel, and an
// automatic close. UIInputBox fills it, shows it modally, reads the answer and releases it;
// one form serves one showing.
//
// Fixed dialog border without minimise and maximise boxes, client area 5370 by 1770 twips. OK
// (its button, Enter in the value box, or Enter as the default button) sets Response to 1 and
// ReturnValue to the value box's text; Cancel (its button or Escape) sets Cancelled. Either
// hides the form, which ends the modal showing. The close box and the automatic close unload
// it, leaving Response at 0. A key released in the value box stops the automatic close.
#pragma once

#include "foundation/core/Enums.h"
#include "foundation/host/contract/Form.h"

#include <QImage>
#include <memory>

namespace KestControls {

class BigTimer;
class CommandButton;
class Image;
class ImageList;
class Label;
class TextBox;

class KESTCONTROLS_TEST_EXPORT frmKestInputBox final : public Form {
    Q_OBJECT
    Q_PROPERTY(int32_t Response READ Response WRITE Response)
    Q_PROPERTY(QString ReturnValue READ ReturnValue WRITE ReturnValue)
    Q_PROPERTY(bool Cancelled READ Cancelled WRITE Cancelled)
    Q_PROPERTY(bool SystemModal READ SystemModal WRITE SystemModal)
    Q_PROPERTY(int32_t AutoCloseAfterSecs READ AutoCloseAfterSecs WRITE AutoCloseAfterSecs)
    Q_PROPERTY(KestControls::UILanguage Language READ Language WRITE Language)

public:
    // The design size of the client area, in twips.
    static constexpr float DesignWidth = 5370, DesignHeight = 1770;
    // Where the prompt moves when there is no icon.
    static constexpr float PromptLeftWithoutIcon = 105;

    explicit frmKestInputBox(QWidget* parent = nullptr);
    ~frmKestInputBox() override;

    Image& imgIcon() const;
    Label& lblmess() const;
    CommandButton& cmdOk() const;
    CommandButton& cmdCancel() const;
    TextBox& txtValue() const;
    // The pictures of KestInputBoxIcon, index 1 to 9 in the enumeration's order.
    ImageList& imlIcons() const;
    BigTimer& tmrAutoClose() const;

    // 1 after OK, otherwise 0.
    int32_t Response() const;
    void Response(int32_t response);
    QString ReturnValue() const;
    void ReturnValue(const QString& value);
    // Set by Cancel.
    bool Cancelled() const;
    void Cancelled(bool cancelled);
    // Keeps the form above all other windows once it is painted.
    bool SystemModal() const;
    void SystemModal(bool systemModal);
    // Seconds; above 0 the form closes by itself after that long, as if cancelled.
    int32_t AutoCloseAfterSecs() const;
    void AutoCloseAfterSecs(int32_t seconds);
    // The language of the button captions.
    UILanguage Language() const;
    void Language(UILanguage language);

    // What the form looks like once shown, without showing it: captions in its language and
    // the top line drawn; nothing is armed, focused or raised. Format_RGB32, client area only.
    QImage preview();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void paintEvent(QPaintEvent* event) override;
    // Escape presses the Cancel button.
    void reject() override;

private:
    void firstPaint();
    void applyCaptions();
    void cmdOk_Click();
    void cmdCancel_Click();
    void txtValue_KeyPress(int16_t& KeyAscii);
    void txtValue_KeyUp(int16_t& KeyCode, int16_t Shift);
    void tmrAutoClose_Timer();

    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
