// SPDX-License-Identifier: MIT
// What the component knows about itself, the screen in twips, the error object, and the step
// runner that skips a failing step.
#include "foundation/host/contract/App.h"

#include "foundation/host/children/TimerControl.h"

#include "foundation/core/KestError.h"
#include "foundation/host/contract/ErrObject.h"
#include "foundation/host/contract/Screen.h"

#include "ProductInfo.h"
#include "support/ExpectError.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

using namespace KestControls;

// Checks the services that belong to the whole application rather than to one control. App and
// Screen are asked through static calls, errors go through the one object behind Err(), and
// skipOnError runs callables in turn. The error tests catch what was thrown with raisedError and
// compare it with what Err() recorded. The override cursor and Err() outlive a single call, so the
// tests that set them also reset them and check the reset.
TEST(App, DescribesTheComponent)
{
    EXPECT_EQ(App::ProductName(), QStringLiteral("KestControls"));
    EXPECT_EQ(App::Title(), QStringLiteral("KestControls"));
    EXPECT_EQ(App::EXEName(), QStringLiteral("KestControls"));
    // The version is compared with macros instead of literals, so a new release needs no edit
    // here.
    EXPECT_EQ(App::Major(), KESTCONTROLS_VERSION_MAJOR);
    EXPECT_EQ(App::Minor(), KESTCONTROLS_VERSION_MINOR);
    EXPECT_EQ(App::Revision(), KESTCONTROLS_VERSION_PATCH);
    EXPECT_FALSE(App::FileDescription().isEmpty());
    // The folder of the library's own file, and the help file beside it.
    EXPECT_TRUE(QFileInfo(App::Path()).isDir());
    EXPECT_EQ(App::HelpFile(), App::Path() + QDir::separator() + QStringLiteral("KestControls.chm"));
    EXPECT_NE(App::ThreadID(), 0);
    EXPECT_NE(App::hInstance(), 0);
}

TEST(Screen, CountsFifteenTwipsPerPixel)
{
    EXPECT_EQ(Screen::TwipsPerPixelX(), 15.0f);
    EXPECT_EQ(Screen::TwipsPerPixelY(), 15.0f);
    const QSize size = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_FLOAT_EQ(Screen::Width(), size.width() * 15.0f);
    EXPECT_FLOAT_EQ(Screen::Height(), size.height() * 15.0f);
    // Twips to pixels round halves to even.
    EXPECT_EQ(Screen::pixelsX(22.5), 2);
    // 37.5 / 15 is 2.5 and gives 2, where rounding halves up would give 3; 22.5 / 15 is 1.5 and
    // also gives 2.
    EXPECT_EQ(Screen::pixelsX(37.5), 2);
    EXPECT_EQ(Screen::pixelsY(-7.5), 0);
    // A value far beyond the integer range stops at a fixed limit instead of overflowing in the
    // conversion.
    EXPECT_EQ(Screen::pixelsX(1e30), 16777215);
}

TEST(Screen, TheMousePointerOverridesTheWholeApplicationUntilReset)
{
    Screen::MousePointer(11);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    Screen::MousePointer(2);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
    EXPECT_RAISES(ErrorNumber::InvalidPropertyValue, Screen::MousePointer(42));
    // Qt stacks override cursors. One reset after two settings leaves none, so the second setting
    // must have replaced the first, not been pushed on top.
    Screen::MousePointer(0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Screen::MousePointer(), 0);
}

TEST(ErrObject, RaiseRecordsAndThrowsClearForgets)
{
    const auto error
        = KestTest::raisedError([] { Err().Raise(ErrorNumber::DivisionByZero, QStringLiteral("Percent")); });
    ASSERT_TRUE(error) << "not raised";
    EXPECT_EQ(error->Number(), 11);
    EXPECT_EQ(error->Description(), QStringLiteral("Division by zero"));
    EXPECT_EQ(error->Source(), QStringLiteral("Percent"));
    EXPECT_EQ(Err().Number(), 11);
    EXPECT_EQ(Err().Description(), QStringLiteral("Division by zero"));
    // Gives Clear a non-zero value to wipe; otherwise the last check would pass without it.
    Err().LastDllError(5);
    Err().Clear();
    EXPECT_EQ(Err().Number(), 0);
    EXPECT_TRUE(Err().Description().isEmpty());
    EXPECT_EQ(Err().LastDllError(), 0);
}

TEST(ErrObject, ARejectedValueSaysInvalidPropertyValueFromTheProduct)
{
    TimerControl timer;
    const auto error = KestTest::raisedError([&] { timer.Interval(-1); });
    ASSERT_TRUE(error) << "not raised";
    EXPECT_EQ(error->Number(), 380);
    EXPECT_EQ(error->Description(), QStringLiteral("Invalid Property Value"));
    EXPECT_EQ(error->Source(), QStringLiteral("KestControls"));
}

TEST(SkipOnError, ARunTimeErrorEndsOnlyItsStepAndAFaultGoesOn)
{
    std::vector<int> ran;
    skipOnError([&] { ran.push_back(1); });
    skipOnError([&] {
        ran.push_back(2);
        // The throw ends this callable, so -2 is missing from the list while the next step still
        // adds 3.
        throw KestError(ErrorNumber::InvalidPropertyValue);
        ran.push_back(-2);
    });
    skipOnError([&] { ran.push_back(3); });
    EXPECT_EQ(ran, (std::vector<int> { 1, 2, 3 }));

    EXPECT_THROW(skipOnError([] { throw std::logic_error("fault"); }), std::logic_error);
}
