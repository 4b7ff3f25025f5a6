// SPDX-License-Identifier: MIT
// The host's picture page: what it lists, loading and clearing through the file dialog, and
// what applying or cancelling leaves on the controls.
#include "foundation/host/pages/StandardPicturePage.h"

#include "foundation/core/KestError.h"
#include "foundation/host/contract/LoadPicture.h"
#include "foundation/host/contract/StdPicture.h"
#include "foundation/host/pages/PropertySheet.h"
#include "foundation/host/services/filedialog/FileDialogDouble.h"
#include "foundation/host/services/messagebox/MessageBoxDouble.h"
#include "testkit/Doubles.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace KestControls;

namespace {

using PictureRef = std::shared_ptr<StdPicture>;

// A control type of this test only: two picture properties, plus look-alikes the page must leave
// out (read-only, a picture by another type).
class PictureTarget final : public QObject {
    Q_OBJECT
    Q_PROPERTY(std::shared_ptr<KestControls::StdPicture> Picture MEMBER picture)
    Q_PROPERTY(std::shared_ptr<KestControls::StdPicture> MouseIcon MEMBER mouseIcon)
    Q_PROPERTY(std::shared_ptr<KestControls::StdPicture> DragIcon READ dragIcon)
    Q_PROPERTY(QImage BackImage MEMBER backImage)
    Q_PROPERTY(uint32_t BackColor MEMBER back)
public:
    // Blue and 8 x 6, against the red 5 x 3 file the fixture writes, so size or colour alone tells
    // which picture is shown.
    PictureRef picture = StdPicture::fromImage(filled(QSize(8, 6), Qt::blue));
    // Stays null, which stands for a property that holds no picture.
    PictureRef mouseIcon;
    QImage backImage;
    uint32_t back = 0;

    // Has no WRITE in its property, so DragIcon must stay off the list despite its matching type.
    PictureRef dragIcon() const { return nullptr; }

    static QImage filled(QSize size, QColor color)
    {
        // A new QImage has undefined pixels until it is filled, so the fill comes before any use.
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        return image;
    }
};

// Another type, with only the icon, to show a mixed selection.
class IconTarget final : public QObject {
    Q_OBJECT
    Q_PROPERTY(std::shared_ptr<KestControls::StdPicture> MouseIcon MEMBER mouseIcon)
public:
    PictureRef mouseIcon;
};

// Runs before the tests and gives the type one page, which the size check in CancelWritesNothing
// relies on.
const bool registered = [] {
    PropertySheet::setPageTypes(QStringLiteral("PictureTarget"), { QStringLiteral("StandardPicture") });
    return true;
}();

QStringList itemsOf(const QListWidget& list)
{
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.item(i)->text();
    return items;
}

void chooseProperty(StandardPicturePage& page, const QString& name)
{
    // The name must match exactly one row. On a failure the ASSERT ends this helper alone, and the
    // calling test continues with the earlier choice.
    const auto found = page.propertyList()->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    page.propertyList()->setCurrentItem(found.front());
}

// A picture file in the test's own folder.
class StandardPicturePageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its folder and picture.
        ASSERT_TRUE(folder.isValid());
        red = folder.filePath(QStringLiteral("red.png"));
        // PNG is lossless, so the tests can compare the loaded pixels with exact red.
        ASSERT_TRUE(PictureTarget::filled(QSize(5, 3), Qt::red).save(red, "PNG"));
    }

    // Stands in for the file dialog: a test scripts the answer first, then triggers browsing, and
    // reads the recorded request afterwards.
    FileDialogDouble& dialogs() { return TestKit::installed<FileDialogDouble>(); }

    // GoogleTest makes a new fixture for each test, and QTemporaryDir deletes its folder when
    // destroyed, so files from one test do not reach the next.
    QTemporaryDir folder;
    QString red;
};

TEST_F(StandardPicturePageTest, ListsTheWritablePicturePropertiesAndShowsTheChosenPicture)
{
    PictureTarget target;
    StandardPicturePage page;
    page.SelectedControls({ &target });

    EXPECT_EQ(page.Caption(), QStringLiteral("Picture"));
    EXPECT_EQ(itemsOf(*page.propertyList()), (QStringList { "Picture", "MouseIcon" }));
    EXPECT_FALSE(page.Changed());
    // Picture, the first property, is already chosen, so the preview has the blue image before
    // anything is clicked.
    ASSERT_FALSE(page.preview()->pixmap().isNull());
    EXPECT_EQ(page.preview()->pixmap().size(), QSize(8, 6));
    EXPECT_EQ(page.preview()->pixmap().toImage().pixelColor(2, 2), QColor(Qt::blue));
    EXPECT_TRUE(page.clearButton()->isEnabled());

    chooseProperty(page, QStringLiteral("MouseIcon"));
    EXPECT_TRUE(page.preview()->pixmap().isNull());
    EXPECT_FALSE(page.clearButton()->isEnabled()); // nothing to clear
    EXPECT_TRUE(page.browseButton()->isEnabled());
    EXPECT_FALSE(page.Changed()); // showing is not editing

    // A control without picture properties leaves nothing to choose.
    QObject plain;
    // A second call replaces the earlier selection, and the list is emptied with it.
    page.SelectedControls({ &plain });
    EXPECT_TRUE(itemsOf(*page.propertyList()).isEmpty());
    EXPECT_FALSE(page.browseButton()->isEnabled());
    // Called directly because the disabled buttons would not react to a click; with no property
    // chosen both calls must do nothing.
    page.browse();
    page.clear();
    EXPECT_FALSE(page.Changed());
}

