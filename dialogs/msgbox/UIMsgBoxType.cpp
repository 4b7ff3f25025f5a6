// SPDX-License-Identifier: MIT
// The message box engine: its class with its members in the listed order, and the style and
// result enumerations it uses.
#include "dialogs/msgbox/UIMsgBox.h"
#include "typelib/TypeLibrary.h"

namespace KestControls {

namespace {

using TL = TypeLibrary;

// A style is a sum of independent fields: the button set (0 to 5), the icon in steps of 16, the
// default button in steps of 256, and two flags. vbYesNo + vbQuestion + vbDefaultButton2 is 4 + 32
// + 256 = 292. The icons are not single bits: vbExclamation (48) contains both vbCritical (16) and
// vbQuestion (32), so an icon has to be compared as a whole field. vbOKOnly and vbDefaultButton1
// are both 0, so the number alone cannot tell them apart.
constexpr TL::EnumValue kStyleValues[] = {
    { "vbOKOnly", 0 },
    { "vbOKCancel", 1 },
    { "vbAbortRetryIgnore", 2 },
    { "vbYesNoCancel", 3 },
    { "vbYesNo", 4 },
    { "vbRetryCancel", 5 },
    { "vbCritical", 16 },
    { "vbQuestion", 32 },
    { "vbExclamation", 48 },
    { "vbInformation", 64 },
    { "vbDefaultButton1", 0 },
    { "vbDefaultButton2", 256 },
    { "vbDefaultButton3", 512 },
    { "vbDefaultButton4", 768 },
    { "vbSystemModal", 4096 },
    { "vbMsgBoxHelpButton", 16384 },
};
// The name has to stay spelled as in the member and parameter tables below, which refer to this
// type by that string.
constexpr TL::Enumeration kStyle { "MsgBoxStyle", kStyleValues };
// Nothing refers to this object again; constructing it is its whole purpose.
const TL::Registration registerStyle(kStyle);

// These numbers overlap those of MsgBoxStyle: 2 is vbCancel here but vbAbortRetryIgnore there. The
// Result property is declared as MsgBoxStyle, so its value has to be compared by number with this
// list. 0 (closed without an answer) and 9 (Help) can occur in Result but have no name here.
constexpr TL::EnumValue kResultValues[] = {
    { "vbOK", 1 },
    { "vbCancel", 2 },
    { "vbAbort", 3 },
    { "vbRetry", 4 },
    { "vbIgnore", 5 },
    { "vbYes", 6 },
    { "vbNo", 7 },
};
constexpr TL::Enumeration kResult { "MsgBoxResult", kResultValues };
const TL::Registration registerResult(kResult);

// Every argument is passed by reference; all but the prompt are optional.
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

// Properties and methods are numbered in the order they are listed.
constexpr TL::Member kMembers[] = {
    { TL::MemberKind::Property, "MessageFont", "StdFont", TL::Access::ReadWrite, 1,
        "Returns/sets the font of the message; none means the dialog's own." },
    { TL::MemberKind::Property, "HelpFile", "String", TL::Access::ReadWrite, 2,
        "Returns/sets the help file the Help button opens." },
    { TL::MemberKind::Property, "ContextID", "Long", TL::Access::ReadWrite, 3,
        "Returns/sets the help topic the Help button opens; 0 means none." },
    { TL::MemberKind::Property, "Buttons", "MsgBoxStyle", TL::Access::ReadWrite, 4,
        "Returns/sets the buttons, icon, default button, modality and Help button." },
    { TL::MemberKind::Property, "Title", "String", TL::Access::ReadWrite, 5,
        "Returns/sets the caption of the dialog." },
    { TL::MemberKind::Property, "Prompt", "String", TL::Access::ReadWrite, 6, "Returns/sets the message." },
    { TL::MemberKind::Property, "BoxWidth", "Single", TL::Access::ReadWrite, 7,
        "Returns/sets the width of the rich-text message area in twips." },
    { TL::MemberKind::Property, "BoxHeight", "Single", TL::Access::ReadWrite, 8,
        "Returns/sets the height of the rich-text message area in twips." },
    { TL::MemberKind::Property, "Language", "UILanguage", TL::Access::ReadWrite, 9,
        "Returns/sets the language of the button captions." },
    { TL::MemberKind::Property, "AutoCloseAfterSecs", "Long", TL::Access::ReadWrite, 10,
        "Returns/sets the seconds until the dialog closes by itself; 0 or less means never." },
    { TL::MemberKind::Property, "BackColor", "OLE_COLOR", TL::Access::ReadWrite, 11,
        "Returns/sets the dialog's background; 0 means the button-face colour." },
    { TL::MemberKind::Property, "ForeColor", "OLE_COLOR", TL::Access::ReadWrite, 12,
        "Returns/sets the colour of the message text." },
    { TL::MemberKind::Property, "Result", "MsgBoxStyle", TL::Access::ReadOnly, 13,
        "Returns the result of the last showing." },
    { TL::MemberKind::Method, "KestMsgBox", "MsgBoxResult", TL::Access::ReadWrite, 14,
        "Stores the arguments in the settings and shows the dialog.", kKestMsgBoxParameters },
    { TL::MemberKind::Method, "Show", "MsgBoxResult", TL::Access::ReadWrite, 15,
        "Shows the dialog modally with the current settings and returns its answer." },
    { TL::MemberKind::Method, "Hide", nullptr, TL::Access::ReadWrite, 16,
        "Hides the dialog, ending its showing." },
};

// Ties the member table to the Qt meta-object. Each of the 13 properties listed has a Q_PROPERTY
// of the same name in the header, and the three methods are Q_INVOKABLE, so a member added or
// renamed on one side needs the same change on the other.
constexpr TL::Class kUIMsgBox { TL::ClassKind::CreatableClass, "UIMsgBox",
    "A message box with icons, translated buttons, rich-text markup and automatic close.", kMembers,
    &UIMsgBox::staticMetaObject };
// Objects in one source file are initialized from top to bottom, so both enumerations are
// registered before the class whose members name them. No such order holds against registrations
// in other source files.
const TL::Registration registerUIMsgBox(kUIMsgBox);

} // namespace

} // namespace KestControls
