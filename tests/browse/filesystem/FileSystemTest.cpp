// SPDX-License-Identifier: MIT
#include "browse/filesystem/DirRecurse.h"
#include "browse/filesystem/FileSystemMod.h"
#include "browse/filesystem/file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace KestControls;

namespace {

// GoogleTest makes a new fixture for each test, so each one starts with an empty temporary folder,
// which is removed with its contents afterwards.
class FileSystemTest : public ::testing::Test {
protected:
    QString path(const QString& relative) const { return dir.path() + QLatin1Char('/') + relative; }
    // Makes the parent folders first, so a test can name a nested file directly. The file closes
    // on return, so its full size is on disk before anything measures it. A failed ASSERT leaves
    // this helper only, not the calling test.
    void write(const QString& relative, qint64 bytes)
    {
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile f(path(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(bytes, 'x'));
    }
    void folder(const QString& relative) { ASSERT_TRUE(QDir().mkpath(path(relative))); }

    QTemporaryDir dir;
};

TEST_F(FileSystemTest, ExistenceTestsTellFilesFromFolders)
{
    write(QStringLiteral("a.txt"), 3);
    write(QStringLiteral(".hidden"), 1);
    folder(QStringLiteral("sub.d"));
    folder(QStringLiteral("empty"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("pipe"))).constData(), 0600), 0);
    // The first argument is the target and the second the link. The target is never created, so
    // "dangling" must count as absent, and "nowhere*" must find nothing.
    ASSERT_TRUE(QFile::link(path(QStringLiteral("nowhere")), path(QStringLiteral("dangling"))));

