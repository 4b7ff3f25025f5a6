// SPDX-License-Identifier: MIT
// FolderTree's registration: its members in the type library, the tree view's enumerations it
// uses, and its property pages.
#include "browse/foldertree/FolderTree.h"
#include "typelib/ControlRegistration.h"

namespace KestControls {

namespace {

using TL = TypeLibrary;

// Describes FolderTree to the type library in constant tables and registers them while static
// objects are initialised, with no function of its own. Parameter lists feed the rows of the
// member table, the member table feeds the class record, and a registration object joins that
// record to the function that creates the control. The enumerations take the same path, from
// values to enumeration to registration object. Member rows name their types as text, so here a
// row and the enumeration it means are tied by spelling alone.
constexpr TL::Parameter kNode[] = { { "Node", "Object", true } };
constexpr TL::Parameter kCancel[] = { { "Cancel", "Integer", true } };
// The order is that of the event's arguments, Cancel first and the text second. BeforeLabelEdit
// uses kCancel instead, as it has no text to pass.
constexpr TL::Parameter kAfterLabelEdit[]
    = { { "Cancel", "Integer", true }, { "NewString", "String", true } };
// Shared by KeyDown and KeyUp, so a change here alters both events. Shift leaves out the third
// value and takes that field's default.
constexpr TL::Parameter kKeyCode[] = { { "KeyCode", "Integer", true }, { "Shift", "Integer" } };
constexpr TL::Parameter kKeyAscii[] = { { "KeyAscii", "Integer", true } };
// Shared by MouseDown, MouseMove and MouseUp, so the three keep one signature.
constexpr TL::Parameter kMouse[]
    = { { "Button", "Integer" }, { "Shift", "Integer" }, { "X", "Single" }, { "Y", "Single" } };
constexpr TL::Parameter kHitTest[]
    = { { "X", "Single" }, { "Y", "Single" }, { "HitResult", "Integer", true } };

// A row gives kind, name, type, access, number, help text and, for events with arguments, the
// parameter list. The type is null for methods and events. Each number occurs once: the control's
// own run from 1 to 25, while stock members such as Enabled (-514) and Click (-600) use OLE's
// standard negative ones. Early-bound programs call members by number, so a new member needs a
// free one and the existing ones have to stay as they are; the order of the rows is not tied to
// them.
constexpr TL::Member kFolderTreeMembers[] = {
    { TL::MemberKind::Method, "Enumerate", nullptr, TL::Access::ReadWrite, 1,
        "Clears the tree and loads the desktop, the personal folder and the volumes again." },
    { TL::MemberKind::Method, "SetNodeVisible", nullptr, TL::Access::ReadWrite, 2,
        "Selects and shows the loaded node whose path is Path." },
    { TL::MemberKind::Property, "ImageList", "Object", TL::Access::WriteOnly, 3,
        "Sets the image list of the tree view." },
    { TL::MemberKind::Method, "Clear", nullptr, TL::Access::ReadWrite, 4, "Removes all nodes." },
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
        "Returns/sets whether labels are edited automatically or only by code." },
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
        "Returns/sets the picture tiled behind the tree's items." },
    { TL::MemberKind::Property, "DragDropEnable", "Boolean", TL::Access::ReadWrite, 19,
        "Returns/sets whether folders can be moved by dragging." },
    { TL::MemberKind::Property, "BackColor", "OLE_COLOR", TL::Access::ReadWrite, -501,
        "Returns/sets the colour of the control's surface." },
    { TL::MemberKind::Property, "Path", "String", TL::Access::ReadWrite, 20,
        "Returns the path of the last clicked node; set to select the node of an existing entry." },
    { TL::MemberKind::Method, "Refresh", nullptr, TL::Access::ReadWrite, -550, "Repaints the tree." },
    { TL::MemberKind::Event, "Click", nullptr, TL::Access::ReadWrite, -600,
        "Occurs when the tree is clicked." },
    { TL::MemberKind::Event, "NodeCheck", nullptr, TL::Access::ReadWrite, 21,
        "Occurs when a node's check box changes.", kNode },
    { TL::MemberKind::Event, "NodeClick", nullptr, TL::Access::ReadWrite, 22,
        "Occurs when a node is clicked.", kNode },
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

// Adjacent string literals join into one, so each piece of the description must end in its own
// space. The member table and the meta-object both have static storage, which lets this constant
// refer to them for as long as the program runs.
constexpr TL::Class kFolderTree { TL::ClassKind::Control, "FolderTree",
    "The folders of the desktop, the personal folder and the volumes as a tree, read lazily, renamed by "
    "label "
    "editing and moved by drag-and-drop.",
    kFolderTreeMembers, &FolderTree::staticMetaObject };
// Not constexpr: its constructor runs during static initialisation and that run is its whole
// purpose, as nothing below uses the object. It needs the class record and the factory,
// makeControl<FolderTree>; the two strings name the property pages.
const ControlRegistration registration { kFolderTree, makeControl<FolderTree>,
    { "StandardColor", "StandardFont" } };

constexpr TL::EnumValue kAppearance[] = { { "ccFlat", 0 }, { "cc3D", 1 } };
// The name has to match the type text in the Appearance row letter for letter; the same holds for
// the three enumerations below and the rows BorderStyle, LabelEdit and LineStyle.
constexpr TL::Enumeration kAppearanceEnum { "AppearanceConstants", kAppearance };
// The enumeration and its values are constants with static storage, so they are ready before this
// constructor runs, whatever the order of the other static objects.
const TL::Registration registerAppearance(kAppearanceEnum);
constexpr TL::EnumValue kBorder[] = { { "ccNone", 0 }, { "ccFixedSingle", 1 } };
constexpr TL::Enumeration kBorderEnum { "BorderStyleConstants", kBorder };
const TL::Registration registerBorder(kBorderEnum);
// Stored property values are these numbers, so the pairs of name and value must stay together: 0
// edits labels automatically, 1 only by code.
constexpr TL::EnumValue kLabelEdit[] = { { "tvwAutomatic", 0 }, { "tvwManual", 1 } };
constexpr TL::Enumeration kLabelEditEnum { "LabelEditConstants", kLabelEdit };
const TL::Registration registerLabelEdit(kLabelEditEnum);
// tvwRootLines (1) is the value that adds lines at the roots.
constexpr TL::EnumValue kLineStyle[] = { { "tvwTreeLines", 0 }, { "tvwRootLines", 1 } };
constexpr TL::Enumeration kLineStyleEnum { "TreeLineStyleConstants", kLineStyle };
const TL::Registration registerLineStyle(kLineStyleEnum);

} // namespace

} // namespace KestControls
