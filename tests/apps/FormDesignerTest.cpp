// SPDX-License-Identifier: MIT
// kestform's design mode: a form opens with its controls in design mode and out of the user's
// reach, a click selects (and frames) a control, its property pages change it, and saving
// writes the change back; closing with changes asks first.
#include "apps/kestform/FormDesigner.h"
#include "apps/kestform/KestFormProgram.h"

#include "foundation/host/children/OptionButton.h"
#include "foundation/host/contract/AmbientProperties.h"
#include "foundation/host/contract/ExtenderObject.h"
#include "foundation/host/contract/Form.h"
#include "foundation/host/pages/PropertySheet.h"
#include "foundation/host/persistence/FormFile.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/filedialog/FileDialogDouble.h"
#include "foundation/host/services/messagebox/MessageBoxDouble.h"
#include "foundation/language/LanguagePage.h"
#include "input/datepicker/DatePicker.h"

#include "testkit/Doubles.h"
#include "testkit/GoogleTest.h"
#include "testkit/PixelProbe.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace KestControls;
using KestForm::FormDesigner;

namespace {

// A form file with a date picker and a progress bar, side by side.
class FormDesignerTest : public ::testing::Test {
protected:
    // Writes the file anew for each test; the form used for it is gone before a designer opens the
    // file. Move() takes twips, 15 to a pixel here: the picker covers 200 by 180 pixels at (10,
    // 10), the bar 160 by 24 at (240, 10). That leaves the form's lower right corner empty for
    // clicks that should hit no control.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("design.kfm"));
        Form form;
        form.Caption(QStringLiteral("Designed"));
        form.resize(420, 240);
        form.Add(QStringLiteral("DatePicker"), QStringLiteral("DatePicker1"))
            ->Extender()
            .Move(150, 150, 3000, 2700);
        form.Add(QStringLiteral("KestProgressBar"), QStringLiteral("Bar1"))
            ->Extender()
            .Move(3600, 150, 2400, 360);
        FormFile::save(form, path);
    }

    // A file that cannot be opened reads as empty, so compare the result with contents read
    // earlier rather than looking at it alone.
    QByteArray fileData() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Finds a control by the name it was added under, null when the form has none. The form keeps
    // ownership.
    UserControl* control(FormDesigner& designer, const char* name)
    {
        return designer.form()->findChild<UserControl*>(QLatin1String(name));
    }

    // Clicks where the user would: on whatever widget of the form lies under the point.
    static void clickOnForm(FormDesigner& designer, const QPoint& point, bool twice = false)
    {
        // Null where only the bare form lies. The assertion then ends this helper alone, and the
        // calling test goes on.
        QWidget* target = designer.form()->childAt(point);
        ASSERT_NE(target, nullptr);
        // QTest expects positions in the target widget's own coordinates, not the form's.
        const QPoint local = target->mapFrom(designer.form(), point);
        if (twice)
            QTest::mouseDClick(target, Qt::LeftButton, {}, local);
        else
            QTest::mouseClick(target, Qt::LeftButton, {}, local);
    }

    // Gives the first language page of the sheet, or null when it has none, so callers assert on
    // the result before using it.
    static LanguagePage* languagePageOf(const PropertySheet& sheet)
    {
        for (PropertyPage* page : sheet.pages())
            if (auto* language = qobject_cast<LanguagePage*>(page))
                return language;
        return nullptr;
    }

    // One folder for each test, removed with the fixture. The designers are locals of the test
    // bodies, so they are gone before it.
    QTemporaryDir dir;
    QString path;
};

