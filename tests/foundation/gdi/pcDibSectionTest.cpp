// SPDX-License-Identifier: MIT
// The 32-bit picture with direct pixel access: layout, copies in and out, and ModifyHLS.
#include "foundation/gdi/pcDibSection.h"

#include "GdiTestSurface.h"
#include "support/ExpectError.h"
#include "testkit/GoogleTest.h"
#include "testkit/LiveObjects.h"

#include "foundation/core/KestError.h"
#include "foundation/host/contract/StdPicture.h"
#include "testkit/PixelProbe.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <vector>

using namespace KestControls;
using namespace KestControls::gdi;
using KestControls::TestKit::LiveObjectsSnapshot;
using KestTest::TestSurface;

namespace {

struct Bgr {
    int r, g, b;
    friend bool operator==(const Bgr&, const Bgr&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Bgr& c)
    {
        return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
    }
};

// A one-row picture holding `pixels` from left to right.
void fillRow(pcDibSection& dib, const std::vector<Bgr>& pixels)
{
    ASSERT_TRUE(dib.Create(int(pixels.size()), 1));
    uint8_t* row = dib.scanLine(0);
    for (const Bgr& p : pixels) {
        row[0] = uint8_t(p.b);
        row[1] = uint8_t(p.g);
        row[2] = uint8_t(p.r);
        row += 4;
    }
}

Bgr pixelAt(const pcDibSection& dib, int x, int rowFromBottom = 0)
{
    const uint8_t* p = dib.scanLine(rowFromBottom) + 4 * x;
    return { p[2], p[1], p[0] };
}

Bgr modified(Bgr pixel, double hue, double luminance, double saturation)
{
    pcDibSection dib;
    fillRow(dib, { pixel });
    dib.ModifyHLS(hue, luminance, saturation);
    return pixelAt(dib, 0);
}

TEST(pcDibSection, RowsAreAddressedFromTheBottomInBlueGreenRedOrder)
{
    const LiveObjectsSnapshot snapshot;
    {
        pcDibSection dib;
        ASSERT_TRUE(dib.Create(3, 2));
        EXPECT_EQ(dib.Width(), 3);
        EXPECT_EQ(dib.Height(), 2);
        EXPECT_EQ(dib.BytesPerScanLine(), 12);
        ASSERT_NE(dib.DIBSectionBitsPtr(), nullptr);
        EXPECT_NE(dib.hDib(), 0);
        EXPECT_EQ(GetCurrentObject(dib.hdc(), ObjectType::Bitmap), dib.hDib());
        EXPECT_EQ(dib.scanLine(1), dib.DIBSectionBitsPtr()) << "the top row comes first in memory";
        EXPECT_EQ(dib.scanLine(0), dib.DIBSectionBitsPtr() + 12);
        EXPECT_EQ(dib.scanLine(2), nullptr);
        EXPECT_EQ(dib.scanLine(-1), nullptr);

        // Drawing through the surface lands in the memory, and the other way round.
        SetPixel(dib.hdc(), 2, 1, RGB(10, 20, 30)); // bottom row, last column
        const uint8_t* p = dib.scanLine(0) + 8;
        EXPECT_EQ((std::vector<int> { p[0], p[1], p[2] }), (std::vector<int> { 30, 20, 10 }));
        dib.scanLine(1)[0] = 200; // top row, first column, blue
        EXPECT_EQ(GetPixel(dib.hdc(), 0, 0), RGB(0, 0, 200));

        EXPECT_TRUE(dib.Create(5, 5)) << "Create releases the previous picture";
        EXPECT_FALSE(dib.Create(0, 5));
        EXPECT_EQ(dib.hdc(), 0);
        EXPECT_EQ(dib.DIBSectionBitsPtr(), nullptr);
        EXPECT_EQ(dib.Width(), 0);
        ASSERT_TRUE(dib.Create(2, 2));
    }
    EXPECT_TRUE(TestKit::unchanged(snapshot)) << "released with the object";
}

TEST(pcDibSection, CopiesPicturesInAndOut)
{
    QImage image(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            image.setPixel(x, y, qRgb(50 * x, 100 * y, 7));
    const auto picture = StdPicture::fromImage(image);
    ASSERT_TRUE(picture);
    const LiveObjectsSnapshot snapshot;
    {
        pcDibSection dib;
        dib.CreateFromPicture(*picture);
        ASSERT_EQ(dib.Width(), 3);
        ASSERT_EQ(dib.Height(), 2);
        EXPECT_EQ(pixelAt(dib, 2, 1), (Bgr { 100, 0, 7 })) << "top-left of the picture is the top row";
        EXPECT_EQ(pixelAt(dib, 1, 0), (Bgr { 50, 100, 7 }));
        // The picture's bitmap was selected only for the copy.
        const HDC probe = CreateCompatibleDC(0);
        const HGDIOBJ probeOld = SelectObject(probe, picture->Handle());
        EXPECT_NE(probeOld, 0) << "the picture's bitmap is free again";
        SelectObject(probe, probeOld);
        DeleteDC(probe);

        // PaintPicture: a negative size stands for the picture's own.
        TestSurface target(5, 4);
        dib.PaintPicture(target.dc(), 1, 1, -1, -1);
        EXPECT_EQ(target.inkBounds(RGB(255, 255, 255)), QRect(1, 1, 3, 2));
        EXPECT_PIXEL(target.image(), 3, 2, RGB(100, 100, 7));
        target.fill(RGB(255, 255, 255));
        dib.PaintPicture(target.dc(), 0, 0, 1, 1, 2, 1);
        EXPECT_PIXEL(target.image(), 0, 0, RGB(100, 100, 7));

        // LoadPictureBlt: from a surface at an offset into the picture's origin.
        TestSurface source(4, 4, RGB(9, 8, 7));
        dib.LoadPictureBlt(source.dc(), 2, 2, -1, -1);
        EXPECT_EQ(pixelAt(dib, 0, 1), (Bgr { 9, 8, 7 }));
        EXPECT_EQ(pixelAt(dib, 2, 1), (Bgr { 100, 0, 7 })) << "beyond the source's edge: unchanged";
    }
    EXPECT_TRUE(TestKit::unchanged(snapshot));
}

TEST(pcDibSection, AnInvalidBitmapLeavesTheObjectEmpty)
{
    const LiveObjectsSnapshot snapshot;
    const HBITMAP gone = CreateBitmap(2, 2, 32);
    DeleteObject(gone);
    pcDibSection dib;
    ASSERT_TRUE(dib.Create(3, 3)); // an earlier picture goes as well
    dib.CreateFromHBitmap(gone);
    EXPECT_EQ(dib.hdc(), 0);
    EXPECT_EQ(dib.DIBSectionBitsPtr(), nullptr);
    EXPECT_EQ(dib.Width(), 0);
    {
        TestSurface target(2, 2);
        dib.PaintPicture(target.dc());
        dib.ModifyHLS(1.0, 2.0, 1.0);
        EXPECT_TRUE(target.inkBounds(RGB(255, 255, 255)).isNull()) << "nothing to paint";
    }

    // A bitmap held by another surface cannot be read: the picture keeps its size, black.
    const HBITMAP held = CreateBitmap(2, 2, 32);
    const HDC holder = CreateCompatibleDC(0);
    const HGDIOBJ old = SelectObject(holder, held);
    dib.CreateFromHBitmap(held);
    EXPECT_EQ(dib.Width(), 2);
    dib.ClearUp();
    SelectObject(holder, old);
    DeleteObject(held);
    DeleteDC(holder);
    EXPECT_TRUE(TestKit::unchanged(snapshot));
}

// The listed HLS steps written out plainly, one pixel at a time; nothing when a channel does not
// fit a byte.
std::optional<Bgr> referenceHLS(Bgr in, double fHue, double fLuminance, double fSaturation)
{
    const float r = float(in.r) / 255.0f, g = float(in.g) / 255.0f, b = float(in.b) / 255.0f;
    const float max = std::max({ r, g, b }), min = std::min({ r, g, b });
    float l = (max + min) / 2.0f, s = 0.0f, h = 0.0f;
    if (max != min) {
        const float d = max - min;
        s = l <= 0.5f ? d / (max + min) : d / (2.0f - max - min);
        if (r == max)
            h = (g - b) / d;
        else if (g == max)
            h = 2.0f + (b - r) / d;
        else
            h = 4.0f + (r - g) / d;
    }
    h = float(h * fHue);
    l = std::min(1.0f, float(l * fLuminance));
    s = std::min(1.0f, float(s * fSaturation));
    float red = l, green = l, blue = l;
    if (s != 0.0f) {
        const float m1 = l <= 0.5f ? l * (1.0f - s) : l - s * (1.0f - l);
        const float m2 = 2.0f * l - m1;
        float* channels[3] = { &red, &green, &blue }; // the channel that takes m2 moves with the hue
        const int top = h < 1.0f ? 0 : (h < 3.0f ? 1 : 2);
        const float base = float(2 * top);
        const float slope = h < base ? m1 - (h - base) * (m2 - m1) : m1 + (h - base) * (m2 - m1);
        *channels[top] = m2;
        // Below the base the slope goes to the channel before, above it to the one after.
        *channels[(top + (h < base ? 2 : 1)) % 3] = slope;
        *channels[(top + (h < base ? 1 : 2)) % 3] = m1;
    }
    std::optional<Bgr> out = Bgr {};
    int* targets[3] = { &out->r, &out->g, &out->b };
    const float values[3] = { red, green, blue };
    for (int c = 0; c < 3; ++c) {
        const float v = std::nearbyint(values[c] * 255.0f);
        if (!(v >= 0.0f && v <= 255.0f))
            return std::nullopt;
        *targets[c] = int(v);
    }
    return out;
}

// Runs `check` once with each pixel loop the processor offers (all must give the same pixels),
// then goes back to the default one.
template <class F> void withEachPixelKernel(F&& check)
{
    const auto kernels = pcDibSection::pixelKernels();
    for (const pcDibSection::PixelKernel kernel : kernels) {
        SCOPED_TRACE(testing::Message() << "pixel kernel " << int(kernel));
        pcDibSection::usePixelKernel(kernel);
        check();
    }
    pcDibSection::usePixelKernel(kernels.back());
}

// Fills the picture with `pixels`, row by row from the bottom.
void fill(pcDibSection& dib, const std::vector<Bgr>& pixels)
{
    for (size_t i = 0; i < pixels.size(); ++i) {
        uint8_t* p = dib.scanLine(int(i) / dib.Width()) + 4 * (int(i) % dib.Width());
        p[0] = uint8_t(pixels[i].b);
        p[1] = uint8_t(pixels[i].g);
        p[2] = uint8_t(pixels[i].r);
    }
}

struct Factors {
    double hue, luminance, saturation;
};

// ModifyHLS on `picture` (width x height, rows from the bottom) against the plain steps, pixel
// for pixel in the same order, up to the first pixel that overflows.
void expectPlainSteps(const std::vector<Bgr>& picture, int width, int height, const Factors& f)
{
    SCOPED_TRACE(testing::Message() << "factors " << f.hue << ", " << f.luminance << ", " << f.saturation);
    pcDibSection dib;
    ASSERT_TRUE(dib.Create(width, height));
    fill(dib, picture);
    std::vector<Bgr> expected = picture;
    bool overflows = false;
    for (Bgr& pixel : expected) {
        const auto out = referenceHLS(pixel, f.hue, f.luminance, f.saturation);
        if (!out) {
            overflows = true;
            break;
        }
        pixel = *out;
    }
    if (overflows)
        EXPECT_THROW(dib.ModifyHLS(f.hue, f.luminance, f.saturation), KestError);
    else
        EXPECT_NO_THROW(dib.ModifyHLS(f.hue, f.luminance, f.saturation));
    for (int i = 0; i < width * height; ++i)
        ASSERT_EQ(pixelAt(dib, i % width, i / width), expected[size_t(i)])
            << "pixel " << i << ", was " << picture[size_t(i)];
}

// Factors that keep every pixel within a byte, and some that overflow or go beyond any range
// (a hue factor that overflows, no luminance, not a number).
const Factors kFactors[] = { { 1, 1, 1 }, { 1, 2, 1 }, { 1, 1, 0 }, { 1, 1.2, 0.7 }, { 0.5, 1.3, 0.6 },
    { 3.7, 0.8, 1.9 }, { 1.1, 0.35, 7 }, { -0.4, 1, 1 }, { 1, 0, 1 }, { 1e300, 1, 1 }, { 1, 1, 1e-300 },
    { std::nan(""), 1, 1 }, { 1, 1.5, -2 }, { 1, -1, 1 } };

TEST(pcDibSection, ModifyHLSMatchesThePlainStepsPixelForPixel)
{
    // Random colours with greys, primaries and extremes mixed in, on rows whose width is no
    // multiple of any block size.
    constexpr int kWidth = 67, kHeight = 40;
    std::mt19937 random(20040212);
    std::vector<Bgr> picture;
    for (int i = 0; i < kWidth * kHeight; ++i) {
        const int v = int(random() % 256);
        switch (i % 7) {
        case 0:
            picture.push_back({ v, v, v });
            break;
        case 1:
            picture.push_back({ (i & 1) * 255, (i & 2) * 127, v });
            break;
        default:
            picture.push_back({ int(random() % 256), int(random() % 256), int(random() % 256) });
        }
    }
    withEachPixelKernel([&] {
        for (const Factors& f : kFactors)
            expectPlainSteps(picture, kWidth, kHeight, f);
    });
}

TEST(pcDibSection, ModifyHLSMatchesThePlainStepsOverTheColourCube)
{
    // Every colour whose channels are among 26 levels (the extremes, their neighbours, the
    // middle and steps between), in rows of 199.
    std::vector<int> levels { 0, 1, 2, 126, 127, 128, 129, 253, 254, 255 };
    for (int v = 13; v < 250; v += 15)
        levels.push_back(v);
    std::vector<Bgr> picture;
    for (int r : levels)
        for (int g : levels)
            for (int b : levels)
                picture.push_back({ r, g, b });
    constexpr int kWidth = 199;
    const int height = int(picture.size() + kWidth - 1) / kWidth;
    picture.resize(size_t(kWidth * height), Bgr { 40, 200, 90 });
    withEachPixelKernel([&] {
        for (const Factors& f : kFactors)
            expectPlainSteps(picture, kWidth, height, f);
    });
}

TEST(pcDibSection, ModifyHLSOverflowInAWidePictureStopsAtThatPixel)
{
    // Greys never overflow (their saturation stays 0); the first coloured pixel does with a
    // negative saturation factor. It lies inside a block of any width, on the middle row.
    constexpr int kWidth = 150, kHeight = 3, kBad = kWidth + 77;
    const Factors factors { 1, 1.5, -2 };
    std::vector<Bgr> picture;
    for (int i = 0; i < kWidth * kHeight; ++i)
        picture.push_back(i == kBad || i == kBad + 5 ? Bgr { 0, 200, 0 } : Bgr { i % 256, i % 256, i % 256 });
    ASSERT_FALSE(referenceHLS(picture[kBad], factors.hue, factors.luminance, factors.saturation));
    withEachPixelKernel([&] { expectPlainSteps(picture, kWidth, kHeight, factors); });
}

TEST(pcDibSection, ModifyHLSWithUnitFactorsChangesNothing)
{
    // Every colour of a 16-level cube comes back exactly.
    std::vector<Bgr> cube;
    for (int r = 0; r < 256; r += 17)
        for (int g = 0; g < 256; g += 17)
            for (int b = 0; b < 256; b += 17)
                cube.push_back({ r, g, b });
    pcDibSection dib;
    fillRow(dib, cube);
    dib.ModifyHLS(1.0, 1.0, 1.0);
    for (size_t i = 0; i < cube.size(); ++i)
        ASSERT_EQ(pixelAt(dib, int(i)), cube[i]);
}

TEST(pcDibSection, ModifyHLSTable)
{
    struct Case {
        const char* what;
        Bgr in;
        double hue, luminance, saturation;
        Bgr out;
    };
    const Case cases[] = {
        // Doubling the luminance turns every pixel with l >= 0.5 white.
        { "red, l = 0.5", { 255, 0, 0 }, 1.0, 2.0, 1.0, { 255, 255, 255 } },
        { "yellow, l = 0.5", { 255, 255, 0 }, 1.0, 2.0, 1.0, { 255, 255, 255 } },
        { "pale blue", { 180, 200, 250 }, 1.0, 2.0, 1.0, { 255, 255, 255 } },
        { "grey 128", { 128, 128, 128 }, 1.0, 2.0, 1.0, { 255, 255, 255 } },
        { "grey 127 stays below white", { 127, 127, 127 }, 1.0, 2.0, 1.0, { 254, 254, 254 } },
        // Saturation 0: grey at the pixel's luminance.
        { "desaturated orange", { 200, 100, 50 }, 1.0, 1.0, 0.0, { 125, 125, 125 } },
        { "desaturated red", { 255, 0, 0 }, 1.0, 1.0, 0.0, { 128, 128, 128 } },
        // Grey keeps hue 0 and saturation 0 whatever the factors.
        { "grey, any hue", { 90, 90, 90 }, 3.7, 1.0, 5.0, { 90, 90, 90 } },
        { "grey, darker", { 90, 90, 90 }, -2.0, 0.5, 0.0, { 45, 45, 45 } },
        { "white, any hue", { 255, 255, 255 }, 0.3, 1.0, 0.2, { 255, 255, 255 } },
        // Halves go to the even neighbour: 2.5 -> 2, 3.5 -> 4, 4.5 -> 4.
        { "half to even, down", { 5, 0, 0 }, 1.0, 0.5, 1.0, { 2, 0, 0 } },
        { "half to even, up", { 7, 0, 0 }, 1.0, 0.5, 1.0, { 4, 0, 0 } },
        { "half to even, 4.5", { 9, 0, 0 }, 1.0, 0.5, 1.0, { 4, 0, 0 } },
        // Hue is counted in sixths of the circle: green (2) halved is yellow (1), blue (4) green.
        { "green hue halved", { 0, 255, 0 }, 0.5, 1.0, 1.0, { 255, 255, 0 } },
        { "blue hue halved", { 0, 0, 255 }, 0.5, 1.0, 1.0, { 0, 255, 0 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(modified(c.in, c.hue, c.luminance, c.saturation), c.out) << c.what;
}

TEST(pcDibSection, ModifyHLSOverflowStopsAtTheFirstBadPixel)
{
    // Pixels run from the bottom row up, left to right.
    const std::vector<Bgr> bottom = { { 100, 100, 100 }, { 0, 200, 0 }, { 200, 0, 0 } };
    pcDibSection dib;
    ASSERT_TRUE(dib.Create(3, 2));
    for (int x = 0; x < 3; ++x) {
        uint8_t* p = dib.scanLine(0) + 4 * x;
        p[0] = uint8_t(bottom[size_t(x)].b);
        p[1] = uint8_t(bottom[size_t(x)].g);
        p[2] = uint8_t(bottom[size_t(x)].r);
        uint8_t* top = dib.scanLine(1) + 4 * x;
        top[0] = top[1] = top[2] = 60;
    }
    // A negative saturation factor: the grey pixel only gets lighter, the green one overflows.
    ASSERT_RAISES(ErrorNumber::Overflow, dib.ModifyHLS(1.0, 1.5, -2.0));
    EXPECT_EQ(pixelAt(dib, 0), (Bgr { 150, 150, 150 })) << "changed before the error";
    EXPECT_EQ(pixelAt(dib, 1), bottom[1]) << "the failing pixel is left as it was";
    EXPECT_EQ(pixelAt(dib, 2), bottom[2]);
    EXPECT_EQ(pixelAt(dib, 0, 1), (Bgr { 60, 60, 60 }));

    // A negative luminance factor fails at the first pixel that is not black.
    pcDibSection dark;
    fillRow(dark, { { 0, 0, 0 }, { 10, 10, 10 } });
    EXPECT_RAISES(ErrorNumber::Overflow, dark.ModifyHLS(1.0, -1.0, 1.0));
}

TEST(pcDibSection, ModifyHLSLeavesTheFourthByteAlone)
{
    pcDibSection dib;
    ASSERT_TRUE(dib.Create(4, 2));
    for (int row = 0; row < 2; ++row)
        for (int x = 0; x < 4; ++x) {
            uint8_t* p = dib.scanLine(row) + 4 * x;
            p[0] = uint8_t(30 * x);
            p[1] = uint8_t(200 - 40 * x);
            p[2] = uint8_t(90 + row);
            p[3] = uint8_t(17 * (x + 4 * row));
        }
    dib.ModifyHLS(1.3, 0.8, 0.4);
    bool anyChanged = false;
    for (int row = 0; row < 2; ++row)
        for (int x = 0; x < 4; ++x) {
            const uint8_t* p = dib.scanLine(row) + 4 * x;
            EXPECT_EQ(p[3], uint8_t(17 * (x + 4 * row)));
            anyChanged |= p[1] != uint8_t(200 - 40 * x);
        }
    EXPECT_TRUE(anyChanged);
}

} // namespace
