// SPDX-License-Identifier: MIT
// The General page of KestMsgBox: the lists and their item data, decoding Buttons into the
// lists and check boxes, Apply composing Buttons and the other values, change tracking, the
// numeric key filter, the automatic-close box, sizes that keep the control's value, loading
// the prompt from a file, the page order in the property sheet, and Enter and Escape there.
#include "dialogs/kestmsgbox/KestMsgBoxProp.h"

#include "dialogs/kestmsgbox/KestMsgBox.h"
#include "foundation/commoncontrols/RichTextBox.h"
#include "foundation/host/children/CheckBox.h"
#include "foundation/host/children/ComboBox.h"
#include "foundation/host/children/CommandButton.h"
#include "foundation/host/children/Frame.h"
#include "foundation/host/children/Label.h"
#include "foundation/host/children/TextBox.h"
#include "foundation/host/pages/PropertySheet.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/filedialog/FileDialogDouble.h"

#include "testkit/Doubles.h"
#include "testkit/TestWorld.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace KestControls;

namespace {

// Fixture that keeps one control in a host window and builds a property page for it. The control
// survives each call of open() while the page is replaced, so a test can apply on one page and see
// what the next one reads back from the control. References to the page's child widgets taken
// before open() dangle afterwards, so tests fetch them again through page.
class KestMsgBoxPropTest : public ::testing::Test {
protected:
    // The control has to exist before open(), because the page is handed a pointer to it. A test
    // that sets values on the control itself must call open() again, since the page made here was
    // filled before those values were set.
    void SetUp() override
    {
        control = std::make_unique<KestMsgBox>(&host);
        host.resize(640, 480);
        open();
    }

    // A fresh page shown for the control, as the sheet shows it.
    void open()
    {
        // The assignment destroys the previous page without applying it, so edits that were not
        // applied are lost and the new page starts from the control's values alone.
        page = std::make_unique<KestMsgBoxProp>(&host);
        page->resize(page->minimumSize());
        // The page is given its control before it is shown, and tests rely on the fields being
        // filled and Changed() being false as soon as open() returns.
        page->SelectedControls({ control.get() });
        page->show();
        host.show();
    }

    // Selects by text because the position of an entry says nothing about its value: in the
    // Buttons list, index 0 holds 2. A text that is not in the list records a failure and leaves
    // the selection alone, and the test runs on.
    static void choose(ComboBox& list, const QString& text)
    {
        for (int16_t i = 0; i < list.ListCount(); ++i) {
            if (list.List(i) == text) {
                list.ListIndex(i);
                return;
            }
        }
        ADD_FAILURE() << "no entry " << text.toStdString();
    }

    // Without a position Qt Test clicks the centre of a widget. The fixed point (3, 3) keeps the
    // hit independent of how wide the widget is compared with its caption.
    void click(QWidget& widget) { QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(3, 3)); }

    // Declared first and therefore destroyed last: page and control are deleted through their own
    // pointers while their parent still exists, so the parent finds no children left to delete a
    // second time.
    QWidget host;
    std::unique_ptr<KestMsgBox> control;
    std::unique_ptr<KestMsgBoxProp> page;
};

TEST_F(KestMsgBoxPropTest, ListsHoldTheirEntriesWithTheStyleValuesAsItemData)
{
    // Joins each entry to its item data as "text=value", so one comparison covers texts, values
    // and order together.
    const auto entries = [](const ComboBox& list) {
        QStringList out;
        for (int16_t i = 0; i < list.ListCount(); ++i)
            out << list.List(i) + QLatin1Char('=') + QString::number(list.ItemData(i));
        return out;
    };
    // The entries stand in alphabetical order, not by value, so the selected index cannot serve as
    // the style value; the item data has to be read.
    EXPECT_EQ(entries(page->cboButtons()),
        (QStringList { "vbAbortRetryIgnore=2", "vbOKCancel=1", "vbOKOnly=0", "vbRetryCancel=5", "vbYesNo=4",
            "vbYesNoCancel=3" }));
    // Here too order and value differ: the second entry is 64 and the last one 32.
    EXPECT_EQ(entries(page->cboStyle()),
        (QStringList { "vbCritical=16", "vbInformation=64", "vbExclamation=48", "vbQuestion=32" }));
    EXPECT_EQ(entries(page->cboDefault()),
        (QStringList {
            "vbDefaultButton1=0", "vbDefaultButton2=256", "vbDefaultButton3=512", "vbDefaultButton4=768" }));
    EXPECT_EQ(page->Caption(), QStringLiteral("General"));
    EXPECT_FALSE(page->Changed());
}

