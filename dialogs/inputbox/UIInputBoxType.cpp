// SPDX-License-Identifier: MIT
// The input box: its class, its members in the listed order, and its two enumerations.
#include "dialogs/inputbox/UIInputBox.h"
#include "typelib/TypeLibrary.h"

namespace KestControls {

namespace {

using TL = TypeLibrary;

constexpr TL::EnumValue kIconValues[] = {
    { "Information Icon", 1 },
    { "Critical Icon", 2 },
    { "Exclamation Icon", 3 },
    { "Question Icon", 4 },
    { "Password Icon", 5 },
    { "Windows Icon", 6 },
    { "Globe Icon", 7 },
    { "User Icon", 8 },
    { "Help Icon", 9 },
};
constexpr TL::Enumeration kIcon { "KestInputBoxIcon", kIconValues };
const TL::Registration registerIcon(kIcon);

constexpr TL::EnumValue kResponseValues[] = {
    { "Input Cancelled", 0 },
    { "Input OK", 1 },
};
constexpr TL::Enumeration kResponse { "KestInputBoxResponse", kResponseValues };
const TL::Registration registerResponse(kResponse);

// Every argument is passed by reference; all but the prompt are optional.
constexpr TL::Parameter kShowParameters[] = {
    { "Prompt", "String", true },
    { "Title", "String", true, "\"\"" },
    { "Value", "String", true, "\"\"" },
    { "Xpos", "Variant", true, "(missing)" },
    { "Ypos", "Variant", true, "(missing)" },
    { "IconType", "KestInputBoxIcon", true, "(missing)" },
    { "SystemModal", "Boolean", true, "False" },
    { "AutoCloseAfterSecs", "Long", true, "0" },
    { "CustomIcon", "Object", true, "Nothing" },
    { "PasswordChar", "String", true, "\"\"" },
    { "Language", "UILanguage", true, "USEnglish" },
};

// Properties and methods are numbered in the order they are listed.
constexpr TL::Member kMembers[] = {
    { TL::MemberKind::Property, "ReturnValue", "String", TL::Access::ReadWrite, 1,
        "Returns/sets the text accepted by the last Show; empty when it was cancelled." },
    { TL::MemberKind::Property, "Font", "StdFont", TL::Access::ReadWrite, 2,
        "Returns/sets the font of the prompt." },
    { TL::MemberKind::Method, "Show", "KestInputBoxResponse", TL::Access::ReadWrite, 3,
        "Asks the user for one line of text in a modal dialog.", kShowParameters },
    { TL::MemberKind::Method, "Hide", nullptr, TL::Access::ReadWrite, 4,
        "Hides the dialog; a running Show ends as cancelled." },
    { TL::MemberKind::Property, "ForeColour", "OLE_COLOR", TL::Access::WriteOnly, 5,
        "Sets the colour of the prompt's text." },
    { TL::MemberKind::Property, "ForeColor", "OLE_COLOR", TL::Access::ReadOnly, 6,
        "Returns the colour of the prompt's text." },
    { TL::MemberKind::Property, "BackColour", "OLE_COLOR", TL::Access::WriteOnly, 7,
        "Sets the dialog's background colour." },
    { TL::MemberKind::Property, "BackColor", "OLE_COLOR", TL::Access::ReadOnly, 8,
        "Returns the dialog's background colour." },
};

constexpr TL::Class kUIInputBox { TL::ClassKind::CreatableClass, "UIInputBox",
    "An input box: asks the user for one line of text.", kMembers, &UIInputBox::staticMetaObject };
const TL::Registration registerUIInputBox(kUIInputBox);

} // namespace

} // namespace KestControls
