// SPDX-License-Identifier: MIT
// Balloon's registration: its members in the type library, its icon enumeration and its place
// among the creatable types (it has no property pages).
#include "dialogs/balloon/Balloon.h"
#include "typelib/ControlRegistration.h"

namespace KestControls {

namespace {

using TL = TypeLibrary;

// Show's single argument. Its default is given as text and mirrors Modal = 0 in the declaration of
// Balloon::Show, so the two have to change together.
constexpr TL::Parameter kShowParameters[] = {
    { "Modal", "Integer", false, "0" },
};

// The member names repeat the properties and invokable methods that Balloon declares. Each entry
// has its own number: 1 to 9 in order, then -512 for Font, which is the number COM reserves for a
// font property.
constexpr TL::Member kBalloonMembers[] = {
    { TL::MemberKind::Method, "Show", nullptr, TL::Access::ReadWrite, 1,
        "Pops the balloon up; Modal 0 shows it modeless, 1 modal.", kShowParameters },
    { TL::MemberKind::Method, "Hide", nullptr, TL::Access::ReadWrite, 2, "Hides the most recent balloon." },
    { TL::MemberKind::Property, "Caption", "String", TL::Access::ReadWrite, 3,
        "Returns/sets the title line of the balloon." },
    { TL::MemberKind::Property, "BodyText", "String", TL::Access::ReadWrite, 4,
        "Returns/sets the body text of the balloon." },
    { TL::MemberKind::Property, "ShowClose", "Boolean", TL::Access::ReadWrite, 5,
        "Returns/sets whether the close button is shown." },
    { TL::MemberKind::Property, "AutoCloseAfterSecs", "Long", TL::Access::ReadWrite, 6,
        "Sets/returns the number of second(s)  before closing. 0 - [No Auto Close]" },
    { TL::MemberKind::Property, "BalloonWidth", "Long", TL::Access::ReadWrite, 7,
        "Returns/sets the width of the balloon in twips." },
    { TL::MemberKind::Property, "BalloonHeight", "Long", TL::Access::ReadWrite, 8,
        "Returns/sets the height of the balloon in twips." },
    { TL::MemberKind::Property, "WhichIcon", "BalloonIcon", TL::Access::ReadWrite, 9,
        "Returns/sets the icon shown left of the title." },
    { TL::MemberKind::Property, "Font", "StdFont", TL::Access::ReadWrite, -512,
        "Returns/sets the name and size of the balloon's text." },
};

constexpr TL::Class kBalloon { TL::ClassKind::Control, "Balloon",
    "Pops up a balloon with a title, a text, an icon and a close button; invisible at run time.",
    kBalloonMembers, &Balloon::staticMetaObject };
// A namespace-scope object: its constructor runs during static initialisation, so the control is
// registered without a call from elsewhere.
const ControlRegistration registration { kBalloon, makeControl<Balloon> };

// The values are also what frmBalloon::SetBalloon expects: 1 to 3 pick the stored picture at value
// - 1, so Critical (2) shows store 1, and 0 hides the icon. Renumbering here means reordering the
// stores there.
constexpr TL::EnumValue kIcons[]
    = { { "NONE", 0 }, { "Information", 1 }, { "Critical", 2 }, { "Exclamation", 3 } };
constexpr TL::Enumeration kIconEnum { "BalloonIcon", kIcons };
const TL::Registration registerIcons(kIconEnum);

} // namespace

} // namespace KestControls