TEST_F(KestMsgBoxPropTest, ApplyComposesButtonsAndTheReopenedPageShowsTheSameEntries)
{
    // The three choices contribute 4, 32 and 256 to Buttons.
    choose(page->cboButtons(), QStringLiteral("vbYesNo"));
    choose(page->cboStyle(), QStringLiteral("vbQuestion"));
    choose(page->cboDefault(), QStringLiteral("vbDefaultButton2"));
    // Checked before the help box is clicked, so the list selections by themselves must have
    // marked the page.
    EXPECT_TRUE(page->Changed());
    click(page->chkHelpButton());
    page->apply();
    // 4 (vbYesNo) + 32 (vbQuestion) + 256 (vbDefaultButton2) + 16384 (Help) = 16676. A successful
    // apply also clears the changed mark.
    EXPECT_EQ(int32_t(control->Buttons()), 16676);
    EXPECT_FALSE(page->Changed());

    // The new page knows nothing of the earlier selections, so matching entries prove that 16676
    // decodes back into the parts it was made of.
    open();
    EXPECT_EQ(page->cboButtons().Text(), QStringLiteral("vbYesNo"));
    EXPECT_EQ(page->cboStyle().Text(), QStringLiteral("vbQuestion"));
    EXPECT_EQ(page->cboDefault().Text(), QStringLiteral("vbDefaultButton2"));
    EXPECT_EQ(page->chkHelpButton().Value(), CheckBox::vbChecked);
    EXPECT_EQ(page->chkSystemModal().Value(), CheckBox::vbUnchecked);
    EXPECT_FALSE(page->Changed());

    // System modal travels with the icon part.
    click(page->chkSystemModal());
    page->apply();
    // 16676 + 4096 = 20772: the other parts were decoded by the reopened page and must go back in
    // unaltered when one box is ticked.
    EXPECT_EQ(int32_t(control->Buttons()), 16676 + 4096);
}

TEST_F(KestMsgBoxPropTest, ButtonsDecodeAsTheMessageBoxReadsThem)
{
    // One value of Buttons and what each list and check box has to show for it. An empty string
    // matches the empty Text() of a list without a selection.
    struct Case {
        int32_t buttons;
        const char* set; // "" : nothing selected
        const char* icon; // "" : nothing selected
        const char* defaultButton;
        bool systemModal, help;
    };
    // The parts are not plain bits. 65536 does not contain the bit 16384 and still ticks Help,
    // because the test is for 16384 or more. 100 is 64 + 32 + 4 in bits, yet once the icon 64 is
    // taken the rest is 36, which matches no button set, whereas 68 leaves 4 and gives vbYesNo.
    const Case cases[] = {
        { 0, "vbOKOnly", "", "vbDefaultButton1", false, false },
        { 2 + 48 + 512 + 4096, "vbAbortRetryIgnore", "vbExclamation", "vbDefaultButton3", true, false },
        { 3 + 16 + 768, "vbYesNoCancel", "vbCritical", "vbDefaultButton4", false, false },
        { 65536, "vbOKOnly", "", "vbDefaultButton1", false, true }, // 16384 or more asks for Help
        { 64 + 5, "vbRetryCancel", "vbInformation", "vbDefaultButton1", false, false },
        { 64 + 4, "vbYesNo", "vbInformation", "vbDefaultButton1", false, false },
        // 100 mod 64 is 36, no button set: that list keeps its (empty) selection.
        { 100, "", "vbInformation", "vbDefaultButton1", false, false },
    };
    for (const Case& c : cases) {
        control->Buttons(MsgBoxStyle(c.buttons));
        // A fresh page for each case keeps a selection of the previous case from standing in for
        // one that the current value does not make. This matters most for the last case, where the
        // Buttons list must stay empty.
        open();
        EXPECT_EQ(page->cboButtons().Text(), QLatin1String(c.set)) << c.buttons;
        EXPECT_EQ(page->cboStyle().Text(), QLatin1String(c.icon)) << c.buttons;
        EXPECT_EQ(page->cboDefault().Text(), QLatin1String(c.defaultButton)) << c.buttons;
        EXPECT_EQ(page->chkSystemModal().Value() == CheckBox::vbChecked, c.systemModal) << c.buttons;
        EXPECT_EQ(page->chkHelpButton().Value() == CheckBox::vbChecked, c.help) << c.buttons;
        // Filling the lists and boxes from the control must not count as an edit, whatever the
        // value was.
        EXPECT_FALSE(page->Changed());
    }
}

