// SPDX-License-Identifier: MIT
// Loading a 200-frame 320 x 240 GIF (made here) into AnimGif, which splits it and decodes every
// frame into a picture, against QMovie decoding every frame of the same file. Prints the memory
// the loaded frames hold, then our time over Qt's.
#include "indicators/animgif/AnimGif.h"

#include "tests/support/GifBuilder.h"

#include <QApplication>
#include <QFile>
#include <QMovie>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

using KestControls::AnimGif;

namespace {

// Writes a synthetic GIF to a temporary folder, measures how much resident memory one loaded copy
// adds, then times two decoders on that same file. The path travels through g_path, which main
// sets before a benchmark can read it. The reporter keeps the measured times by benchmark name,
// and main divides them once the run is over. The frame count and size set here drive the recipe,
// the checks and the printed pixel figure alike.
constexpr int kFrames = 200;
constexpr int kWidth = 320;
constexpr int kHeight = 240;

QString g_path;

QByteArray makeGif()
{
    KestTest::GifRecipe recipe;
    recipe.width = kWidth;
    recipe.height = kHeight;
    recipe.globalTable.clear();
    // A full 256-entry palette, so every byte value is a valid pixel index. Entry 2 is 0x020406;
    // the mask drops what overflows 24 bits, so entry 255 becomes 0x0100FD.
    for (uint32_t i = 0; i < 256; ++i)
        recipe.globalTable.push_back(i * 0x010203u & 0xFFFFFFu);
    for (int k = 0; k < kFrames; ++k) {
        KestTest::GifFrameRecipe frame;
        frame.width = kWidth;
        frame.height = kHeight;
        frame.delay = 4;
        frame.pixels.resize(size_t(kWidth * kHeight));
        // The index is row plus column plus three times the frame number, modulo 256: row 1,
        // column 2 of frame 10 gives 33. The pattern shifts with k, so consecutive frames differ.
        for (size_t i = 0; i < frame.pixels.size(); ++i)
            frame.pixels[i] = uint8_t((i / kWidth + i % kWidth + size_t(k) * 3) & 0xFF);
        recipe.frames.push_back(std::move(frame));
    }
    return KestTest::buildGif(recipe);
}

void BM_AnimGif(benchmark::State& state)
{
    for (auto _ : state) {
        // Built anew in each pass, so nothing from an earlier load is reused; construction and
        // destruction count in the time.
        AnimGif gif;
        gif.resize(kWidth, kHeight);
        gif.FileName(g_path);
        // For the 200 frames made here the property is expected to read 199, one less than their
        // count.
        if (gif.NumberofFrames() != kFrames - 1)
            state.SkipWithError("frames missing");
    }
}
BENCHMARK(BM_AnimGif)->Unit(benchmark::kMillisecond);

void BM_QMovie(benchmark::State& state)
{
    for (auto _ : state) {
        QMovie movie(g_path);
        movie.setCacheMode(QMovie::CacheNone);
        // The file loops forever: exactly its frames, once each.
        for (int k = 0; k < kFrames; ++k) {
            if (!movie.jumpToNextFrame()) {
                state.SkipWithError("frames missing");
                break;
            }
            benchmark::DoNotOptimize(movie.currentImage().constBits());
        }
    }
}
BENCHMARK(BM_QMovie)->Unit(benchmark::kMillisecond);

// Resident memory in bytes (Linux).
long residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * 4096 : 0;
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // Aggregates such as means are left out, and a repeated run overwrites the earlier value.
        // Both benchmarks report in milliseconds, so their quotient has no unit.
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv)
{
    // Must come before the QApplication, which picks its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    g_path = dir.filePath(QStringLiteral("bench.gif"));
    {
        // The inner scope closes the file, which flushes it to disk before the first load below.
        QFile file(g_path);
        if (!file.open(QIODevice::WriteOnly) || file.write(makeGif()) < 0)
            return 1;
    }
    {
        // Warm up the decoder plugin first, so only the frames count.
        AnimGif warm;
        warm.FileName(g_path);
    }
    const long before = residentBytes();
    {
        AnimGif gif;
        gif.resize(kWidth, kHeight);
        gif.FileName(g_path);
        // Read while gif is still alive, so its frames are counted.
        const long after = residentBytes();
        std::printf("memory per frame: %.0f KiB (%d x %d x 4 bytes = %d KiB of pixels)\n",
            double(after - before) / kFrames / 1024.0, kWidth, kHeight, kWidth * kHeight * 4 / 1024);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ours = reporter.times["BM_AnimGif"];
    const double qt = reporter.times["BM_QMovie"];
    // Looking up a benchmark that was filtered out yields 0, and the ratio is then not printed.
    if (ours > 0 && qt > 0)
        std::printf("AnimGif load / QMovie every frame: %.2f (target: 1.50 or less)\n", ours / qt);
    benchmark::Shutdown();
}
