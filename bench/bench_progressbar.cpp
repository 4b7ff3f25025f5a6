// 1000 Value changes on a 400 x 24 bar with text and segments, against QProgressBar rendered
// into an image the same number of times (Fusion). Prints our time over Qt's.
#include "indicators/progressbar/KestProgressBar.h"

#include <QApplication>
#include <QImage>
#include <QProgressBar>
#include <QStyleFactory>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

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

// Collects each benchmark's time per iteration so the ratio can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ours = reporter.times["BM_KestProgressBar"];
    const double qt = reporter.times["BM_QProgressBar"];
    if (ours > 0 && qt > 0)
        std::printf("KestProgressBar / QProgressBar: %.2f (target: 1.00 or less)\n", ours / qt);
    benchmark::Shutdown();
}
