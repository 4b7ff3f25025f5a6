// SPDX-License-Identifier: MIT
#include "browse/treecommon/TreeCommon.h"

#include "browse/treeview/TreeView.h"
#include "foundation/core/KestError.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/contract/StdPicture.h"
#include "foundation/host/persistence/PropertyBag.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/messagebox/MessageBoxService.h"

#include <QApplication>

namespace KestControls::TreeCommon {

// Gathers what the tree controls have in common: error prompts, the placeholder shown before the
// real nodes are loaded, and the handling of stored properties. State lives in the caller's
// TreeKeys, TreeView and surface, and the functions here keep none. initProperties sets the
// starting values, readProperties and writeProperties move them from and to a property bag, and
// both take their fallback filter from keys.defaultFileFilter, which the caller must have set
// beforehand. reportError returns true only when the user chooses Retry, so the caller can repeat
// the failed step.
bool reportError(const QString& label, int32_t number, const QString& description)
{
    constexpr int32_t style = MsgBoxStyleBits::Critical | 5; // Retry and Cancel
    const int32_t answer = Services::get<MessageBoxService>().show(
        QStringLiteral("Error: %1. %2").arg(number).arg(description), style,
        QStringLiteral("ZidoduZuve.") + label);
    return answer == MsgBoxResultValue::Retry;
}

bool reportError(const QString& label, const std::exception& error)
{
    // The pointer form of dynamic_cast yields null for other exceptions instead of throwing. A
    // KestError keeps its own number and description; anything else is shown as 51 with its what()
    // text.
    if (const auto* kest = dynamic_cast<const KestError*>(&error))
        return reportError(label, kest->Number(), kest->Description());
    return reportError(label, 51, QString::fromLocal8Bit(error.what()));
}

// Names and defaults are paired with those in writeTreeViewProperties. Change both together, or a
// value may be saved against one default and restored with another.
static void readTreeViewProperties(
    PropertyBag& bag, TreeView& tv, const std::shared_ptr<StdFont>& ambientFont)
{
    // The bag holds these settings as 32-bit integers while the tree takes 16-bit ones, hence the
    // casts here and the widening when writing.
    tv.Appearance(int16_t(bag.ReadProperty(QStringLiteral("Appearance"), int32_t(1))));
    tv.BorderStyle(int16_t(bag.ReadProperty(QStringLiteral("BorderStyle"), int32_t(0))));
    tv.Checkboxes(bag.ReadProperty(QStringLiteral("Checkboxes"), false));
    tv.Enabled(bag.ReadProperty(QStringLiteral("Enabled"), true));
    tv.Font(bag.ReadProperty(QStringLiteral("Font"), ambientFont));
    tv.FullRowSelect(bag.ReadProperty(QStringLiteral("FullRowSelect"), false));
    tv.HideSelection(bag.ReadProperty(QStringLiteral("HideSelection"), true));
    tv.HotTracking(bag.ReadProperty(QStringLiteral("HotTracking"), false));
    tv.LabelEdit(int16_t(bag.ReadProperty(QStringLiteral("LabelEdit"), int32_t(1))));
    tv.LineStyle(int16_t(bag.ReadProperty(QStringLiteral("LineStyle"), int32_t(1))));
    tv.MouseIcon(bag.ReadProperty(QStringLiteral("MouseIcon"), std::shared_ptr<StdPicture>()));
    tv.MousePointer(int16_t(bag.ReadProperty(QStringLiteral("MousePointer"), int32_t(0))));
    tv.PathSeparator(bag.ReadProperty(QStringLiteral("PathSeparator"), QStringLiteral("\\")));
}

static void writeTreeViewProperties(
    PropertyBag& bag, const TreeView& tv, const std::shared_ptr<StdFont>& ambientFont)
{
    bag.WriteProperty(QStringLiteral("Appearance"), int32_t(tv.Appearance()), int32_t(1));
    bag.WriteProperty(QStringLiteral("BorderStyle"), int32_t(tv.BorderStyle()), int32_t(0));
    bag.WriteProperty(QStringLiteral("Checkboxes"), tv.Checkboxes(), false);
    bag.WriteProperty(QStringLiteral("Enabled"), tv.Enabled(), true);
    bag.WriteProperty(QStringLiteral("Font"), tv.Font(), ambientFont);
    bag.WriteProperty(QStringLiteral("FullRowSelect"), tv.FullRowSelect(), false);
    bag.WriteProperty(QStringLiteral("HideSelection"), tv.HideSelection(), true);
    bag.WriteProperty(QStringLiteral("HotTracking"), tv.HotTracking(), false);
    bag.WriteProperty(QStringLiteral("LabelEdit"), int32_t(tv.LabelEdit()), int32_t(1));
    bag.WriteProperty(QStringLiteral("LineStyle"), int32_t(tv.LineStyle()), int32_t(1));
    bag.WriteProperty(QStringLiteral("MouseIcon"), tv.MouseIcon(), std::shared_ptr<StdPicture>());
    bag.WriteProperty(QStringLiteral("MousePointer"), int32_t(tv.MousePointer()), int32_t(0));
    bag.WriteProperty(QStringLiteral("PathSeparator"), tv.PathSeparator(), QStringLiteral("\\"));
}

// The root's key "Desktop" is what namePlaceholder searches for later, so the two must agree. The
// child is added before the root is expanded, so that there is something to open.
void showPlaceholder(TreeView& tv, const QString& name)
{
    Node& root
        = tv.Nodes().Add(nullptr, Nodes::tvwLast, QStringLiteral("Desktop"), name, QStringLiteral("dt"));
    tv.Nodes().Add(&root, Nodes::tvwChild, QString(), QStringLiteral("*.zip"), QStringLiteral("zip"));
    root.Expanded(true);
    root.EnsureVisible();
    tv.Refresh();
}

void namePlaceholder(TreeView& tv, const QString& name, bool enumerated)
{
    // Once the tree is enumerated its nodes are real and keep their texts. The exists check comes
    // before the lookup, so a tree without the placeholder is left alone.
    if (!enumerated && tv.Nodes().exists(QStringLiteral("Desktop")))
        tv.Nodes()(QStringLiteral("Desktop")).Text(name);
}

// Apart from the font, the tree view's own properties are not touched here.
void initProperties(TreeKeys& keys, TreeView& tv, const std::shared_ptr<StdFont>& ambientFont)
{
    keys.storedHwnd = 0;
    keys.fileFilter = keys.defaultFileFilter;
    keys.dragDropEnable = false;
    // Builds a font from the ambient one instead of sharing that object, and uses the
    // application's font when there is no ambient font.
    tv.Font(StdFont::fromQFont(ambientFont ? ambientFont->toQFont() : QApplication::font()));
}

void readProperties(PropertyBag& bag, TreeKeys& keys, TreeView& tv,
    const std::shared_ptr<StdFont>& ambientFont,
    const std::function<void(const std::shared_ptr<StdPicture>&)>& setPicture, ControlSurface& surface)
{
    keys.storedHwnd = bag.ReadProperty(QStringLiteral("hWnd"), int32_t(0));
    readTreeViewProperties(bag, tv, ambientFont);
    keys.fileFilter = bag.ReadProperty(QStringLiteral("FileFilter"), keys.defaultFileFilter);
    // Called on every read, with a null pointer when no picture is stored, so the callback must
    // accept null. It must not be an empty std::function either, as calling one throws.
    setPicture(bag.ReadProperty(QStringLiteral("Picture"), std::shared_ptr<StdPicture>()));
    keys.dragDropEnable = bag.ReadProperty(QStringLiteral("DragDropEnable"), false);
    surface.BackColor(
        bag.ReadProperty(QStringLiteral("BackColor"), OLE_COLOR(ControlSurface::DefaultBackColor)));
}

void writeProperties(PropertyBag& bag, const TreeKeys& keys, const TreeView& tv,
    const std::shared_ptr<StdFont>& ambientFont, const std::shared_ptr<StdPicture>& picture,
    const ControlSurface& surface)
{
    // Writes back the number that was read, or 0 after initProperties; the tree's current window
    // handle is not consulted.
    bag.WriteProperty(QStringLiteral("hWnd"), keys.storedHwnd, int32_t(0));
    writeTreeViewProperties(bag, tv, ambientFont);
    bag.WriteProperty(QStringLiteral("FileFilter"), keys.fileFilter, keys.defaultFileFilter);
    bag.WriteProperty(QStringLiteral("Picture"), picture, std::shared_ptr<StdPicture>());
    bag.WriteProperty(QStringLiteral("DragDropEnable"), keys.dragDropEnable, false);
    bag.WriteProperty(
        QStringLiteral("BackColor"), surface.BackColor(), OLE_COLOR(ControlSurface::DefaultBackColor));
}

} // namespace KestControls::TreeCommon
