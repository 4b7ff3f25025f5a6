// pcDibSection::ModifyHLS on a 1920 x 1080 picture, against copying the same memory (the
// floor) and against what a Qt programmer would write: a QColor HSL round trip per pixel.
// Prints ModifyHLS's time over memcpy's and the QColor round trip's time over ModifyHLS's.
#include "foundation/gdi/pcDibSection.h"

#include <QColor>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

using KestControls::pcDibSection;

namespace {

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
    std::vector<uint32_t> target(picture().size());
    for (auto _ : state) {
        std::memcpy(target.data(), picture().data(), target.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);

void BM_ModifyHLS(benchmark::State& state)
{
    pcDibSection dib;
    if (!dib.Create(kWidth, kHeight)) {
        state.SkipWithError("no DIB section");
        return;
    }
    const size_t bytes = picture().size() * sizeof(uint32_t);
    for (auto _ : state) {
        state.PauseTiming();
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
            l = std::min(1.0f, float(l * kLuminance));
            s = std::min(1.0f, float(s * kSaturation));
            color.setHslF(h, s, l);
            pixel = (pixel & 0xFF000000u) | (color.rgb() & 0x00FFFFFFu);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_QColorRoundTrip)->Unit(benchmark::kMillisecond);

// Prints as usual and keeps each benchmark's processor time per iteration for the ratios
// (processor time, so that other work on a shared machine does not skew them).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            times[run.benchmark_name()] = run.GetAdjustedCPUTime();
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double memcpyTime = reporter.times["BM_Memcpy"];
    const double ours = reporter.times["BM_ModifyHLS"];
    const double qcolor = reporter.times["BM_QColorRoundTrip"];
    if (memcpyTime > 0 && ours > 0 && qcolor > 0) {
        std::printf("ModifyHLS / memcpy: %.1fx slower than copying the picture\n", ours / memcpyTime);
        std::printf("QColor round trip / ModifyHLS: %.1fx (target: at least 10x)\n", qcolor / ours);
    }
    return 0;
}
