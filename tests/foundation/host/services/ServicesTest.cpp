// SPDX-License-Identifier: MIT
#include "foundation/host/services/Services.h"
#include "foundation/host/services/beep/BeepDouble.h"
#include "foundation/host/services/beep/BeepService.h"
#include "testkit/Doubles.h"

#include <gtest/gtest.h>

using namespace KestControls;

namespace {

// A beep that says when it is released.
class CountingBeep final : public BeepService {
public:
    explicit CountingBeep(int& released)
        : m_released(released)
    {
    }
    ~CountingBeep() override { ++m_released; }
    void beep() override { ++beeps; }
    int beeps = 0;

private:
    int& m_released;
};

} // namespace

TEST(Services, AnImplementationIsInstalledUnderTheServiceItImplements)
{
    int released = 0;
    CountingBeep& mine = Services::install(std::make_unique<CountingBeep>(released));
    EXPECT_EQ(&Services::get<BeepService>(), &mine);
    Services::get<BeepService>().beep();
    Services::get<BeepService>().MessageBeep(48);
    EXPECT_EQ(mine.beeps, 2);

    // Replacing it releases it; so does going back to the default.
    int releasedToo = 0;
    Services::install(std::make_unique<CountingBeep>(releasedToo));
    EXPECT_EQ(released, 1);
    Services::reset<BeepService>();
    EXPECT_EQ(releasedToo, 1);
}

TEST(Services, WithNothingInstalledTheDefaultIsMadeOnceAtFirstUse)
{
    Services::reset<BeepService>();
    BeepService& first = Services::get<BeepService>();
    EXPECT_EQ(dynamic_cast<BeepDouble*>(&first), nullptr); // the Qt beep, not the test world's
    EXPECT_EQ(&Services::get<BeepService>(), &first);
    EXPECT_THROW(TestKit::installed<BeepDouble>(), std::logic_error);

    // The test world's doubles come back for every service.
    TestKit::installDoubles();
    EXPECT_NO_THROW(TestKit::installed<BeepDouble>());
}
