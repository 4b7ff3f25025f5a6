// SPDX-License-Identifier: MIT
// The browse field and BrowseFile: the path text functions, the filter rules, the layout's
// minimum, the button redrawn only when its state changes, choosing a file through the file
// dialog, and Alt+Down.
#include "dialogs/browsefield/BrowseFile.h"

#include "browse/filesystem/FileSystemMod.h"
#include "foundation/gdi/Gdi.h"
#include "foundation/host/children/TextBox.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/Screen.h"

#include "testkit/Doubles.h"
#include "testkit/GoogleTest.h"
#include "testkit/PixelProbe.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

using namespace KestControls;

namespace {

// Each row pairs a typed path with its expected result. In "/HOME/USER DATA/A.TXT" a slash and a
// space each start a new word, so HOME, USER and DATA keep one capital, while the dot does not, so
// "A.TXT" becomes "A.txt". In "/home/USER/Mixed Case" only USER changes.
TEST(FileSystemModTest, ProperPathConvertsOnlyPartsTypedInCapitals)
{
    const struct {
        const char* typed;
        const char* proper;
    } rows[] = {
        { "/WINNT", "/Winnt" },
        { "/HOME/USER DATA/A.TXT", "/Home/User Data/A.txt" },
        { "/home/USER/Mixed Case", "/home/User/Mixed Case" },
        { "/DOCS:BACKUP", "/Docs:Backup" }, // a colon starts a word
        { "/A-B_C", "/A-b_c" }, // other characters keep the word going
        { "/ÄBC", "/ÄBc" }, // only ASCII letters change
        { "/2004 PHOTOS", "/2004 Photos" },
        { "", "" },
        { "/", "/" },
    };
    // The rows are decoded as UTF-8 because one holds "Ä", which takes two bytes there; read as
    // Latin-1 it would turn into two characters. The empty path and the bare "/" pass through
    // unchanged.
    for (const auto& row : rows)
        EXPECT_EQ(FileSystemMod::ProperPath(QString::fromUtf8(row.typed)), QString::fromUtf8(row.proper))
            << row.typed;
}

// One trailing slash goes per call, so "/home//" becomes "/home/" and not "/home". A lone "/"
// stays, because without it the root would turn into an empty path.
TEST(FileSystemModTest, StripBackslashKeepsTheRoot)
{
    const struct {
        const char* path;
        const char* stripped;
    } rows[] = {
        { "/home/", "/home" },
        { "/home", "/home" },
        { "/", "/" },
        { "", "" },
        { "/home//", "/home/" },
    };
    for (const auto& row : rows)
        EXPECT_EQ(
            FileSystemMod::StripBackslash(QString::fromLatin1(row.path)), QString::fromLatin1(row.stripped))
            << row.path;
    // Only the first character decides: "a1" passes though a digit follows, and "1a" fails though
    // a letter does. The empty string gives false, and so does "Ä", because the test is for ASCII
    // letters.
    EXPECT_TRUE(FileSystemMod::IsLetter(QStringLiteral("a1")));
    EXPECT_FALSE(FileSystemMod::IsLetter(QStringLiteral("1a")));
    EXPECT_FALSE(FileSystemMod::IsLetter(QString()));
    EXPECT_FALSE(FileSystemMod::IsLetter(QStringLiteral("Ä")));
}

// Records what a field raises, in order, for as long as the recorder lives. The lambdas capture
// this, so the connections are tied to the context member and end with it. Context is declared
// last and therefore destroyed first, before the lists the lambdas write to.
struct Events {
    explicit Events(BrowseFile& field)
    {
        QObject::connect(
            &field, &BrowseFile::Dropdown, &context, [this] { order << QStringLiteral("Dropdown"); });
        // Click hands over references, so the strings are copied into the record at once, in the
        // order file, path, name. The tests compare whole lists in that order.
        QObject::connect(
            &field, &BrowseFile::Click, &context, [this](QString& file, QString& path, QString& name) {
                order << QStringLiteral("Click");
                clicks.push_back({ file, path, name });
            });
        QObject::connect(&field, &BrowseFile::Change, &context, [this](QString& text) {
            order << QStringLiteral("Change");
            changes << text;
        });
    }
    QStringList order;
    std::vector<QStringList> clicks;
    QStringList changes;
    QObject context;
};

class BrowseFileTest : public ::testing::Test {
protected:
    // Width takes twips, 15 to the pixel here, so 2400 makes the field 160 pixels wide. That is
    // above its minimum of 100, and tests that don't set a width themselves can rely on it.
    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        host->resize(400, 100);
        field = new BrowseFile(host.get());
        field->Surface().Width(2400);
        host->show();
    }
    FileDialogDouble& dialogs() { return TestKit::installed<FileDialogDouble>(); }

