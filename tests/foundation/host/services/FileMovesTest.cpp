// SPDX-License-Identifier: MIT
// Moves and renames that never overwrite, and the verified copy a move to another volume makes:
// done, refused over an existing entry, cancelled half way with both sides as they were.
#include "foundation/host/services/filemoves/QtFileMoves_p.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace KestControls;
using Status = FileMovesService::Status;

namespace {

// Exercises the three ways to relocate a file or directory tree: rename and move through an
// instance, and the static moveByCopy with its progress callback. Each test gets its own temporary
// tree, a filled src beside an empty dst, calls an operation with encoded paths, then checks both
// the returned status and what is on disk. The tests change that tree as they go, so later
// expectations build on earlier moves.
class FileMovesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        ASSERT_TRUE(QDir().mkpath(path("src/sub")));
        write("src/a.txt", "alpha");
        write("src/sub/b.bin", QByteArray(200000, 'b'));
        // The link target is relative, so a link moved along with its directory points at the
        // a.txt beside it in the new place.
        ASSERT_TRUE(QFile::link("a.txt", path("src/link")));
        ASSERT_TRUE(QDir().mkpath(path("dst")));
    }
    QString path(const QString& relative) const { return temp.filePath(relative); }
    QByteArray bytes(const QString& relative) const { return QFile::encodeName(path(relative)); }
    // The file closes when it goes out of scope, so the data is on disk before the caller's next
    // step.
    void write(const QString& relative, const QByteArray& data)
    {
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }
    QByteArray read(const QString& relative) const
    {
        QFile file(path(relative));
        // A file that cannot be opened reads like an empty one, so callers compare with contents
        // that are not empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir temp;
    QtFileMoves moves;
};

TEST_F(FileMovesTest, RenamesAndMovesNeverOverwrite)
{
    write("dst/taken", "theirs");
    EXPECT_EQ(moves.rename(bytes("src/a.txt"), bytes("dst/taken")).status, Status::Exists);
    EXPECT_EQ(moves.move(bytes("src"), bytes("dst/taken")).status, Status::Exists);
    EXPECT_EQ(read("dst/taken"), QByteArray("theirs"));
    EXPECT_EQ(read("src/a.txt"), QByteArray("alpha"));
    // The destination lies inside the tree being moved, which would make src a descendant of
    // itself.
    EXPECT_EQ(moves.move(bytes("src"), bytes("src/sub/src")).status, Status::Refused);
    EXPECT_EQ(moves.rename(bytes("missing"), bytes("dst/x")).status, Status::NotFound);
    // An empty source path is Refused, while a well-formed path with nothing there is NotFound.
    EXPECT_EQ(moves.rename(QByteArray(), bytes("dst/x")).status, Status::Refused);

    EXPECT_TRUE(moves.rename(bytes("src/a.txt"), bytes("src/c.txt")).ok());
    EXPECT_EQ(read("src/c.txt"), QByteArray("alpha"));
    EXPECT_TRUE(moves.move(bytes("src"), bytes("dst/src")).ok());
    EXPECT_TRUE(QFile::exists(path("dst/src/sub/b.bin")));
    EXPECT_FALSE(QDir(path("src")).exists());
}

TEST_F(FileMovesTest, AMoveByCopyVerifiesTheCopyBeforeRemovingTheSource)
{
    std::vector<int64_t> seen;
    const auto outcome
        = QtFileMoves::moveByCopy(bytes("src"), bytes("dst/src"), [&](int64_t done, int64_t total) {
              seen.push_back(done);
              EXPECT_EQ(total, 200005); // the link counts nothing
              return true;
          });
    ASSERT_TRUE(outcome.ok()) << outcome.message.toStdString();
    EXPECT_FALSE(QDir(path("src")).exists());
    EXPECT_EQ(read("dst/src/a.txt"), QByteArray("alpha"));
    EXPECT_EQ(read("dst/src/sub/b.bin"), QByteArray(200000, 'b'));
    // symLinkTarget gives an absolute path, so this shows that the relative link now resolves
    // inside dst and no longer into src.
    EXPECT_EQ(QFile::symLinkTarget(path("dst/src/link")), path("dst/src/a.txt"));
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 200005);
}

TEST_F(FileMovesTest, ACancelledMoveByCopyKeepsTheSourceAndRemovesThePartialCopy)
{
    int calls = 0;
    const auto outcome = QtFileMoves::moveByCopy(
        bytes("src"), bytes("dst/src"), [&](int64_t, int64_t) { return ++calls < 3; });
    EXPECT_EQ(outcome.status, Status::Cancelled);
    EXPECT_FALSE(QFileInfo::exists(path("dst/src")));
    EXPECT_EQ(read("src/a.txt"), QByteArray("alpha"));
    EXPECT_EQ(read("src/sub/b.bin"), QByteArray(200000, 'b'));
}

} // namespace
