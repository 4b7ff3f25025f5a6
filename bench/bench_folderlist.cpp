// SPDX-License-Identifier: MIT
// FolderList.Populate of a folder of 100 000 files against `ls -l` of the same folder (both
// read every entry's status) and against QFileSystemModel loading it. Also prints the memory a
// listed row takes. Prints our time over each reference's as the last line.
#include "browse/folderlist/FolderList.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileSystemModel>
#include <QProcess>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <malloc.h>
#include <map>
#include <string>
#include <unistd.h>

using KestControls::FolderList;

namespace {

// Fills one temporary folder with files and has three listers read it: the control, an `ls` child
// process and Qt's model. The folder is made on the first call of folder(), which main makes early
// so that its cost falls outside the measurements. Memory per row is taken next, before the
// benchmarks disturb the heap. The times then pass through the reporter's map to the ratios at the
// end.
constexpr int kFiles = 100000;

const QString& folder()
{
    static QTemporaryDir dir;
    static bool made = false;
    if (!made) {
        made = true;
        const QByteArray base = QFile::encodeName(dir.path());
        for (int i = 0; i < kFiles; ++i) {
            // Every third name, from file0 on, ends in .dat and the others in .txt: file3.dat,
            // file4.txt.
            const QByteArray name = base + "/file" + QByteArray::number(i) + (i % 3 ? ".txt" : ".dat");
            const int fd = ::open(name.constData(), O_CREAT | O_WRONLY, 0600);
            if (fd >= 0) {
                // Gives every seventh file a length without writing data: file7 gets 259 bytes.
                // The others stay empty.
                if (i % 7 == 0)
                    (void)::ftruncate(fd, off_t(i) * 37);
                ::close(fd);
            }
        }
    }
    // Kept in a static because the function returns a reference, which must outlive the call.
    static const QString path = dir.path();
    return path;
}

void BM_FolderListPopulate(benchmark::State& state)
{
    FolderList list;
    list.resize(600, 400);
    for (auto _ : state) {
        list.Path(folder());
        list.Populate();
        if (list.ListCount() != kFiles)
            state.SkipWithError("not every file was listed");
    }
}
// The fixed count becomes part of the benchmark's name, as "/iterations:5". The lookups in main
// use that full name, so the two must change together.
BENCHMARK(BM_FolderListPopulate)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LsL(benchmark::State& state)
{
    for (auto _ : state) {
        QProcess ls;
        // Discarding the output at the null device leaves no pipe for this process to drain. The
        // -1 below waits without a time limit.
        ls.setStandardOutputFile(QProcess::nullDevice());
        ls.start(QStringLiteral("ls"), { QStringLiteral("-l"), folder() });
        ls.waitForFinished(-1);
    }
}
BENCHMARK(BM_LsL)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_QFileSystemModel(benchmark::State& state)
{
    for (auto _ : state) {
        QFileSystemModel model;
        QEventLoop loop;
        // Connected before setRootPath, which starts the loading, so that the signal cannot be
        // missed.
        QObject::connect(&model, &QFileSystemModel::directoryLoaded, &loop, &QEventLoop::quit);
        const QModelIndex root = model.setRootPath(folder());
        loop.exec();
        // The pass ends when the model holds all the rows, not merely at the first signal; events
        // must run for the remaining rows to arrive.
        while (model.rowCount(root) < kFiles)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}
BENCHMARK(BM_QFileSystemModel)->Unit(benchmark::kMillisecond)->Iterations(5);

long residentKilobytes()
{
    FILE* f = std::fopen("/proc/self/statm", "r");
    long pages = 0, resident = 0;
    if (f) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    // Pages times kilobytes per page: with 4096-byte pages, 1000 resident pages give 4000. A file
    // that cannot be opened or parsed gives 0.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Measured before anything else has run, with the allocator's free memory handed back, so the
// rows cannot reuse memory freed earlier.
double bytesPerRow()
{
    FolderList list;
    ::malloc_trim(0);
    // Taken after the list is constructed, so the empty control's own cost is left out. Growth of
    // 20 000 KB over 100 000 rows would give 204.8 bytes a row.
    const long before = residentKilobytes();
    list.Path(folder());
    list.Populate();
    const long after = residentKilobytes();
    return double(after - before) * 1024.0 / kFiles;
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // Real time is needed here: the work of `ls` happens in a child process, outside this
        // process's own processor time.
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
    // Creates the files now, so that neither the memory figure nor the first benchmark includes
    // making them.
    folder();
    const double perRow = bytesPerRow();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("memory per listed row: %.0f bytes\n", perRow);
    const double ours = reporter.times["BM_FolderListPopulate/iterations:5"];
    const double ls = reporter.times["BM_LsL/iterations:5"];
    const double model = reporter.times["BM_QFileSystemModel/iterations:5"];
    if (ours > 0 && ls > 0 && model > 0)
        std::printf("Populate / ls -l: %.2f (target: 1.50 or less); Populate / QFileSystemModel: %.2f "
                    "(target: 1.00 or less)\n",
            ours / ls, ours / model);
    benchmark::Shutdown();
}
