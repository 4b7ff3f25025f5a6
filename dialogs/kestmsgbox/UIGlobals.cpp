// SPDX-License-Identifier: MIT
#include "dialogs/kestmsgbox/UIGlobals.h"

#include "dialogs/inputbox/UIInputBox.h"
#include "dialogs/msgbox/UIMsgBox.h"
#include "foundation/core/KestError.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/contract/StdPicture.h"

#include <cmath>
#include <limits>

namespace KestControls {

namespace {

// Runs a message box or an input box as a single call. The free functions in Globals forward to
// the one shared UIGlobals object, whose methods make a dialog object on the stack, hand it the
// arguments and return its answer. The message box arguments go through as they are, while the
// input box call first sorts out which optional arguments were passed and converts its colours
// through colorOf. UIGlobals itself keeps no settings between calls.
constexpr int32_t kTypeMismatch = 13;

// A colour passed as a variant, read as a 32-bit number: signed (-1 is &HFFFFFFFF&) or
// unsigned (&H8000000F& as 2147483663), rounded as a whole-number conversion rounds.
OLE_COLOR colorOf(const QVariant& value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    // NaN needs its own test, because both range comparisons below are false for it and would let
    // it through to the cast.
    if (!ok || std::isnan(number))
        throw KestError(kTypeMismatch);
    // Rounding comes before the range check, with halves going to even in the default rounding
    // mode: 2.5 gives 2, and 4294967295.5 becomes 4294967296 and overflows, while 4294967295.4
    // still fits.
    const double whole = std::nearbyint(number);
    if (whole < double(std::numeric_limits<int32_t>::min())
        || whole > double(std::numeric_limits<uint32_t>::max()))
        throw KestError(ErrorNumber::Overflow);
    // Casting a negative double straight to an unsigned type is undefined, so the value goes
    // through int64_t and then wraps modulo 2^32: -2147483633 becomes 2147483663, which is
    // &H8000000F&.
    return OLE_COLOR(uint32_t(int64_t(whole)));
}

} // namespace

UIGlobals::UIGlobals(QObject* parent)
    : QObject(parent)
{
}

UIGlobals::~UIGlobals() = default;

UIGlobals& UIGlobals::instance()
{
    static UIGlobals globals;
    return globals;
}

MsgBoxResult UIGlobals::KestMsgBox(const QString& Prompt, MsgBoxStyle Buttons, const QString& Title,
    const std::shared_ptr<StdFont>& MessageFont, bool RichText, float Width, float Height, uint32_t BackColor,
    uint32_t ForeColor, int32_t AutoCloseAfterSecs, const QString& HelpFile, int32_t ContextID,
    UILanguage Language)
{
    // A box of its own for each call keeps nested calls apart: a second message opened while the
    // first is showing cannot overwrite the first one's settings or form.
    UIMsgBox box;
    return box.KestMsgBox(Prompt, Buttons, Title, MessageFont, RichText, Width, Height, BackColor, ForeColor,
        AutoCloseAfterSecs, HelpFile, ContextID, Language);
}

int16_t UIGlobals::KestInputBox(const QString& Prompt, const QString& Title, QString* Value,
    std::optional<float> Xpos, std::optional<float> Ypos, std::optional<KestInputBoxIcon> IconType,
    const QVariant& BackColor, const QVariant& ForeColor, const std::shared_ptr<StdFont>& Font,
    bool SystemModal, int32_t AutoCloseAfterSecs, const std::shared_ptr<StdPicture>& CustomIcon,
    const QString& PasswordChar, UILanguage Language)
{
    // Colours are checked before the box is made, so a bad one shows nothing.
    const std::optional<OLE_COLOR> back
        = BackColor.isValid() ? std::optional(colorOf(BackColor)) : std::nullopt;
    const std::optional<OLE_COLOR> fore
        = ForeColor.isValid() ? std::optional(colorOf(ForeColor)) : std::nullopt;

    UIInputBox box;
    // Testing the optional and not the number lets 0 through as a real colour; only an argument
    // that was not passed leaves the box's own colour alone.
    if (back)
        box.BackColour(*back);
    if (fore)
        box.ForeColour(*fore);
    if (Font)
        box.Font(Font);
    // An invalid QVariant stands for a coordinate that was not passed, so a position of 0 remains
    // distinct from none.
    const QVariant x = Xpos ? QVariant(*Xpos) : QVariant();
    const QVariant y = Ypos ? QVariant(*Ypos) : QVariant();
    const KestInputBoxResponse response = box.Show(Prompt, Title, Value, x, y, IconType, SystemModal,
        AutoCloseAfterSecs, CustomIcon, PasswordChar, Language);
    return int16_t(response);
}

namespace Globals {

// The free functions pass on every argument, so the defaults that apply here are those of their
// own declarations, not those of the methods. A default changed in one place must be changed in
// the other.
MsgBoxResult KestMsgBox(const QString& Prompt, MsgBoxStyle Buttons, const QString& Title,
    const std::shared_ptr<StdFont>& MessageFont, bool RichText, float Width, float Height,
    OLE_COLOR BackColor, OLE_COLOR ForeColor, int32_t AutoCloseAfterSecs, const QString& HelpFile,
    int32_t ContextID, UILanguage Language)
{
    return UIGlobals::instance().KestMsgBox(Prompt, Buttons, Title, MessageFont, RichText, Width, Height,
        BackColor, ForeColor, AutoCloseAfterSecs, HelpFile, ContextID, Language);
}

int16_t KestInputBox(const QString& Prompt, const QString& Title, QString* Value, std::optional<float> Xpos,
    std::optional<float> Ypos, std::optional<KestInputBoxIcon> IconType, const QVariant& BackColor,
    const QVariant& ForeColor, const std::shared_ptr<StdFont>& Font, bool SystemModal,
    int32_t AutoCloseAfterSecs, const std::shared_ptr<StdPicture>& CustomIcon, const QString& PasswordChar,
    UILanguage Language)
{
    return UIGlobals::instance().KestInputBox(Prompt, Title, Value, Xpos, Ypos, IconType, BackColor,
        ForeColor, Font, SystemModal, AutoCloseAfterSecs, CustomIcon, PasswordChar, Language);
}

} // namespace Globals

} // namespace KestControls