TEST_F(
    StandardPicturePageTest, LoadsAFileChosenInTheDialogAndAppliesItToEverySelectedControlThatHasTheProperty)
{
    PictureTarget first, second;
    IconTarget icon;
    const PictureRef original = first.picture;
    StandardPicturePage page;
    page.SelectedControls({ &first, &second, &icon });

    chooseProperty(page, QStringLiteral("MouseIcon"));
    const size_t before = dialogs().requests().size();
    // The answer has to be scripted before the click, as the page asks for the file while the
    // click is being handled.
    dialogs().scriptFile(red);
    page.browseButton()->click();
    ASSERT_EQ(dialogs().requests().size(), before + 1);
    const FileDialogService::Request& request = dialogs().requests().back();
    EXPECT_EQ(request.kind, FileDialogService::Kind::Open);
    // Masking tests this one flag and lets the page set others.
    EXPECT_EQ(request.flags & FileDialogFlags::FileMustExist, FileDialogFlags::FileMustExist);
    ASSERT_FALSE(request.filters.isEmpty());
    EXPECT_TRUE(request.filters.front().contains(QLatin1String("*.png")));

    EXPECT_TRUE(page.Changed());
    // The optional says whether the property has a value and the pointer inside says whether there
    // is a picture, so both are checked before use.
    const auto loaded = page.value(QStringLiteral("MouseIcon"));
    ASSERT_TRUE(loaded && *loaded);
    EXPECT_EQ((*loaded)->pixelWidth(), 5);
    EXPECT_EQ((*loaded)->pixelHeight(), 3);
    EXPECT_EQ(page.preview()->pixmap().size(), QSize(5, 3));
    EXPECT_EQ(page.preview()->pixmap().toImage().pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(first.mouseIcon, nullptr); // nothing written before Apply

    ASSERT_TRUE(page.apply());
    EXPECT_FALSE(page.Changed());
    // The icon-only control takes part too: it lacks Picture but has the property that was edited.
    for (const PictureRef& written : { first.mouseIcon, second.mouseIcon, icon.mouseIcon }) {
        ASSERT_NE(written, nullptr);
        EXPECT_EQ(written->image().pixelColor(0, 0), QColor(Qt::red));
    }
    EXPECT_EQ(first.picture, original); // not edited, not written
}

TEST_F(StandardPicturePageTest, ACancelledDialogOrAFileThatHoldsNoPictureChangesNothing)
{
    // The name ends in .png while the content is text, so the failure must come from decoding the
    // file and not from its extension.
    QFile text(folder.filePath(QStringLiteral("notes.png")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    // Closing flushes the text to disk before the page opens the file.
    text.close();

    PictureTarget target;
    const PictureRef original = target.picture;
    StandardPicturePage page;
    page.SelectedControls({ &target });

    dialogs().scriptCancel();
    page.browseButton()->click();
    EXPECT_FALSE(page.Changed());

    const size_t reports = TestKit::installed<MessageBoxDouble>().calls().size();
    dialogs().scriptFile(text.fileName());
    page.browseButton()->click(); // reported, as the host reports errors, never thrown at Qt
    EXPECT_EQ(TestKit::installed<MessageBoxDouble>().calls().size(), reports + 1);
    EXPECT_FALSE(page.Changed());
    // The same picture object as before: a failed load must not put an empty edit in its place.
    EXPECT_EQ(page.value(QStringLiteral("Picture")), original);
    // Called directly, browse() lets the error out; a click goes through a path that reports it in
    // a message box instead.
    EXPECT_THROW(
        {
            dialogs().scriptFile(folder.filePath(QStringLiteral("missing.png")));
            page.browse();
        },
        KestError);
}

TEST_F(StandardPicturePageTest, ClearingAppliesNoPicture)
{
    PictureTarget target;
    StandardPicturePage page;
    page.SelectedControls({ &target });

    page.clearButton()->click();
    EXPECT_TRUE(page.Changed());
    const auto cleared = page.value(QStringLiteral("Picture"));
    // A cleared property is a set optional holding a null pointer, so clearing counts as an edit
    // and is not confused with having no value.
    ASSERT_TRUE(cleared.has_value());
    EXPECT_EQ(*cleared, nullptr);
    EXPECT_TRUE(page.preview()->pixmap().isNull());
    EXPECT_FALSE(page.clearButton()->isEnabled());
    EXPECT_NE(target.picture, nullptr); // nothing written before Apply

    ASSERT_TRUE(page.apply());
    EXPECT_EQ(target.picture, nullptr);
    EXPECT_FALSE(page.Changed());
}

TEST_F(StandardPicturePageTest, CancelWritesNothing)
{
    ASSERT_TRUE(registered);
    PictureTarget target;
    const PictureRef original = target.picture;
    PropertySheet sheet({ &target });
    sheet.show();
    ASSERT_EQ(sheet.pages().size(), 1u);
    auto* page = qobject_cast<StandardPicturePage*>(sheet.pages().front());
    ASSERT_NE(page, nullptr);
    // Picture is the property chosen at the start, so the red file becomes a pending edit of it
    // and MouseIcon is not involved.
    dialogs().scriptFile(red);
    page->browseButton()->click();
    EXPECT_TRUE(sheet.applyButton()->isEnabled());

    QTest::mouseClick(sheet.cancelButton(), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_FALSE(sheet.isVisible());
    // Comparing pointers shows that the control still holds its first object, not an equal copy.
    EXPECT_EQ(target.picture, original);
    EXPECT_EQ(target.mouseIcon, nullptr);
}

} // namespace

#include "StandardPicturePageTest.moc"
