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