    // Sends the event straight to the field, even if a child lies under the point; the position is
    // in the field's own pixels. held is the button state after the event: a press passes
    // LeftButton, a release NoButton, and a drag LeftButton again.
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButtons held)
    {
        // A move event names no button as its cause. The button being dragged shows only in held.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, field->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(field, &event);
    }

    // Owns the field through Qt's parent link, so the raw pointer below is not deleted separately
    // and is valid only while the host lives.
    std::unique_ptr<QWidget> host;
    BrowseFile* field = nullptr;
};

// The index counts filter pairs from 1, and its upper limit is the number of pairs in the current
// filter. Both setters keep to that limit.
TEST_F(BrowseFileTest, FilterIndexIsKeptWithinTheFilterPairs)
{
    EXPECT_EQ(field->Filter(), QStringLiteral("All Files (*.*) | *.*|"));
    // The default filter holds one pair, so 3 is lowered to 1.
    field->FilterIndex(3);
    EXPECT_EQ(field->FilterIndex(), 1);
    // Setting a filter without a closing bar adds one, as the next expectation shows. With three
    // pairs, index 3 is now accepted.
    field->Filter(QStringLiteral("Text|*.txt|Pictures|*.png|All|*.*"));
    EXPECT_EQ(field->Filter(), QStringLiteral("Text|*.txt|Pictures|*.png|All|*.*|"));
    field->FilterIndex(3);
    EXPECT_EQ(field->FilterIndex(), 3);
    // A shorter filter pulls the stored index down with it: 3 no longer fits one pair and becomes
    // 1, without a new call to FilterIndex.
    field->Filter(QStringLiteral("Text|*.txt"));
    EXPECT_EQ(field->FilterIndex(), 1);
    field->FilterIndex(0); // no lower bound
    EXPECT_EQ(field->FilterIndex(), 0);
}

TEST_F(BrowseFileTest, LayoutIsOneLineHighAndNeverNarrowerThanTheMinimum)
{
    field->Surface().Width(600); // 40 pixels
    EXPECT_EQ(field->width(), 100);
    // The height comes from the font and not from a fixed number: the height of a sample text plus
    // 8, rounded to a whole pixel.
    const int h = int(std::nearbyint(field->Surface().TextHeight(QStringLiteral("Dummy")) + 8));
    EXPECT_EQ(field->height(), h);
    const TextBox& box = field->textBox();
    // The box sits 3 pixels in from the left and top and is 6 less than the field in height, which
    // leaves 3 below as well. Its width is 100 - 18 = 82, and the rest on the right is room for
    // the button.
    EXPECT_EQ(box.geometry(), QRect(3, 3, 82, h - 6));
}

// Follows one drag with the left button held: inside, one pixel further inside, out, further out,
// and back in. The button looks pressed only while the pointer is over it, and a move that doesn't
// change that state must not draw.
TEST_F(BrowseFileTest, TheButtonIsRedrawnOnlyWhenThePointerCrossesItsEdge)
{
    const QRect button = field->buttonRect();
    ASSERT_FALSE(button.isEmpty());
    const QPoint inside = button.center();
    const QPoint outside(20, 3);
    int moves = 0;
    QObject::connect(
        field, &BrowseFile::MouseMove, field, [&](int16_t&, int16_t&, float&, float&) { ++moves; });

    mouse(QEvent::MouseButtonPress, inside, Qt::LeftButton);
    EXPECT_TRUE(field->buttonPressed());
    // A mark on the button shows whether it was drawn again.
    const HDC hdc = field->Surface().hDC();
    const COLORREF mark = gdi::RGB(255, 0, 255);
    // The colour is one the button is not expected to show at this spot. If the mark survives a
    // move, nothing was painted over it; if it is gone, the button was drawn again.
    gdi::SetPixel(hdc, button.left() + 3, button.top() + 3, mark);
    mouse(QEvent::MouseMove, inside + QPoint(1, 0), Qt::LeftButton);
    EXPECT_EQ(TestKit::pixelAt(hdc, button.left() + 3, button.top() + 3), mark);
    // Crossing the edge changes the state to raised, so the drawing covers the mark. It has to be
    // set again before the next step can tell anything.
    mouse(QEvent::MouseMove, outside, Qt::LeftButton);
    EXPECT_FALSE(field->buttonPressed());
    EXPECT_NE(TestKit::pixelAt(hdc, button.left() + 3, button.top() + 3), mark);
    gdi::SetPixel(hdc, button.left() + 3, button.top() + 3, mark);
    mouse(QEvent::MouseMove, outside + QPoint(1, 0), Qt::LeftButton);
    EXPECT_EQ(TestKit::pixelAt(hdc, button.left() + 3, button.top() + 3), mark);
    mouse(QEvent::MouseMove, inside, Qt::LeftButton);
    EXPECT_TRUE(field->buttonPressed());
    // MouseMove reaches the host for each of the four moves, also for the two that drew nothing.
    // Skipping the redraw must not skip the event.
    EXPECT_EQ(moves, 4);
}

