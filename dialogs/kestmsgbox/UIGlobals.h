// SPDX-License-Identifier: MIT
// UIGlobals: the application object. Its two methods show a message box or an input box in one
// call, each through a fresh UIMsgBox or UIInputBox that lives only for that call:
//
//     using namespace KestControls;
//     Globals::KestMsgBox(QStringLiteral("Saved."));          // information icon, one OK
//     QString name;
//     if (Globals::KestInputBox(QStringLiteral("Your name:"), {}, &name) == 1)
//         greet(name);
//
// The same two are free functions in KestControls::Globals. They live in a namespace of their
// own because the KestMsgBox control already owns the name KestControls::KestMsgBox.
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

class KESTCONTROLS_EXPORT UIGlobals final : public QObject {
    Q_OBJECT

public:
    explicit UIGlobals(QObject* parent = nullptr);
    ~UIGlobals() override;

    // The application's one object, created on first use.
    static UIGlobals& instance();

    // The same parameters, types and defaults as UIMsgBox::KestMsgBox (Buttons: vbInformation);
    // every argument is passed on unchanged.
    Q_INVOKABLE KestControls::MsgBoxResult KestMsgBox(const QString& Prompt,
        KestControls::MsgBoxStyle Buttons = KestControls::MsgBoxStyle::vbInformation,
        const QString& Title = {}, const std::shared_ptr<KestControls::StdFont>& MessageFont = nullptr,
        bool RichText = false, float Width = 0, float Height = 0, uint32_t BackColor = 0,
        uint32_t ForeColor = 0, int32_t AutoCloseAfterSecs = 0, const QString& HelpFile = {},
        int32_t ContextID = 0, KestControls::UILanguage Language = KestControls::UILanguage::USEnglish);

    // Asks for one line of text; returns a KestInputBoxResponse value (1 OK, 0 cancelled) and,
    // when Value is given, leaves the accepted text in it (empty when cancelled). BackColor and
    // ForeColor (colour numbers, OLE_COLOR or signed 32-bit) and Font change the input box only
    // when passed; Xpos and Ypos place it only when both are passed. A colour that is not a
    // number raises 13, one outside 32 bits raises 6, before anything is shown.
    Q_INVOKABLE int16_t KestInputBox(const QString& Prompt, const QString& Title = {},
        QString* Value = nullptr, std::optional<float> Xpos = std::nullopt,
        std::optional<float> Ypos = std::nullopt,
        std::optional<KestControls::KestInputBoxIcon> IconType = std::nullopt, const QVariant& BackColor = {},
        const QVariant& ForeColor = {}, const std::shared_ptr<KestControls::StdFont>& Font = nullptr,
        bool SystemModal = false, int32_t AutoCloseAfterSecs = 0,
        const std::shared_ptr<KestControls::StdPicture>& CustomIcon = nullptr,
        const QString& PasswordChar = {},
        KestControls::UILanguage Language = KestControls::UILanguage::USEnglish);
};

namespace Globals {

// UIGlobals::instance().KestMsgBox(...).
KESTCONTROLS_EXPORT MsgBoxResult KestMsgBox(const QString& Prompt,
    MsgBoxStyle Buttons = MsgBoxStyle::vbInformation, const QString& Title = {},
    const std::shared_ptr<StdFont>& MessageFont = nullptr, bool RichText = false, float Width = 0,
    float Height = 0, OLE_COLOR BackColor = 0, OLE_COLOR ForeColor = 0, int32_t AutoCloseAfterSecs = 0,
    const QString& HelpFile = {}, int32_t ContextID = 0, UILanguage Language = UILanguage::USEnglish);

// UIGlobals::instance().KestInputBox(...).
KESTCONTROLS_EXPORT int16_t KestInputBox(const QString& Prompt, const QString& Title = {},
    QString* Value = nullptr, std::optional<float> Xpos = std::nullopt,
    std::optional<float> Ypos = std::nullopt, std::optional<KestInputBoxIcon> IconType = std::nullopt,
    const QVariant& BackColor = {}, const QVariant& ForeColor = {},
    const std::shared_ptr<StdFont>& Font = nullptr, bool SystemModal = false, int32_t AutoCloseAfterSecs = 0,
    const std::shared_ptr<StdPicture>& CustomIcon = nullptr, const QString& PasswordChar = {},
    UILanguage Language = UILanguage::USEnglish);

} // namespace Globals

} // namespace KestControls
