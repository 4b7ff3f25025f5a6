// SPDX-License-Identifier: MIT
// The application's test, written with the TestKit: no display, no sleeping, the message box
// answered from the test.
#include "EggTimer.h"

#include <KestControls/TestKit.h>

#include <gtest/gtest.h>

using namespace KestControls;

TEST(EggTimer, FillsTheBarThenAsksWhetherToBoilMore)
{
    EggTimer timer(3);
    TestKit::advance(2000); // two seconds of virtual time
    EXPECT_EQ(timer.bar().Value(), 2);

    TestKit::ModalSeen asked;
    TestKit::answerNextModal(QStringLiteral("Yes"), &asked);
    TestKit::advance(1000);
    EXPECT_EQ(timer.rounds(), 1);
    EXPECT_EQ(asked.title, QStringLiteral("Egg timer"));
    EXPECT_EQ(asked.buttons, (QStringList { QStringLiteral("Yes"), QStringLiteral("No") }));

    TestKit::answerNextModal(QStringLiteral("No"));
    TestKit::advance(3000); // the second round, started by the Yes
    EXPECT_EQ(timer.rounds(), 2);
    TestKit::advance(60000); // nothing more after the No
    EXPECT_EQ(timer.rounds(), 2);
}

int main(int argc, char** argv)
{
    return TestKit::runGoogleTests(argc, argv);
}
