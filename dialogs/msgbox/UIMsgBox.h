// SPDX-License-Identifier: MIT
// UIMsgBox: a modal message box that replaces the platform's own. A prompt, shown as plain text
// or as rich text with a small markup; an optional icon; one to three answer buttons and an
// optional Help button, captioned in one of six languages; an optional automatic close; free
// colours, font and size.
//
//     KestControls::UIMsgBox box;
//     using enum KestControls::MsgBoxStyle;
//     if (box.KestMsgBox(QStringLiteral("Save the changes?"), vbYesNo | vbQuestion, QStringLiteral("Editor"))
//         == KestControls::MsgBoxResult::vbYes)
//         save();
//
// The settings are plain stored values: setting one does nothing else. Every Show builds a
// fresh dialog form from them, runs it modally and releases it again; only the settings and
// Result outlive a showing.
//
// Rich-text markup (upper-case tags, removed from the text shown): <FONT=name>...</FONT>,
// <SIZE=points>...</SIZE>, <COLOR=&HBBGGRR& or decimal>...</COLOR>,
// <ALIGN=LEFT|RIGHT|CENTER>...</ALIGN>, <B>, <U>, <I>, <STRIKE> and <BULLET> pairs. Pairs of one
// kind do not nest; a start tag without an end tag stops the formatting there.
#pragma once

#include "foundation/core/Enums.h"
#include "foundation/host/contract/HostTypes.h"
#include "kestcontrols_export.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <memory>

namespace KestControls {

class StdFont;

class KESTCONTROLS_EXPORT UIMsgBox final : public QObject {
    Q_OBJECT
    Q_PROPERTY(std::shared_ptr<KestControls::StdFont> MessageFont READ MessageFont WRITE MessageFont)
    Q_PROPERTY(QString HelpFile READ HelpFile WRITE HelpFile)
    Q_PROPERTY(int32_t ContextID READ ContextID WRITE ContextID)
    Q_PROPERTY(KestControls::MsgBoxStyle Buttons READ Buttons WRITE Buttons)
    Q_PROPERTY(QString Title READ Title WRITE Title)
    Q_PROPERTY(QString Prompt READ Prompt WRITE Prompt)
    Q_PROPERTY(float BoxWidth READ BoxWidth WRITE BoxWidth)
    Q_PROPERTY(float BoxHeight READ BoxHeight WRITE BoxHeight)
    Q_PROPERTY(KestControls::UILanguage Language READ Language WRITE Language)
    Q_PROPERTY(int32_t AutoCloseAfterSecs READ AutoCloseAfterSecs WRITE AutoCloseAfterSecs)
    Q_PROPERTY(uint32_t BackColor READ BackColor WRITE BackColor)
    Q_PROPERTY(uint32_t ForeColor READ ForeColor WRITE ForeColor)
    Q_PROPERTY(KestControls::MsgBoxStyle Result READ Result)

public:
    // Every setting starts as 0, empty or none.
    explicit UIMsgBox(QObject* parent = nullptr);
    // A dialog still up is unloaded (a Show running for it returns 0).
    ~UIMsgBox() override;

    // The message's font; none means the dialog's own (Tahoma 8.25). The object is shared, not
    // copied, and applied when the dialog first activates, after the layout.
    std::shared_ptr<StdFont> MessageFont() const;
    void MessageFont(const std::shared_ptr<StdFont>& font);
    // The help file the Help button opens (a compiled help file; "file>pane" names a pane).
    QString HelpFile() const;
    void HelpFile(const QString& path);
    // The topic the Help button opens; 0 opens the file at its default topic.
    int32_t ContextID() const;
    void ContextID(int32_t context);
    // Button set + icon + default button, plus vbSystemModal (keeps the dialog above other
    // windows) and vbMsgBoxHelpButton. A button set outside 0..5 shows no answer button: such a
    // dialog closes only by Escape, the close box, Hide or the automatic close.
    MsgBoxStyle Buttons() const;
    void Buttons(MsgBoxStyle style);
    // The window's caption; empty shows a single blank.
    QString Title() const;
    void Title(const QString& title);
    QString Prompt() const;
    void Prompt(const QString& prompt);
    // Size of the rich-text message area in twips; Show turns 0 into 4260 by 800 and keeps that.
    float BoxWidth() const;
    void BoxWidth(float twips);
    float BoxHeight() const;
    void BoxHeight(float twips);
    // Language of the button captions.
    UILanguage Language() const;
    void Language(UILanguage language);
    // Seconds until the dialog closes by itself (result 0); 0 or less means never.
    int32_t AutoCloseAfterSecs() const;
    void AutoCloseAfterSecs(int32_t seconds);
    // Dialog and message background; 0 means the system button-face colour.
    OLE_COLOR BackColor() const;
    void BackColor(OLE_COLOR color);
    // Message text colour (0 is black).
    OLE_COLOR ForeColor() const;
    void ForeColor(OLE_COLOR color);
    // The last showing's answer: a MsgBoxResult value, 9 when Help was the last button clicked
    // before the dialog closed, 0 when it closed without an answer.
    MsgBoxStyle Result() const;

    // Stores every argument in its setting (Width and Height in BoxWidth and BoxHeight,
    // RichText in the rich-text flag that chooses the markup display) and returns Show().
    // Omitted arguments count as 0, empty, false or none; Buttons as vbInformation.
    Q_INVOKABLE KestControls::MsgBoxResult KestMsgBox(const QString& Prompt,
        KestControls::MsgBoxStyle Buttons = KestControls::MsgBoxStyle::vbInformation,
        const QString& Title = {}, const std::shared_ptr<KestControls::StdFont>& MessageFont = nullptr,
        bool RichText = false, float Width = 0, float Height = 0, uint32_t BackColor = 0,
        uint32_t ForeColor = 0, int32_t AutoCloseAfterSecs = 0, const QString& HelpFile = {},
        int32_t ContextID = 0, KestControls::UILanguage Language = KestControls::UILanguage::USEnglish);

    // Runs the dialog modally with the current settings and returns (and keeps in Result) its
    // answer. The application's events go on arriving meanwhile; Hide may end it from one.
    Q_INVOKABLE KestControls::MsgBoxResult Show();
    // Hides the dialog if one is up, ending its modal showing (result as for any close).
    Q_INVOKABLE void Hide();

    // The dialog's client area as Show would first show it with the current settings,
    // Format_RGB32, without a window on screen, sound or modal loop; the settings are left as
    // they are (BoxWidth and BoxHeight of 0 are not stored back).
    QImage renderPreview() const;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
