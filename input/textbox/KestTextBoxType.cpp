// SPDX-License-Identifier: MIT
// KestTextBox's registration: its members and enumerations in the type library and its place
// among the creatable types (it has no property pages).
#include "input/textbox/KestTextBox.h"
#include "typelib/ControlRegistration.h"

namespace KestControls {

namespace {

using TL = TypeLibrary;
using K = TL::MemberKind;
using A = TL::Access;

// Constant tables describe KestTextBox, and a few static objects pass them on during static
// initialisation, so nothing in the program has to call this code. The member table refers to the
// parameter tables and names the enumerations by text, the class entry joins the member table to
// Qt's meta-object, and the last object registers that entry with a way to create the control. The
// tables repeat in strings what the header declares in C++. The compiler does not compare the two,
// so a member that is renamed, retyped or added must be changed in both.
constexpr TL::EnumValue kAppearanceValues[] = { { "Flat", 0 }, { "3D", 1 } };
constexpr TL::Enumeration kAppearance { "KestTextBoxAppearance", kAppearanceValues };
// The object is never used by name; its constructor does the work. The enumeration it receives is
// a namespace-scope constant, so it exists before any such constructor runs and lasts until the
// program ends.
const TL::Registration registerAppearance(kAppearance);

// The value names are strings, so they can hold text such as "Fixed Single" or "3D" that no C++
// identifier could. The enumeration's own name must stay spelled as in the type column of
// BorderStyle in kMembers.
constexpr TL::EnumValue kBorderValues[] = { { "No Border", 0 }, { "Fixed Single", 1 } };
constexpr TL::Enumeration kBorder { "KestTextBoxBorder", kBorderValues };
const TL::Registration registerBorder(kBorder);

// The numbers do not run from left to right across the field: right is 1 and centre is 2. Sorting
// the rows is harmless only if each name keeps its number.
constexpr TL::EnumValue kAlignValues[] = { { "Align Left", 0 }, { "Align Right", 1 }, { "Align Centre", 2 } };
constexpr TL::Enumeration kAlign { "KestTextBoxAlign", kAlignValues };
const TL::Registration registerAlign(kAlign);

// Right is 0 here, whereas in kAlignValues 0 is left, so the two sets of numbers cannot be
// exchanged.
constexpr TL::EnumValue kButtonAlignValues[] = { { "Button Right", 0 }, { "Button Left", 1 } };
constexpr TL::Enumeration kButtonAlign { "KestTextBoxButtonAlign", kButtonAlignValues };
const TL::Registration registerButtonAlign(kButtonAlign);

// Rows follow the order of the C++ parameters. Each is marked true, in line with the non-const
// references in the header, through which the caller's variables can change: a symbol passed as
// ",;" comes back as ",". Only the last row has a fourth field, a default, because it is the
// argument that the two-argument overload leaves out. The default is written as source text, so
// the escaped quotes belong to it.
constexpr TL::Parameter kFixDecimalPlaceParameters[] = {
    { "dblValue", "Double", true },
    { "intDecPlace", "Integer", true },
    { "strDecimalSymbol", "String", true, "\"\"" },
};
// Shared by MouseDown, MouseMove and MouseUp, whose signals have the same signature, so an edit
// here changes all three. Integer stands for int16_t and Single for float, as in the header.
constexpr TL::Parameter kMouseParameters[] = {
    { "Button", "Integer", true },
    { "Shift", "Integer", true },
    { "X", "Single", true },
    { "Y", "Single", true },
};
// Shared by KeyDown and KeyUp. KeyPress has a table of its own because it passes one character
// code and no Shift.
constexpr TL::Parameter kKeyParameters[] = {
    { "KeyCode", "Integer", true },
    { "Shift", "Integer", true },
};
// Passed by reference so that a handler can replace the character or set it to 0 to drop it.
constexpr TL::Parameter kKeyPressParameters[] = { { "KeyAscii", "Integer", true } };
constexpr TL::Parameter kValidationErrorParameters[] = { { "strError", "String", true } };

// The columns are positional: kind, name, type, access, number, description and, where needed,
// parameters. Methods and events therefore fill in an access value too, just to reach the later
// columns, and a null type means that nothing is returned. Numbers must be unique among properties
// and methods together, and separately among events: 1 is both GotFocus and Change. The ReadOnly
// rows are the properties without WRITE in the header. Public C++ helpers such as FormatText and
// ValidateField have no row, just as they are not Q_INVOKABLE.
constexpr TL::Member kMembers[] = {
    { K::Property, "GotFocus", "Boolean", A::ReadOnly, 1, "Returns whether the field has the focus." },
    { K::Property, "hwnd", "Long", A::ReadOnly, -515, "Returns the control's window handle." },
    { K::Property, "BackColor", "OLE_COLOR", A::ReadWrite, -501, "Returns/sets the background colour." },
    { K::Property, "FontBold", "Boolean", A::ReadWrite, 2, "Returns/sets bold text." },
    { K::Property, "FontItalic", "Boolean", A::ReadWrite, 3, "Returns/sets italic text." },
    { K::Property, "FontName", "String", A::ReadWrite, 4, "Returns/sets the font name." },
    { K::Property, "FontSize", "Single", A::ReadWrite, 5, "Returns/sets the font size in points." },
    { K::Property, "FontUnderline", "Boolean", A::ReadWrite, 6, "Returns/sets underlined text." },
    { K::Property, "ForeColor", "OLE_COLOR", A::ReadWrite, -513, "Returns/sets the text colour." },
    { K::Property, "Text", "String", A::ReadWrite, 0, "Returns/sets the text; a new text is formatted." },
    { K::Property, "Font", "StdFont", A::ReadWrite, -512, "Returns/sets the font." },
    { K::Property, "Enabled", "Boolean", A::ReadWrite, -514,
        "Returns/sets whether the field and its button respond to the user." },
    { K::Property, "Locked", "Boolean", A::ReadWrite, 7, "Returns/sets whether the text can be edited." },
    { K::Property, "Maxlength", "Long", A::ReadWrite, 8,
        "Returns/sets the most characters that can be typed; 0 for no limit." },
    { K::Property, "PasswordChar", "String", A::ReadWrite, 9,
        "Returns/sets the character shown in place of each character typed." },
    { K::Property, "ScrollBars", "Integer", A::ReadOnly, 10, "Returns the scroll bars of the field." },
    { K::Property, "MultiLine", "Boolean", A::ReadOnly, 11, "Returns whether the field has several lines." },
    { K::Property, "Tag", "String", A::ReadWrite, 12, "Returns/sets text kept for the program." },
    { K::Property, "Numeric", "Boolean", A::ReadWrite, 13, "Returns/sets numeric-only entry." },
    { K::Property, "VisibleErrors", "Boolean", A::ReadWrite, 14,
        "Returns/sets whether failed checks are shown in message boxes." },
    { K::Property, "Mandatory", "Boolean", A::ReadWrite, 15,
        "Returns/sets whether the field may be left empty." },
    { K::Property, "AutoHighlight", "Boolean", A::ReadWrite, 16,
        "Returns/sets whether the text is selected when the field is entered." },
    { K::Property, "AutoTab", "Boolean", A::ReadWrite, 17,
        "Returns/sets whether Enter moves to the next field." },
    { K::Property, "AutoRestore", "Boolean", A::ReadWrite, 18,
        "Returns/sets whether Esc restores the text the field had when it was entered." },
    { K::Property, "FormatString", "String", A::ReadWrite, 19,
        "Returns/sets the format expression applied when the field is left." },
    { K::Property, "MaxValue", "Long", A::ReadWrite, 20, "Returns/sets the upper limit of a numeric field." },
    { K::Property, "MinValue", "Long", A::ReadWrite, 21, "Returns/sets the lower limit of a numeric field." },
    { K::Property, "StringConversion", "Long", A::ReadWrite, 22,
        "Returns/sets the case conversion applied with AutoFormat." },
    { K::Property, "RequiredLength", "Integer", A::ReadWrite, 23,
        "Returns/sets the least number of characters; 0 or -1 for none." },
    { K::Property, "Appearance", "KestTextBoxAppearance", A::ReadWrite, 24, "Returns/sets flat or 3D." },
    { K::Property, "BorderStyle", "KestTextBoxBorder", A::ReadWrite, 25, "Returns/sets the border." },
    { K::Property, "SuppressZero", "Boolean", A::ReadWrite, 26,
        "Returns/sets whether a numeric zero is left unformatted." },
    { K::Property, "AutoFormat", "Boolean", A::ReadWrite, 27,
        "Returns/sets whether StringConversion is applied when the field is left." },
    { K::Property, "Button", "Boolean", A::ReadWrite, 28,
        "Returns/sets whether the browse button is shown." },
    { K::Property, "DecimalPlaces", "Integer", A::ReadWrite, 29,
        "Returns/sets the decimals of a numeric field; -1 for any number." },
    { K::Property, "AutoTrim", "Boolean", A::ReadWrite, 30,
        "Returns/sets whether leading and trailing spaces are removed when the field is left." },
    { K::Property, "DecimalSymbol", "String", A::ReadWrite, 31,
        "Returns/sets the decimal symbol of a numeric field." },
    { K::Property, "Value", "Double", A::ReadOnly, 32, "Returns the number the text holds." },
    { K::Property, "Alignment", "KestTextBoxAlign", A::ReadWrite, 33, "Returns/sets the text alignment." },
    { K::Property, "ToolTips", "String", A::ReadWrite, 34,
        "Returns/sets the tool tip of the field and its button." },
    { K::Property, "Validation", "Boolean", A::ReadWrite, 35,
        "Returns/sets whether the checks run on Enter and when the field is left." },
    { K::Property, "ButtonAlign", "KestTextBoxButtonAlign", A::ReadWrite, 36,
        "Returns/sets the side of the browse button." },
    { K::Property, "DialogCaption", "String", A::ReadWrite, 37,
        "Returns/sets the title of the message boxes." },
    { K::Property, "SelLength", "Long", A::ReadWrite, 38, "Returns/sets the number of characters selected." },
    { K::Property, "SelStart", "Long", A::ReadWrite, 39, "Returns/sets the start of the selection." },
    { K::Property, "SelText", "String", A::ReadWrite, 40, "Returns/sets the selected text." },
    { K::Method, "Highlight", nullptr, A::ReadWrite, 41, "Selects the whole text." },
    { K::Method, "FixDecimalPlace", "String", A::ReadWrite, 42,
        "Returns a number shown with a number of decimals and a decimal symbol.",
        kFixDecimalPlaceParameters },
    { K::Event, "MouseDown", nullptr, A::ReadWrite, -605, "Occurs when a mouse button is pressed.",
        kMouseParameters },
    { K::Event, "MouseMove", nullptr, A::ReadWrite, -606, "Occurs when the mouse moves.", kMouseParameters },
    { K::Event, "MouseUp", nullptr, A::ReadWrite, -607, "Occurs when a mouse button is released.",
        kMouseParameters },
    { K::Event, "KeyDown", nullptr, A::ReadWrite, -602, "Occurs when a key is pressed.", kKeyParameters },
    { K::Event, "KeyUp", nullptr, A::ReadWrite, -604, "Occurs when a key is released.", kKeyParameters },
    { K::Event, "Change", nullptr, A::ReadWrite, 1, "Occurs when the text changes." },
    { K::Event, "Click", nullptr, A::ReadWrite, -600, "Occurs when the field is clicked." },
    { K::Event, "DblClick", nullptr, A::ReadWrite, -601, "Occurs when the field is double-clicked." },
    { K::Event, "KeyPress", nullptr, A::ReadWrite, -603,
        "Occurs for every character typed, before it is filtered; 0 drops it.", kKeyPressParameters },
    { K::Event, "ValidationError", nullptr, A::ReadWrite, 2, "Occurs when a check fails.",
        kValidationErrorParameters },
    { K::Event, "CarrageReturn", nullptr, A::ReadWrite, 3,
        "Occurs when Enter is accepted, before the focus moves to the next field." },
    { K::Event, "ButtonClick", nullptr, A::ReadWrite, 4, "Occurs when the browse button is clicked." },
};

// Takes the address of the static meta-object, which exists without any instance, so the class can
// be described before a control is created.
constexpr TL::Class kKestTextBox { TL::ClassKind::Control, "KestTextBox",
    "A single-line entry field with numeric typing, formatting and checks.", kMembers,
    &KestTextBox::staticMetaObject };
// makeControl is passed here, not called: this line may run before main, when there is no
// QApplication yet and a widget cannot be built. Objects in one source file are initialised from
// top to bottom, so standing last means that the four enumerations named in kMembers are
// registered first.
const ControlRegistration registration { kKestTextBox, makeControl<KestTextBox> };

} // namespace

} // namespace KestControls
