// SPDX-License-Identifier: MIT
// FolderList's registration: its members in the type library and its place among the creatable
// types.
#include "browse/folderlist/FolderList.h"
#include "typelib/ControlRegistration.h"

namespace KestControls {

namespace {

using TL = TypeLibrary;
using K = TL::MemberKind;
using Acc = TL::Access;

// Describes the FolderList control in constant tables and hands them to the type library during
// static initialisation. The parameter arrays come first because kMembers refers to them; kMembers
// lists the properties, methods and events, and kFolderList ties that list to the class's Qt meta
// object. The registration objects at namespace scope do their work by being constructed, so no
// function here has to be called. The enumerations after the control name the values of properties
// whose type column gives the same name, such as "ListViewConstants" for View.
constexpr TL::Parameter kFolder[] = { { "lFolder", "Long", true } };
// Differs from kFolder only in the third field, which is true for a parameter passed by reference
// and false for one passed by value. FolderLocation uses the first form and SetFolderLocation this
// one, so the two arrays cannot be merged.
constexpr TL::Parameter kFolderByValue[] = { { "lFolder", "Long", false } };
// Menu has no fourth field and so must be given. The other four have the default "Empty" and may
// be left out.
constexpr TL::Parameter kPopupMenu[] = {
    { "Menu", "Object", false },
    { "flags", "Variant", false, "Empty" },
    { "X", "Variant", false, "Empty" },
    { "Y", "Variant", false, "Empty" },
    { "DefaultMenu", "Variant", false, "Empty" },
};
// By reference and still optional: a call without NoHistory gets "False". Defaults are written as
// text whatever the type of the parameter.
constexpr TL::Parameter kPopulate[] = { { "NoHistory", "Boolean", true, "False" } };
constexpr TL::Parameter kRecycled[] = { { "RecycledFile", "String", true } };
// Shared by KeyDown and KeyUp. KeyCode goes by reference so that a handler can change it; Shift
// goes by value and is only for reading.
constexpr TL::Parameter kKey[] = { { "KeyCode", "Integer", true }, { "Shift", "Integer", false } };
constexpr TL::Parameter kKeyAscii[] = { { "KeyAscii", "Integer", true } };
// Shared by MouseDown, MouseMove and MouseUp, so an edit here changes the signature of all three
// events.
constexpr TL::Parameter kMouse[] = {
    { "Button", "Integer", false },
    { "Shift", "Integer", false },
    { "X", "Single", false },
    { "Y", "Single", false },
};
// Both go by reference, so a handler can answer through Cancel and can also put another text into
// NewString. BeforeLabelEdit has Cancel alone, as no new text exists at that point.
constexpr TL::Parameter kAfterLabelEdit[]
    = { { "Cancel", "Integer", true }, { "NewString", "String", true } };
constexpr TL::Parameter kBeforeLabelEdit[] = { { "Cancel", "Integer", true } };
constexpr TL::Parameter kColumnClick[] = { { "ColumnHeader", "Object", false } };
// Shared by ItemCheck and ItemClick.
constexpr TL::Parameter kItem[] = { { "Item", "Object", false } };
constexpr TL::Parameter kPath[] = { { "Path", "String", true } };

// Columns are kind, name, type, access, number, help text and, where there are any, parameters. A
// null type means that nothing is returned, as for StopLoad and for the events. Methods and events
// carry ReadWrite only because the number comes after the access column; the column tells
// something for properties alone. Properties and methods share one run of numbers, 1 to 56, with
// Font outside it at -512, while events count from 1 again: 1 is both OpenTimeStamp and Click.
// Give a new member the next free number of its run and leave the existing ones as they are.
constexpr TL::Member kMembers[] = {
    { K::Property, "OpenTimeStamp", "Date", Acc::ReadWrite, 1,
        "The last-write time of the folder last listed." },
    { K::Property, "OpenFolderSize", "Long", Acc::ReadWrite, 2, "A folder size kept for the host." },
    { K::Property, "RootFolder", "String", Acc::ReadWrite, 3,
        "The folder above which GoBack does not climb." },
    { K::Method, "GetSize", "Long", Acc::ReadWrite, 4, "Returns the total size of Path in megabytes." },
    { K::Method, "FolderLocation", "String", Acc::ReadWrite, 5, "Returns the path of a special folder.",
        kFolder },
    { K::Method, "SetFolderLocation", nullptr, Acc::ReadWrite, 6, "Lists a special folder.", kFolderByValue },
    { K::Method, "StopLoad", nullptr, Acc::ReadWrite, 7, "Stops a population." },
    { K::Property, "Cancel", "Boolean", Acc::ReadWrite, 8, "Stops a running population when set." },
    { K::Property, "IsLoading", "Boolean", Acc::ReadWrite, 9, "True while the list is being populated." },
    { K::Property, "SelectedIndex", "Long", Acc::ReadOnly, 10,
        "The index of the selected item, 0 when none." },
    { K::Property, "SelectedItem", "String", Acc::ReadOnly, 11, "The text of the selected item." },
    { K::Property, "SelectedFile", "String", Acc::ReadOnly, 12, "Path and name of the selected item." },
    { K::Property, "SelectedPath", "String", Acc::ReadOnly, 13, "The full path of the selected item." },
    { K::Method, "ItemSelected", "Boolean", Acc::ReadWrite, 14, "Returns True when an item is selected." },
    { K::Property, "SelectedID", "Long", Acc::ReadOnly, 15,
        "The leading number of the selected item's path." },
    { K::Method, "ItemsSelectedCount", "Long", Acc::ReadWrite, 16, "Returns the number of selected items." },
    { K::Property, "ListCount", "Long", Acc::ReadOnly, 17, "The number of items in the list." },
    { K::Method, "SelectAllInList", nullptr, Acc::ReadWrite, 18,
        "Selects every item of a multi-select list." },
    { K::Property, "RecyclePath", "String", Acc::ReadWrite, 19, "Gets/sets the recycle folder's path." },
    { K::Property, "ShowHiddenFiles", "Boolean", Acc::ReadWrite, 20,
        "Gets/sets whether hidden entries are listed." },
    { K::Property, "ShowSystemFiles", "Boolean", Acc::ReadWrite, 21,
        "Gets/sets whether system entries are listed." },
    { K::Property, "HideFileTypes", "String", Acc::ReadWrite, 22,
        "Gets/sets the extensions of files left out." },
    { K::Property, "BackColor", "OLE_COLOR", Acc::ReadWrite, 23, "Gets/sets the list's background colour." },
    { K::Property, "ForeColor", "OLE_COLOR", Acc::ReadWrite, 24, "Gets/sets the list's text colour." },
    { K::Property, "Enabled", "Boolean", Acc::ReadWrite, 25, "Gets/sets whether the control takes input." },
    { K::Property, "Font", "StdFont", Acc::ReadWrite, -512, "Gets/sets the list's font." },
    { K::Method, "Refresh", nullptr, Acc::ReadWrite, 26, "Redraws the list and lays it out." },
    { K::Property, "AllowColumnReorder", "Boolean", Acc::ReadWrite, 27,
        "Gets/sets whether columns can be dragged." },
    { K::Property, "Arrange", "ListArrangeConstants", Acc::ReadWrite, 28,
        "Gets/sets how icons are arranged." },
    { K::Property, "AutoRedraw", "Boolean", Acc::ReadWrite, 29,
        "Gets/sets the surface's persistent drawing." },
    { K::Property, "Checkboxes", "Boolean", Acc::ReadWrite, 30, "Gets/sets whether items show check boxes." },
    { K::Property, "ColumnHeaderIcons", "Object", Acc::ReadWrite, 31,
        "Gets/sets the image list of the headers." },
    { K::Property, "ColumnHeaders", "Object", Acc::ReadOnly, 32, "The list's column headers." },
    { K::Property, "FullRowSelect", "Boolean", Acc::ReadWrite, 33,
        "Gets/sets whether a selection covers the row." },
    { K::Property, "GridLines", "Boolean", Acc::ReadWrite, 34, "Gets/sets whether grid lines are drawn." },
    { K::Property, "HideColumnHeaders", "Boolean", Acc::ReadWrite, 35,
        "Gets/sets whether the headers are hidden." },
    { K::Property, "HideSelection", "Boolean", Acc::ReadWrite, 36,
        "Gets/sets whether the selection hides without focus." },
    { K::Property, "HotTracking", "Boolean", Acc::ReadWrite, 37, "Gets/sets hot tracking of items." },
    { K::Property, "HoverSelection", "Boolean", Acc::ReadWrite, 38, "Gets/sets selection by hovering." },
    { K::Property, "LabelEdit", "ListLabelEditConstants", Acc::ReadWrite, 39,
        "Gets/sets how labels are edited." },
    { K::Property, "LabelWrap", "Boolean", Acc::ReadWrite, 40, "Gets/sets whether icon labels wrap." },
    { K::Method, "PopupMenu", nullptr, Acc::ReadWrite, 41, "Shows a pop-up menu over the control.",
        kPopupMenu },
    { K::Property, "Sorted", "Boolean", Acc::ReadWrite, 42, "Gets/sets whether the list is kept sorted." },
    { K::Property, "SortOrder", "ListSortOrderConstants", Acc::ReadWrite, 43,
        "Gets/sets the sort direction." },
    { K::Property, "Path", "String", Acc::ReadWrite, 44, "Gets/sets the folder to list." },
    { K::Method, "Populate", "Boolean", Acc::ReadWrite, 45, "Lists the folder Path.", kPopulate },
    { K::Property, "Language", "UILanguage", Acc::ReadWrite, 46,
        "Gets/sets the language; rebuilds the columns." },
    { K::Property, "ListView", "Object", Acc::ReadWrite, 47, "The list view itself." },
    { K::Property, "View", "ListViewConstants", Acc::ReadWrite, 48,
        "Gets/sets the view: icons, small icons, list, report." },
    { K::Property, "OLEDropMode", "OLEDropConstants", Acc::ReadWrite, 49, "Gets/sets the drop mode." },
    { K::Property, "OLEDragMode", "OLEDragConstants", Acc::ReadWrite, 50, "Gets/sets the drag mode." },
    { K::Method, "OLEDrag", nullptr, Acc::ReadWrite, 51, "Starts dragging the selected items." },
    { K::Property, "Picture", "StdPicture", Acc::ReadWrite, 52, "Gets/sets the tiled background picture." },
    { K::Method, "IsDirectory", "Boolean", Acc::ReadWrite, 53,
        "Returns True when the selected item is a folder." },
    { K::Property, "ListItems", "Object", Acc::ReadOnly, 54, "The list's items." },
    { K::Method, "GoBack", nullptr, Acc::ReadWrite, 55, "Lists the parent folder." },
    { K::Method, "GetOrginalFileName", "String", Acc::ReadWrite, 56,
        "Returns a recycled file's original name.", kRecycled },
    { K::Event, "Click", nullptr, Acc::ReadWrite, 1, "Raised when the list is clicked." },
    { K::Event, "DblClick", nullptr, Acc::ReadWrite, 2, "Raised when the list is double-clicked." },
    { K::Event, "KeyDown", nullptr, Acc::ReadWrite, 3, "Raised when a key goes down.", kKey },
    { K::Event, "KeyUp", nullptr, Acc::ReadWrite, 4, "Raised when a key comes up.", kKey },
    { K::Event, "KeyPress", nullptr, Acc::ReadWrite, 5, "Raised when a key types a character.", kKeyAscii },
    { K::Event, "MouseDown", nullptr, Acc::ReadWrite, 6, "Raised when a mouse button goes down.", kMouse },
    { K::Event, "MouseMove", nullptr, Acc::ReadWrite, 7, "Raised when the mouse moves.", kMouse },
    { K::Event, "MouseUp", nullptr, Acc::ReadWrite, 8, "Raised when a mouse button comes up.", kMouse },
    { K::Event, "AfterLabelEdit", nullptr, Acc::ReadWrite, 9, "Raised after a label was edited.",
        kAfterLabelEdit },
    { K::Event, "BeforeLabelEdit", nullptr, Acc::ReadWrite, 10, "Raised before a label is edited.",
        kBeforeLabelEdit },
    { K::Event, "Change", nullptr, Acc::ReadWrite, 11, "Declared; never raised." },
    { K::Event, "ColumnClick", nullptr, Acc::ReadWrite, 12, "Raised when a column header is clicked.",
        kColumnClick },
    { K::Event, "ItemCheck", nullptr, Acc::ReadWrite, 13, "Raised when an item's check box changes.", kItem },
    { K::Event, "ItemClick", nullptr, Acc::ReadWrite, 14, "Raised when an item is clicked.", kItem },
    { K::Event, "PathChanged", nullptr, Acc::ReadWrite, 15, "Raised after GoBack listed the parent folder.",
        kPath },
};

// The pointers to kMembers and to the meta object stay valid for the whole run, since both have
// static storage.
constexpr TL::Class kFolderList { TL::ClassKind::Control, "FolderList",
    "A sortable list of a folder's subfolders and files with sizes, types, dates and icons.", kMembers,
    &FolderList::staticMetaObject };
// Building this object is the registration; the variable itself is not used again. The tables it
// reads are constants fixed at compile time, so they are filled before any constructor runs, in
// whatever order the objects of different source files are built. makeControl<FolderList> is
// passed as a function, so no control is created at this point.
const ControlRegistration registration { kFolderList, makeControl<FolderList>,
    { "StandardColor", "StandardFont" } };

// The values are written out and do not follow from the row's position, so rows can be moved
// without changing what a stored number means.
constexpr TL::EnumValue kArrange[] = { { "lvwNone", 0 }, { "lvwAutoLeft", 1 }, { "lvwAutoTop", 2 } };
constexpr TL::Enumeration kArrangeEnum { "ListArrangeConstants", kArrange };
// Each enumeration needs a registration object of its own; a table without one would compile and
// not be known to the type library.
const TL::Registration registerArrange(kArrangeEnum);
constexpr TL::EnumValue kLabelEdit[] = { { "lvwAutomatic", 0 }, { "lvwManual", 1 } };
constexpr TL::Enumeration kLabelEditEnum { "ListLabelEditConstants", kLabelEdit };
const TL::Registration registerLabelEdit(kLabelEditEnum);
// The name given to the enumeration has to equal the type text in kMembers, here that of
// SortOrder. Both are plain strings, so the compiler does not notice when they differ.
constexpr TL::EnumValue kSortOrder[] = { { "lvwAscending", 0 }, { "lvwDescending", 1 } };
constexpr TL::Enumeration kSortOrderEnum { "ListSortOrderConstants", kSortOrder };
const TL::Registration registerSortOrder(kSortOrderEnum);
// These are the four settings of the View property; the report view, 3, is the one with columns.
constexpr TL::EnumValue kView[]
    = { { "lvwIcon", 0 }, { "lvwSmallIcon", 1 }, { "lvwList", 2 }, { "lvwReport", 3 } };
constexpr TL::Enumeration kViewEnum { "ListViewConstants", kView };
const TL::Registration registerView(kViewEnum);
// "Manual" is 1 here but 0 in kDrag below, so a number must not be carried over from OLEDropMode
// to OLEDragMode.
constexpr TL::EnumValue kDrop[] = { { "ccOLEDropNone", 0 }, { "ccOLEDropManual", 1 } };
constexpr TL::Enumeration kDropEnum { "OLEDropConstants", kDrop };
const TL::Registration registerDrop(kDropEnum);
// There is no value for "none" in this enumeration: 0 already stands for manual dragging, the kind
// that the OLEDrag method starts.
constexpr TL::EnumValue kDrag[] = { { "ccOLEDragManual", 0 }, { "ccOLEDragAutomatic", 1 } };
constexpr TL::Enumeration kDragEnum { "OLEDragConstants", kDrag };
const TL::Registration registerDrag(kDragEnum);

} // namespace
} // namespace KestControls
