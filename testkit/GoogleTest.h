// SPDX-License-Identifier: MIT
// The TestKit for GoogleTest: a main that pins the world, pixel assertions that save the picture
// when they fail, and the live-object check. Header-only: the program links GoogleTest itself.
//
//     int main(int argc, char** argv) { return KestControls::TestKit::runGoogleTests(argc, argv); }
//
//     EXPECT_PIXEL(image, 10, 4, 0x0000FF);        // red, or the picture is saved and named
//     EXPECT_TRUE(KestControls::TestKit::unchanged(before)); // a LiveObjectsSnapshot
#pragma once

#include "testkit/LiveObjects.h"
#include "testkit/PixelProbe.h"
#include "testkit/TestWorld.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace KestControls::TestKit {

// The same live drawing objects as when `before` was taken.
inline ::testing::AssertionResult unchanged(const LiveObjectsSnapshot& before)
{
    const std::string changes = before.changes();
    if (changes.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "live drawing objects: " << changes;
}

// The predicate behind EXPECT_PIXEL and ASSERT_PIXEL.
inline ::testing::AssertionResult pixelIs(const char* imageExpr, const char* xExpr, const char* yExpr,
    const char* /*colorExpr*/, const QImage& image, int x, int y, COLORREF expected)
{
    const COLORREF actual = pixelAt(image, x, y);
    if (actual == expected)
        return ::testing::AssertionSuccess();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString name = (test ? QStringLiteral("%1.%2-").arg(
                              QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name()))
                               : QString())
        + QString::fromUtf8(imageExpr);
    return ::testing::AssertionFailure()
        << "pixel (" << xExpr << ", " << yExpr << ") = (" << x << ", " << y << ") of " << imageExpr << " is "
        << colorText(actual) << ", expected " << colorText(expected) << "; picture saved as "
        << saveArtifact(image, name).toStdString();
}

// Puts the world back before every test.
class ResetWorldBetweenTests : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { resetWorld(); }
};

// The whole main of a test program: the pinned world, the application object, then every test,
// each starting from the same world. A modal form that a test's hook left open fails the test.
inline int runGoogleTests(int argc, char** argv)
{
    pinEnvironment();
    QApplication app(argc, argv);
    pinApplication();
    setFailureHandler([](const QString& message) { ADD_FAILURE() << message.toStdString(); });
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetWorldBetweenTests);
    const int result = RUN_ALL_TESTS();
    setFailureHandler({});
    return result;
}

} // namespace KestControls::TestKit

#define EXPECT_PIXEL(image, x, y, color)                                                                     \
    EXPECT_PRED_FORMAT4(KestControls::TestKit::pixelIs, image, x, y, color)
#define ASSERT_PIXEL(image, x, y, color)                                                                     \
    ASSERT_PRED_FORMAT4(KestControls::TestKit::pixelIs, image, x, y, color)
