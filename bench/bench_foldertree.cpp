// SPDX-License-Identifier: MIT
// Expanding a folder of 10 000 subfolders in FolderTree, against QFileSystemModel listing the same
// folder to completion, in one run. Prints the memory one node costs, and our time over Qt's.
#include "browse/foldertree/FolderTree.h"
#include "browse/treeview/TreeView.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/volumes/VolumesService.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileSystemModel>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <map>
#include <string>

using namespace KestControls;

namespace {

// Makes a folder of many empty subfolders and times how long a tree control and Qt's model each
// take to show them all. The tree finds the folder through a substitute volumes service, which
// offers the temporary root as its one disk. main therefore sets g_root and installs that service
// before a benchmark runs. Times reach main through the reporter's map, and the memory figure
// through a global.
constexpr int kFolders = 10000;

QTemporaryDir* g_root = nullptr;

QString bigFolder()
{
    return g_root->filePath(QStringLiteral("big"));
}

class BenchVolumes final : public VolumesService {
public:
    QString personalFolder() override { return {}; }
    std::vector<Volume> volumes() override
    {
        // The path with its trailing slash is also the key by which bigNode looks the disk up; the
        // two must stay the same.
        return { { g_root->path() + "/", "Bench disk", DriveKind::Fixed } };
    }
};

Node* bigNode(FolderTree& tree)
{
    Node& disk = tree.TV().Nodes()(g_root->path() + "/");
    // Searches the disk's direct children, so they must already be loaded; the result is null when
    // none is called "big".
    for (int i = 0; i < disk.childCount(); ++i)
        if (static_cast<Node*>(disk.child(i))->Text() == QLatin1String("big"))
            return static_cast<Node*>(disk.child(i));
    return nullptr;
}

// Holds the last pass's figure, and stays 0 when the expand benchmark is filtered out.
size_t bytesPerNode = 0;

void BM_FolderTreeExpand(benchmark::State& state)
{
    FolderTree tree;
    tree.resize(300, 500);
    tree.show();
    for (auto _ : state) {
        state.PauseTiming();
        // Enumerates again with the clock stopped, so that the pass has an unexpanded folder to
        // open. The node is looked up afresh afterwards, since a pointer from an earlier pass may
        // no longer be valid.
        tree.Enumerate();
        Node* big = bigNode(tree);
        const size_t before = mallinfo2().uordblks;
        state.ResumeTiming();
        big->Expanded(true);
        // Item views put layout off until it is needed; asking for it here brings that work into
        // the timed part.
        tree.TV().doItemsLayout();
        state.PauseTiming();
        if (big->Children() != kFolders)
            state.SkipWithError("wrong child count");
        // Growth of the heap in use across expansion and layout, shared out over the nodes. It is
        // read with the clock stopped.
        bytesPerNode = (mallinfo2().uordblks - before) / kFolders;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FolderTreeExpand)->Unit(benchmark::kMillisecond);

void BM_QFileSystemModelListing(benchmark::State& state)
{
    for (auto _ : state) {
        QFileSystemModel model;
        QEventLoop loop;
        QObject::connect(&model, &QFileSystemModel::directoryLoaded, &loop, [&](const QString& path) {
            // The signal names the folder that was loaded; others are ignored, so the loop ends
            // for the big one alone.
            if (path == bigFolder())
                loop.quit();
        });
        // Set before the root path, so that the listing starts with the folders-only filter in
        // place.
        model.setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
        const QModelIndex root = model.setRootPath(bigFolder());
        loop.exec();
        // Fetches whatever rows the model still holds back, so that the count below covers the
        // complete listing.
        while (model.canFetchMore(root))
            model.fetchMore(root);
        if (model.rowCount(root) != kFolders)
            state.SkipWithError("wrong row count");
    }
}
BENCHMARK(BM_QFileSystemModelListing)->Unit(benchmark::kMillisecond);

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
    QTemporaryDir root;
    // root lives until main returns, so the pointer stays valid for all the benchmarks.
    g_root = &root;
    // Zero-padded to five digits, folder00000 to folder09999. mkpath also creates the parent "big"
    // on the first pass.
    for (int i = 0; i < kFolders; ++i)
        QDir().mkpath(root.filePath(QStringLiteral("big/folder%1").arg(i, 5, 10, QLatin1Char('0'))));
    Services::install(std::make_unique<BenchVolumes>());

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ours = reporter.times["BM_FolderTreeExpand"];
    const double qt = reporter.times["BM_QFileSystemModelListing"];
    std::printf("One node of 10 000 costs about %zu bytes.\n", bytesPerNode);
    if (ours > 0 && qt > 0)
        std::printf("FolderTree expand / QFileSystemModel listing: %.2f (target: 1.00 or less)\n", ours / qt);
    benchmark::Shutdown();
}
