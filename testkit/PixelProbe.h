// Reading pixels of a surface in tests. A failing probe saves the picture as a PNG (into
// $KEST_ARTIFACT_DIR when set, else the test's temporary folder) and names the file.
#pragma once

#include "foundation/core/Types.h"

#include <QImage>
#include <QString>
#include <gtest/gtest.h>

namespace KestTest {

// 0x00BBGGRR of the pixel, or 0xFFFFFFFF outside the image.
KestControls::COLORREF PixelAt(const QImage& image, int x, int y);
KestControls::COLORREF PixelAt(KestControls::HDC hdc, int x, int y);

// The image a DC draws into, copied (a null image for a stale handle).
QImage ImageOf(KestControls::HDC hdc);

// Saves the image for a failure report and returns the file's path.
QString SaveArtifact(const QImage& image, const QString& what);

::testing::AssertionResult PixelIs(const char* imageExpr, const char* xExpr, const char* yExpr,
                                   const char* colorExpr, const QImage& image, int x, int y,
                                   KestControls::COLORREF expected);

// The colour as "#RRGGBB" for messages.
std::string ColorText(KestControls::COLORREF color);

} // namespace KestTest

#define EXPECT_PIXEL(image, x, y, color) EXPECT_PRED_FORMAT4(KestTest::PixelIs, image, x, y, color)
#define ASSERT_PIXEL(image, x, y, color) ASSERT_PRED_FORMAT4(KestTest::PixelIs, image, x, y, color)
