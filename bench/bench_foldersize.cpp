// SPDX-License-Identifier: MIT
// DirRecurse.GetFolderSize of a deep tree (a branching tree of folders with files in each, and
// one long chain of nested folders) against `du -sb` of the same tree. Prints our time over du's
// as the last line.
#include "browse/filesystem/DirRecurse.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using KestControls::DirRecurse;

namespace {

// Builds a tree of sparse files once, then times the library's recursive size count and a `du`
// child process over it. With these values the branching part has 1 + 8 + 64 + 512 + 4096 = 4681
// folders, the root included, and 46 810 files. The chain adds 200 nested folders with one empty
// file each. The reporter collects both times by name, and main prints their quotient.
constexpr int kDepth = 4, kBranches = 8, kFilesPerFolder = 10, kChain = 200;

void makeTree(const QByteArray& at, int depth, int& made)
{
    // The counter runs through the whole recursion, so sizes differ from file to file: the first
    // gets 11 bytes, the second 22. It advances just for files that could be opened, and ftruncate
    // sets the length without writing data.
    for (int i = 0; i < kFilesPerFolder; ++i) {
        const QByteArray name = at + "/f" + QByteArray::number(i) + ".bin";
        const int fd = ::open(name.constData(), O_CREAT | O_WRONLY, 0600);
        if (fd >= 0) {
            (void)::ftruncate(fd, off_t(++made) * 11);
            ::close(fd);
        }
    }
    // The deepest level still gets its files, which is why this test follows the loop above.
    if (depth == 0)
        return;
    for (int b = 0; b < kBranches; ++b) {
        // The folder must exist before the recursive call opens files in it.
        const QByteArray sub = at + "/d" + QByteArray::number(b);
        ::mkdir(sub.constData(), 0700);
        makeTree(sub, depth - 1, made);
    }
}

const QString& tree()
{
    static QTemporaryDir dir;
    static bool made = false;
    if (!made) {
        made = true;
        int files = 0;
        const QByteArray base = QFile::encodeName(dir.path());
        makeTree(base, kDepth, files);
        // Nesting stresses depth rather than breadth: the last folder's path is 404 characters
        // longer than the root's. Each folder is made before "/c" is appended, so the parent
        // exists when its child is created.
        QByteArray chain = base + "/chain";
        for (int i = 0; i < kChain; ++i) {
            ::mkdir(chain.constData(), 0700);
            const QByteArray name = chain + "/x";
            const int fd = ::open(name.constData(), O_CREAT | O_WRONLY, 0600);
            if (fd >= 0)
                ::close(fd);
            chain += "/c";
        }
    }
    static const QString path = dir.path();
    return path;
}

void BM_GetFolderSize(benchmark::State& state)
{
    for (auto _ : state) {
        DirRecurse walk;
        // DoNotOptimize keeps the otherwise unused result, and with it the work, from being
        // optimized away.
        benchmark::DoNotOptimize(walk.GetFolderSize(tree(), true, QStringLiteral("*.*"), 22));
    }
}
// The count shows up in the name as "/iterations:10", which the lookups in main must match.
BENCHMARK(BM_GetFolderSize)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_DuSb(benchmark::State& state)
{
    for (auto _ : state) {
        QProcess du;
        du.setStandardOutputFile(QProcess::nullDevice());
        du.start(QStringLiteral("du"), { QStringLiteral("-sb"), tree() });
        du.waitForFinished(-1);
    }
}
BENCHMARK(BM_DuSb)->Unit(benchmark::kMillisecond)->Iterations(10);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // Real time, because du's work is done in another process. A later repetition replaces an
        // earlier value.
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
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Builds the tree before the clock runs; otherwise the first benchmark would pay for it.
    tree();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ours = reporter.times["BM_GetFolderSize/iterations:10"];
    const double du = reporter.times["BM_DuSb/iterations:10"];
    // A benchmark left out by a filter reads as 0, and no ratio is printed.
    if (ours > 0 && du > 0)
        std::printf("GetFolderSize / du -sb: %.2f (target: 1.20 or less)\n", ours / du);
    benchmark::Shutdown();
}
