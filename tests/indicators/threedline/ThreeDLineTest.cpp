// SPDX-License-Identifier: MIT
#include "indicators/threedline/ThreeDLine.h"

#include "support/ExpectError.h"

#include "foundation/host/children/Line.h"
#include "foundation/host/contract/AmbientProperties.h"
#include "foundation/host/contract/App.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/ErrorReport.h"
#include "foundation/host/pages/PropertySheet.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/messagebox/MessageBoxDouble.h"
#include "testkit/Doubles.h"

#include <gtest/gtest.h>

using namespace KestControls;

// Checks a line control drawn as a dark and a light line side by side, in units where 15 make one
// pixel. A size written to Surface() goes through the control's own layout, which holds the
// thickness at 30 and takes Length from the side that runs along the line. Turning the line swaps
// the roles of width and height, and a value outside the enum is refused with an error at run time
// or a message box in the designer. The last test compares lists of property page names and builds
// no control.
TEST(ThreeDLineTest, AHorizontalLineIsTwoPixelsHighWithTheLightLineOnePixelDown)
{
    ThreeDLine line;
    line.Surface().Width(1980);
    line.Surface().Height(300);
    EXPECT_EQ(line.Surface().Height(), 30);
    EXPECT_EQ(line.Length(), 1980);
    EXPECT_EQ(line.darkLine().Y1(), 0);
    EXPECT_EQ(line.darkLine().X2(), 1980);
    EXPECT_EQ(line.lightLine().Y1(), 15);
    EXPECT_EQ(line.lightLine().Y2(), 15);
    EXPECT_EQ(line.darkLine().BorderColor(), 0x80000003u);
    EXPECT_EQ(line.lightLine().BorderColor(), 0x80000014u);
    EXPECT_FALSE(line.canGetFocus());
}

TEST(ThreeDLineTest, TurningALineVerticalMakesItTwoPixelsWideAndAtLeastItsLengthHigh)
{
    ThreeDLine line;
    line.Surface().Width(1980);
    line.Surface().Height(30);
    // The length of 1980 came from the width, so the turn has to carry it over to the height,
    // which is only 30 at this point.
    line.Orientation(LineOrient::LineVertical);
    EXPECT_EQ(line.Surface().Width(), 30);
    EXPECT_GE(line.Surface().Height(), 1980);
    EXPECT_EQ(line.lightLine().X1(), 15);
    EXPECT_EQ(line.lightLine().Y2(), 1980);

    // Resizing along the line now sets the length from the height.
    line.Surface().Height(3000);
    EXPECT_EQ(line.Length(), 3000);
    EXPECT_EQ(line.darkLine().Y2(), 3000);

    // A longer Length stretches the control; a shorter one leaves its size.
    line.Length(1500);
    EXPECT_EQ(line.Surface().Height(), 3000);
    EXPECT_EQ(line.darkLine().Y2(), 1500);
}

TEST(ThreeDLineTest, AnOrientationOtherThanZeroOrOneIsRefused)
{
    ThreeDLine line;
    // The cast makes a value with no enumerator. The checks below expect the refusal to leave both
    // the orientation and the thickness of 30 as they were.
    const auto error = KestTest::raisedError([&] { line.Orientation(LineOrient(2)); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Number(), 380);
    EXPECT_EQ(
        error->Description(), "Invalid Property Value.  Valid types are [0 - horizontal] or [1 - vertical].");
    EXPECT_EQ(error->Source(), App::ProductName());
    EXPECT_EQ(line.Orientation(), LineOrient::LineHorizontal);
    EXPECT_EQ(line.Surface().Height(), 30);

    // In the designer the same refusal is a message box.
    auto& messages = *(&TestKit::installed<MessageBoxDouble>());
    // A call recorded before this point would spoil the count of one checked below.
    messages.clear();
    line.Ambient().UserMode(false);
    line.Orientation(LineOrient(-1));
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.calls()[0].prompt, "Invalid Property Value");
    EXPECT_EQ(messages.calls()[0].style, ErrorReport::Style);
    EXPECT_EQ(messages.calls()[0].title, App::ProductName());
    EXPECT_EQ(line.Orientation(), LineOrient::LineHorizontal);
}

TEST(ThreeDLineTest, TheDecorationsOfferTheirOwnPropertyPages)
{
    // A line has no colour or font of its own to set: the About page is its only one.
    const std::pair<const char*, QStringList> cases[] = {
        { "ThreeDLine", { "About" } },
        { "LogoBar", { "StandardColor", "StandardFont", "About" } },
        { "TitleBar", { "StandardFont", "StandardColor", "About" } },
        { "Banner", { "StandardFont", "StandardColor", "About" } },
        { "KestFrame", { "StandardFont", "StandardColor", "About" } },
    };
    // The names are joined in order, so a page in the wrong place fails just as a missing one
    // does. LogoBar lists colour before font, while the other controls that have both list font
    // first.
    for (const auto& [type, pages] : cases)
        EXPECT_EQ(PropertySheet::pageTypes(QString::fromLatin1(type)).join(u' ').toStdString(),
            pages.join(u' ').toStdString());
}
