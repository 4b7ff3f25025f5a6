// SPDX-License-Identifier: MIT
// The KestMsgBox control's registration: its members in the type library, its place among the
// creatable types, and its property pages.
#include "dialogs/kestmsgbox/KestMsgBox.h"
#include "typelib/ControlRegistration.h"

namespace KestControls {

namespace {

using TL = TypeLibrary;

// Describes the KestMsgBox control to the type library as constant data and registers it. The
// member table feeds the class description below, and the registration object joins that
// description to the function that makes a control and to the names of its property pages. Nothing
// here is called by name: the work happens when the registration object is constructed during
// static initialization. In the table, the number in the fifth field differs from row to row, so a
// new member needs one not yet taken. Result is the only row marked read-only.
constexpr TL::Member kKestMsgBoxMembers[] = {
    { TL::MemberKind::Property, "Language", "UILanguage", TL::Access::ReadWrite, 1,
        "Returns/sets the language of the button captions." },
    { TL::MemberKind::Property, "Font", "StdFont", TL::Access::ReadWrite, -512,
        "Returns/sets the font of the message." },
    { TL::MemberKind::Property, "ForeColor", "OLE_COLOR", TL::Access::ReadWrite, 2,
        "Returns/sets the colour of the message text." },
    { TL::MemberKind::Property, "BackColor", "OLE_COLOR", TL::Access::ReadWrite, 3,
        "Returns/sets the background colour of the dialog." },
    { TL::MemberKind::Property, "AutoCloseAfterSecs", "Long", TL::Access::ReadWrite, 4,
        "Sets/returns the number of second(s)  before closing. 0 - [No Auto Close]" },
    { TL::MemberKind::Property, "Buttons", "MsgBoxStyle", TL::Access::ReadWrite, 5,
        "Returns/sets the buttons, icon, default button, modality and Help button." },
    { TL::MemberKind::Property, "Prompt", "String", TL::Access::ReadWrite, 6, "Returns/sets the message." },
    { TL::MemberKind::Property, "Title", "String", TL::Access::ReadWrite, 7,
        "Returns/sets the caption of the dialog." },
    { TL::MemberKind::Property, "HelpFile", "String", TL::Access::ReadWrite, 8,
        "Returns/sets the help file the Help button opens." },
    { TL::MemberKind::Property, "ContextID", "Long", TL::Access::ReadWrite, 9,
        "Returns/sets the help topic the Help button opens." },
    { TL::MemberKind::Property, "RichText", "Boolean", TL::Access::ReadWrite, 10,
        "Returns/sets whether the prompt is shown as rich text with markup." },
    { TL::MemberKind::Property, "Result", "MsgBoxStyle", TL::Access::ReadOnly, 11,
        "Returns the result of the last Show." },
    { TL::MemberKind::Property, "BoxHeight", "Single", TL::Access::ReadWrite, 12,
        "Returns/sets the height of the rich-text message area in twips." },
    { TL::MemberKind::Property, "BoxWidth", "Single", TL::Access::ReadWrite, 13,
        "Returns/sets the width of the rich-text message area in twips." },
    { TL::MemberKind::Method, "Show", "MsgBoxResult", TL::Access::ReadWrite, 14,
        "Shows the message box with these settings and returns its answer." },
};

// Only the address of the meta-object is taken, which is a constant expression, so the description
// can be constexpr. It is therefore complete before the registration object below, which is
// initialized from it, can run its constructor. The member table has static storage too, so a
// pointer or view into it stays valid until the program ends.
constexpr TL::Class kKestMsgBox { TL::ClassKind::Control, "KestMsgBox",
    "A message box set up at design time and shown with one call; invisible at run time.", kKestMsgBoxMembers,
    &KestMsgBox::staticMetaObject };
// Its own page first, then the host's colour and font pages and the language it shares with
// the date picker.
const ControlRegistration registration { kKestMsgBox, makeControl<KestMsgBox>,
    { "KestMsgBoxProp", "StandardColor", "StandardFont", "Language", "About" } };

} // namespace

} // namespace KestControls
