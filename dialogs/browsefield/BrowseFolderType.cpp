// SPDX-License-Identifier: MIT
// BrowseFolder's registration: its members and the SpecialFolders enumeration in the type library.
#include "dialogs/browsefield/BrowseFolder.h"
#include "typelib/ControlRegistration.h"

namespace KestControls {

namespace {

using TL = TypeLibrary;
using K = TL::MemberKind;
using A = TL::Access;

constexpr TL::EnumValue kSpecialFoldersValues[] = {
    { "BF Custom", 0 },
    { "BF Desktop", 1 },
    { "BF MyComputer", 2 },
    { "BF MyDocuments", 3 },
    { "BF Network", 4 },
    { "BF Program Groups", 5 },
    { "BF Favorites", 6 },
    { "BF Recent", 7 },
};
constexpr TL::Enumeration kSpecialFolders { "SpecialFolders", kSpecialFoldersValues };
const TL::Registration registerSpecialFolders(kSpecialFolders);

constexpr TL::Parameter kTransparentBltParameters[] = {
    { "DestDC", "Long", true },
    { "SrcBmp", "Long", false },
    { "DestX", "Long", false },
    { "DestY", "Long", false },
    { "TransColor", "Long", false },
};
constexpr TL::Parameter kPathParameters[] = { { "SelectedPath", "String", true } };
constexpr TL::Parameter kKeyParameters[] = { { "KeyCode", "Integer", true }, { "Shift", "Integer", true } };
constexpr TL::Parameter kKeyPressParameters[] = { { "KeyAscii", "Integer", true } };
constexpr TL::Parameter kMouseParameters[] = {
    { "Button", "Integer", true },
    { "Shift", "Integer", true },
    { "X", "Single", true },
    { "Y", "Single", true },
};

constexpr TL::Member kMembers[] = {
    { K::Property, "BackColor", "OLE_COLOR", A::ReadWrite, -501, "Sets/returns the background colour." },
    { K::Property, "Enabled", "Boolean", A::ReadWrite, -514, "Sets/returns whether the control responds." },
    { K::Method, "Refresh", nullptr, A::ReadWrite, -550, "Redraws the control." },
    { K::Method, "Show", "Boolean", A::ReadWrite, 1, "Opens the dialog; true when a folder was chosen." },
    { K::Property, "ForeColor", "OLE_COLOR", A::ReadWrite, -513, "Sets/returns the text colour." },
    { K::Property, "Font", "StdFont", A::ReadWrite, -512, "Sets/returns the font of the text box." },
    { K::Property, "RootFolder", "SpecialFolders", A::ReadWrite, 2,
        "Sets/Returns the system folder to be used as the topmost folder in the dialog" },
    { K::Property, "CustomRootFolder", "String", A::ReadWrite, 3,
        "Sets/Returns the custom root (topmost) folder. RootFolder property must be set to Custom." },
    { K::Property, "Text", "String", A::ReadWrite, 0,
        "Returns the folder selected in the Folder Browse dialog." },
    { K::Property, "Caption", "String", A::ReadWrite, -518, "Sets/returns the title shown in the dialog." },
    { K::Property, "Domain", "Boolean", A::ReadWrite, 4,
        "Sets/Return the domain flag. If True, limits the folderselection to within the same domain." },
    { K::Property, "ReturnAncestors", "Boolean", A::ReadWrite, 5,
        "Sets/Returns the ReturnFSAncestors flag. If true, only allows FSAncestors to be selected." },
    { K::Property, "ReturnFSDirs", "Boolean", A::ReadWrite, 6,
        "Sets/Returns the ReturnOnlyFSDirs flag. If true, limits the folder selection to File System "
        "directories." },
    { K::Property, "Proper", "Boolean", A::ReadWrite, 7,
        "Sets/Returns a flag that converts the selected path to a proper string (first letter in each "
        "segment capitalised)" },
    { K::Property, "Locked", "Boolean", A::ReadWrite, 8, "Sets/returns whether the text can be edited." },
    { K::Property, "ToolTipText", "String", A::ReadWrite, 9, "Sets/returns the tool tip of the text box." },
    { K::Property, "SelLength", "Long", A::ReadWrite, 10, "Sets/returns the number of characters selected." },
    { K::Property, "SelStart", "Long", A::ReadWrite, 11, "Sets/returns the start of the selection." },
    { K::Property, "SelText", "String", A::ReadWrite, 12, "Sets/returns the selected text." },
    { K::Property, "DropdownPicture", "StdPicture", A::ReadWrite, 13,
        "Returns/sets a 8x7 (wxh) pixel bitmap graphic to be displayed on the dropdown button of the "
        "control. If nothing, a std triangle is shown." },
    { K::Property, "MaskColor", "OLE_COLOR", A::ReadWrite, 14,
        "Sets/Returns the transparent color for the picture" },
    { K::Method, "TransparentBlt", nullptr, A::ReadWrite, 15,
        "Draws a bitmap leaving out the pixels of one colour.", kTransparentBltParameters },
    { K::Event, "Dropdown", nullptr, A::ReadWrite, 1, "Occurs when the user clicks the dropdown button" },
    { K::Event, "Click", nullptr, A::ReadWrite, -600, "Occurs when a folder has been chosen.",
        kPathParameters },
    { K::Event, "Change", nullptr, A::ReadWrite, 2, "Occurs when the text changes.", kPathParameters },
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

constexpr TL::Class kBrowseFolder { TL::ClassKind::Control, "BrowseFolder",
    "An edit field for a folder with a drop-down button that opens the folder-browsing dialog.", kMembers,
    &BrowseFolder::staticMetaObject };
const ControlRegistration registration { kBrowseFolder, makeControl<BrowseFolder> };

} // namespace

} // namespace KestControls
