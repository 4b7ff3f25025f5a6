// SPDX-License-Identifier: MIT
// BrowseFile's registration: its members and the DialogType enumeration in the type library.
#include "dialogs/browsefield/BrowseFile.h"
#include "typelib/ControlRegistration.h"

namespace KestControls {

namespace {

using TL = TypeLibrary;
using K = TL::MemberKind;
using A = TL::Access;

constexpr TL::EnumValue kDialogTypeValues[] = { { "Open File", 0 }, { "Save File", 1 } };
constexpr TL::Enumeration kDialogType { "DialogType", kDialogTypeValues };
const TL::Registration registerDialogType(kDialogType);

constexpr TL::Parameter kTransparentBltParameters[] = {
    { "DestDC", "Long", true },
    { "SrcBmp", "Long", false },
    { "DestX", "Long", false },
    { "DestY", "Long", false },
    { "TransColor", "Long", false },
};
constexpr TL::Parameter kClickParameters[] = {
    { "file", "String", true },
    { "Path", "String", true },
    { "FileName", "String", true },
};
constexpr TL::Parameter kChangeParameters[] = { { "Text", "String", true } };
constexpr TL::Parameter kKeyParameters[] = { { "KeyCode", "Integer", true }, { "Shift", "Integer", true } };
constexpr TL::Parameter kKeyPressParameters[] = { { "KeyAscii", "Integer", true } };
constexpr TL::Parameter kMouseParameters[] = {
    { "Button", "Integer", true },
    { "Shift", "Integer", true },
    { "X", "Single", true },
    { "Y", "Single", true },
};

constexpr TL::Member kMembers[] = {
    { K::Property, "BackColor", "OLE_COLOR", A::ReadWrite, -501,
        "Sets/returns the backcolor of the control (textbox portion)" },
    { K::Property, "Enabled", "Boolean", A::ReadWrite, -514,
        "Sets/return a boolean value that enables/disables all mouse action/editing." },
    { K::Property, "ForeColor", "OLE_COLOR", A::ReadWrite, -513, "Sets/returns the text colour." },
    { K::Property, "Font", "StdFont", A::ReadWrite, -512, "Sets/returns the font of the text box." },
    { K::Property, "Text", "String", A::ReadWrite, 0,
        "Sets/returns the text to be displayed in the text box. If IncludePath is true, the full path/file "
        "name is displayed. If false, only the filename is displayed." },
    { K::Property, "Caption", "String", A::ReadWrite, -518, "Sets/returns the dialog title" },
    { K::Property, "Proper", "Boolean", A::ReadWrite, 1,
        "Sets/returns a boolean value that allows all upper case path/file names (DOS) to be converted to "
        "proper format." },
    { K::Property, "Locked", "Boolean", A::ReadWrite, 2, "Sets/returns whether the text can be edited." },
    { K::Property, "ToolTipText", "String", A::ReadWrite, 3, "Sets/returns the tool tip of the text box." },
    { K::Property, "SelLength", "Long", A::ReadWrite, 4, "Sets/returns the number of characters selected." },
    { K::Property, "SelStart", "Long", A::ReadWrite, 5, "Sets/returns the start of the selection." },
    { K::Property, "SelText", "String", A::ReadWrite, 6, "Sets/returns the selected text." },
    { K::Property, "DropdownPicture", "StdPicture", A::ReadWrite, 7,
        "Sets/returns a picture to be drawn on the dropdown button. 8 pixels wide x 8 to 12 pixels height. "
        "If "
        "none, a triangle is drawn." },
    { K::Property, "MaskColor", "OLE_COLOR", A::ReadWrite, 8,
        "Sets/returns the transparent color of the dropdown picture." },
    { K::Property, "FileDialogType", "DialogType", A::ReadWrite, 9,
        "Sets/returns whether the open or the save dialog is shown." },
    { K::Property, "Filter", "String", A::ReadWrite, 10, "Sets/returns the file extension filters " },
    { K::Property, "Path", "String", A::ReadWrite, 11,
        "Sets/returns the initial path (on entry) and the selected path (on exit)" },
    { K::Property, "FileName", "String", A::ReadWrite, 12,
        "Sets/returns the initial filename on entry and the selected filename on exit, excluding the path." },
    { K::Property, "FilterIndex", "Long", A::ReadWrite, 13,
        "Sets/Returns the filter index, starting from 1, corresponding to the Filter list" },
    { K::Property, "IncludePath", "Boolean", A::ReadWrite, 14,
        "Sets/Returns a boolean value indicating if the path should be included in the edit box, along with "
        "the filename." },
    { K::Property, "file", "String", A::ReadWrite, 15, "Sets/returns the full file name, incl path" },
    { K::Method, "Refresh", nullptr, A::ReadWrite, -550, "Refreshes the control" },
    { K::Method, "TransparentBlt", nullptr, A::ReadWrite, 16,
        "Draws a bitmap leaving out the pixels of one colour.", kTransparentBltParameters },
    { K::Event, "Dropdown", nullptr, A::ReadWrite, 1,
        "Fired when the dialog box is about to open. Useful to set properties on entry" },
    { K::Event, "Click", nullptr, A::ReadWrite, -600, "Occurs when a file has been chosen.",
        kClickParameters },
    { K::Event, "Change", nullptr, A::ReadWrite, 2, "Occurs when the text changes.", kChangeParameters },
    { K::Event, "KeyDown", nullptr, A::ReadWrite, -602, "Occurs when a key is pressed.", kKeyParameters },
    { K::Event, "KeyPress", nullptr, A::ReadWrite, -603, "Occurs when a character is typed.",
        kKeyPressParameters },
    { K::Event, "KeyUp", nullptr, A::ReadWrite, -604, "Occurs when a key is released.", kKeyParameters },
    { K::Event, "MouseDown", nullptr, A::ReadWrite, -605, "Occurs when a mouse button is pressed.",
        kMouseParameters },
    { K::Event, "MouseMove", nullptr, A::ReadWrite, -606, "Occurs when the mouse moves.", kMouseParameters },
    { K::Event, "MouseUp", nullptr, A::ReadWrite, -607, "Occurs when a mouse button is released.",
        kMouseParameters },
};

constexpr TL::Class kBrowseFile { TL::ClassKind::Control, "BrowseFile",
    "An edit field for a file name with a drop-down button that opens the file dialogs.", kMembers,
    &BrowseFile::staticMetaObject };
const ControlRegistration registration { kBrowseFile, makeControl<BrowseFile> };

} // namespace

} // namespace KestControls
