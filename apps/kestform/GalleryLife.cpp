// SPDX-License-Identifier: MIT
#include "apps/kestform/GalleryLife.h"

#include "foundation/host/contract/Form.h"
#include "indicators/cpuusage/CpuUsageControl.h"
#include "indicators/ticker/Ticker.h"

namespace KestForm {

using namespace KestControls;

// Fills each ticker of the form with the same four messages and sets each processor monitor
// running or idle. The live flag alone decides about motion: without it no ticker is told to
// scroll and the monitors are explicitly stopped.
void GalleryLife::start(Form& gallery, bool live)
{
    for (Ticker* ticker : gallery.findChildren<Ticker*>()) {
        ticker->AddItem(QStringLiteral("KestControls gallery"), QStringLiteral("title"));
        ticker->AddItem(QStringLiteral("Click a message"), QStringLiteral("click"));
        ticker->AddItem(QStringLiteral("Drag the line to pan"), QStringLiteral("pan"));
        ticker->AddItem(QStringLiteral("Processor load below"), QStringLiteral("load"));
        // Picks its message by the second string given to AddItem above, so the two must stay
        // equal.
        ticker->ItemColor(QStringLiteral("click"), 0x0000C0);
        if (live)
            ticker->Scroll(true);
    }
    for (CpuUsageControl* monitor : gallery.findChildren<CpuUsageControl*>()) {
        if (live)
            monitor->StartMonitor();
        else
            monitor->StopMonitor(); // the idle gauge and grid, the same everywhere
    }
}

} // namespace KestForm
