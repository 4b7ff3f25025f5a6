// SPDX-License-Identifier: MIT
// One scroll step of a 600-pixel ticker holding 50 messages (the offset moves and the frame is
// drawn off-screen and copied to the control), against a QPainter drawing the same strip of
// text into a QImage, the floor a Qt programmer would write. Prints our time over the floor's.
#include "foundation/host/children/TimerControl.h"
#include "indicators/ticker/Ticker.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

using KestControls::Ticker;

namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 24;
constexpr int kMessages = 50;
constexpr int kSpeed = 3;

QString message(int i)
{
    return QStringLiteral("Message %1 of the day").arg(i);
}

void BM_TickerStep(benchmark::State& state)
{
    Ticker ticker;
    ticker.resize(kWidth, kHeight);
    for (int i = 0; i < kMessages; ++i)
        ticker.AddItem(message(i));
    ticker.Scroll(true);
    ticker.show();
    for (auto _ : state)
        emit ticker.tmrScroll().Timer();
}
BENCHMARK(BM_TickerStep)->Unit(benchmark::kMicrosecond);

void BM_QPainterStrip(benchmark::State& state)
{
    QFont font = QApplication::font();
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(font);
    const QString separator = QStringLiteral(" \u00B7 ");
    std::vector<QString> texts;
    std::vector<int> widths;
    for (int i = 0; i < kMessages; ++i) {
        texts.push_back(message(i));
        widths.push_back(metrics.horizontalAdvance(texts.back()));
    }
    const int separatorWidth = metrics.horizontalAdvance(separator);
    int line = 0;
    for (int w : widths)
        line += w + separatorWidth;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    int offset = 0;
    for (auto _ : state) {
        offset = (offset + kSpeed) % line;
        QPainter painter(&image);
        painter.setFont(font);
        painter.fillRect(image.rect(), Qt::lightGray);
        painter.setPen(Qt::black);
        // The first message in view, then messages and separators to the right edge.
        int i = 0;
        int x = -offset;
        while (x + widths[size_t(i)] + separatorWidth <= 0) {
            x += widths[size_t(i)] + separatorWidth;
            i = (i + 1) % kMessages;
        }
        while (x < kWidth) {
            painter.drawText(QRect(x, 0, widths[size_t(i)], kHeight), Qt::AlignVCenter, texts[size_t(i)]);
            x += widths[size_t(i)];
            painter.drawText(QRect(x, 0, separatorWidth, kHeight), Qt::AlignVCenter, separator);
            x += separatorWidth;
            i = (i + 1) % kMessages;
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_QPainterStrip)->Unit(benchmark::kMicrosecond);

// Collects each benchmark's time per iteration so the ratio can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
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
    const double ours = reporter.times["BM_TickerStep"];
    const double floor = reporter.times["BM_QPainterStrip"];
    if (ours > 0 && floor > 0)
        std::printf("Ticker step / QPainter strip: %.2f (target: 1.50 or less)\n", ours / floor);
    benchmark::Shutdown();
}
