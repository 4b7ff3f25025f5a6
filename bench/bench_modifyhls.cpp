// SPDX-License-Identifier: MIT
// pcDibSection::ModifyHLS on a 1920 x 1080 picture, against copying the same memory (the
// floor) and against what a Qt programmer would write: a QColor HSL round trip per pixel.
// Prints the QColor round trip's processor time over ModifyHLS's, then ModifyHLS's over
// memcpy's.
#include "BenchRatio.h"

#include "foundation/gdi/pcDibSection.h"

#include <QColor>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

using KestControls::pcDibSection;

namespace {

// Applies the same luminance and saturation factors to one generated picture in two ways, and
// times a plain copy of it as the lower bound. The three benchmarks share the picture, which is
// built on first use and not changed afterwards; each works on its own copy. Processor times go
// into the shared reporter, and main turns them into two ratios whose verdicts decide the exit
// status.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr double kLuminance = 1.2;
constexpr double kSaturation = 0.7;

// A photo-like picture: smooth gradients with fine texture, so neighbouring pixels differ and
// the last-pixel memo rarely helps.
std::vector<uint32_t> makePicture()
{
    std::vector<uint32_t> pixels(size_t(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Red runs from 0 to 255 across the width and green down the height, while blue stays
            // within 96 to 159. At x = 960, y = 540 the parts are 127, 127 and 124, giving
            // 0xFF7F7F7C.
            const uint32_t r = uint32_t(x * 255 / (kWidth - 1));
            const uint32_t g = uint32_t(y * 255 / (kHeight - 1));
            const uint32_t b = uint32_t(((x ^ y) & 0x3F) + 96);
            pixels[size_t(y) * kWidth + x] = 0xFF000000u | (r << 16) | (g << 8) | b;
        }
    return pixels;
}

const std::vector<uint32_t>& picture()
{
    static const std::vector<uint32_t> pixels = makePicture();
    return pixels;
}

void BM_Memcpy(benchmark::State& state)
{
    // Asking for the size already builds the picture, so its making stays outside the timed loop.
    std::vector<uint32_t> target(picture().size());
    for (auto _ : state) {
        std::memcpy(target.data(), picture().data(), target.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(target.data());
        // Makes the compiler treat the copied bytes as observed, so it cannot drop the memcpy.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);

void BM_ModifyHLS(benchmark::State& state)
{
    pcDibSection dib;
    // Without a section there are no bits to copy into, so the benchmark stops here with an error.
    if (!dib.Create(kWidth, kHeight)) {
        state.SkipWithError("no DIB section");
        return;
    }
    const size_t bytes = picture().size() * sizeof(uint32_t);
    for (auto _ : state) {
        state.PauseTiming();
        // ModifyHLS changes the pixels in place. Each pass starts from the original picture, or
        // later ones would work on already altered colours; the clock is stopped during the copy.
        std::memcpy(dib.DIBSectionBitsPtr(), picture().data(), bytes);
        state.ResumeTiming();
        dib.ModifyHLS(1.0, kLuminance, kSaturation);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ModifyHLS)->Unit(benchmark::kMillisecond);

void BM_QColorRoundTrip(benchmark::State& state)
{
    std::vector<uint32_t> pixels(picture().size());
    for (auto _ : state) {
        state.PauseTiming();
        std::copy(picture().begin(), picture().end(), pixels.begin());
        state.ResumeTiming();
        for (uint32_t& pixel : pixels) {
            QColor color = QColor::fromRgb(pixel);
            float h, s, l;
            color.getHslF(&h, &s, &l);
            // Raising the luminance can exceed the valid range: 0.9 times 1.2 is 1.08, which is
            // cut to 1.
            l = std::min(1.0f, float(l * kLuminance));
            s = std::min(1.0f, float(s * kSaturation));
            color.setHslF(h, s, l);
            // Keeps the pixel's own top byte and takes just the three colour bytes from the
            // result.
            pixel = (pixel & 0xFF000000u) | (color.rgb() & 0x00FFFFFFu);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_QColorRoundTrip)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    KestBench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double ours = reporter.time("BM_ModifyHLS");
    // Both ratios are computed before they are combined; calling printRatio inside the && would
    // leave the second line unprinted whenever the first target was missed. This one must be at
    // least 10: 30 ms against 2 ms prints 15.0x and is met.
    const bool fasterThanQColor = KestBench::printRatio(
        "QColor round trip / ModifyHLS", reporter.time("BM_QColorRoundTrip"), ours, 10.0, false, 1, "x");
    // Here the target is an upper limit: at most 25 times the cost of the copy.
    const bool nearMemcpy
        = KestBench::printRatio("ModifyHLS / memcpy", ours, reporter.time("BM_Memcpy"), 25.0, true, 1, "x");
    return fasterThanQColor && nearMemcpy ? KestBench::Met : KestBench::Missed;
}
