// SPDX-License-Identifier: MIT
#include "browse/folderlist/FolderList.h"

#include "foundation/host/contract/Form.h"
#include "foundation/host/persistence/FormFile.h"
#include "foundation/host/persistence/PropertyBag.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/fileicons/FileIconDouble.h"
#include "testkit/Doubles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace KestControls;

namespace {

// Makes real files, folders and pipes in a temporary directory, points a FolderList at it and
// checks what it shows, sorts, selects and saves. A test creates its entries first, then calls
// populate, and reads the rows back through names, order or item. The list and directory are
// shared within one test only, as GoogleTest builds a new fixture object for each. Rows, column
// headers and sub-items count from 1, while clickHeader and SortKey count from 0. The
// FolderListForm tests at the end need no folder and work on property bags and form data.
class FolderListTest : public ::testing::Test {
protected:
    // In pixels. At the 15 units per pixel the margin test uses, this is 5535 by 5310, the size
    // the saved form at the end of the file gives its list.
    FolderListTest() { list.resize(369, 354); }

    // Joins with one slash, so the argument must not begin with one: the result is compared as
    // text with the list's paths. A slash at its end is kept, which the GoBack test relies on.
    QString path(const QString& relative) const { return dir.path() + QLatin1Char('/') + relative; }
    // Truncates a file that exists already. A failed ASSERT leaves this helper alone; the calling
    // test runs on with the failure recorded.
    void write(const QString& relative, qint64 bytes)
    {
        // Opening a file does not create missing folders, so for "top/mid/file" the folders top
        // and mid are made first.
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile f(path(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(bytes)); // sparse
    }
    void folder(const QString& relative) { ASSERT_TRUE(QDir().mkpath(path(relative))); }
    // A named pipe is neither a regular file nor a folder and stands for a system entry in these
    // tests. mkfifo makes no parent folders, so they must exist.
    void fifo(const QString& relative)
    {
        ASSERT_EQ(::mkfifo(QFile::encodeName(path(relative)).constData(), 0600), 0);
    }
    // Without an argument the temporary directory itself is listed. Path comes first because
    // Populate reads the folder that Path names.
    void populate(const QString& where = {})
    {
        list.Path(where.isEmpty() ? dir.path() : where);
        list.Populate();
    }
    // A set drops the row order and merges rows with equal text, so tests that care about
    // duplicates check ListCount as well.
    QSet<QString> names()
    {
        QSet<QString> out;
        for (int32_t i = 1; i <= list.ListItems().Count(); ++i)
            out.insert(list.ListItems()(i).Text());
        return out;
    }
    // Keeps the rows as they stand, duplicates included, for the tests on sorting.
    QStringList order()
    {
        QStringList out;
        for (int32_t i = 1; i <= list.ListItems().Count(); ++i)
            out.append(list.ListItems()(i).Text());
        return out;
    }
    // Finds the first row with exactly this text. A reference cannot be null, so a missing row
    // throws, which GoogleTest reports as a failure of the test.
    ListItem& item(const QString& name)
    {
        for (int32_t i = 1; i <= list.ListItems().Count(); ++i)
            if (list.ListItems()(i).Text() == name)
                return list.ListItems()(i);
        throw std::runtime_error("no item " + name.toStdString());
    }
    // Emits the header's own signal instead of sending a mouse click. The column counts from 0,
    // but ColumnClick hands out a header whose Index counts from 1: clickHeader(1) is reported as
    // 2.
    void clickHeader(int column)
    {
        // The cast is unchecked and holds as long as the list view's inner widget is a QTreeView.
        QHeaderView* header = static_cast<QTreeView*>(list.ListView().itemView())->header();
        emit header->sectionClicked(column);
    }

    // Declared before the list so that it is destroyed after it: the folder is still there while
    // the list goes away.
    QTemporaryDir dir;
    FolderList list;
};

TEST_F(FolderListTest, InclusionFollowsHiddenSystemAndHiddenTypes)
{
    write(QStringLiteral("plain.txt"), 1);
    write(QStringLiteral(".hidden"), 1);
    fifo(QStringLiteral("pipe"));
    fifo(QStringLiteral(".hiddenpipe"));
    write(QStringLiteral("noext"), 1);
    write(QStringLiteral("a.t"), 1);
    write(QStringLiteral("b.tx"), 1);
    // The upper-case extension is hidden by ".doc" below, and ".TXT" hides plain.txt, so case
    // plays no part in either direction.
    write(QStringLiteral("d.DOC"), 1);
    folder(QStringLiteral("sub.txt"));

    struct Case {
        bool hidden, system;
        const char* hideTypes;
        QStringList expected;
    };
    // These show whatever the hidden and system switches say. In the first four cases the switches
    // add to them: one name each for a single switch, three for both, since .hiddenpipe needs
    // both.
    const QStringList always { "plain.txt", "noext", "a.t", "b.tx", "d.DOC", "sub.txt" };
    const Case cases[] = {
        { false, false, "", always },
        { true, false, "", always + QStringList { ".hidden" } },
        { false, true, "", always + QStringList { "pipe" } },
        { true, true, "", always + QStringList { ".hidden", "pipe", ".hiddenpipe" } },
        // ".txt" holds ".t", ".tx" and "." too: extensionless files go as well; folders never do.
        { false, false, ".TXT", { "d.DOC", "sub.txt" } },
        { false, false, ".doc", { "plain.txt", "a.t", "b.tx", "sub.txt" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("hidden %1 system %2 types %3")
                         .arg(c.hidden)
                         .arg(c.system)
                         .arg(c.hideTypes)
                         .toStdString());
        // The same list serves all the cases, so the three settings are given anew in each round,
        // and before populate, which applies them.
        list.ShowHiddenFiles(c.hidden);
        list.ShowSystemFiles(c.system);
        list.HideFileTypes(QString::fromUtf8(c.hideTypes));
        populate();
        EXPECT_EQ(names(), QSet<QString>(c.expected.begin(), c.expected.end()));
    }
    // Hidden entries dimmed, system ones bold red.
    list.ShowHiddenFiles(true);
    // The last case left both switches off, so neither the hidden file nor the pipes have a row
    // until the folder is listed again.
    list.ShowSystemFiles(true);
    list.HideFileTypes(QString());
    populate();
    EXPECT_TRUE(item(QStringLiteral(".hidden")).Ghosted());
    EXPECT_FALSE(item(QStringLiteral(".hidden")).Bold());
    EXPECT_TRUE(item(QStringLiteral("pipe")).Bold());
    // Red sits in the low byte of the colour.
    EXPECT_EQ(item(QStringLiteral("pipe")).ForeColor(), 0x000000FFu);
    EXPECT_TRUE(item(QStringLiteral(".hiddenpipe")).Ghosted());
    EXPECT_FALSE(item(QStringLiteral("plain.txt")).Ghosted());
}

TEST_F(FolderListTest, RowsCarryPathSizeTypeAndTimes)
{
    write(QStringLiteral("small"), 1023);
    write(QStringLiteral("half.txt"), 1536);
    // The cast is needed: 3 shifted left by 30 is 3221225472, which does not fit a 32-bit int.
    write(QStringLiteral("big.img"), qint64(3) << 30);
    write(QStringLiteral("song.MP3"), 1024000);
    folder(QStringLiteral("Folder"));
    // The times are set through an open file. ReadWrite keeps the content, where WriteOnly alone
    // would cut the file to nothing and spoil the size checked below.
    QFile stamped(path(QStringLiteral("half.txt")));
    ASSERT_TRUE(stamped.open(QIODevice::ReadWrite));
    // Given in UTC, and the text expected below has the same clock time, so the check needs the
    // listing to show times without a zone shift.
    ASSERT_TRUE(stamped.setFileTime(
        QDateTime(QDate(2024, 1, 15), QTime(10, 30, 5), Qt::UTC), QFileDevice::FileModificationTime));
    QFile midnight(path(QStringLiteral("small")));
    ASSERT_TRUE(midnight.open(QIODevice::ReadWrite));
    ASSERT_TRUE(midnight.setFileTime(
        QDateTime(QDate(2023, 12, 31), QTime(0, 0), Qt::UTC), QFileDevice::FileModificationTime));
    populate();

    struct Row {
        const char* name;
        const char* size;
        const char* type;
        const char* icon;
    };
    // The units step at 1024, then 1000 at a time: 1536 / 1024 is 1.50 Kb, 1024000 / 1024000 is
    // 1.00 Mb and 3221225472 / 1024000000 is 3.15 Gb, while 1023 stays in bytes. The leading blank
    // in " File" and " Directory" is part of the text; compared as text, " Directory" comes before
    // " File" and both before the named types.
    const Row rows[] = {
        { "small", "1023 bytes", " File", "misc" },
        { "half.txt", "1.50 Kb", "Text File", "txt" },
        { "big.img", "3.15 Gb", "IMG File", "misc" },
        { "song.MP3", "1.00 Mb", "MPEG Audio File", "sound" },
        { "Folder", "", " Directory", "closed folder" },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ListItem& it = item(QString::fromUtf8(r.name));
        // The full path travels in the Tag, as the row's text is the bare name.
        EXPECT_EQ(it.Tag(), path(QString::fromUtf8(r.name)));
        EXPECT_EQ(it.SubItems(1), QString::fromUtf8(r.size));
        EXPECT_EQ(it.SubItems(2), QString::fromUtf8(r.type));
        EXPECT_EQ(it.Icon(), QString::fromUtf8(r.icon));
        EXPECT_EQ(it.SmallIcon(), QString::fromUtf8(r.icon));
    }
    // Sub-items leave out the name column: 1 is the size, 2 the type and 4 the modification time.
    // A time of exactly midnight is shown as the date alone, as for "small".
    EXPECT_EQ(item(QStringLiteral("half.txt")).SubItems(4), QStringLiteral("1/15/24 10:30:05 AM"));
    EXPECT_EQ(item(QStringLiteral("small")).SubItems(4), QStringLiteral("12/31/23"));
    // Sorted by type at first: folders before files.
    EXPECT_EQ(order().front(), QStringLiteral("Folder"));
    // Path was given without a final slash, so listing the folder has added it.
    EXPECT_TRUE(list.Path().endsWith(QLatin1Char('/')));
    EXPECT_EQ(list.ListCount(), 5);
}

// An empty path and a missing folder end differently: the first leaves the old rows standing, the
// second clears them. Neither leaves the list in its loading state.
TEST_F(FolderListTest, PopulateWithoutPathKeepsTheRows)
{
    write(QStringLiteral("a"), 1);
    populate();
    ASSERT_EQ(list.ListCount(), 1);
    list.Path(QString());
    list.Populate();
    EXPECT_EQ(list.ListCount(), 1);
    list.Path(path(QStringLiteral("missing")));
    list.Populate();
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_FALSE(list.IsLoading());
}

TEST_F(FolderListTest, HeaderClicksSortByNameShownSizeAndType)
{
    write(QStringLiteral("a"), 500); // 500 bytes
    write(QStringLiteral("b"), 1536); // 1.50 Kb
    // 1023999 / 1024 is 999.999, rounded to 1,000.00; one byte more would turn the unit to Mb. The
    // thousands separator must not upset the sort by number.
    write(QStringLiteral("c"), 1023999); // 1,000.00 Kb
    write(QStringLiteral("d.zip"), 2048000); // 2.00 Mb
    folder(QStringLiteral("e"));
    list.show();
    populate();
    item(QStringLiteral("c")).Selected(true);
    ASSERT_EQ(list.SelectedPath(), path(QStringLiteral("c")));

    QStringList atColumnClick;
    QList<int32_t> clicked;
    // The row order is captured inside the handler, so the check below can tell whether the event
    // came before or after the sort.
    QObject::connect(&list, &FolderList::ColumnClick, [&](ColumnHeader* header) {
        clicked.append(header->Index());
        atColumnClick = order();
    });

    const QStringList byType = order();
    clickHeader(1); // Size: the number shown, whatever the unit
    EXPECT_EQ(atColumnClick, byType); // raised before sorting
    // By the numbers alone: blank for the folder, 1.50, 2.00, 500, 1,000.00. By real size a would
    // come before b, and d.zip would be last. The list was ascending by type and this first click
    // is ascending too, so changing to Size does not merely turn the direction.
    EXPECT_EQ(order(), (QStringList { "e", "b", "d.zip", "a", "c" }));
    clickHeader(1);
    EXPECT_EQ(order(), (QStringList { "c", "a", "d.zip", "b", "e" }));
    // The selection belongs to the row, not to the position: c has moved from last to first and is
    // still selected, now with index 1.
    EXPECT_EQ(list.SelectedPath(), path(QStringLiteral("c")));
    EXPECT_EQ(list.SelectedIndex(), 1);

    clickHeader(0); // File Name
    EXPECT_EQ(order(), (QStringList { "a", "b", "c", "d.zip", "e" }));
    clickHeader(0);
    EXPECT_EQ(order(), (QStringList { "e", "d.zip", "c", "b", "a" }));

    clickHeader(2); // Type: the direction turns each time, whatever the column before
    // The name sort ended descending, so turning it gives ascending here and descending at the
    // next click.
    EXPECT_EQ(list.SortOrder(), ListSortOrderConstants::lvwAscending);
    EXPECT_EQ(order().front(), QStringLiteral("e"));
    clickHeader(2);
    EXPECT_EQ(list.SortOrder(), ListSortOrderConstants::lvwDescending);
    EXPECT_EQ(order().back(), QStringLiteral("e"));

    const QStringList before = order();
    // The last two columns raise ColumnClick but leave the rows as they are.
    clickHeader(3);
    clickHeader(4);
    EXPECT_EQ(order(), before);
    // The clicks were on 1, 1, 0, 0, 2, 2, 3 and 4 counted from 0, so each index is one higher.
    EXPECT_EQ(clicked, (QList<int32_t> { 2, 2, 1, 1, 3, 3, 4, 5 }));
    EXPECT_EQ(list.SelectedPath(), path(QStringLiteral("c")));
    EXPECT_EQ(list.SelectedFile(), path(QStringLiteral("c")));
    EXPECT_EQ(list.SelectedItem(), QStringLiteral("c"));
    EXPECT_EQ(list.SelectedID(), 0);
}

TEST_F(FolderListTest, KeyboardMovesTheSelectionAsInAQtList)
{
    write(QStringLiteral("a"), 1);
    write(QStringLiteral("b"), 1);
    write(QStringLiteral("c"), 1);
    list.show();
    populate();
    // Sorting by name fixes the order a, b, c that the key presses below depend on.
    clickHeader(0);
    list.setFocus();
    QList<int16_t> codes;
    // The key code comes by reference, so a handler can change it. The keys are sent to the inner
    // view, and the list passes them on as its own event.
    QObject::connect(&list, &FolderList::KeyDown, [&](int16_t& code, int16_t) { codes.append(code); });
    QWidget* view = list.ListView().itemView();
    QTest::keyClick(view, Qt::Key_Down);
    // Nothing is selected at first: the first Down lands on a, the second on b.
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(list.SelectedItem(), QStringLiteral("b"));
    QTest::keyClick(view, Qt::Key_End);
    EXPECT_EQ(list.SelectedItem(), QStringLiteral("c"));
    // The codes for Down and End differ from Qt's own key values, so the list translates them
    // before raising the event.
    EXPECT_EQ(codes, (QList<int16_t> { 0x28, 0x28, 0x23 }));
    // A handler that takes the key away stops the list from moving.
    QObject::connect(&list, &FolderList::KeyDown, [&](int16_t& code, int16_t) { code = 0; });
    // Home would go to a. The first handler still records the key, then the second sets it to 0
    // and the move is dropped.
    QTest::keyClick(view, Qt::Key_Home);
    EXPECT_EQ(list.SelectedItem(), QStringLiteral("c"));
}

TEST_F(FolderListTest, GoBackClimbsToTheParentButNotAboveTheRoot)
{
    write(QStringLiteral("top/mid/file"), 1);
    populate(path(QStringLiteral("top/mid")));
    QStringList changes;
    // The path is passed by reference. The handler overwrites it to show which parts of GoBack
    // depend on the text it leaves behind.
    QObject::connect(&list, &FolderList::PathChanged, [&](QString& p) {
        changes.append(p);
        if (p.endsWith(QLatin1String("top/")))
            p = QStringLiteral("changed by the handler");
    });

    list.GoBack();
    EXPECT_EQ(changes, QStringList { path(QStringLiteral("top/")) });
    // The rows come from the real parent folder although the handler replaced the text; Path alone
    // reads back what the handler wrote.
    EXPECT_EQ(names(), QSet<QString> { QStringLiteral("mid") });
    EXPECT_EQ(list.Path(), QStringLiteral("changed by the handler"));

    // At RootFolder the folder is listed again, with no event.
    list.RootFolder(path(QStringLiteral("top")));
    // The path is set anew because it still holds the handler's text. It ends in a slash and
    // RootFolder does not, yet both count as the same folder, so GoBack stays there.
    populate(path(QStringLiteral("top/")));
    list.GoBack();
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(list.Path(), path(QStringLiteral("top/")));
    EXPECT_EQ(list.ListCount(), 1);

    // At the file system's root nothing happens (and nothing is read).
    list.RootFolder(QString());
    // With RootFolder emptied, what stops the climb is the path itself.
    list.Path(QStringLiteral("/"));
    list.GoBack();
    EXPECT_EQ(list.Path(), QStringLiteral("/"));
    EXPECT_EQ(changes.size(), 1);
}

// The sizes are 3 MiB, 0.5 MiB in a hidden file and 1 MiB in a subfolder. The sum of 4.5 is
// reached only if hidden files and subfolders both count, and it rounds to 4, where rounding
// halves up would give 5.
TEST_F(FolderListTest, SizeInMegabytesAndOriginalNames)
{
    write(QStringLiteral("a"), 3 << 20);
    write(QStringLiteral(".hidden"), 1 << 19);
    write(QStringLiteral("sub/b"), 1 << 20);
    // Populate is not called, so GetSize measures the folder on disk and not the rows.
    list.Path(dir.path());
    EXPECT_EQ(list.GetSize(), 4); // 4.5 MiB, halves to even
    list.Path(QString());
    EXPECT_EQ(list.GetSize(), 0);
    list.Path(path(QStringLiteral("missing")));
    EXPECT_EQ(list.GetSize(), 0);

    // What stands up to and including the first dot is cut off, so "D1.report.txt" keeps its
    // second dot. A name without a dot is returned whole.
    const std::pair<const char*, const char*> names[] = {
        { "plain", "plain" },
        { "D1.report.txt", "report.txt" },
        { ".profile", "profile" },
        { "", "" },
    };
    for (const auto& [in, out] : names) {
        QString text = QString::fromUtf8(in);
        EXPECT_EQ(list.GetOrginalFileName(text), QString::fromUtf8(out)) << in;
    }
}

TEST_F(FolderListTest, SelectedPathNeverNamesAnotherFile)
{
    // A name whose bytes are not UTF-8, beside one spelt with the replacement mark itself, and a
    // name with a trailing blank.
    const QByteArray raw = QFile::encodeName(dir.path()) + "/bad\xff.txt";
    // The path is opened as raw bytes: a QString cannot carry the byte 0xff, which is not valid
    // UTF-8.
    const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    ::close(fd);
    write(QStringLiteral("bad\uFFFD.txt"), 1);
    write(QStringLiteral("blank "), 1);
    populate();
    ASSERT_EQ(list.ListCount(), 3);

    int marked = 0;
    for (int32_t i = 1; i <= list.ListCount(); ++i) {
        ListItem& it = list.ListItems()(i);
        it.Selected(true);
        if (it.Text() != QStringLiteral("bad\uFFFD.txt"))
            continue;
        ++marked;
        // An empty answer is allowed, for a name that a string cannot express. Anything else must
        // encode to the bytes of the file that is really spelt with the mark.
        const QString selected = list.SelectedPath();
        EXPECT_TRUE(selected.isEmpty()
            || QFile::encodeName(selected) == QFile::encodeName(path(QStringLiteral("bad\uFFFD.txt"))));
    }
    // Without this count the loop would pass even if no row had matched.
    EXPECT_EQ(marked, 2); // both show the same text
    item(QStringLiteral("blank ")).Selected(true);
    EXPECT_EQ(list.SelectedPath(), path(QStringLiteral("blank ")));
    EXPECT_EQ(list.SelectedFile(), path(QStringLiteral("blank ")));
    // The plain name loses its trailing blank, while the two full paths above keep it and so still
    // lead to the file.
    EXPECT_EQ(list.SelectedItem(), QStringLiteral("blank"));
}

TEST_F(FolderListTest, IconsAreLookedUpOncePerKeyNotPerFile)
{
    for (int i = 0; i < 50; ++i)
        write(QStringLiteral("f%1.txt").arg(i), 1);
    FileIconDouble* icons = (&TestKit::installed<FileIconDouble>());
    ASSERT_NE(icons, nullptr);
    // Counted from here because the fixture's own list has already been built and may have asked
    // for icons.
    const size_t before = icons->calls().size();
    FolderList fresh;
    const size_t made = icons->calls().size();
    EXPECT_EQ(made - before, 40u); // 20 keys, large and small
    fresh.Path(dir.path());
    fresh.Populate();
    // Listing 50 files asks for no further icon: the rows refer to the images loaded at
    // construction by their key.
    EXPECT_EQ(icons->calls().size(), made);
    EXPECT_EQ(fresh.LargeIcons().ListImages().Count(), 20);
    EXPECT_EQ(fresh.SmallIcons().ListImages().Item(QStringLiteral("closed folder")).Index(), 19);
}

TEST_F(FolderListTest, ListKeepsItsMarginsAndColumnsFillIt)
{
    list.show();
    QApplication::processEvents();
    KestControls::ListView& lv = list.ListView();
    const float width = lv.Width(), height = lv.Height();
    // The widget's size is in pixels and the list view's in units of 15 per pixel. Growing from
    // 369 by 354 to 600 by 400 pixels adds 231 * 15 = 3465 and 46 * 15 = 690 units, and the
    // margins stay as they were.
    const QSize before = list.size();
    list.resize(600, 400);
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(lv.Width(), width + 15 * (600 - before.width()));
    EXPECT_FLOAT_EQ(lv.Height(), height + 15 * (400 - before.height()));
    // Together the columns leave 120 units, or 8 pixels, of the list's width free. With five
    // columns the sum may be off by 75 units.
    float total = 0;
    for (int32_t i = 1; i <= list.ColumnHeaders().Count(); ++i)
        total += list.ColumnHeaders()(i).Width();
    // Within a pixel per column: the header keeps whole pixels.
    EXPECT_NEAR(total, lv.Width() - 120, 15 * list.ColumnHeaders().Count());
    EXPECT_EQ(list.ColumnHeaders()(2).Text(), QStringLiteral("Size"));
    EXPECT_EQ(list.ColumnHeaders()(2).Alignment(), ColumnHeader::lvwColumnRight);
}

TEST_F(FolderListTest, ANewListSortsByTypeUntilLanguageRebuildsTheColumns)
{
    // A new list keeps what building the columns set: sorted by type, no full-row selection.
    KestControls::ListView& lv = list.ListView();
    // Run once after construction and once after the language change, so both must end in the same
    // state. SortKey counts from 0 with the name first, which makes 2 the type column.
    const auto expectBuilt = [&] {
        EXPECT_FALSE(list.FullRowSelect());
        EXPECT_TRUE(list.Sorted());
        EXPECT_EQ(lv.SortKey(), 2);
        EXPECT_EQ(list.SortOrder(), ListSortOrderConstants::lvwAscending);
        EXPECT_EQ(list.Arrange(), ListArrangeConstants::lvwAutoTop);
        EXPECT_EQ(list.ColumnHeaders().Count(), 5);
        EXPECT_EQ(list.ColumnHeaders()(1).Text(), QStringLiteral("File Name"));
    };
    expectBuilt();
    EXPECT_EQ(list.Path(), QString());

    write(QStringLiteral("a"), 1);
    populate();
    ASSERT_EQ(list.ListCount(), 1);
    // Each setting is moved away from its built value first; otherwise the second round could not
    // tell a reset from a setting left alone.
    list.FullRowSelect(true);
    list.SortOrder(ListSortOrderConstants::lvwDescending);
    list.Arrange(ListArrangeConstants::lvwNone);
    lv.SortKey(0);
    list.Language(UILanguage::French);
    EXPECT_EQ(list.ListCount(), 0);
    expectBuilt();
}

// A saved value of the wrong kind leaves only that key as it was: the keys after it are still
// read and nothing reaches the host.
TEST(FolderListForm, EachSavedKeyIsReadOnItsOwn)
{
    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("Language"), QStringLiteral("French"), QString());
    bag.WriteProperty(QStringLiteral("BackColor"), QStringLiteral("red"), QString());
    bag.WriteProperty(QStringLiteral("GridLines"), true, false);
    // Deferred makes the list as a loader does, with its properties still to be read from the bag.
    FolderList loaded(nullptr, Creation::Deferred);
    EXPECT_NO_THROW(loaded.readProperties(bag));
    EXPECT_EQ(loaded.Language(), UILanguage(0));
    // GridLines was written after the two unusable values, so reading did not stop at them.
    EXPECT_TRUE(loaded.GridLines());
}

TEST(FolderListForm, AnUnsavedPathReadsAsTheRoot)
{
    PropertyBag empty;
    FolderList loaded(nullptr, Creation::Deferred);
    loaded.readProperties(empty);
    EXPECT_EQ(loaded.Path(), QStringLiteral("/"));
    PropertyBag again;
    loaded.writeProperties(again);
    // A missing key means the root, so a root path is not written. An empty path is different from
    // that default and has to be stored, or it would come back as "/".
    EXPECT_FALSE(again.contains(QStringLiteral("Path")));

    // A new list has no path yet, which is saved as such.
    FolderList fresh;
    PropertyBag saved;
    fresh.writeProperties(saved);
    // The default passed here would be returned if the key were missing, so an empty result proves
    // that it was stored.
    EXPECT_EQ(saved.ReadProperty(QStringLiteral("Path"), QStringLiteral("/")), QString());
}

TEST(FolderListForm, SavedListSettingsWinOverTheRebuiltColumns)
{
    // Language rebuilds the columns (resetting sorting and arrangement); the saved values of
    // those keys still hold after loading, whatever order the keys come in.
    const QByteArray file = R"({"format": "kfm", "version": 1, "form": {"width": 6000, "height": 6000},
        "controls": [{"type": "FolderList", "name": "fl", "left": 0, "top": 0, "width": 5535, "height": 5310,
        "properties": [["Arrange", 1], ["SortOrder", 1], ["Sorted", true], ["Language", 2], ["Path", ""]]}]})";
    // Arrange and SortOrder stand before Language in the data. Applied strictly in that order,
    // they would be undone when Language rebuilds the columns.
    const std::unique_ptr<Form> form = FormFile::loadFromData(file, QStringLiteral("test.kfm"));
    auto* list = form->findChild<FolderList*>(QStringLiteral("fl"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Arrange(), ListArrangeConstants::lvwAutoLeft);
    EXPECT_EQ(list->SortOrder(), ListSortOrderConstants::lvwDescending);
    EXPECT_TRUE(list->FullRowSelect()); // not saved: its default
    EXPECT_EQ(list->Language(), UILanguage::French);
    EXPECT_EQ(list->ColumnHeaders().Count(), 5);
    // Saving, loading and saving again must give the same bytes. The comparison is with the first
    // save, not with the hand-written text, whose spacing and set of keys may differ.
    EXPECT_EQ(FormFile::saveToData(
                  *FormFile::loadFromData(FormFile::saveToData(*form), QStringLiteral("again.kfm"))),
        FormFile::saveToData(*form));
}

} // namespace
