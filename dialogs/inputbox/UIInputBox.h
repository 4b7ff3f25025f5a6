// SPDX-License-Identifier: MIT
// UIInputBox: asks the user for one line of text in a modal dialog. A prompt, an optional icon
// (one of nine pictures or the caller's own), a value box that may mask what is typed, OK and
// Cancel captioned in one of six languages, an optional place on the screen, an optional
// always-on-top mode and an optional automatic close.
//
//     KestControls::UIInputBox box;
//     QString name = QStringLiteral("guest");
//     if (box.Show(QStringLiteral("Your name:"), QStringLiteral("Sign in"), &name)
//         == KestControls::KestInputBoxResponse::InputOK)
//         greet(name);
//
// The object holds one dialog form from its creation on. Font, ForeColour and BackColour act at
// once on that form (the prompt's font and colour, the dialog's background); ForeColor and
// BackColor read them back. Show uses the held form and releases it when it ends, so the next
// Show (or the next read of these members) works on a fresh form with the design colours: set
// them again before each Show.
#pragma once

#include "foundation/core/Enums.h"
#include "foundation/host/contract/HostTypes.h"
#include "kestcontrols_export.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

namespace KestControls {

class StdFont;
class StdPicture;

class KESTCONTROLS_EXPORT UIInputBox final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString ReturnValue READ ReturnValue WRITE ReturnValue)
    Q_PROPERTY(std::shared_ptr<KestControls::StdFont> Font READ Font WRITE Font)
    // Write-only members: the meta-object reads them back through their read-only twins.
    Q_PROPERTY(uint32_t ForeColour READ ForeColor WRITE ForeColour)
    Q_PROPERTY(uint32_t ForeColor READ ForeColor)
    Q_PROPERTY(uint32_t BackColour READ BackColor WRITE BackColour)
    Q_PROPERTY(uint32_t BackColor READ BackColor)

public:
    explicit UIInputBox(QObject* parent = nullptr);
    // Releases the held form and its font.
    ~UIInputBox() override;

    // The text accepted by the last Show; empty when it was cancelled.
    QString ReturnValue() const;
    void ReturnValue(const QString& value);

    // The prompt's font on the held form (the font object itself: changing it shows at once).
    std::shared_ptr<StdFont> Font() const;
    void Font(const std::shared_ptr<StdFont>& font);

    // Shows the dialog modally and returns when it closes: InputOK after OK, InputCancelled
    // after Cancel, Escape, the close box, the automatic close or Hide. Application events go
    // on arriving meanwhile.
    //
    // Prompt: the prompt, wrapped inside its box.
    // Title: the window's caption; when empty, the component's file name without extension.
    // Value: the value box's first text; on return (when not null) it holds the accepted text,
    //   or the empty text when cancelled.
    // Xpos, Ypos: the window's place on the screen in twips, used only when both are given
    //   (a valid QVariant holding a number); otherwise the dialog is centred on the screen.
    // IconType: one of the nine pictures; no value (or one outside the enumeration) shows no
    //   icon and moves the prompt to the icon's place.
    // SystemModal: keeps the dialog above all other windows.
    // AutoCloseAfterSecs: above 0, the dialog closes by itself after that many seconds, as if
    //   cancelled, unless the user has released a key in the value box by then.
    // CustomIcon: when given, shown instead of IconType's picture.
    // PasswordChar: when not empty, its first character is shown for every character typed.
    // Language: the language of the OK and Cancel captions.
    Q_INVOKABLE KestControls::KestInputBoxResponse Show(const QString& Prompt, const QString& Title = {},
        QString* Value = nullptr, const QVariant& Xpos = {}, const QVariant& Ypos = {},
        std::optional<KestControls::KestInputBoxIcon> IconType = std::nullopt, bool SystemModal = false,
        int32_t AutoCloseAfterSecs = 0, const std::shared_ptr<KestControls::StdPicture>& CustomIcon = nullptr,
        const QString& PasswordChar = {},
        KestControls::UILanguage Language = KestControls::UILanguage::USEnglish);
    // Hides the dialog if a form is held; a running Show ends as cancelled.
    Q_INVOKABLE void Hide();

    // Write-only: the prompt's text colour.
    void ForeColour(OLE_COLOR color);
    OLE_COLOR ForeColor() const;
    // Write-only: the dialog's background.
    void BackColour(OLE_COLOR color);
    OLE_COLOR BackColor() const;

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace KestControls
