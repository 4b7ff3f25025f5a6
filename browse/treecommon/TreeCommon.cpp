// SPDX-License-Identifier: MIT
#include "browse/treecommon/TreeCommon.h"

#include "browse/treeview/TreeView.h"
#include "foundation/core/KestError.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/contract/StdPicture.h"
#include "foundation/host/persistence/PropertyBag.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/messagebox/MessageBoxService.h"

namespace KestControls::TreeCommon {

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
    if (const auto* kest = dynamic_cast<const KestError*>(&error))
        return reportError(label, kest->Number(), kest->Description());
    return reportError(label, 51, QString::fromLocal8Bit(error.what()));
}

void readTreeViewProperties(PropertyBag& bag, TreeView& tv, const std::shared_ptr<StdFont>& ambientFont)
{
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

void writeTreeViewProperties(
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

} // namespace KestControls::TreeCommon
