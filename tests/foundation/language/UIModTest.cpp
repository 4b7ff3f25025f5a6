// SPDX-License-Identifier: MIT
// UIMod.SetTopMost: reaches the stay-on-top service with the top-level window of a widget or of
// a window handle, and always answers 0; a stale handle changes nothing.
#include "foundation/language/UIMod.h"

#include "foundation/host/children/PictureBox.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/stayontop/StayOnTopDouble.h"
#include "testkit/Doubles.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace KestControls;

TEST(UIModTest, SetTopMostAsksTheServiceForTheTopLevelWindow)
{
    QWidget window;
    window.setObjectName(QStringLiteral("main"));
    auto* picture = new PictureBox(&window);
    const HWND handle = picture->hWnd();
    ASSERT_NE(handle, 0);

    EXPECT_EQ(UIMod::SetTopMost(*picture, true), 0);
    EXPECT_EQ(UIMod::SetTopMost(handle, false), 0);
    delete picture;
    EXPECT_EQ(UIMod::SetTopMost(handle, true), 0); // stale: no request

    const auto& calls = TestKit::installed<StayOnTopDouble>().calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].window, QStringLiteral("main"));
    EXPECT_TRUE(calls[0].onTop);
    EXPECT_EQ(calls[1].window, QStringLiteral("main"));
    EXPECT_FALSE(calls[1].onTop);
}
