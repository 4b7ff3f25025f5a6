// SPDX-License-Identifier: MIT
#include "foundation/host/services/processorcounters/ProcStatCounters_p.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace KestControls;

namespace {

const QByteArray kTwoProcessors = "cpu  100 20 30 800 50 0 0 0 7 0\n"
                                  "cpu0 50 10 15 400 25 0 0 0 7 0\n"
                                  "cpu1 50 10 15 400 25 0 0 0 0 0\n"
                                  "intr 12345 0 0\n";

TEST(ProcStatCounters, MapsTheAggregateLineTo100NanosecondUnits)
{
    // 100 ticks a second: one tick is 100 000 units. Idle is idle + iowait; elapsed is the sum
    // of the first eight columns (guest left out) per processor.
    const auto counters = ProcStatCounters::parse(kTwoProcessors, 100);
    ASSERT_TRUE(counters);
    EXPECT_EQ(counters->processors, 2);
    EXPECT_EQ(counters->idleTime, 850 * 100'000LL);
    EXPECT_EQ(counters->systemTime, 1000 * 100'000LL / 2);
}

TEST(ProcStatCounters, RefusesWhatItCannotRead)
{
    const QByteArray cases[] = {
        "", // empty
        "cpu0 1 2 3 4\n", // no aggregate line
        "cpu  1 2 3 4\n", // no processor lines
        "cpu  1 2 x 4\ncpu0 1 2 3 4\n", // not a number
        "cpu  1 2 3\ncpu0 1 2 3\n", // too few columns
        "cpu  -1 2 3 4\ncpu0 1 2 3 4\n", // negative
        "cpu  92233720368547758 2 3 4\ncpu0 1 2 3 4\n", // overflows in 100-ns units
    };
    for (const QByteArray& text : cases)
        EXPECT_FALSE(ProcStatCounters::parse(text, 100)) << text.constData();
    EXPECT_FALSE(ProcStatCounters::parse(kTwoProcessors, 0));
}

TEST(ProcStatCounters, AMissingFileIsAFailedReading)
{
    QTemporaryDir dir;
    ProcStatCounters counters(dir.filePath(QStringLiteral("stat")));
    EXPECT_FALSE(counters.read());
}

} // namespace