// With IncludePath off only the shown text is shortened; Path, file and the Click arguments still
// carry the full location. The second half opens the dialog as a save dialog, first with a file in
// the root and then cancelled.
TEST_F(BrowseFileTest, ChoosingAFileWithoutThePathShowsTheNameAlone)
{
    field->IncludePath(false);
    // Path works in both directions: set beforehand it is the folder the dialog starts in, and
    // after a choice it holds the folder of the chosen file.
    field->Path(QStringLiteral("/data"));
    field->Caption(QStringLiteral("Pick one"));
    Events events(*field);
    // The answer has to be scripted before the click, because the dialog double is asked while the
    // mouse events are being handled.
    dialogs().scriptFile(QStringLiteral("/tmp/work/a.txt"));
    mouse(QEvent::MouseButtonPress, field->buttonRect().center(), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, field->buttonRect().center(), Qt::NoButton);

    ASSERT_EQ(dialogs().requests().size(), 1u);
    const FileDialogService::Request& request = dialogs().requests().front();
    EXPECT_EQ(request.kind, FileDialogService::Kind::Open);
    EXPECT_EQ(request.title, QStringLiteral("Pick one"));
    EXPECT_EQ(request.initialFolder, QStringLiteral("/data"));
    // The flags depend on the dialog type: 0x1004 for opening here, and 0x2006 once FileDialogType
    // is SaveFile further down.
    EXPECT_EQ(request.flags, 0x1004);
    EXPECT_EQ(field->Text(), QStringLiteral("a.txt"));
    EXPECT_EQ(field->textBox().Text(), QStringLiteral("a.txt"));
    EXPECT_EQ(field->Path(), QStringLiteral("/tmp/work"));
    EXPECT_EQ(field->file(), QStringLiteral("/tmp/work/a.txt"));
    EXPECT_EQ(field->FileName(), QStringLiteral("a.txt"));
    // Dropdown comes before the dialog, and Change before Click, so a host handling Click has
    // already been told of the new text.
    EXPECT_EQ(events.order, QStringList({ "Dropdown", "Change", "Click" }));
    ASSERT_EQ(events.clicks.size(), 1u);
    EXPECT_EQ(events.clicks[0], QStringList({ "/tmp/work/a.txt", "/tmp/work", "a.txt" }));

    // A file in the root keeps "/" as its path; cancelling changes nothing after Dropdown.
    field->FileDialogType(DialogType::SaveFile);
    dialogs().scriptFile(QStringLiteral("/b.txt"));
    field->openDialog();
    EXPECT_EQ(dialogs().requests().back().flags, 0x2006);
    // Cutting "/b.txt" at its last slash would leave an empty path. The root is the exception and
    // keeps its slash.
    EXPECT_EQ(field->Path(), QStringLiteral("/"));
    // Clearing the record leaves only what the cancelled opening raises, which is Dropdown alone.
    // The file from the previous choice stays.
    events.order.clear();
    dialogs().scriptCancel();
    field->openDialog();
    EXPECT_EQ(events.order, QStringList({ "Dropdown" }));
    EXPECT_EQ(field->file(), QStringLiteral("/b.txt"));
}

// The second pair, "Nothing", has an empty pattern and is left out of the dialog's list.
// FilterIndex still counts it, so the field has to translate between its own count from 1 and the
// dialog's count from 0.
TEST_F(BrowseFileTest, FilterIndexCountsThePairsTheDialogLeavesOut)
{
    field->Filter(QStringLiteral("Text|*.txt|Nothing||Images|*.png"));
    field->FilterIndex(3);
    // The second argument is the filter picked in the dialog, counted from 0. Here it is 0, the
    // Text entry.
    dialogs().scriptFile(QStringLiteral("/tmp/a.txt"), 0);
    field->openDialog();
    ASSERT_EQ(dialogs().requests().size(), 1u);
    // The dialog's list is Text at 0 and Images at 1. FilterIndex 3 therefore becomes 1; merely
    // subtracting one would give 2, past the end of that list.
    EXPECT_EQ(dialogs().requests().front().filterIndex, 1); // Images
    EXPECT_EQ(field->FilterIndex(), 1); // Text, chosen in the dialog
}

