// The KestMsgBox control with its General page, and the application object UIGlobals.
#include "dialogs/kestmsgbox/KestMsgBox.h"
#include "dialogs/kestmsgbox/KestMsgBoxProp.h"
#include "dialogs/kestmsgbox/UIGlobals.h"
#include "typelib/TypeLibrary.h"
#include "typelib/TypeRegistry.h"

namespace KestControls {

namespace {

using TL = TypeLibrary;

// Describes three classes in constant tables: the message box control, its property page, and the
// application object with its two global functions. Each class record gathers its member table and
// the Qt meta-object of its C++ class, and a registration object passes the record on during
// static initialisation. Within the file this runs from top to bottom, with the type registry
// last. All names are internal to the file, so these objects work only through what their
// construction does.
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

// The meta-object's address is a constant expression, which lets the whole record be constexpr. It
// is therefore complete before the registration below runs, whatever order the program's source
// files are initialised in.
constexpr TL::Class kKestMsgBox { TL::ClassKind::Control, "KestMsgBox",
    "A message box set up at design time and shown with one call; invisible at run time.", kKestMsgBoxMembers,
    &KestMsgBox::staticMetaObject };
const TL::Registration registerKestMsgBox(kKestMsgBox);

// The empty braces say that the page publishes no members. They cannot be dropped, because the
// fields are matched by position and the meta-object has to stay in the last place.
constexpr TL::Class kKestMsgBoxProp { TL::ClassKind::PropertyPage, "KestMsgBoxProp",
    "The General page of the KestMsgBox control.", {}, &KestMsgBoxProp::staticMetaObject };
const TL::Registration registerKestMsgBoxProp(kKestMsgBoxProp);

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

// The last field is the default as text, not a value: an empty string is written as two quote
// characters, and an argument without this field, such as Prompt, is required. Arguments marked
// "(missing)" have no default value of their own to show, unlike those with "Nothing" or "0".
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

// Buttons is passed as one sum: vbYesNo (4) with vbQuestion (32) and vbDefaultButton2 (256) gives
// 292. The result of KestInputBox is listed as a plain Integer, though its 1 and 0 are the values
// of InputOK and InputCancelled.
constexpr TL::Member kUIGlobalsMembers[] = {
    { TL::MemberKind::Method, "KestMsgBox", "MsgBoxResult", TL::Access::ReadWrite, 1,
        "Shows a message box and returns its answer.", kKestMsgBoxParameters },
    { TL::MemberKind::Method, "KestInputBox", "Integer", TL::Access::ReadWrite, 2,
        "Asks for one line of text; returns 1 when accepted, 0 when cancelled.", kKestInputBoxParameters },
};

constexpr TL::Class kUIGlobals { TL::ClassKind::ApplicationObject, "UIGlobals",
    "The application object: KestMsgBox and KestInputBox as global functions.", kUIGlobalsMembers,
    &UIGlobals::staticMetaObject };
const TL::Registration registerUIGlobals(kUIGlobals);

// Of the three classes described above, only the control is added to the registry here; the page
// and the application object are known through their type library records alone in this file.
const bool registeredType = [] {
    TypeRegistry::instance().add<KestMsgBox>(QStringLiteral("KestMsgBox"));
    return true;
}();

} // namespace

} // namespace KestControls