TEST_F(KestMsgBoxPropTest, NumericBoxesTakeOnlyDigitsAndBackspace)
{
    // The three boxes start empty, so the expected text comes from the typed keys alone.
    for (TextBox* box : { &page->txtWidth(), &page->txtHeight(), &page->txtContextID() }) {
        box->Text(QString());
        QLineEdit* edit = box->lineEdit();
        edit->setFocus();
        // Of the seven keys, a, the point, the minus sign and x are dropped and 1, 2, 3 remain.
        // Backspace has to pass the filter as well, and takes "123" to "12".
        QTest::keyClicks(edit, QStringLiteral("1a2.-x3"));
        EXPECT_EQ(box->Text(), QStringLiteral("123")) << box->objectName().toStdString();
        QTest::keyClick(edit, Qt::Key_Backspace);
        EXPECT_EQ(box->Text(), QStringLiteral("12")) << box->objectName().toStdString();
    }

    // Text that comes in other ways is typed, character by character, through the same filter;
    // the clipboard commands work.
    const QString wide = QString::fromUcs4(U"\U0001F600", 1);
    // Each entry brings a whole string into the edit in a single event: as the text of one key
    // press, as an input method's commit, or from the clipboard. A filter that looked at just the
    // first character of an event, or at key presses alone, would let the rest through or lose it.
    const std::pair<const char*, std::function<void(QLineEdit*, const QString&)>> waysIn[] = {
        { "one key",
            [](QLineEdit* edit, const QString& text) {
                QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, text, Qt::NoModifier);
            } },
        { "input method",
            [](QLineEdit* edit, const QString& text) {
                QInputMethodEvent event;
                event.setCommitString(text);
                QApplication::sendEvent(edit, &event);
            } },
        { "Ctrl+V",
            [](QLineEdit* edit, const QString& text) {
                QApplication::clipboard()->setText(text);
                QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            } },
    };
    for (const auto& [way, enter] : waysIn) {
        TextBox& box = page->txtWidth();
        SCOPED_TRACE(way);
        box.Text(QString());
        // The digits 1, 2 and 3 are spread between characters to be dropped. The emoji takes two
        // UTF-16 units in a QString, and neither half may remain in the box.
        enter(box.lineEdit(), "1" + wide + "a-2" + QString::fromUtf8("\u00E9") + ".3");
        EXPECT_EQ(box.Text(), QStringLiteral("123"));
    }
    QLineEdit* width = page->txtWidth().lineEdit();
    // The clipboard still holds the mixed string of the Ctrl+V case, so finding "123" there shows
    // that the copy really took place. Cut then empties the box, and paste brings the digits back
    // from the clipboard.
    QTest::keyClick(width, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(width, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("123"));
    QTest::keyClick(width, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(page->txtWidth().Text(), QString());
    QTest::keyClick(width, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(page->txtWidth().Text(), QStringLiteral("123"));

    // The seconds box is disabled until its check box is ticked, and a disabled box would not take
    // the keys.
    click(page->chkAutoClose());
    QLineEdit* seconds = page->txtAutoCloseAfterSecs().lineEdit();
    // With everything selected, the first digit replaces what the box held, so the old text does
    // not use up any of the five places.
    seconds->selectAll();
    // Seven keys with six nines among them: the s is filtered out and the sixth nine no longer
    // fits.
    QTest::keyClicks(seconds, QStringLiteral("9s99999"));
    EXPECT_EQ(page->txtAutoCloseAfterSecs().Text(), QStringLiteral("99999")); // at most 5 characters

    // The text boxes that are no numbers take anything.
    page->txtTitle().lineEdit()->setFocus();
    QTest::keyClicks(page->txtTitle().lineEdit(), QStringLiteral("a1."));
    EXPECT_EQ(page->txtTitle().Text(), QStringLiteral("a1."));
}

TEST_F(KestMsgBoxPropTest, AutoCloseIsStoredOnlyWhileTicked)
{
    // A value above zero on the control is what ticks the box when the page is opened.
    control->AutoCloseAfterSecs(5);
    open();
    EXPECT_EQ(page->chkAutoClose().Value(), CheckBox::vbChecked);
    EXPECT_TRUE(page->txtAutoCloseAfterSecs().Enabled());
    EXPECT_EQ(page->txtAutoCloseAfterSecs().Text(), QStringLiteral("5"));

    click(page->chkAutoClose());
    // Unticking disables the seconds box and resets its text to "0", and the click counts as a
    // change.
    EXPECT_FALSE(page->txtAutoCloseAfterSecs().Enabled());
    EXPECT_EQ(page->txtAutoCloseAfterSecs().Text(), QStringLiteral("0"));
    EXPECT_TRUE(page->Changed());
    // Text set from code reaches the disabled box. Apply must still store 0, which shows that the
    // check box decides and not the text beside it.
    page->txtAutoCloseAfterSecs().Text(QStringLiteral("7")); // whatever the box holds
    page->apply();
    EXPECT_EQ(control->AutoCloseAfterSecs(), 0);

    open();
    EXPECT_EQ(page->chkAutoClose().Value(), CheckBox::vbUnchecked);
    EXPECT_FALSE(page->txtAutoCloseAfterSecs().Enabled());
    // Ticking enables the box again, and from then on its text, here 30, is what apply stores.
    click(page->chkAutoClose());
    EXPECT_TRUE(page->txtAutoCloseAfterSecs().Enabled());
    page->txtAutoCloseAfterSecs().Text(QStringLiteral("30"));
    page->apply();
    EXPECT_EQ(control->AutoCloseAfterSecs(), 30);
}

TEST_F(KestMsgBoxPropTest, ApplyWritesTextsTrimmedNumbersAndKeepsSizesThatAreNotAboveZero)
{
    // Sizes above zero on the control, so that the rejected inputs further down have something to
    // leave in place.
    control->BoxHeight(1200);
    control->BoxWidth(3000);
    open();
    EXPECT_EQ(page->txtHeight().Text(), QStringLiteral("1200"));
    EXPECT_EQ(page->txtWidth().Text(), QStringLiteral("3000"));

    page->txtTitle().Text(QStringLiteral("  Confirm  "));
    // Blanks at both ends go, while the line break and the tags inside the prompt must come
    // through as typed.
    page->txtPrompt().Text(QStringLiteral(" Delete <B>all</B>?\r\nSure? "));
    page->txtHelpFile().Text(QStringLiteral(" app.chm "));
    // Read as a decimal number, leading zeros included: "0042" is stored as 42.
    page->txtContextID().Text(QStringLiteral("0042"));
    click(page->chkRichText());
    // Zero and an empty box are the two ways tried here of giving no size. Neither is written, so
    // the control keeps 1200 and 3000.
    page->txtHeight().Text(QStringLiteral("0"));
    page->txtWidth().Text(QString());
    page->apply();
    EXPECT_EQ(control->Title(), QStringLiteral("Confirm"));
    EXPECT_EQ(control->Prompt(), QStringLiteral("Delete <B>all</B>?\r\nSure?"));
    EXPECT_EQ(control->HelpFile(), QStringLiteral("app.chm"));
    EXPECT_EQ(control->ContextID(), 42);
    EXPECT_TRUE(control->RichText());
    EXPECT_EQ(control->BoxHeight(), 1200.0f);
    EXPECT_EQ(control->BoxWidth(), 3000.0f);

    // A valid height goes in together with a context number too large to convert. The height must
    // become 900 all the same, while the context number stays at 42 from the apply before.
    page->txtHeight().Text(QStringLiteral("900"));
    page->txtContextID().Text(QStringLiteral("99999999999")); // overflows: that step alone is skipped
    page->apply();
    EXPECT_EQ(control->BoxHeight(), 900.0f);
    EXPECT_EQ(control->ContextID(), 42);
}

TEST_F(KestMsgBoxPropTest, EditsMarkThePageChangedAndShowingTheControlDoesNot)
{
    // Opens a new page for each edit and returns its changed mark. The check between the two steps
    // rules out a mark left by loading, so a true result comes from the edit.
    const auto afterOpen = [this](const std::function<void()>& edit) {
        open();
        EXPECT_FALSE(page->Changed());
        edit();
        return page->Changed();
    };
    EXPECT_TRUE(afterOpen([this] {
        page->txtTitle().lineEdit()->setFocus();
        QTest::keyClick(page->txtTitle().lineEdit(), Qt::Key_X);
    }));
    EXPECT_TRUE(afterOpen([this] {
        page->txtPrompt().editor()->setFocus();
        QTest::keyClick(page->txtPrompt().editor(), Qt::Key_Y);
    }));
    EXPECT_TRUE(afterOpen([this] { click(page->chkRichText()); }));
    EXPECT_TRUE(afterOpen([this] {
        page->cboDefault().listWidget()->setFocus();
        // Sends just the release, without a press before it; that event alone has to mark the
        // page.
        QTest::keyRelease(page->cboDefault().listWidget(), Qt::Key_Down);
    }));
    // Deleting types nothing, yet changes the text.
    EXPECT_TRUE(afterOpen([this] {
        page->txtHelpFile().Text(QStringLiteral("x"));
        // The mark is cleared after the text is set from code, so that the Delete key is the one
        // thing that can set it again.
        page->Changed(false);
        page->txtHelpFile().lineEdit()->setFocus();
        // Puts the cursor in front of the x. At the end of the text Delete would find nothing to
        // remove and the text would not change.
        page->txtHelpFile().lineEdit()->home(false);
        QTest::keyClick(page->txtHelpFile().lineEdit(), Qt::Key_Delete);
    }));
}

TEST_F(KestMsgBoxPropTest, ThePromptLoadsFromAFileAsPlainOrRichText)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString rtfPath = dir.filePath(QStringLiteral("prompt.rtf"));
    {
        // The inner block closes the file before the page reads it; until then the bytes could
        // still sit in the write buffer.
        QFile file(rtfPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{\\rtf1\\ansi Hello {\\b bold} world}");
    }
    FileDialogDouble& files = TestKit::installed<FileDialogDouble>();

    // Cancelled: nothing changes.
    page->txtPrompt().Text(QStringLiteral("typed"));
    // Setting the text from code may mark the page, so the mark is cleared before the cancelled
    // dialog is tested.
    page->Changed(false);
    files.scriptCancel();
    page->cmdOpen().pushButton()->click();
    EXPECT_EQ(page->txtPrompt().Text(), QStringLiteral("typed"));
    EXPECT_FALSE(page->Changed());
    // A cancelled dialog still leaves its request behind, so its title, flags and filters can be
    // checked here without any file being loaded.
    ASSERT_EQ(files.requests().size(), 1u);
    const FileDialogService::Request& request = files.requests().front();
    EXPECT_EQ(request.kind, FileDialogService::Kind::Open);
    EXPECT_EQ(request.title, QStringLiteral("Open File"));
    EXPECT_EQ(request.flags, 0x201000);
    EXPECT_EQ(request.defaultExt, QStringLiteral("ini"));
    EXPECT_TRUE(request.fileName.isEmpty());
    EXPECT_EQ(request.filters.size(), 2);

    // A file that is gone: nothing changes either.
    files.scriptFile(dir.filePath(QStringLiteral("gone.rtf")));
    page->cmdOpen().pushButton()->click();
    EXPECT_EQ(page->txtPrompt().Text(), QStringLiteral("typed"));
    EXPECT_FALSE(page->Changed());

    // Unticked "Rich Text": the file's characters as they stand.
    files.scriptFile(rtfPath);
    page->cmdOpen().pushButton()->click();
    EXPECT_TRUE(page->txtPrompt().Text().startsWith(QStringLiteral("{\\rtf1")));
    EXPECT_TRUE(page->Changed());

    // Ticked: read as rich text; the control receives the plain characters.
    click(page->chkRichText());
    files.scriptFile(rtfPath);
    page->cmdOpen().pushButton()->click();
    EXPECT_EQ(page->txtPrompt().Text(), QStringLiteral("Hello bold world"));
    page->apply();
    EXPECT_EQ(control->Prompt(), QStringLiteral("Hello bold world"));
}

// Every caption shows whole in the font the page is made with (its captions are the same in
// every language): a label's text fits its size, a check box's text fits the room its style
// leaves beside the box, a frame's caption fits on its edge; no child runs out of its frame or
// over a neighbour, and the frames stay on the page and apart.
TEST(KestMsgBoxPropLayoutTest, EveryCaptionShowsWholeInThePagesFont)
{
    // The first entry has no family and leaves the host's default font in place; its size and
    // weight are not used.
    const struct {
        const char* family;
        int points;
        bool bold;
    } fonts[] = { { nullptr, 0, false }, { "DejaVu Sans", 10, false }, { "DejaVu Serif", 11, true } };
    for (const auto& f : fonts) {
        QWidget host;
        // The font is set on the host before the page is created, so the page inherits it from the
        // start and can lay itself out for it.
        if (f.family) {
            QFont font(QString::fromLatin1(f.family), f.points);
            font.setBold(f.bold);
            host.setFont(font);
        }
        KestMsgBoxProp page(&host);
        page.resize(page.minimumSize());
        const std::string font = host.font().toString().toStdString();

        for (const Label* label : page.findChildren<Label*>()) {
            const QFontMetrics metrics(label->font());
            EXPECT_LE(metrics.horizontalAdvance(label->Caption()), label->width())
                << font << ": \"" << label->Caption().toStdString() << "\" is cut";
            EXPECT_LE(metrics.height(), label->height()) << font << ": " << label->Caption().toStdString();
        }
        for (CheckBox* box : page.findChildren<CheckBox*>()) {
            // The style is asked with an option filled as for painting, because the width of the
            // box and its gap to the text differ between styles. SE_CheckBoxContents is the area
            // left for the caption.
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->Caption();
            const QRect room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
            const QFontMetrics metrics(box->font());
            EXPECT_LE(metrics.horizontalAdvance(box->Caption()), room.width())
                << font << ": \"" << box->Caption().toStdString() << "\" is cut";
            EXPECT_LE(metrics.height(), room.height()) << font << ": " << box->Caption().toStdString();
        }
        const QList<Frame*> frames = page.findChildren<Frame*>();
        // Guards the loops below: if no frames were found, they would pass without checking
        // anything. A failure ends the whole test, including the fonts still to come.
        ASSERT_EQ(frames.size(), 3);
        for (const Frame* frame : frames) {
            const QFontMetrics metrics(frame->font());
            // Allows 8 pixels before the caption and 4 after it: a caption 60 pixels wide needs a
            // frame at least 72 wide.
            EXPECT_LE(8 + metrics.horizontalAdvance(frame->Caption()) + 4, frame->width()) << font;
            // geometry() is relative to the parent, so this check, and the one between frames
            // further down, hold for frames placed directly on the page.
            EXPECT_TRUE(QRect(QPoint(), page.size()).contains(frame->geometry()))
                << font << ": " << frame->objectName().toStdString() << " runs off the page";
            // Direct children that are widgets; other objects in the list have no geometry to
            // compare.
            std::vector<const QWidget*> children;
            for (const QObject* child : frame->children())
                if (child->isWidgetType())
                    children.push_back(static_cast<const QWidget*>(child));
            // Below the caption, inside the edge.
            const QRect inside = frame->rect().adjusted(2, metrics.height(), -2, -2);
            // For a frame of 200 by 100 pixels and a font 16 high, the area starts at (2, 16) and
            // measures 196 by 82.
            for (const QWidget* child : children) {
                EXPECT_TRUE(inside.contains(child->geometry()))
                    << font << ": " << child->objectName().toStdString() << " runs out of "
                    << frame->objectName().toStdString();
                // A child is skipped against itself, since its rectangle intersects itself. Each
                // overlapping pair is reported twice, once from either side.
                for (const QWidget* other : children)
                    EXPECT_TRUE(child == other || !child->geometry().intersects(other->geometry()))
                        << font << ": " << child->objectName().toStdString() << " overlaps "
                        << other->objectName().toStdString();
            }
            for (const Frame* other : frames)
                EXPECT_TRUE(frame == other || !frame->geometry().intersects(other->geometry())) << font;
        }
    }
}

TEST(KestMsgBoxSheetTest, PagesComeGeneralColorFontLanguage)
{
    QWidget host;
    KestMsgBox control(&host);
    // The control is set to German, yet the page captions are expected in English: they do not
    // follow the control's Language.
    control.Language(UILanguage::German);
    PropertySheet sheet({ &control });
    QStringList captions;
    for (const PropertyPage* page : sheet.pages())
        captions << page->Caption();
    // General has to come first, because the next test takes the front page as its KestMsgBoxProp.
    // About closes the row after the four pages in the test's name.
    EXPECT_EQ(captions, (QStringList { "General", "Color", "Font", "Language", "About" }));
}

} // namespace

// In the property sheet, Enter is OK and Escape Cancel from every field, the number boxes
// (whose key filter takes no Enter or Escape) included; the prompt keeps Enter for its lines.
TEST(KestMsgBoxSheetTest, EnterIsOKAndEscapeCancelFromEveryField)
{
    // Functions instead of pointers, because every case builds a new sheet with new widgets. Each
    // returns the widget that takes the keyboard focus, which for the text boxes and the list is
    // the Qt widget inside.
    const std::pair<const char*, std::function<QWidget*(KestMsgBoxProp&)>> fields[] = {
        { "txtTitle", [](KestMsgBoxProp& p) { return p.txtTitle().lineEdit(); } },
        { "txtHelpFile", [](KestMsgBoxProp& p) { return p.txtHelpFile().lineEdit(); } },
        { "txtContextID", [](KestMsgBoxProp& p) { return p.txtContextID().lineEdit(); } },
        { "txtWidth", [](KestMsgBoxProp& p) { return p.txtWidth().lineEdit(); } },
        { "txtHeight", [](KestMsgBoxProp& p) { return p.txtHeight().lineEdit(); } },
        { "txtAutoCloseAfterSecs", [](KestMsgBoxProp& p) { return p.txtAutoCloseAfterSecs().lineEdit(); } },
        { "cboButtons", [](KestMsgBoxProp& p) { return p.cboButtons().listWidget(); } },
        { "chkRichText", [](KestMsgBoxProp& p) { return &p.chkRichText(); } },
        { "txtPrompt", [](KestMsgBoxProp& p) { return p.txtPrompt().editor(); } },
    };
    for (const auto& [name, field] : fields) {
        for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Escape }) {
            SCOPED_TRACE(std::string(name) + (key == Qt::Key_Return ? " Enter" : " Escape"));
            // A new host, control and sheet for each field and key, since both keys normally close
            // the sheet and Enter changes the control.
            QWidget host;
            KestMsgBox control(&host);
            // Taken before the sheet exists, as the value Escape has to leave in place.
            const float width = control.BoxWidth();
            PropertySheet sheet({ &control });
            sheet.show();
            auto* page = dynamic_cast<KestMsgBoxProp*>(sheet.pages().front());
            ASSERT_NE(page, nullptr);
            // Ticks automatic close so that the seconds box is enabled and can take focus when its
            // turn comes.
            QTest::mouseClick(&page->chkAutoClose(), Qt::LeftButton, {}, QPoint(3, 3));
            QLineEdit* widthBox = page->txtWidth().lineEdit();
            // Leaves an edit that has not been applied, so the control's width afterwards tells OK
            // (250) from Cancel (the old width).
            widthBox->selectAll();
            QTest::keyClicks(widthBox, QStringLiteral("250"));
            QWidget* at = field(*page);
            at->setFocus();
            QTest::keyClick(at, key);
            // The one exception: Enter in the prompt adds a line and leaves the sheet open. The
            // new control's prompt is empty, so the text is a single line break. Escape in the
            // prompt goes on to the common checks.
            if (key == Qt::Key_Return && std::string(name) == "txtPrompt") {
                EXPECT_TRUE(sheet.isVisible());
                EXPECT_EQ(page->txtPrompt().editor()->toPlainText(), QStringLiteral("\n"));
                continue;
            }
            EXPECT_FALSE(sheet.isVisible());
            EXPECT_EQ(sheet.result(), key == Qt::Key_Return ? QDialog::Accepted : QDialog::Rejected);
            // The result code alone would not show that the page was applied, so the control
            // itself is checked: 250 after Enter, unchanged after Escape.
            EXPECT_EQ(control.BoxWidth(), key == Qt::Key_Return ? 250.0f : width);
        }
    }
}
