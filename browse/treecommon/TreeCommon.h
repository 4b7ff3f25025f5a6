// SPDX-License-Identifier: MIT
// What the tree controls share beyond the tree view and the drag engine: the error report of
// their trapped procedures, the look before the first enumeration, and their persisted keys.
#pragma once

#include "kestcontrols_export.h"

#include <QString>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace KestControls {

class ControlSurface;
class PropertyBag;
class StdFont;
class StdPicture;
class TreeView;

namespace TreeCommon {

// "Error: " + number + ". " + description under the title "ZidoduZuve." + label, with Retry and
// Cancel; true for Retry (go on with the next step), false for Cancel (leave the procedure).
KESTCONTROLS_TEST_EXPORT bool reportError(const QString& label, int32_t number, const QString& description);
KESTCONTROLS_TEST_EXPORT bool reportError(const QString& label, const std::exception& error);

// The look until the host enumerates: a root named after the control, holding one archive.
KESTCONTROLS_TEST_EXPORT void showPlaceholder(TreeView& tv, const QString& name);
// A control made by the loader learns its name after Initialize: the look shows it once known.
KESTCONTROLS_TEST_EXPORT void namePlaceholder(TreeView& tv, const QString& name, bool enumerated);

// What both trees keep of their own beside the tree view's keys.
struct TreeKeys {
    explicit TreeKeys(const char* defaultFileFilter)
        : defaultFileFilter(QString::fromLatin1(defaultFileFilter))
        , fileFilter(this->defaultFileFilter)
    {
    }
    QString defaultFileFilter;
    int32_t storedHwnd = 0;
    QString fileFilter;
    bool dragDropEnable = false;
};

// A new tree: the keys at their defaults, the tree view in the ambient font.
KESTCONTROLS_TEST_EXPORT void initProperties(
    TreeKeys& keys, TreeView& tv, const std::shared_ptr<StdFont>& ambientFont);
// "hWnd", the tree view's keys from "Appearance" to "PathSeparator", "FileFilter", "Picture",
// "DragDropEnable" and "BackColor", in that order; the picture goes through the control's setter.
KESTCONTROLS_TEST_EXPORT void readProperties(PropertyBag& bag, TreeKeys& keys, TreeView& tv,
    const std::shared_ptr<StdFont>& ambientFont,
    const std::function<void(const std::shared_ptr<StdPicture>&)>& setPicture, ControlSurface& surface);
KESTCONTROLS_TEST_EXPORT void writeProperties(PropertyBag& bag, const TreeKeys& keys, const TreeView& tv,
    const std::shared_ptr<StdFont>& ambientFont, const std::shared_ptr<StdPicture>& picture,
    const ControlSurface& surface);

} // namespace TreeCommon

} // namespace KestControls

// The tree view's pass-through properties of a tree control whose private part holds its
// TreeView as `tv`: each reads and writes the tree's own and tells the host of the change.
#define KEST_TREE_PASS_THROUGH(Class, Type, Name, Key, ToTree, FromTree)                                     \
    Type Class::Name() const                                                                                 \
    {                                                                                                        \
        return FromTree(d->tv->Name());                                                                      \
    }                                                                                                        \
    void Class::Name(Type value)                                                                             \
    {                                                                                                        \
        d->tv->Name(ToTree(value));                                                                          \
        emit PropertyChanged(QStringLiteral(Key));                                                           \
    }
#define KEST_TREE_SAME(value) (value)
#define KEST_TREE_VIEW_PROPERTIES(Class)                                                                     \
    KEST_TREE_PASS_THROUGH(                                                                                  \
        Class, AppearanceConstants, Appearance, "Appearance", int16_t, AppearanceConstants)                  \
    KEST_TREE_PASS_THROUGH(                                                                                  \
        Class, BorderStyleConstants, BorderStyle, "BorderStyle", int16_t, BorderStyleConstants)              \
    KEST_TREE_PASS_THROUGH(Class, bool, Checkboxes, "Checkboxes", KEST_TREE_SAME, KEST_TREE_SAME)            \
    KEST_TREE_PASS_THROUGH(Class, bool, Enabled, "Enabled", KEST_TREE_SAME, KEST_TREE_SAME)                  \
    KEST_TREE_PASS_THROUGH(Class, bool, FullRowSelect, "FullRowSelect", KEST_TREE_SAME, KEST_TREE_SAME)      \
    KEST_TREE_PASS_THROUGH(Class, bool, HideSelection, "HideSelection", KEST_TREE_SAME, KEST_TREE_SAME)      \
    KEST_TREE_PASS_THROUGH(Class, bool, HotTracking, "HotTracking", KEST_TREE_SAME, KEST_TREE_SAME)          \
    KEST_TREE_PASS_THROUGH(Class, LabelEditConstants, LabelEdit, "LabelEdit", int16_t, LabelEditConstants)   \
    KEST_TREE_PASS_THROUGH(                                                                                  \
        Class, TreeLineStyleConstants, LineStyle, "LineStyle", int16_t, TreeLineStyleConstants)              \
    KEST_TREE_PASS_THROUGH(Class, int16_t, MousePointer, "MousePointer", KEST_TREE_SAME, KEST_TREE_SAME)