// Follows the selection through clicks and then keys, checking after each step that the designer's
// list and its properties action agree with it.
TEST_F(FormDesignerTest, ControlsAreInDesignModeAndAClickSelectsWithoutReachingThem)
{
    FormDesigner designer;
    designer.open(path);
    designer.show();
    auto* picker = qobject_cast<DatePicker*>(control(designer, "DatePicker1"));
    UserControl* bar = control(designer, "Bar1");
    ASSERT_NE(picker, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(picker->Ambient().UserMode());
    EXPECT_FALSE(bar->Ambient().UserMode());
    EXPECT_EQ(designer.controlList()->count(), 2);
    EXPECT_EQ(designer.controlList()->item(0)->text(), "DatePicker1 (DatePicker)");

    int clicks = 0;
    // Counts what gets through to the picker itself; it has to be connected before the first click
    // to prove anything.
    QObject::connect(picker, &DatePicker::Click, [&] { ++clicks; });
    const QPoint onPicker = picker->geometry().center();
    // The shield lies above the controls, so it is the widget found at their centres and the one
    // that receives the mouse.
    EXPECT_EQ(designer.form()->childAt(onPicker), designer.shield());
    EXPECT_EQ(designer.form()->childAt(bar->geometry().center()), designer.shield());

    clickOnForm(designer, onPicker);
    EXPECT_EQ(designer.selected(), picker);
    EXPECT_EQ(clicks, 0); // the calendar was designed, not operated
    // Selecting on the form also moves the list's current row; the picker was added first, hence
    // row 0.
    EXPECT_EQ(designer.controlList()->currentRow(), 0);
    EXPECT_TRUE(designer.propertiesAction()->isEnabled());

    clickOnForm(designer, bar->geometry().center());
    EXPECT_EQ(designer.selected(), bar);
    EXPECT_TRUE(designer.propertiesAction()->isEnabled());

    // On a form of 420 by 240 pixels this is (418, 238), past the picker's end at (210, 190) and
    // the bar's at (400, 34): a click on empty ground clears the selection.
    clickOnForm(designer, QPoint(designer.form()->width() - 2, designer.form()->height() - 2));
    EXPECT_EQ(designer.selected(), nullptr);
    EXPECT_FALSE(designer.propertiesAction()->isEnabled());
    EXPECT_EQ(designer.showProperties(), nullptr);

    // Tab steps through the controls in creation order, Escape lets go.
    designer.shield()->setFocus();
    QTest::keyClick(designer.shield(), Qt::Key_Tab);
    EXPECT_EQ(designer.selected(), picker);
    QTest::keyClick(designer.shield(), Qt::Key_Tab);
    EXPECT_EQ(designer.selected(), bar);
    // With two controls the third Tab wraps from the last to the first, and Backtab from the first
    // wraps to the last.
    QTest::keyClick(designer.shield(), Qt::Key_Tab);
    EXPECT_EQ(designer.selected(), picker);
    QTest::keyClick(designer.shield(), Qt::Key_Backtab);
    EXPECT_EQ(designer.selected(), bar);
    QTest::keyClick(designer.shield(), Qt::Key_Escape);
    EXPECT_EQ(designer.selected(), nullptr);
    EXPECT_TRUE(designer.form()->isVisible()); // Escape is the designer's, not the form's
    // Selecting, stepping and letting go are not changes to the form, so closing now would have
    // nothing to ask.
    EXPECT_FALSE(designer.isModified());
}

// Presses one key twice, with the shield up and then hidden, so that the shield is the difference
// between the two results.
TEST_F(FormDesignerTest, KeysDoNotTriggerTheControlsShortcuts)
{
    FormDesigner designer;
    designer.open(path);
    designer.show();
    // A shortcut of a control's own (a button's mnemonic works the same way).
    auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Alt+G")), control(designer, "Bar1"));
    int triggered = 0;
    QObject::connect(shortcut, &QShortcut::activated, [&] { ++triggered; });
    // A shortcut with the default context fires only while its window is active. Without this line
    // the count would stay 0 for the wrong reason.
    QApplication::setActiveWindow(designer.form());
    designer.shield()->setFocus();

    QTest::keyClick(designer.shield(), Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(triggered, 0);
    // The designer's own shortcuts still work over the form.
    designer.select(control(designer, "DatePicker1"));
    QTest::keyClick(designer.shield(), Qt::Key_F4);
    ASSERT_NE(designer.propertySheet(), nullptr);

    // Without the shield the same key reaches the control.
    designer.propertySheet()->close();
    designer.shield()->hide();
    // The property sheet was a window of its own, so the form is made active again before the key
    // is repeated.
    QApplication::setActiveWindow(designer.form());
    QTest::keyClick(designer.form(), Qt::Key_G, Qt::AltModifier);
    // Shows that the shortcut could fire all along, which gives the zero above its meaning.
    EXPECT_EQ(triggered, 1);
}

// Needs a control class without pages, so it replaces the fixture's file with one that holds a
// text box in place of the bar. Both ways to ask for properties, F4 and a double click, must end
// in the same note.
TEST_F(FormDesignerTest, AControlWithoutPropertyPagesSaysSoInTheStatusBar)
{
    {
        // The inner block destroys this form before the designer loads the file, so the two share
        // nothing but what was saved.
        Form form;
        form.resize(420, 240);
        form.Add(QStringLiteral("DatePicker"), QStringLiteral("DatePicker1"))
            ->Extender()
            .Move(150, 150, 3000, 2700);
        form.Add(QStringLiteral("KestTextBox"), QStringLiteral("Text1"))
            ->Extender()
            .Move(3600, 150, 2400, 360);
        FormFile::save(form, path);
    }
    // Guards the premise: should the class ever gain pages, the test stops here with a hint
    // instead of failing further down for an unclear reason.
    ASSERT_EQ(PropertySheet::pageCount(QStringLiteral("KestTextBox")), 0)
        << "the text box got pages: pick another";
    FormDesigner designer;
    designer.open(path);
    designer.show();
    QApplication::setActiveWindow(designer.form());
    designer.shield()->setFocus();
    QStatusBar* status = designer.window()->statusBar();
    UserControl* text = control(designer, "Text1");
    const QString none = QStringLiteral("Text1 (KestTextBox) has no property pages.");

    clickOnForm(designer, text->geometry().center());
    ASSERT_EQ(designer.selected(), text);
    EXPECT_TRUE(designer.propertiesAction()->isEnabled()); // it answers, if only to say so
    QTest::keyClick(designer.shield(), Qt::Key_F4);
    EXPECT_EQ(designer.propertySheet(), nullptr);
    // Compared as std::string so that a failure prints readable text.
    EXPECT_EQ(status->currentMessage().toStdString(), none.toStdString());

    // Another selection takes the note away; a double click brings it back.
    designer.select(control(designer, "DatePicker1"));
    EXPECT_TRUE(status->currentMessage().isEmpty());
    // The double click has to select the text box again as well, since the picker was selected
    // just before.
    clickOnForm(designer, text->geometry().center(), true);
    EXPECT_EQ(designer.propertySheet(), nullptr);
    EXPECT_EQ(status->currentMessage().toStdString(), none.toStdString());

    // With nothing selected there is nothing to say.
    designer.select(nullptr);
    // Here the action is disabled, unlike for a selected control without pages, and asking anyway
    // leaves the status bar empty.
    EXPECT_FALSE(designer.propertiesAction()->isEnabled());
    EXPECT_EQ(designer.showProperties(), nullptr);
    EXPECT_TRUE(status->currentMessage().isEmpty());
}

// The gallery's controls notify the host as they are first shown; that is no change of the
// user's.
TEST(FormDesignerGalleryTest, TheGalleryOpensUnchanged)
{
    FormDesigner designer;
    designer.open(KestForm::KestFormProgram::GalleryPath);
    designer.show();
    // Delivers what the first showing has posted. Without it, late notifications would arrive
    // after the checks and go unnoticed.
    QApplication::processEvents();
    EXPECT_FALSE(designer.isModified());
    // The window's own mark is checked too, as it is what the user sees.
    EXPECT_FALSE(designer.window()->isWindowModified());
}

// The designer's window stays on the screen beside so wide a form.
TEST(FormDesignerGalleryTest, TheWindowStaysOnTheScreenBesideAWideForm)
{
    FormDesigner designer;
    designer.open(KestForm::KestFormProgram::GalleryPath);
    designer.show();
    const QRect screen = designer.form()->screen()->availableGeometry();
    const QRect window = designer.window()->frameGeometry();
    // The premise: placed to the right of the form, the window would run off the screen. With a
    // form ending at 500, a window 300 wide and a screen ending at 799, the sum is 812 and the
    // test applies.
    ASSERT_GT(designer.form()->frameGeometry().right() + 12 + window.width(), screen.right())
        << "the form leaves room: the test shows nothing";
    // The whole frame has to fit, title bar and borders included, not just the contents.
    EXPECT_TRUE(screen.contains(window))
        << window.x() << "," << window.y() << " " << window.width() << "x" << window.height();
}

// Checks the hint three times with one lambda: at the start, after the mouse has passed over the
// menus, and in a narrowed window.
TEST_F(FormDesignerTest, TheHintStaysVisibleAndWholeAfterTheMenusAreUsed)
{
    FormDesigner designer;
    designer.open(path);
    designer.show();
    QMainWindow* window = designer.window();
    const QString hint = QStringLiteral("Click a control to select it; double-click it for its properties.");
    // Shown whole: as the status bar's message, or as a visible label wide enough for it.
    const auto hintShows = [&]() -> ::testing::AssertionResult {
        // A message in the status bar counts at once; otherwise a label with the same text is
        // looked for among its children.
        if (window->statusBar()->currentMessage() == hint)
            return ::testing::AssertionSuccess();
        for (const QLabel* label : window->statusBar()->findChildren<QLabel*>()) {
            if (label->text() != hint || !label->isVisible())
                continue;
            // Measured in the label's own font and compared with the space inside its margins,
            // since a label too narrow cuts its text without any sign.
            const int needed = label->fontMetrics().horizontalAdvance(hint);
            if (label->contentsRect().width() < needed)
                return ::testing::AssertionFailure()
                    << "the hint is cut: " << label->contentsRect().width() << " of " << needed << " pixels";
            // A wide enough label may still reach past the window's edge, so its rectangle is
            // brought into window coordinates and tested as well.
            const QRect inWindow(label->mapTo(window, QPoint()), label->size());
            if (!window->rect().contains(inWindow))
                return ::testing::AssertionFailure()
                    << "the window cuts the hint: it is " << window->width()
                    << " pixels wide, the hint ends at " << inWindow.right() + 1;
            // One label shown whole is enough; the first one that matches decides.
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "no hint; the status bar says \""
                                             << window->statusBar()->currentMessage().toStdString() << '"';
    };
    EXPECT_TRUE(hintShows());

    // Open each menu and pass the mouse over its entries, as a user looking for a command does.
    QApplication::setActiveWindow(window);
    // An action under the mouse sends its status tip to the main window, and an empty tip clears
    // the message. A hint kept only as a passing message would be lost in this loop.
    for (QAction* title : window->menuBar()->actions()) {
        QMenu* menu = title->menu();
        ASSERT_NE(menu, nullptr);
        QTest::mouseMove(window->menuBar(), window->menuBar()->actionGeometry(title).center());
        menu->popup(window->mapToGlobal(QPoint(0, 0)));
        for (QAction* entry : menu->actions())
            if (!entry->isSeparator())
                QTest::mouseMove(menu, menu->actionGeometry(entry).center());
        // Closed before the next one opens, so that each menu gets the mouse moves meant for it.
        menu->hide();
    }
    // Leaves the menus for another widget, so the last entry's tip no longer has a reason to
    // stand.
    QTest::mouseMove(designer.controlList(), QPoint(5, 5));
    EXPECT_TRUE(hintShows());

    // However narrow the window is made.
    window->resize(80, window->height());
    // Lets the layout settle. A width of 80 pixels was asked for, yet the check demands a window
    // that holds the hint, so the window has to stop shrinking before it cuts the text.
    QApplication::processEvents();
    EXPECT_TRUE(hintShows());
}

// Compares two pictures of the form, taken before and after the selection, at two points outside
// the control and over its inside.
TEST_F(FormDesignerTest, TheSelectionIsFramedWithHandles)
{
    FormDesigner designer;
    designer.open(path);
    designer.show();
    UserControl* bar = control(designer, "Bar1");
    const QRect r = bar->geometry();
    // Just outside the bar's top-left corner and below its middle: the frame's handles.
    const QPoint corner(r.left() - 2, r.top() - 2);
    // For the bar at (240, 10), 160 by 24 pixels, this is (320, 36): half the width is 80, and
    // bottom() is 33, the last row inside the bar. The corner point above is (238, 8).
    const QPoint belowMiddle(r.left() + r.width() / 2, r.bottom() + 3);
    const QColor highlight = designer.shield()->palette().color(QPalette::Highlight);
    // Packs the colour with red in the low byte, as pixelAt() returns it: red 0x10, green 0x20 and
    // blue 0x30 give 0x302010.
    const COLORREF expected = COLORREF(highlight.red() | highlight.green() << 8 | highlight.blue() << 16);

    const QImage before = designer.form()->grab().toImage();
    // The point must not have the highlight colour already, or finding it there later would prove
    // nothing.
    EXPECT_NE(TestKit::pixelAt(before, corner.x(), corner.y()), expected);
    designer.select(bar);
    const QImage after = designer.form()->grab().toImage();
    EXPECT_PIXEL(after, corner.x(), corner.y(), expected);
    EXPECT_PIXEL(after, belowMiddle.x(), belowMiddle.y(), expected);
    // The control shows through as it was, inside the handles' reach.
    const QRect inside = r.adjusted(3, 3, -3, -3);
    // Cutting 3 pixels from each side leaves 154 by 18 of the bar's 160 by 24. The same cut from
    // both pictures must match pixel for pixel, so the frame may not tint or cover it.
    EXPECT_TRUE(after.copy(inside) == before.copy(inside));
}

// Moves the bar by mouse and then by keys, and checks the saved position in pixels as well as in
// twips.
TEST_F(FormDesignerTest, ADragOrTheArrowsMoveTheSelectedControlAndTheFileKeepsIt)
{
    FormDesigner designer;
    designer.open(path);
    designer.show();
    UserControl* bar = control(designer, "Bar1");
    QWidget* shield = designer.shield();
    const QPoint was = bar->pos();
    // Builds the events by hand so that each move can say which buttons are held. A move is caused
    // by no button, while a press and a release name the left one.
    const auto send = [&](QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, shield->mapToGlobal(at),
            type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(shield, &event);
    };

    // A drag too short to be one moves nothing; a longer one follows the mouse.
    const QPoint grip = bar->geometry().center();
    // The press alone selects the bar, so one gesture can both pick and move a control.
    send(QEvent::MouseButtonPress, grip, Qt::LeftButton);
    EXPECT_EQ(designer.selected(), bar);
    send(QEvent::MouseMove, grip + QPoint(1, 0), Qt::LeftButton);
    EXPECT_EQ(bar->pos(), was);
    EXPECT_FALSE(designer.isModified());
    send(QEvent::MouseMove, grip + QPoint(20, 12), Qt::LeftButton);
    // Offsets count from the point of the press and do not add up: after (20, 12) and (30, 10) the
    // bar stands 30 right and 10 down, not 50 and 22.
    send(QEvent::MouseMove, grip + QPoint(30, 10), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, grip + QPoint(30, 10), Qt::NoButton);
    EXPECT_EQ(bar->pos(), was + QPoint(30, 10));
    EXPECT_TRUE(designer.isModified());
    // Moving the mouse without the button moves nothing.
    send(QEvent::MouseMove, grip + QPoint(60, 40), Qt::NoButton);
    EXPECT_EQ(bar->pos(), was + QPoint(30, 10));

    shield->setFocus();
    // An arrow key moves by one pixel: one step left and two down turn (30, 10) into (29, 12).
    QTest::keyClick(shield, Qt::Key_Left);
    QTest::keyClick(shield, Qt::Key_Down);
    QTest::keyClick(shield, Qt::Key_Down);
    EXPECT_EQ(bar->pos(), was + QPoint(29, 12));

    ASSERT_TRUE(designer.save());
    // Read straight from the disk, without the designer, so that only what was written can pass.
    const std::unique_ptr<Form> reloaded = FormFile::load(path);
    auto* saved = reloaded->findChild<UserControl*>(QStringLiteral("Bar1"));
    ASSERT_NE(saved, nullptr);
    EXPECT_FLOAT_EQ(saved->Extender().Left(), bar->Extender().Left());
    EXPECT_FLOAT_EQ(saved->Extender().Top(), bar->Extender().Top());
    // 29 pixels of 15 twips are 435, so the bar's left edge goes from 3600 to 4035. A fixed number
    // also catches an error that the live and the reloaded control would share.
    EXPECT_FLOAT_EQ(saved->Extender().Left(), 3600 + 29 * 15);

    // With nothing selected the arrows and a drag move nothing.
    designer.select(nullptr);
    QTest::keyClick(shield, Qt::Key_Right);
    // save() has cleared the flag, so even one pixel of movement would set it again.
    EXPECT_FALSE(designer.isModified());
}

// Takes one change the whole way: double click, property page, OK, save, and a fresh load of the
// file.
TEST_F(FormDesignerTest, APropertyPageChangeIsSavedAndReadBack)
{
    FormDesigner designer;
    designer.open(path);
    auto* picker = qobject_cast<DatePicker*>(control(designer, "DatePicker1"));
    ASSERT_NE(picker, nullptr);
    // The picker must start in another language, or choosing German would change nothing and the
    // rest would pass without proof.
    ASSERT_NE(picker->Language(), UILanguage::German);

    clickOnForm(designer, picker->geometry().center(), true); // a double click opens the pages
    PropertySheet* sheet = designer.propertySheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    LanguagePage* page = languagePageOf(*sheet);
    ASSERT_NE(page, nullptr);
    // Option 3 is the one that sets German, as the check after OK confirms.
    QTest::mouseClick(&page->optLanguage(3), Qt::LeftButton, {}, QPoint(3, 3));
    // OK both applies the page to the control and closes the sheet.
    QTest::mouseClick(sheet->okButton(), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(picker->Language(), UILanguage::German);
    EXPECT_TRUE(designer.isModified());
    EXPECT_TRUE(designer.window()->isWindowModified());

    ASSERT_TRUE(designer.save());
    EXPECT_FALSE(designer.isModified());
    // A save that succeeds is silent; a message box here would mean that it reported trouble.
    EXPECT_TRUE(TestKit::installed<MessageBoxDouble>().calls().empty());

    const std::unique_ptr<Form> reloaded = FormFile::load(path);
    auto* readBack = reloaded->findChild<DatePicker*>(QStringLiteral("DatePicker1"));
    ASSERT_NE(readBack, nullptr);
    EXPECT_EQ(readBack->Language(), UILanguage::German);
    // The control nobody touched has to be written along with the changed one.
    EXPECT_TRUE(reloaded->findChild<UserControl*>(QStringLiteral("Bar1")));
}

// Goes through three outcomes in turn: the dialog cancelled, a new file chosen, and a path that
// cannot be written. The designer takes over the new path only in the second.
TEST_F(FormDesignerTest, SaveAsAsksForTheFileAndARefusedSaveChangesNothing)
{
    FormDesigner designer;
    designer.open(path);
    // Set on the control directly, not through a page, so the form in memory now differs from its
    // file.
    designer.form()->findChild<DatePicker*>()->Language(UILanguage::French);
    const QByteArray original = fileData();

    FileDialogDouble& dialog = TestKit::installed<FileDialogDouble>();
    // The double answers in place of a real dialog, so the answer has to be scripted before
    // saveAs() asks.
    dialog.scriptCancel();
    EXPECT_FALSE(designer.saveAs());
    EXPECT_EQ(designer.filePath(), path);

    const QString copy = dir.filePath(QStringLiteral("copy.kfm"));
    dialog.scriptFile(copy);
    EXPECT_TRUE(designer.saveAs());
    // The cancelled dialog counts too: one request from each call.
    ASSERT_EQ(dialog.requests().size(), 2u);
    EXPECT_EQ(dialog.requests().back().kind, FileDialogService::Kind::Save);
    // The dialog starts from the current file, which the cancelled attempt has left as it was.
    EXPECT_EQ(dialog.requests().back().fileName, path);
    EXPECT_EQ(dialog.requests().back().defaultExt, "kfm");
    EXPECT_TRUE(dialog.requests().back().flags & FileDialogFlags::OverwritePrompt);
    EXPECT_EQ(designer.filePath(), copy);
    EXPECT_EQ(fileData(), original); // the first file was left alone
    // The loaded form is a temporary that lives until the end of this statement, long enough for
    // the control to be read.
    EXPECT_EQ(FormFile::load(copy)->findChild<DatePicker*>()->Language(), UILanguage::French);

    // A folder that is not there: the refusal is shown and the designer keeps its file.
    designer.form()->findChild<DatePicker*>()->Language(UILanguage::Italian);
    // The folder "missing" is never created, so the file cannot be opened for writing.
    const QString nowhere = dir.filePath(QStringLiteral("missing/form.kfm"));
    EXPECT_FALSE(designer.saveAs(nowhere));
    EXPECT_EQ(designer.filePath(), copy);
    // The Italian setting has reached no file, so it still counts as unsaved.
    EXPECT_TRUE(designer.isModified());
    // Exactly one box for the whole test: neither the cancelled dialog nor the successful save
    // showed any.
    ASSERT_EQ(TestKit::installed<MessageBoxDouble>().calls().size(), 1u);
    EXPECT_TRUE(TestKit::installed<MessageBoxDouble>().calls().front().prompt.startsWith(nowhere));
    EXPECT_EQ(TestKit::installed<MessageBoxDouble>().calls().front().style, MsgBoxStyleBits::Critical);
    EXPECT_FALSE(QFile::exists(nowhere));
}

// Runs once through each answer to the question, then closes without changes from the form's side,
// and last by key.
TEST_F(FormDesignerTest, ClosingWithChangesAsksFirst)
{
    using namespace MsgBoxResultValue;
    // Cancel keeps everything open, No closes and drops the change, Yes closes and writes it. Yes
    // stands last because it rewrites the file that the rounds share, so the two before it start
    // from what SetUp() made.
    const struct {
        int32_t answer;
        bool closed;
        bool saved;
    } cases[] = { { Cancel, false, false }, { No, true, false }, { Yes, true, true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Fresh doubles for each round, so that the count of one call below covers this round
        // only.
        TestKit::installDoubles();
        const QByteArray original = fileData();
        FormDesigner designer;
        designer.open(path);
        designer.show();
        designer.form()->findChild<DatePicker*>()->Language(UILanguage::Spanish);
        // Scripted before close(), because the question is asked and answered inside that call.
        TestKit::installed<MessageBoxDouble>().scriptAnswer(c.answer);

        designer.window()->close(); // the designer's window takes the form with it
        ASSERT_EQ(TestKit::installed<MessageBoxDouble>().calls().size(), 1u);
        EXPECT_EQ(
            TestKit::installed<MessageBoxDouble>().calls().front().prompt, "Save the changes to design.kfm?");
        // The form and the designer's window share one fate: both stay after Cancel, both go after
        // No or Yes.
        EXPECT_EQ(designer.form()->isVisible(), !c.closed);
        EXPECT_EQ(designer.window()->isVisible(), !c.closed);
        // Checked in both directions: Yes must change the bytes on disk, while Cancel and No must
        // leave them exactly as they were.
        EXPECT_EQ(fileData() != original, c.saved);
    }

    // Without changes nothing is asked, and closing the form closes the window too.
    TestKit::installDoubles();
    FormDesigner designer;
    designer.open(path);
    designer.show();
    // The opposite direction to the loop above, which closed the designer's window and watched the
    // form.
    designer.form()->close();
    EXPECT_FALSE(designer.window()->isVisible());
    EXPECT_TRUE(TestKit::installed<MessageBoxDouble>().calls().empty());

    // The menu's Close key closes from over the form as well.
    FormDesigner keyed;
    keyed.open(path);
    keyed.show();
    QApplication::setActiveWindow(keyed.form());
    keyed.shield()->setFocus();
    // The key comes from the action itself, so the test holds whatever shortcut the menu assigns.
    QTest::keySequence(keyed.shield(), keyed.closeAction()->shortcut());
    EXPECT_FALSE(keyed.form()->isVisible());
    EXPECT_FALSE(keyed.window()->isVisible());
}

// Opening is all or nothing: a file that is refused must leave both the form and its path in
// place.
TEST_F(FormDesignerTest, AFileThatCannotBeLoadedKeepsTheFormBeingDesigned)
{
    FormDesigner designer;
    designer.open(path);
    // Kept to show afterwards that it is the same object, not an equal form built again.
    Form* form = designer.form();
    const QString bad = dir.filePath(QStringLiteral("bad.kfm"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Well-formed JSON, so the refusal comes from what it says and not from a syntax error.
    file.write(R"({"format": "kfm", "version": 9, "form": {}, "controls": []})");
    // Flushes the text to the disk; the designer would otherwise meet an empty or partial file and
    // fail for another reason.
    file.close();
    EXPECT_THROW(designer.open(bad), FormFileError);
    // The exception reaches the caller, yet the designer stays usable with the form it had.
    EXPECT_EQ(designer.form(), form);
    EXPECT_EQ(designer.filePath(), path);
}

} // namespace
