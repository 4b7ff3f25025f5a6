// SPDX-License-Identifier: MIT
// What the tree controls share beyond the tree view and the drag engine: the error report of
// their trapped procedures and the tree view's persisted properties.
#pragma once

#include "kestcontrols_export.h"

#include <QString>
#include <cstdint>
#include <exception>
#include <memory>

namespace KestControls {

class PropertyBag;
class StdFont;
class TreeView;

namespace TreeCommon {

// "Error: " + number + ". " + description under the title "ZidoduZuve." + label, with Retry and
// Cancel; true for Retry (go on with the next step), false for Cancel (leave the procedure).
KESTCONTROLS_TEST_EXPORT bool reportError(const QString& label, int32_t number, const QString& description);
KESTCONTROLS_TEST_EXPORT bool reportError(const QString& label, const std::exception& error);

// The tree view's own keys, from "Appearance" to "PathSeparator", with their defaults.
KESTCONTROLS_TEST_EXPORT void readTreeViewProperties(
    PropertyBag& bag, TreeView& tv, const std::shared_ptr<StdFont>& ambientFont);
KESTCONTROLS_TEST_EXPORT void writeTreeViewProperties(
    PropertyBag& bag, const TreeView& tv, const std::shared_ptr<StdFont>& ambientFont);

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
