// SPDX-License-Identifier: MIT
// KestMsgBox: a message box placed on a form. The developer fills in its settings in the
// designer (with the KestMsgBoxProp page, or in code) and shows it with one call:
//
//     msgConfirm->Prompt(QStringLiteral("Delete the file?"));
//     if (msgConfirm->Show() == KestControls::MsgBoxResult::vbYes)
//         remove();
//
// Every property is a plain stored value; Show hands them all, unchanged, to a fresh UIMsgBox.
// In the designer the control is a small square with a message-box picture; while the form
// runs it is invisible.
#pragma once

#include "foundation/core/Enums.h"
#include "foundation/host/contract/UserControl.h"

#include <memory>

namespace KestControls {

class Image;
class StdFont;

class KESTCONTROLS_EXPORT KestMsgBox final : public UserControl {
    Q_OBJECT
    Q_PROPERTY(KestControls::UILanguage Language READ Language WRITE Language)
    Q_PROPERTY(std::shared_ptr<KestControls::StdFont> Font READ Font WRITE Font)
    Q_PROPERTY(uint32_t ForeColor READ ForeColor WRITE ForeColor)
    Q_PROPERTY(uint32_t BackColor READ BackColor WRITE BackColor)
    Q_PROPERTY(int32_t AutoCloseAfterSecs READ AutoCloseAfterSecs WRITE AutoCloseAfterSecs)
    Q_PROPERTY(KestControls::MsgBoxStyle Buttons READ Buttons WRITE Buttons)
    Q_PROPERTY(QString Prompt READ Prompt WRITE Prompt)
    Q_PROPERTY(QString Title READ Title WRITE Title)
    Q_PROPERTY(QString HelpFile READ HelpFile WRITE HelpFile)
    Q_PROPERTY(int32_t ContextID READ ContextID WRITE ContextID)
    Q_PROPERTY(bool RichText READ RichText WRITE RichText)
    Q_PROPERTY(KestControls::MsgBoxStyle Result READ Result)
    Q_PROPERTY(float BoxHeight READ BoxHeight WRITE BoxHeight)
    Q_PROPERTY(float BoxWidth READ BoxWidth WRITE BoxWidth)

public:
    // The fixed design-time size, in twips.
    static constexpr float FixedWidth = 300, FixedHeight = 300;
    // The colours a new control takes: the system button text and button face.
    static constexpr OLE_COLOR DefaultForeColor = 0x80000012;
    static constexpr OLE_COLOR DefaultBackColor = 0x8000000F;

    explicit KestMsgBox(QWidget* parent = nullptr, Creation how = Creation::New);
    ~KestMsgBox() override;

    // Language of the button captions.
    UILanguage Language() const;
    void Language(UILanguage language);
    // Font of the message; the object is shared, not copied.
    std::shared_ptr<StdFont> Font() const;
    void Font(const std::shared_ptr<StdFont>& font);
    // Message text colour and dialog background (system colours allowed).
    OLE_COLOR ForeColor() const;
    void ForeColor(OLE_COLOR color);
    OLE_COLOR BackColor() const;
    void BackColor(OLE_COLOR color);
    // Seconds before the dialog closes by itself; 0 never.
    int32_t AutoCloseAfterSecs() const;
    void AutoCloseAfterSecs(int32_t seconds);
    // Button set + icon + default button, plus system modality and the Help button.
    MsgBoxStyle Buttons() const;
    void Buttons(MsgBoxStyle style);
    QString Prompt() const;
    void Prompt(const QString& prompt);
    QString Title() const;
    void Title(const QString& title);
    QString HelpFile() const;
    void HelpFile(const QString& path);
    int32_t ContextID() const;
    void ContextID(int32_t context);
    // Shows the prompt with the message box's markup.
    bool RichText() const;
    void RichText(bool richText);
    // The answer of the last Show (a MsgBoxResult value; 0 when closed without an answer).
    MsgBoxStyle Result() const;
    // Size of the rich-text message area, in twips (0: the message box's own).
    float BoxHeight() const;
    void BoxHeight(float twips);
    float BoxWidth() const;
    void BoxWidth(float twips);

    // Shows the message box modally with these settings; returns (and keeps in Result) its answer.
    Q_INVOKABLE KestControls::MsgBoxResult Show();

    // The design-time picture.
    Image& imgControl() const;

protected:
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(PropertyBag& bag) override;
    void UserControl_WriteProperties(PropertyBag& bag) override;
    void UserControl_Resize() override;
    void UserControl_Show() override;
    void UserControl_Terminate() override;
    void UserControl_AmbientChanged(const QString& propertyName) override;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