TEST_F(BrowseFileTest, AltDownOpensTheDialogAfterDropdown)
{
    Events events(*field);
    std::vector<size_t> requestsAtDropdown;
    // Notes how many dialogs had been requested when Dropdown came. The single 0 expected below
    // proves that the event came once, and before the dialog, so a host can still change
    // properties in it.
    QObject::connect(field, &BrowseFile::Dropdown, field,
        [&] { requestsAtDropdown.push_back(dialogs().requests().size()); });
    dialogs().scriptFile(QStringLiteral("/tmp/c.txt"), 0);
    QTest::keyClick(field->textBox().lineEdit(), Qt::Key_Down, Qt::AltModifier);
    ASSERT_EQ(requestsAtDropdown, std::vector<size_t>({ 0u }));
    EXPECT_EQ(dialogs().requests().size(), 1u);
    // IncludePath is not set in this test, so the whole path in Text is also the default.
    EXPECT_EQ(field->Text(), QStringLiteral("/tmp/c.txt"));
}

TEST_F(BrowseFileTest, ProperConvertsTheSelectionAndTypingIsOnlyText)
{
    Events events(*field);
    field->Proper(true);
    field->file(QStringLiteral("/DATA/REPORT.TXT"));
    field->IncludePath(true);
    // Proper applies to a file set from code just as it does to a chosen one. The dot does not
    // start a word, so "REPORT.TXT" becomes "Report.txt".
    EXPECT_EQ(field->Text(), QStringLiteral("/Data/Report.txt"));
    // Typing changes Text without writing back, and opens nothing.
    QTest::keyClicks(field->textBox().lineEdit(), QStringLiteral("X"));
    EXPECT_EQ(field->Text(), field->textBox().Text());
    EXPECT_TRUE(dialogs().requests().empty());
}

} // namespace

// The mouse over the text box and over the button reach the host in the same place: relative to
// the control, in the container's units (twips here).
TEST_F(BrowseFileTest, MouseEventsComeRelativeToTheControlInTheContainersUnits)
{
    std::vector<std::pair<float, float>> downs;
    // The lambda writes to a local list and the field outlives the test body, so no press may
    // reach the field after that list is gone.
    QObject::connect(field, &BrowseFile::MouseDown,
        [&](int16_t&, int16_t&, float& x, float& y) { downs.emplace_back(x, y); });
    QWidget* box = field->textBox().lineEdit();
    const QPoint inBox(5, 4);
    // This press goes to the inner line edit and not to the field, so the field has to pass it on
    // and shift the position from the edit's corner to its own.
    QTest::mousePress(box, Qt::LeftButton, {}, inBox);
    QTest::mouseRelease(box, Qt::LeftButton, {}, inBox);
    // Six pixels from the right edge lies beyond the text box, on the button. For the 160 pixel
    // field that is x = 154, or 2310 twips at 15 to the pixel.
    const QPoint onButton(field->width() - 6, 5);
    mouse(QEvent::MouseButtonPress, onButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, onButton, Qt::NoButton);
    // Maps the point through whatever widgets lie between the edit and the field, so the expected
    // value doesn't depend on the box's margins.
    const QPoint boxAt = box->mapTo(field, inBox);
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_FLOAT_EQ(downs[0].first, float(boxAt.x()) * Screen::TwipsPerPixelX());
    EXPECT_FLOAT_EQ(downs[0].second, float(boxAt.y()) * Screen::TwipsPerPixelY());
    EXPECT_FLOAT_EQ(downs[1].first, float(onButton.x()) * Screen::TwipsPerPixelX());
    EXPECT_FLOAT_EQ(downs[1].second, float(onButton.y()) * Screen::TwipsPerPixelY());
}

// A key code the host changes in KeyPress is what the text box takes; 0 drops the key.
TEST_F(BrowseFileTest, TheHostsKeyPressDecidesWhatTheBoxTakes)
{
    // The key comes by reference, and what the handler leaves in it is what counts. Of "axc", a
    // turns into b, x is dropped, and c passes untouched, which gives "bc".
    QObject::connect(field, &BrowseFile::KeyPress, [](int16_t& key) {
        if (key == 'a')
            key = 'b';
        else if (key == 'x')
            key = 0;
    });
    QWidget* box = field->textBox().lineEdit();
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("axc"));
    EXPECT_EQ(field->textBox().Text(), QStringLiteral("bc"));
}
