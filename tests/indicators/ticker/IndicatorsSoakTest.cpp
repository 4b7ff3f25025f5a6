// SPDX-License-Identifier: MIT
// An hour of virtual time with a ticker scrolling and a processor monitor sampling: memory in
// use and the drawing objects alive stay where they were after the first minute.
#include "indicators/cpuusage/CpuUsageControl.h"
#include "indicators/ticker/Ticker.h"

#include "testkit/LiveObjects.h"

#include "foundation/host/children/TimerControl.h"
#include "foundation/host/contract/Scheduler.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/processorcounters/ProcessorCountersDouble.h"
#include "testkit/Doubles.h"
#include "testkit/GoogleTest.h"
#include "testkit/VirtualTime.h"

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime the test is linked with.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

using namespace KestControls;

namespace {

size_t bytesInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

TEST(IndicatorsSoak, AnHourOfScrollingAndSamplingKeepsMemoryAndDrawingObjectsFlat)
{
    int64_t step = 0;
    int64_t idle = 0;
    TestKit::installed<ProcessorCountersDouble>().setSource([&] {
        ++step;
        // Two processors, half a second per reading, with 0, 1 or 2 of them idle in turn.
        idle += 5'000'000 * (step % 3);
        return std::optional<ProcessorCounters>({ 2, step * 5'000'000, idle });
    });

    CpuUsageControl monitor;
    monitor.resize(300, 100);
    monitor.show();
    Ticker ticker;
    ticker.resize(300, 24);
    ticker.show();
    for (int i = 0; i < 20; ++i)
        ticker.AddItem(QStringLiteral("Message number %1").arg(i), QStringLiteral("k%1").arg(i));
    ticker.Scroll(true);
    monitor.StartMonitor();

    TestKit::advance(60'000); // the first minute: everything that stays has been made
    const TestKit::LiveObjectsSnapshot objects;
    const size_t before = bytesInUse();
    for (int minute = 1; minute < 60; ++minute) {
        TestKit::advance(60'000);
        ASSERT_TRUE(TestKit::unchanged(objects)) << "after minute " << minute;
    }
    const size_t after = bytesInUse();
    EXPECT_TRUE(monitor.Actived());
    EXPECT_TRUE(ticker.tmrScroll().Enabled());
    EXPECT_LT(after, before + 64 * 1024) << "grew from " << before << " to " << after << " bytes";
}

} // namespace