    struct Case {
        QString path;
        bool fileExists;
        bool exists;
    };
    // FileExists needs something that is not a folder, while Exists takes folders as well. A
    // pattern is true as soon as one entry of the right sort matches: "?.txt" finds a.txt, and
    // "empty/?" finds the one-character ".".
    const Case cases[] = {
        { QString(), false, false },
        { path(QStringLiteral("a.txt")), true, true },
        { path(QStringLiteral(".hidden")), true, true },
        { path(QStringLiteral("pipe")), true, true }, // a system entry is a file, not a folder
        { path(QStringLiteral("sub.d")), false, true },
        { path(QStringLiteral("sub.d/")), false, true },
        { path(QStringLiteral("missing")), false, false },
        { path(QStringLiteral("missing/a.txt")), false, false },
        { path(QStringLiteral("dangling")), false, false },
        { path(QStringLiteral("*.txt")), true, true },
        { path(QStringLiteral("?.txt")), true, true },
        { path(QStringLiteral("*.d")), false, true }, // only a folder matches
        { path(QStringLiteral("*.zip")), false, false },
        { path(QStringLiteral("nowhere*")), false, false },
        { path(QStringLiteral("missing/*.*")), false, false },
        // A folder's own "." and ".." count as folders, so an empty one still has contents.
        { path(QStringLiteral("empty/*.*")), false, true },
        { path(QStringLiteral("empty/?")), false, true },
        { path(QStringLiteral("empty/*.txt")), false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(file::FileExists(c.path), c.fileExists);
        EXPECT_EQ(file::Exists(c.path), c.exists);
    }
}

TEST(FileSystemPaths, NormalisationMeasuresThePlainFolder)
{
    // Each "%20" becomes a blank, runs of separators shrink to one and a trailing one goes. Two
    // leading separators before a name stay, as in "//server", yet a path of separators alone
    // becomes "/", and an empty path stays empty.
    const std::pair<const char*, const char*> cases[] = {
        { "/tmp/My%20Files/", "/tmp/My Files" },
        { "/tmp/a%20b%20c", "/tmp/a b c" },
        { "/tmp//a///b//", "/tmp/a/b" },
        { "//server/share//x", "//server/share/x" },
        { "/", "/" },
        { "///", "/" },
        { "/tmp/", "/tmp" },
        { "", "" },
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(DirRecurse::normalizePath(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST(FileSystemPaths, SizeTextAndShownNumber)
{
    struct Case {
        int64_t bytes;
        const char* text;
        double shown;
    };
    // The expected values follow from units of 1024, 1024000 and 1024000000 bytes, each used from
    // its own size on. So 1023999 bytes are still Kb, 999.999 rounded to 1,000.00, and one byte
    // more gives 1.00 Mb. For 2147483648 bytes, the division by 1024000000 gives 2.097, shown as
    // 2.10.
    const Case cases[] = {
        { 0, "0 bytes", 0 },
        { 1023, "1023 bytes", 1023 },
        { 1024, "1.00 Kb", 1 },
        { 1536, "1.50 Kb", 1.5 },
        { 1023999, "1,000.00 Kb", 1000 },
        { 1024000, "1.00 Mb", 1 },
        { 1023999999, "1,000.00 Mb", 1000 },
        { 1024000000, "1.00 Gb", 1 },
        // From 2 GiB on the whole size counts, never its low 32 bits.
        { int64_t(1) << 31, "2.10 Gb", 2.1 },
        { int64_t(3) << 30, "3.15 Gb", 3.15 },
        { int64_t(5) << 40, "5,368.71 Gb", 5368.71 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileSystemMod::fileSizeText(c.bytes), QString::fromUtf8(c.text)) << c.bytes;
        // The number must be rounded just as the text is: the unrounded 2.097152 would fail
        // against 2.1.
        EXPECT_DOUBLE_EQ(FileSystemMod::fileSizeShownNumber(c.bytes), c.shown) << c.bytes;
    }
    EXPECT_EQ(FileSystemMod::AddBackslash(QStringLiteral("/tmp")), QStringLiteral("/tmp/"));
    EXPECT_EQ(FileSystemMod::AddBackslash(QStringLiteral("/tmp/")), QStringLiteral("/tmp/"));
}

TEST_F(FileSystemTest, FolderSizeCountsFilesByMaskAndAttributes)
{
    // Each size fills its own decimal place, so a total tells which files were counted: 4021100 is
    // .hiddensub/d.txt, sub/b.txt, .hidden.txt and a.txt.
    write(QStringLiteral("a.txt"), 100);
    write(QStringLiteral("noext"), 10);
    write(QStringLiteral(".hidden.txt"), 1000);
    write(QStringLiteral("sub/b.txt"), 20000);
    write(QStringLiteral("sub/.deep/c.bin"), 300000);
    write(QStringLiteral(".hiddensub/d.txt"), 4000000);

    DirRecurse walk;
    // The 110 is a.txt and noext, so "*.*" also takes names without a dot. With 22 in place of 0
    // the hidden file's 1000 is added. One walker serves all these calls, so each call must start
    // its total afresh.
    EXPECT_EQ(walk.GetFolderSize(dir.path(), false, QStringLiteral("*.*"), 0), 110);
    EXPECT_EQ(walk.GetFolderSize(dir.path(), false, QStringLiteral("*.*"), 22), 1110);
    EXPECT_EQ(walk.GetFolderSize(dir.path(), false, QStringLiteral("*.txt"), 22), 1100);
    // Folders are entered whether hidden or not; the attributes filter files only.
    EXPECT_EQ(walk.GetFolderSize(dir.path(), true, QStringLiteral("*.*"), 0), 4320110);
    EXPECT_EQ(walk.GetFolderSize(dir.path(), true, QStringLiteral("*.*"), 22), 4321110);
    EXPECT_EQ(walk.GetFolderSize(dir.path(), true, QStringLiteral("*.txt"), 22), 4021100);
    EXPECT_EQ(walk.unreadableFolders(), 0);

    // Written with "%20", doubled and trailing separators: the same folder.
    folder(QStringLiteral("with blank"));
    // Made after the sums above, which its 7 bytes would otherwise change.
    write(QStringLiteral("with blank/x"), 7);
    const QString odd = dir.path() + QStringLiteral("//with%20blank//");
    EXPECT_EQ(walk.GetFolderSize(odd, true, QStringLiteral("*.*"), 22), 7);
}

TEST_F(FileSystemTest, FolderOfFoldersHasNoSizeWithoutRecursion)
{
    write(QStringLiteral("one/a"), 5);
    write(QStringLiteral("two/b"), 6);
    DirRecurse walk;
    EXPECT_EQ(walk.GetFolderSize(dir.path(), false, QStringLiteral("*.*"), 22), 0);
    EXPECT_EQ(walk.GetFolderSize(dir.path(), true, QStringLiteral("*.*"), 22), 11);
    // A missing folder gives 0, just as an empty one does; the count of unreadable folders is what
    // tells them apart.
    EXPECT_EQ(walk.GetFolderSize(path(QStringLiteral("missing")), true, QStringLiteral("*.*"), 22), 0);
    EXPECT_EQ(walk.unreadableFolders(), 1);
}

TEST_F(FileSystemTest, LinksThatLoopAreEnteredOnce)
{
    write(QStringLiteral("top/a"), 5);
    write(QStringLiteral("top/inner/b"), 6);
    // This link leads back to its own ancestor, so following it without remembering visited
    // folders would go round in a circle. The next one is a second way into "inner": counting that
    // twice would give 17 instead of 11.
    ASSERT_TRUE(QFile::link(path(QStringLiteral("top")), path(QStringLiteral("top/inner/up"))));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("top/inner")), path(QStringLiteral("top/again"))));
    DirRecurse walk;
    EXPECT_EQ(walk.GetFolderSize(path(QStringLiteral("top")), true, QStringLiteral("*.*"), 22), 11);
}

TEST_F(FileSystemTest, UnreadableFolderIsSkippedAndCounted)
{
    // Root passes the permission check, so the locked folder would be read and nothing skipped.
    if (::geteuid() == 0)
        GTEST_SKIP() << "every folder is readable for root";
    write(QStringLiteral("a"), 5);
    write(QStringLiteral("locked/b"), 6);
    write(QStringLiteral("open/c"), 7);
    const QByteArray locked = QFile::encodeName(path(QStringLiteral("locked")));
    ASSERT_EQ(::chmod(locked.constData(), 0), 0);
    DirRecurse walk;
    // The total is kept in a variable so that the permissions can be restored before any check;
    // otherwise the temporary folder could not be cleared away.
    const double total = walk.GetFolderSize(dir.path(), true, QStringLiteral("*.*"), 22);
    ::chmod(locked.constData(), 0700);
    EXPECT_EQ(total, 12);
    EXPECT_EQ(walk.unreadableFolders(), 1);
}

TEST_F(FileSystemTest, HandlerRunningBetweenFoldersCanCancel)
{
    write(QStringLiteral("a"), 5);
    write(QStringLiteral("sub/b"), 6);
    write(QStringLiteral("sub/deeper/c"), 7);
    DirRecurse walk;
    // The call is queued before the walk starts and runs only when the walk lets Qt handle events.
    // By then the top folder's 5 bytes are counted, and the cancellation keeps "sub" out. It holds
    // a reference to the walker, which must still exist when it runs.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&] { walk.Cancelled(true); }, Qt::QueuedConnection);
    EXPECT_EQ(walk.GetFolderSize(dir.path(), true, QStringLiteral("*.*"), 22), 5);
    // Cancelled stays set: nothing more is taken.
    EXPECT_EQ(walk.GetFolderSize(dir.path(), true, QStringLiteral("*.*"), 22), 0);
}

} // namespace
