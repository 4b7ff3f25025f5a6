// SPDX-License-Identifier: MIT
// The application object UIGlobals: KestMsgBox and KestInputBox as global functions.
#include "dialogs/kestmsgbox/UIGlobals.h"
#include "typelib/TypeLibrary.h"

namespace KestControls {

namespace {

using TL = TypeLibrary;

// As UIMsgBox.KestMsgBox: every argument by reference, all but the prompt optional.
constexpr TL::Parameter kKestMsgBoxParameters[] = {
    { "Prompt", "String", true },
    { "Buttons", "MsgBoxStyle", true, "vbInformation" },
    { "Title", "String", true, "\"\"" },
    { "MessageFont", "StdFont", true, "Nothing" },
    { "RichText", "Boolean", true, "False" },
    { "Width", "Single", true, "0" },
    { "Height", "Single", true, "0" },
    { "BackColor", "OLE_COLOR", true, "0" },
    { "ForeColor", "OLE_COLOR", true, "0" },
    { "AutoCloseAfterSecs", "Long", true, "0" },
    { "HelpFile", "String", true, "\"\"" },
    { "ContextID", "Long", true, "0" },
    { "Language", "UILanguage", true, "USEnglish" },
};

// The rows follow the parameter order of UIGlobals::KestInputBox. "(missing)" marks the parameters
// whose C++ default is an empty optional or an invalid QVariant, where leaving the argument out
// differs from passing 0.
constexpr TL::Parameter kKestInputBoxParameters[] = {
    { "Prompt", "String", true },
    { "Title", "String", true, "\"\"" },
    { "Value", "String", true, "\"\"" },
    { "Xpos", "Single", true, "(missing)" },
    { "Ypos", "Single", true, "(missing)" },
    { "IconType", "KestInputBoxIcon", true, "(missing)" },
    { "BackColor", "Variant", true, "(missing)" },
    { "ForeColor", "Variant", true, "(missing)" },
    { "Font", "StdFont", true, "Nothing" },
    { "SystemModal", "Boolean", true, "False" },
    { "AutoCloseAfterSecs", "Long", true, "0" },
    { "CustomIcon", "Object", true, "Nothing" },
    { "PasswordChar", "String", true, "\"\"" },
    { "Language", "UILanguage", true, "USEnglish" },
};

// Each row ends with the parameter table of its own method. "Integer" is the 16-bit type here,
// matching the int16_t that KestInputBox returns, whereas "Long" in the parameter tables goes with
// int32_t.
constexpr TL::Member kUIGlobalsMembers[] = {
    { TL::MemberKind::Method, "KestMsgBox", "MsgBoxResult", TL::Access::ReadWrite, 1,
        "Shows a message box and returns its answer.", kKestMsgBoxParameters },
    { TL::MemberKind::Method, "KestInputBox", "Integer", TL::Access::ReadWrite, 2,
        "Asks for one line of text; returns 1 when accepted, 0 when cancelled.", kKestInputBoxParameters },
};

constexpr TL::Class kUIGlobals { TL::ClassKind::ApplicationObject, "UIGlobals",
    "The application object: KestMsgBox and KestInputBox as global functions.", kUIGlobalsMembers,
    &UIGlobals::staticMetaObject };
// Registers through its constructor during static initialization, and no other code refers to it.
// If this source is linked from a static library, the linker may drop the whole object file, and
// the registration with it, unless something forces it in.
const TL::Registration registerUIGlobals(kUIGlobals);

} // namespace

} // namespace KestControls
