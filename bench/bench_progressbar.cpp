// SPDX-License-Identifier: MIT
// 1000 Value changes on a 400 x 24 bar with text and segments, against QProgressBar rendered
// into an image the same number of times (Fusion). Prints our processor time over Qt's: the
// benchmark thread's, which leaves out what Qt's Fusion drawing does in its pooled threads
// (image work), so the comparison is, if anything, in Qt's favour.
#include "BenchRatio.h"

#include "indicators/progressbar/KestProgressBar.h"

#include <QApplication>
#include <QImage>
#include <QProgressBar>
#include <QStyleFactory>
#include <benchmark/benchmark.h>

using KestControls::KestProgressBar;

namespace {

constexpr int kChanges = 1000;

void BM_KestProgressBar(benchmark::State& state)
{
    KestProgressBar bar;
    bar.resize(400, 24);
    bar.Segments(true);
    bar.Text(QStringLiteral("Copying files"));
    bar.ShowText(true);
    bar.show();
    for (auto _ : state)
        for (int i = 0; i < kChanges; ++i)
            bar.Value(i % 101);
}
BENCHMARK(BM_KestProgressBar)->Unit(benchmark::kMillisecond);

void BM_QProgressBar(benchmark::State& state)
{
    QProgressBar bar;
    bar.resize(400, 24);
    bar.setTextVisible(true);
    bar.setFormat(QStringLiteral("Copying files"));
    bar.show();
    QImage image(400, 24, QImage::Format_RGB32);
    for (auto _ : state)
        for (int i = 0; i < kChanges; ++i) {
            bar.setValue(i % 101);
            bar.render(&image);
        }
}
BENCHMARK(BM_QProgressBar)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    benchmark::Initialize(&argc, argv);
    KestBench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const bool met = KestBench::printRatio("KestProgressBar / QProgressBar",
        reporter.time("BM_KestProgressBar"), reporter.time("BM_QProgressBar"), 1.00, true);
    return met ? KestBench::Met : KestBench::Missed;
}
