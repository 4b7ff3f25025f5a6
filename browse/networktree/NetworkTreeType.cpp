// SPDX-License-Identifier: MIT
// NetworkTree's registration: its members in the type library and its property pages (the tree
// view's enumerations are FolderTree's).
#include "browse/networktree/NetworkTree.h"
#include "typelib/ControlRegistration.h"

namespace KestControls {

namespace {

using TL = TypeLibrary;

// Describes the NetworkTree control to the type library and registers it while the program or its
// library loads. The parameter arrays come first, the member table refers to them, the class
// record joins that table to the control's name, description and Qt meta-object, and the
// registration object at the end hands the record over together with a factory. All of it except
// the registration is constexpr, so the tables are in place before that object's constructor runs.
// Member and type names are plain strings, so the compiler does not notice one that no longer
// matches NetworkTree.
constexpr TL::Parameter kPath[] = { { "Path", "String", false, "\"\"" } };
// FolderLocation's argument. The fourth field, the default text, is left out here as in the arrays
// below; kPath alone fills it, because SetNodeVisible may be called without a path.
constexpr TL::Parameter kFolder[] = { { "lFolder", "Long", true } };
// Shared by NodeCheck and NodeClick, so a change here alters the signature of both events.
constexpr TL::Parameter kNode[] = { { "Node", "Object", true } };
constexpr TL::Parameter kCancel[] = { { "Cancel", "Integer", true } };
// For AfterLabelEdit alone: it adds the new text to the Cancel argument that BeforeLabelEdit takes
// through kCancel.
constexpr TL::Parameter kAfterLabelEdit[]
    = { { "Cancel", "Integer", true }, { "NewString", "String", true } };
// Shared by KeyDown and KeyUp; KeyPress has kKeyAscii instead. Shift omits the third field, which
// then takes its default, while KeyCode sets it.
constexpr TL::Parameter kKeyCode[] = { { "KeyCode", "Integer", true }, { "Shift", "Integer" } };
constexpr TL::Parameter kKeyAscii[] = { { "KeyAscii", "Integer", true } };
// Shared by MouseDown, MouseMove and MouseUp, so the three signatures cannot drift apart.
constexpr TL::Parameter kMouse[]
    = { { "Button", "Integer" }, { "Shift", "Integer" }, { "X", "Single" }, { "Y", "Single" } };
constexpr TL::Parameter kHitTest[]
    = { { "X", "Single" }, { "Y", "Single" }, { "HitResult", "Integer", true } };

// The number in each row identifies the member and must be unique. 1 to 29 are each used once,
// though not in table order: FolderLocation has 26 but stands between 4 and 5, so look through the
// whole table before choosing a number; the next free one is 30. The negative numbers are the
// standard OLE dispatch identifiers, such as -514 for Enabled and -601 for DblClick, and must keep
// those values. The type is nullptr for events and for methods that return nothing. Access varies
// among the properties only; methods and events carry ReadWrite throughout.
constexpr TL::Member kNetworkTreeMembers[] = {
    { TL::MemberKind::Method, "Enumerate", nullptr, TL::Access::ReadWrite, 1,
        "Clears the tree and loads the network's root and its providers again." },
    { TL::MemberKind::Method, "SetNodeVisible", nullptr, TL::Access::ReadWrite, 2,
        "Selects, shows and expands the loaded node of a network path (Path when omitted).", kPath },
    { TL::MemberKind::Property, "ImageList", "Object", TL::Access::WriteOnly, 3,
        "Sets the image list of the tree view." },
    { TL::MemberKind::Method, "Clear", nullptr, TL::Access::ReadWrite, 4, "Removes all nodes." },
    { TL::MemberKind::Method, "FolderLocation", "String", TL::Access::ReadWrite, 26,
        "Returns the file-system path of a special folder.", kFolder },
    { TL::MemberKind::Property, "hwnd", "Long", TL::Access::ReadOnlyAtRunTime, 5,
        "Returns the window handle of the tree view." },
    { TL::MemberKind::Property, "Appearance", "AppearanceConstants", TL::Access::ReadWrite, 6,
        "Returns/sets whether the tree is drawn flat or 3-D." },
    { TL::MemberKind::Property, "BorderStyle", "BorderStyleConstants", TL::Access::ReadWrite, 7,
        "Returns/sets the border of the tree." },
    { TL::MemberKind::Property, "Checkboxes", "Boolean", TL::Access::ReadWrite, 8,
        "Returns/sets whether every node shows a check box." },
    { TL::MemberKind::Property, "Enabled", "Boolean", TL::Access::ReadWrite, -514,
        "Returns/sets whether the tree responds to the user." },
    { TL::MemberKind::Property, "Font", "StdFont", TL::Access::ReadWrite, -512,
        "Returns/sets the font of the tree." },
    { TL::MemberKind::Property, "FullRowSelect", "Boolean", TL::Access::ReadWrite, 9,
        "Returns/sets whether the selection spans the whole row." },
    { TL::MemberKind::Property, "HideSelection", "Boolean", TL::Access::ReadWrite, 10,
        "Returns/sets whether the selection hides while the tree has no focus." },
    { TL::MemberKind::Property, "HotTracking", "Boolean", TL::Access::ReadWrite, 11,
        "Returns/sets whether items highlight under the mouse." },
    { TL::MemberKind::Property, "LabelEdit", "LabelEditConstants", TL::Access::ReadWrite, 12,
        "Returns/sets the label-edit mode; network names are not renamed." },
    { TL::MemberKind::Property, "LineStyle", "TreeLineStyleConstants", TL::Access::ReadWrite, 13,
        "Returns/sets whether lines are drawn at the roots." },
    { TL::MemberKind::Property, "MouseIcon", "StdPicture", TL::Access::ReadWrite, 14,
        "Returns/sets the custom mouse pointer." },
    { TL::MemberKind::Property, "MousePointer", "Integer", TL::Access::ReadWrite, 15,
        "Returns/sets the mouse pointer over the tree." },
    { TL::MemberKind::Property, "PathSeparator", "String", TL::Access::ReadWrite, 16,
        "Returns/sets the text between node texts in a node's full path." },
    { TL::MemberKind::Property, "FileFilter", "String", TL::Access::ReadWrite, 17,
        "Returns/sets the ';'-separated patterns of the files shown; takes effect at the next Enumerate." },
    { TL::MemberKind::Property, "Picture", "StdPicture", TL::Access::ReadWrite, 18,
        "Returns/sets the picture of the control's surface." },
    { TL::MemberKind::Property, "DragDropEnable", "Boolean", TL::Access::ReadWrite, 19,
        "Returns/sets whether dragging is allowed; network names are never moved." },
    { TL::MemberKind::Property, "BackColor", "OLE_COLOR", TL::Access::ReadWrite, -501,
        "Returns/sets the colour of the control's surface." },
    { TL::MemberKind::Property, "Path", "String", TL::Access::ReadWrite, 20,
        "Returns the last accepted path; set to select the loaded node of an existing entry." },
    { TL::MemberKind::Method, "Refresh", nullptr, TL::Access::ReadWrite, -550, "Repaints the tree." },
    { TL::MemberKind::Property, "ItemSelected", "Boolean", TL::Access::ReadOnly, 27,
        "Returns whether a node is selected." },
    { TL::MemberKind::Method, "GetSelectedPath", "String", TL::Access::ReadWrite, 28,
        "Returns the network path of the selected node; \"\" when none is selected." },
    { TL::MemberKind::Property, "SelectedItem", "Object", TL::Access::ReadOnly, 29,
        "Returns the selected node; Nothing when none is selected." },
    { TL::MemberKind::Event, "NodeCheck", nullptr, TL::Access::ReadWrite, 21,
        "Occurs when a node's check box changes.", kNode },
    { TL::MemberKind::Event, "NodeClick", nullptr, TL::Access::ReadWrite, 22,
        "Occurs when a node is clicked, after the first click has loaded the network.", kNode },
    { TL::MemberKind::Event, "AfterLabelEdit", nullptr, TL::Access::ReadWrite, 23, "Declared; never raised.",
        kAfterLabelEdit },
    { TL::MemberKind::Event, "BeforeLabelEdit", nullptr, TL::Access::ReadWrite, 24, "Declared; never raised.",
        kCancel },
    { TL::MemberKind::Event, "DblClick", nullptr, TL::Access::ReadWrite, -601,
        "Occurs when the tree is double-clicked." },
    { TL::MemberKind::Event, "KeyDown", nullptr, TL::Access::ReadWrite, -602, "Occurs when a key is pressed.",
        kKeyCode },
    { TL::MemberKind::Event, "KeyPress", nullptr, TL::Access::ReadWrite, -603,
        "Occurs when a key types a character.", kKeyAscii },
    { TL::MemberKind::Event, "KeyUp", nullptr, TL::Access::ReadWrite, -604, "Occurs when a key is released.",
        kKeyCode },
    { TL::MemberKind::Event, "MouseUp", nullptr, TL::Access::ReadWrite, -607,
        "Occurs when a mouse button is released, after any drop.", kMouse },
    { TL::MemberKind::Event, "MouseMove", nullptr, TL::Access::ReadWrite, -606,
        "Occurs when the mouse moves.", kMouse },
    { TL::MemberKind::Event, "MouseDown", nullptr, TL::Access::ReadWrite, -605,
        "Occurs when a mouse button is pressed.", kMouse },
    { TL::MemberKind::Event, "HitTest", nullptr, TL::Access::ReadWrite, 25, "Declared; never raised.",
        kHitTest },
};

// The record holds the address of the static meta-object, not a NetworkTree, so describing the
// control creates no instance. The member table has to be declared above it, as the parameter
// arrays are above the table.
constexpr TL::Class kNetworkTree { TL::ClassKind::Control, "NetworkTree",
    "The network neighbourhood as a tree: providers, domains, servers and shares, read when first "
    "expanded, down to the folders of shares.",
    kNetworkTreeMembers, &NetworkTree::staticMetaObject };
// Constructed for its side effect during static initialisation; no other code here names it. If
// this code is linked from a static library, the linker may drop the object file when nothing else
// refers to it, and the control would then go unregistered. The two strings name the property
// pages, which suit the BackColor and Font members of the table.
const ControlRegistration registration { kNetworkTree, makeControl<NetworkTree>,
    { "StandardColor", "StandardFont" } };

} // namespace

} // namespace KestControls
