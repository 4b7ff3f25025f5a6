// SPDX-License-Identifier: MIT
// The message box's dialog form: four command buttons (the fourth is Help), the message as a
// label (plain display) or a rich-text box (markup display), four icons and the automatic-close
// timer, all at their design places. UIMsgBox creates, lays out, shows and releases one for
// every showing; the form itself only answers clicks, keys and the timer.
#pragma once

#include "foundation/host/contract/Form.h"

#include <array>
#include <memory>

namespace KestControls {

class BigTimer;
class CommandButton;
class Image;
class Label;
class RichTextBox;
class StdFont;

class KESTCONTROLS_TEST_EXPORT frmKestMsgBox final : public Form {
    Q_OBJECT

public:
    // Design sizes and places, in twips. The design size is the form's inside.
    static constexpr float DesignWidth = 5220, DesignHeight = 1545;
    static constexpr float ButtonTop = 1095, ButtonWidth = 1155, ButtonHeight = 345;
    static constexpr float ButtonLefts[4] = { 120, 1410, 2700, 3960 };
    static constexpr float MessageLeft = 810, MessageTop = 180, MessageWidth = 4260, MessageHeight = 705;
    static constexpr int16_t HelpButton = 3;

    explicit frmKestMsgBox(QWidget* parent = nullptr);
    ~frmKestMsgBox() override;

    // The children, as the form's code names them.
    CommandButton& cmdButton(int16_t index) const;
    RichTextBox& txtMessage() const;
    Label& lblMessage() const;
    Image& imgCritical() const;
    Image& imgQuestion() const;
    Image& imgExclaimation() const;
    Image& imgInformation() const;
    BigTimer& tmrAutoClose() const;

    // Applied to the message when the form first activates; released when it unloads.
    std::shared_ptr<StdFont> MessageFont() const;
    void MessageFont(const std::shared_ptr<StdFont>& font);
    QString HelpFile() const;
    void HelpFile(const QString& path);
    int32_t ContextID() const;
    void ContextID(int32_t context);
    // Makes the window top-most when it first activates.
    bool SystemModal() const;
    void SystemModal(bool systemModal);
    int32_t AutoCloseAfterSecs() const;
    void AutoCloseAfterSecs(int32_t seconds);
    // The Tag of the last button clicked; empty until one is.
    QString SelectedButton() const;

    // The tab position of each cmdButton (a permutation of 0..3). The first visible button in
    // tab order takes the focus when the form first activates.
    void buttonTabOrder(const std::array<int16_t, 4>& positions);
    std::array<int16_t, 4> buttonTabOrder() const;

    // The first-activation work that shows (colours and font of the message), without arming
    // the timer or changing the window: what a picture of the form needs.
    void applyMessageLook();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int16_t& cancel) override;
    // Escape released on the form or a button unloads it; its press does nothing.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void cmdButton_Click(int16_t index);
    void tmrAutoClose_Timer();

    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
