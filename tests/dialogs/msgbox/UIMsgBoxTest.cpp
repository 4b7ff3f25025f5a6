// SPDX-License-Identifier: MIT
// The message box engine: style values decoded into buttons, icon, focus, sound and answer; the
// layout of plain and rich-text messages; the ways a showing ends; help; colours; what a
// showing leaves behind.
#include "dialogs/msgbox/UIMsgBox.h"

#include "dialogs/msgbox/HTMLHelp_p.h"
#include "dialogs/msgbox/frmKestMsgBox_p.h"
#include "foundation/commoncontrols/RichTextBox.h"
#include "foundation/core/KestError.h"
#include "foundation/gdi/Gdi.h"
#include "foundation/host/children/CommandButton.h"
#include "foundation/host/children/Image.h"
#include "foundation/host/children/Label.h"
#include "foundation/host/children/TextBox.h"
#include "foundation/host/contract/Scheduler.h"
#include "foundation/host/contract/Screen.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/beep/BeepDouble.h"
#include "foundation/host/services/help/HelpDouble.h"
#include "foundation/host/services/stayontop/StayOnTopDouble.h"
#include "input/bigtimer/BigTimer.h"
#include "support/ExpectError.h"
#include "testkit/Doubles.h"
#include "testkit/GoogleTest.h"
#include "testkit/LiveObjects.h"
#include "testkit/PixelProbe.h"
#include "testkit/VirtualTime.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <functional>
#include <limits>

using namespace KestControls;

namespace {

// Acts inside the next modal showing, which must be the message box's form.
void whileShown(std::function<void(frmKestMsgBox&)> inside)
{
    // The callable is moved into the hook, so the hook owns it; whatever it captures by reference
    // must still outlive the showing.
    Form::setModalHook([inside = std::move(inside)](Form& form) {
        auto* dialog = qobject_cast<frmKestMsgBox*>(&form);
        // A fatal assertion returns from this lambda alone, so with another kind of form the
        // callable is skipped and the test body goes on.
        ASSERT_NE(dialog, nullptr);
        inside(*dialog);
    });
}

// The visible buttons, left to right.
std::vector<CommandButton*> visibleButtons(const frmKestMsgBox& form)
{
    std::vector<CommandButton*> buttons;
    // isHidden tells whether the button itself was hidden. isVisible would also be false for each
    // button whenever the form is not on screen.
    for (int16_t i = 0; i < 4; ++i)
        if (!form.cmdButton(i).isHidden())
            buttons.push_back(&form.cmdButton(i));
    // Index order need not be screen order, so the buttons are sorted by their left edge.
    std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->Left() < b->Left(); });
    return buttons;
}

QStringList captionsOf(const frmKestMsgBox& form)
{
    QStringList captions;
    for (const CommandButton* button : visibleButtons(form))
        captions << button->Caption();
    return captions;
}

// Finds a visible button by its caption. A miss records a failure but does not stop the test, and
// button 0 is returned because the caller needs a reference to something.
CommandButton& captioned(const frmKestMsgBox& form, const QString& caption)
{
    for (CommandButton* button : visibleButtons(form))
        if (button->Caption() == caption)
            return *button;
    ADD_FAILURE() << "no visible button " << caption.toStdString();
    return form.cmdButton(0);
}

// Names are joined with a comma, so two icons at once match no single expected name, and no icon
// gives an empty string.
QString iconShown(const frmKestMsgBox& form)
{
    QStringList shown;
    for (const Image* image :
        { &form.imgCritical(), &form.imgQuestion(), &form.imgExclaimation(), &form.imgInformation() })
        if (!image->isHidden())
            shown << image->objectName();
    return shown.join(QLatin1Char(','));
}

// Message box forms still in existence.
int openForms()
{
    int forms = 0;
    // topLevelWidgets lists hidden windows too, so a form that was closed but not destroyed is
    // still counted.
    for (QWidget* widget : QApplication::topLevelWidgets())
        forms += qobject_cast<frmKestMsgBox*>(widget) ? 1 : 0;
    return forms;
}

// Uses the horizontal scale. The tests also apply it to heights and tops, which relies on both
// directions having the same number of twips per pixel.
int px(float twips)
{
    return Screen::pixelsX(twips);
}

// What the frame adds to a window off-screen: the style's title bar and frame width.
QSize styleFrame()
{
    const QStyle* style = QApplication::style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    // The border counts on both sides in each direction, and the title bar adds to the height
    // alone.
    return { 2 * border, style->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * border };
}

// The form's outer size in pixels (its Width and Height include the title bar and frame).
int outerWidth(const Form& form)
{
    return Screen::pixelsX(form.Width());
}
// Differs from the widget's own height(), which is the inside without title bar and frame; the
// layout tests compare the two.
int outerHeight(const Form& form)
{
    return Screen::pixelsY(form.Height());
}

// The destructor drops a hook that no showing used up. Such a hook may refer to locals of the
// finished test and would otherwise run in the next test's first showing.
struct UIMsgBoxTest : ::testing::Test {
    ~UIMsgBoxTest() override { Form::setModalHook({}); }
};

} // namespace

// ---- Style values -------------------------------------------------------------------------------

TEST_F(UIMsgBoxTest, StyleValuesGiveButtonsIconFocusSoundAndAnswer)
{
    struct Row {
        int32_t style;
        UILanguage language;
        QStringList captions; // left to right
        const char* icon;
        const char* focused;
        const char* clicked;
        int32_t result;
        uint32_t sound;
        bool topMost;
    };
    using L = UILanguage;
    // A style is a sum of independent parts. In the first row 4 asks for Yes and No, 32 for the
    // question icon and 256 for focus on the second button, and No answers 7. 768 asks for the
    // fourth button, which is Help: with 16384 it gets the focus, without it the focus falls back
    // to the first button. In the last two rows 65536 and 16384 each add Help. Icons 16 and 48
    // sound 64, the other rows 0.
    const Row rows[] = {
        { 4 + 32 + 256, L::USEnglish, { "Yes", "No" }, "imgQuestion", "No", "No", 7, 0, false },
        { 0, L::Spanish, { "Aceptar" }, "", "Aceptar", "Aceptar", 1, 0, false },
        { 1, L::French, { "OK", "Annuler" }, "", "OK", "Annuler", 2, 0, false },
        { 16 + 2 + 512, L::USEnglish, { "Abort", "Retry", "Ignore" }, "imgCritical", "Ignore", "Abort", 3, 64,
            false },
        { 48 + 3 + 768, L::German, { "Ja", "Nein", "Abbrechen" }, "imgExclaimation", "Ja", "Abbrechen", 2, 64,
            false },
        { 64 + 5, L::Italian, { "Riprova", "Annulla" }, "imgInformation", "Riprova", "Riprova", 4, 0, false },
        { 4096 + 64 + 2 + 256, L::USEnglish, { "Abort", "Retry", "Ignore" }, "imgInformation", "Retry",
            "Ignore", 5, 0, true },
        { 65536, L::USEnglish, { "OK", "Help" }, "", "OK", "OK", 1, 0, false },
        { 16384 + 3 + 768, L::USEnglish, { "Yes", "No", "Cancel", "Help" }, "", "Help", "Yes", 6, 0, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.style);
        // New doubles for each row, so the stay-on-top calls and beeps counted below belong to
        // this showing.
        TestKit::installDoubles();
        UIMsgBox box;
        whileShown([&](frmKestMsgBox& form) {
            EXPECT_EQ(captionsOf(form), row.captions);
            EXPECT_EQ(iconShown(form), QLatin1String(row.icon));
            // The form's own focusWidget is asked, which works even when the window is not the
            // active one. The focus sits on the push button inside the CommandButton.
            EXPECT_EQ(form.focusWidget(), captioned(form, QLatin1String(row.focused)).pushButton());
            EXPECT_EQ(TestKit::installed<StayOnTopDouble>().calls().size(), row.topMost ? 1u : 0u);
            captioned(form, QLatin1String(row.clicked)).pushButton()->click();
        });
        // The null font and the zeros leave font, sizes and automatic close at their defaults;
        // they are spelled out to reach the language at the end.
        const MsgBoxResult result = box.KestMsgBox(QStringLiteral("Go on?"), MsgBoxStyle(row.style),
            QStringLiteral("Question"), nullptr, false, 0, 0, 0, 0, 0, {}, 0, row.language);
        EXPECT_EQ(int32_t(result), row.result);
        // Result hands the answer back as a MsgBoxStyle, so the same number is compared under the
        // other type.
        EXPECT_EQ(box.Result(), MsgBoxStyle(row.result));
        // Comparing the whole list also proves that a showing beeps exactly once, even when the
        // sound value is 0.
        EXPECT_EQ(TestKit::installed<BeepDouble>().messageBeeps(), std::vector<uint32_t> { row.sound });
    }
}

TEST_F(UIMsgBoxTest, ButtonsAreSpacedAndCentredAsTheirNumberAsks)
{
    // Plain display: w = 1155; the form is widened to the minimum of its row.
    struct Row {
        int32_t style;
        float minimumWidth;
        float firstLeft; // as a function of the width W below
    };
    const float w = frmKestMsgBox::ButtonWidth;
    // With w = 1155, style 1 gives a form of 2 * 1155 + 500 = 2810 twips and a first button at
    // 1405 - 1155 - 100 = 150. Style 3 gives 4065 and again 150. The constants differ with the
    // number of buttons and with Help, so each row spells out its own formula.
    const Row rows[] = {
        { 0, w + 400, (w + 400) / 2 - w / 2 - 30 }, { 1, 2 * w + 500, (2 * w + 500) / 2 - w - 100 },
        { 16384, 2 * w + 500, (2 * w + 500) / 2 - w - 100 },
        { 16384 + 1, 3 * w + 700, (3 * w + 700) / 2 - 1.5f * w - 125 },
        { 3, 3 * w + 600, (3 * w + 600) / 2 - 1.5f * w - 150 },
        { 16384 + 3, 4 * w + 800, (4 * w + 800) / 2 - 2.125f * w - 50 },
        { 16384 + 6, w + 400, (w + 400) / 2 - w / 2 - 30 }, // Help alone stands where one button would
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.style);
        UIMsgBox box;
        whileShown([&](frmKestMsgBox& form) {
            EXPECT_EQ(outerWidth(form), px(row.minimumWidth));
            float left = row.firstLeft;
            for (const CommandButton* button : visibleButtons(form)) {
                // The position is summed in twips and converted for each button, so rounding to
                // pixels does not add up along the row.
                EXPECT_EQ(button->x(), px(left)) << button->Caption().toStdString();
                // Buttons stand 100 twips apart: after 150 the next one is at 150 + 1155 + 100 =
                // 1405.
                left += w + 100;
            }
            // Unload ends the showing without an answer, which is enough where the layout alone is
            // tested.
            form.Unload();
        });
        // A one-letter prompt is too narrow to widen the form, so the row of buttons decides the
        // width.
        box.KestMsgBox(QStringLiteral("x"), MsgBoxStyle(row.style));
    }
}

TEST_F(UIMsgBoxTest, TabAndShiftTabCycleThroughTheButtonsInTheDefaultButtonsOrder)
{
    struct Row {
        int32_t style;
        QStringList cycle; // in tab order, from the button that has the focus first
    };
    // The cycle starts at the default button and keeps the order from there, wrapping to the
    // first. If the default is hidden, as the third button is in 4 + 512 or the fourth in 3 + 768,
    // it starts at the first button.
    const Row rows[] = {
        { 3, { "Yes", "No", "Cancel" } },
        { 3 + 256, { "No", "Cancel", "Yes" } },
        { 3 + 512, { "Cancel", "Yes", "No" } },
        { 3 + 768, { "Yes", "No", "Cancel" } },
        { 16384 + 3, { "Yes", "No", "Cancel", "Help" } },
        { 16384 + 3 + 256, { "No", "Cancel", "Help", "Yes" } },
        { 16384 + 3 + 512, { "Cancel", "Help", "Yes", "No" } },
        { 16384 + 3 + 768, { "Help", "Yes", "No", "Cancel" } },
        // Hidden buttons are passed over.
        { 4 + 512, { "Yes", "No" } },
        { 16384 + 4 + 256, { "No", "Help", "Yes" } },
        { 0, { "OK" } },
    };
    // Asks the application for the focus, since that is where the key events go. The fallback text
    // equals no caption, so lost focus shows up as a readable mismatch.
    const auto focusedCaption = [] {
        auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
        return button ? button->text().toStdString() : std::string("(not a button)");
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.style);
        UIMsgBox box;
        whileShown([&](frmKestMsgBox& form) {
            // QApplication::focusWidget is null while no window of the application is active, so
            // the form is activated before any key is sent.
            QApplication::setActiveWindow(&form);
            ASSERT_EQ(focusedCaption(), row.cycle[0].toStdString());
            // Twice round each way, so that the wrap from the last to the first is seen too.
            const qsizetype n = row.cycle.size();
            // With three buttons, i = 3 must be back at entry 0 and i = 4 at entry 1.
            for (qsizetype i = 1; i <= 2 * n; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                EXPECT_EQ(focusedCaption(), row.cycle[i % n].toStdString()) << "Tab " << i;
            }
            // The Tabs above end where they began, so this walk starts at entry 0 too. With three
            // buttons the first step back is (6 - 1) % 3 = 2, the last entry.
            for (qsizetype i = 1; i <= 2 * n; ++i) {
                // Qt reports Shift+Tab as its own key, Key_Backtab, with the Shift modifier set.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
                EXPECT_EQ(focusedCaption(), row.cycle[(2 * n - i) % n].toStdString()) << "Shift+Tab " << i;
            }
            form.Unload();
        });
        box.KestMsgBox(QStringLiteral("Go on?"), MsgBoxStyle(row.style));
    }
}

// ---- Ending a showing ---------------------------------------------------------------------------

TEST_F(UIMsgBoxTest, HelpOpensTheHelpFileAndKeepsTheDialogUntilEscapeWhichAnswersHelp)
{
    UIMsgBox box;
    whileShown([&](frmKestMsgBox& form) {
        EXPECT_EQ(captionsOf(form), (QStringList { "OK", "Cancel", "Help" }));
        // Help is a button that does not answer: its click calls the help service and leaves the
        // modal showing running, as the next checks confirm.
        captioned(form, QStringLiteral("Help")).pushButton()->click();
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(form.isShownModal());
        ASSERT_EQ(TestKit::installed<HelpDouble>().calls().size(), 1u);
        const HelpDouble::Call call = TestKit::installed<HelpDouble>().calls()[0];
        EXPECT_EQ(call.path, QStringLiteral("guide.chm"));
        EXPECT_EQ(call.command, HelpService::HelpContext);
        EXPECT_EQ(call.context, 42u);
        // Escape released on the focused button (its press alone does nothing).
        QTest::keyPress(form.focusWidget(), Qt::Key_Escape);
        EXPECT_TRUE(form.isVisible());
        QTest::keyRelease(form.focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(form.isVisible());
    });
    // The showing ended with Escape after Help was used, and the answer is Help's 9, not the 2 of
    // the Cancel button.
    EXPECT_EQ(box.KestMsgBox(QStringLiteral("Read the guide?"), MsgBoxStyle(16384 + 1), {}, nullptr, false, 0,
                  0, 0, 0, 0, QStringLiteral("guide.chm"), 42),
        MsgBoxResult(9));

    // Without a context the file opens at its default topic.
    TestKit::installDoubles();
    // The same box is shown again. New doubles drop the first call, so the count of one below
    // belongs to this showing.
    whileShown([&](frmKestMsgBox& form) {
        captioned(form, QStringLiteral("Help")).pushButton()->click();
        captioned(form, QStringLiteral("OK")).pushButton()->click();
    });
    // Show reuses the settings of the previous call, including the Help button and its file, so
    // clearing the context is the one change needed.
    box.ContextID(0);
    EXPECT_EQ(box.Show(), MsgBoxResult::vbOK);
    ASSERT_EQ(TestKit::installed<HelpDouble>().calls().size(), 1u);
    EXPECT_EQ(TestKit::installed<HelpDouble>().calls()[0].command, HelpService::DisplayTopic);
    EXPECT_EQ(TestKit::installed<HelpDouble>().calls()[0].context, 0u);
}

TEST_F(UIMsgBoxTest, HelpPathsAndContexts)
{
    struct Row {
        QString file;
        QString pane;
        QVariant context;
        QString path;
        uint32_t command;
        uint32_t contextSent;
    };
    // Without a pane the file name goes through untouched, blanks included. With a pane both parts
    // are trimmed and joined, so " guide.chm " and " main " become "guide.chm>main". An empty
    // context opens the default topic, and the text "12" counts as the number 12.
    const Row rows[] = {
        { " guide.chm ", "", QVariant(), " guide.chm ", HelpService::DisplayTopic, 0 },
        { " guide.chm ", " main ", QVariant(7), "guide.chm>main", HelpService::HelpContext, 7 },
        { "guide.chm", "", QVariant(QStringLiteral("12")), "guide.chm", HelpService::HelpContext, 12 },
    };
    for (const Row& row : rows) {
        TestKit::installDoubles();
        HTMLHelp().ShowHelp(row.file, row.pane, row.context);
        ASSERT_EQ(TestKit::installed<HelpDouble>().calls().size(), 1u);
        EXPECT_EQ(TestKit::installed<HelpDouble>().calls()[0].path, row.path);
        EXPECT_EQ(TestKit::installed<HelpDouble>().calls()[0].command, row.command);
        EXPECT_EQ(TestKit::installed<HelpDouble>().calls()[0].context, row.contextSent);
    }
    TestKit::installDoubles();
    EXPECT_RAISES(
        13, HTMLHelp().ShowHelp(QStringLiteral("guide.chm"), {}, QStringLiteral("intro"))); // type mismatch
    // The context is converted before the help service is reached, so a context that is no number
    // opens nothing.
    EXPECT_TRUE(TestKit::installed<HelpDouble>().calls().empty());
}

// Style 6 shows no answer button and no icon, which leaves the automatic close as the way out used
// here.
TEST_F(UIMsgBoxTest, WithoutAnswerButtonsTheAutomaticCloseEndsTheDialogWithNoAnswer)
{
    UIMsgBox box;
    whileShown([&](frmKestMsgBox& form) {
        EXPECT_TRUE(captionsOf(form).isEmpty());
        EXPECT_EQ(iconShown(form), QString());
        // Virtual time moves here, not the clock. The close time of 3 is in seconds: the box is
        // still up after 2000 ms and gone once another 1000 ms make 3000.
        TestKit::advance(2000);
        EXPECT_TRUE(form.isVisible());
        TestKit::advance(1000);
        EXPECT_FALSE(form.isVisible());
    });
    EXPECT_EQ(
        box.KestMsgBox(QStringLiteral("Closing soon"), MsgBoxStyle(6), {}, nullptr, false, 0, 0, 0, 0, 3),
        MsgBoxResult(0));
    EXPECT_EQ(box.Result(), MsgBoxStyle(0));
}

TEST_F(UIMsgBoxTest, EveryOtherWayOutAnswersNothing)
{
    // Escape on the form, the close box, and Hide from an application event in the modal loop.
    const std::function<void(frmKestMsgBox&, UIMsgBox&)> ways[] = {
        [](frmKestMsgBox& form, UIMsgBox&) { QTest::keyClick(&form, Qt::Key_Escape); },
        [](frmKestMsgBox& form, UIMsgBox&) { form.close(); },
        [](frmKestMsgBox&, UIMsgBox& box) {
            QObject context;
            // The timer is due after 500 ms, and the advance below fires it while the modal loop
            // is still running. The context object has to live until then, so it stays in the same
            // scope.
            Scheduler::instance().start(500, &context, [&box] { box.Hide(); });
            TestKit::advance(500);
        },
    };
    for (const auto& way : ways) {
        UIMsgBox box;
        EXPECT_EQ(box.Result(), MsgBoxStyle(0));
        // With Yes and No on offer, a result of 0 can come from neither button.
        box.Buttons(MsgBoxStyle::vbYesNo);
        // The expected answer is 0, the same as for a box not yet shown, so the flag proves that
        // the way out was really tried.
        bool shown = false;
        whileShown([&](frmKestMsgBox& form) {
            shown = true;
            way(form, box);
            EXPECT_FALSE(form.isVisible());
        });
        EXPECT_EQ(box.Show(), MsgBoxResult(0));
        EXPECT_TRUE(shown);
    }
}

TEST_F(UIMsgBoxTest, EnterAnswersWithTheFocusedButton)
{
    UIMsgBox box;
    // The key goes to whichever button has the focus, here No because the style makes the second
    // button the default.
    whileShown([](frmKestMsgBox& form) { QTest::keyClick(form.focusWidget(), Qt::Key_Return); });
    EXPECT_EQ(box.KestMsgBox(QStringLiteral("Sure?"), MsgBoxStyle::vbYesNo | MsgBoxStyle::vbDefaultButton2),
        MsgBoxResult::vbNo);
}

// A form's Cancel button that asks first: the Escape that clicked it is answered with its
// press, so its release reaches neither the field nor the box the button opened.
TEST_F(UIMsgBoxTest, TheEscapeThatClickedACancelButtonDoesNotCloseTheBoxItOpens)
{
    Form form;
    auto* field = new TextBox(&form);
    auto* cancel = new CommandButton(&form);
    field->Move(0, 0, 1200, 315);
    cancel->Move(0, 450, 1200, 375);
    // Makes Escape pressed anywhere on the form click this button, which starts the whole
    // sequence.
    cancel->Cancel(true);
    MsgBoxResult answer = MsgBoxResult(0);
    // The box is shown from inside the click, so the key press that caused the click does not
    // return until the box has been answered.
    QObject::connect(cancel, &CommandButton::Click, [&] {
        UIMsgBox box;
        answer = box.KestMsgBox(QStringLiteral("Discard the changes?"), MsgBoxStyle::vbYesNo);
    });
    int released = 0;
    // Counts the releases that reach the field; the one belonging to the first Escape must not be
    // among them.
    QObject::connect(field, &TextBox::KeyUp, [&](int16_t&, int16_t) { ++released; });
    form.Show();
    whileShown([](frmKestMsgBox& box) {
        // Plays the user letting go of Escape after the box has taken the focus. A release
        // normally closes the box, but this one has no press of its own there.
        QTest::keyRelease(box.focusWidget(), Qt::Key_Escape);
        EXPECT_TRUE(box.isVisible());
        captioned(box, QStringLiteral("Yes")).pushButton()->click();
    });
    QTest::keyPress(field->lineEdit(), Qt::Key_Escape);
    // The press above returned after the box was closed, so the answer is already set.
    EXPECT_EQ(answer, MsgBoxResult::vbYes);
    QTest::keyRelease(field->lineEdit(), Qt::Key_Escape); // a release that belongs to no answer
    // One release, not two: the one sent while the box was open did not come through to the field.
    EXPECT_EQ(released, 1);
    EXPECT_TRUE(form.Unload());
}

TEST_F(UIMsgBoxTest, ReleasingTheBoxDuringItsShowingEndsIt)
{
    // Allocated by hand because the test deletes it in the middle of its own Show.
    auto* box = new UIMsgBox;
    whileShown([&](frmKestMsgBox& form) {
        delete box;
        EXPECT_FALSE(form.isVisible());
    });
    // Show is still on the stack when its object is deleted, and it must return 0 all the same.
    // The pointer is not used after this call.
    EXPECT_EQ(box->Show(), MsgBoxResult(0));
    // Lets pending events run first, so that a form whose destruction is only queued is not
    // counted.
    QApplication::processEvents();
    EXPECT_EQ(openForms(), 0);
}

// ---- Layout -------------------------------------------------------------------------------------

TEST_F(UIMsgBoxTest, PlainMessagesAreCentredOrWrappedAndTheFormFollows)
{
    UIMsgBox box;
    // A short line moves down 150 twips; the form is the label's width plus 1200.
    whileShown([&](frmKestMsgBox& form) {
        const Label& label = form.lblMessage();
        EXPECT_TRUE(label.isVisible());
        EXPECT_FALSE(form.txtMessage().isVisible());
        EXPECT_EQ(label.Top(), frmKestMsgBox::MessageTop + 150);
        EXPECT_EQ(label.Left(), frmKestMsgBox::MessageLeft);
        // The form follows the label: a label 4000 twips wide makes a form 5200 wide, frame
        // included.
        EXPECT_EQ(outerWidth(form), px(label.Width() + 1200));
        EXPECT_EQ(form.height(), px(frmKestMsgBox::DesignHeight)); // the design height is the inside
        // A call without a title shows a single blank as the caption.
        EXPECT_EQ(form.Caption(), QStringLiteral(" "));
        form.Unload();
    });
    box.KestMsgBox(QStringLiteral("The disk is almost full, and nothing can be saved."));

    // Two lines move down 75.
    whileShown([&](frmKestMsgBox& form) {
        EXPECT_EQ(form.lblMessage().Top(), frmKestMsgBox::MessageTop + 75);
        // A line break of CR and LF must really give two lines, so the label is at least two lines
        // of its font high.
        EXPECT_GE(form.lblMessage().height(), 2 * QFontMetrics(form.lblMessage().font()).height());
        EXPECT_EQ(form.Caption(), QStringLiteral("Two"));
        form.Unload();
    });
    box.KestMsgBox(
        QStringLiteral("First line\r\nSecond line"), MsgBoxStyle::vbInformation, QStringLiteral("Two"));

    // A prompt 640 pixels or wider wraps at 8500 twips in a form 640 pixels wide, which grows
    // downwards by what the label is taller than 705 twips.
    const QString longPrompt = QStringLiteral("All work and no play makes a dull message box. ").repeated(12);
    whileShown([&](frmKestMsgBox& form) {
        const Label& label = form.lblMessage();
        EXPECT_TRUE(label.WordWrap());
        EXPECT_EQ(label.width(), px(8500));
        EXPECT_EQ(label.Top(), frmKestMsgBox::MessageTop);
        EXPECT_GT(label.Height(), 705);
        // For a wrapped message the width is fixed in pixels, not worked out from the label as it
        // is for short ones.
        EXPECT_EQ(outerWidth(form), 640);
        // A label 1005 twips high makes this 300; the form's inside and the buttons' top must then
        // both move down by 300, so the space between message and buttons stays.
        const float grown = label.Height() - 705;
        EXPECT_EQ(form.height(), px(frmKestMsgBox::DesignHeight + grown));
        EXPECT_EQ(form.cmdButton(0).y(), px(frmKestMsgBox::ButtonTop + grown));
        form.Unload();
    });
    box.KestMsgBox(longPrompt);
}

TEST_F(UIMsgBoxTest, RichTextAreaSizesWithAndWithoutIcon)
{
    struct Row {
        int32_t style;
        QString prompt;
        float left;
        float width;
        float shift; // the centring of one or two lines
    };
    // With an icon the area starts at 810, to its right. Without one it starts at 200 and is 4960
    // wide, which leaves 200 on each side of the 5360 form.
    const Row rows[] = {
        { 64, "One line", 810, 4260, 150 },
        { 0, "One line", 200, 4960, 150 },
        { 48, "First\r\nSecond", 810, 4260, 75 },
        { 16, "1\r\n2\r\n3", 810, 4260, 0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.prompt.toStdString());
        UIMsgBox box;
        whileShown([&](frmKestMsgBox& form) {
            const RichTextBox& txt = form.txtMessage();
            EXPECT_TRUE(txt.isVisible());
            EXPECT_FALSE(form.lblMessage().isVisible());
            EXPECT_EQ(txt.x(), px(row.left));
            EXPECT_EQ(txt.width(), px(row.width));
            EXPECT_EQ(txt.y(), px(180 + row.shift));
            // What the text moves down is taken off the height, so the bottom edge stays put: 180
            // + 150 + 650 = 980, the same as 180 + 800.
            EXPECT_EQ(txt.height(), px(800 - row.shift));
            EXPECT_EQ(outerWidth(form), px(5360));
            // Form and buttons are placed from the bottom of the area at 980: the form is 2080
            // high outside, and the buttons stand at 1205.
            EXPECT_EQ(outerHeight(form), px(980 + 1100));
            EXPECT_EQ(form.cmdButton(0).y(), px(980 + 225));
            // One button in rich-text display is centred without the plain display's shift.
            EXPECT_EQ(form.cmdButton(0).x(), px(5360.0f / 2 - 1155.0f / 2));
            form.Unload();
        });
        box.KestMsgBox(row.prompt, MsgBoxStyle(row.style), {}, nullptr, true);
        // Sizes left at 0 are replaced by the defaults, and the box keeps them. The width stays
        // 4260 even in the row without an icon, where the area itself is wider.
        EXPECT_EQ(box.BoxWidth(), 4260);
        EXPECT_EQ(box.BoxHeight(), 800);
    }

    // A size of its own is kept, and the form follows it.
    UIMsgBox box;
    whileShown([&](frmKestMsgBox& form) {
        EXPECT_EQ(form.txtMessage().width(), px(6000));
        // One line still gives up 150 of the height asked for, while the form counts the full
        // 1500: 180 + 1500 = 1680, plus 1100.
        EXPECT_EQ(form.txtMessage().height(), px(1500 - 150));
        EXPECT_EQ(outerWidth(form), px(7100));
        EXPECT_EQ(outerHeight(form), px(1680 + 1100));
        form.Unload();
    });
    box.KestMsgBox(QStringLiteral("Wide"), MsgBoxStyle::vbCritical, {}, nullptr, true, 6000, 1500);
}

TEST_F(UIMsgBoxTest, ASizeThatIsNoNumberStillShowsTheDialogAndItsAnswer)
{
    // Comparisons with NaN are false and infinity exceeds any limit, so the two slip past range
    // checks in different ways.
    for (const float size :
        { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity() }) {
        SCOPED_TRACE(size);
        UIMsgBox box;
        bool shown = false;
        whileShown([&](frmKestMsgBox& form) {
            shown = true;
            EXPECT_EQ(captionsOf(form), (QStringList { "Yes", "No" }));
            captioned(form, QStringLiteral("No")).pushButton()->click();
        });
        // The bad number is passed as both width and height, in rich-text display, where the sizes
        // decide the layout.
        EXPECT_EQ(
            box.KestMsgBox(QStringLiteral("Go on?"), MsgBoxStyle::vbYesNo, {}, nullptr, true, size, size),
            MsgBoxResult::vbNo);
        EXPECT_TRUE(shown);
    }
}

TEST_F(UIMsgBoxTest, TheMarginUnderTheButtonsIsWhatTheLayoutArithmeticLeaves)
{
    // The heights the layout gives are outer heights: the inside is what the frame leaves, and
    // off-screen the frame is the style's title bar and frame width.
    const int frameHeight = styleFrame().height();
    // With a frame of no height the outer and inside heights would be equal, and the rows below
    // could not tell them apart.
    ASSERT_GT(frameHeight, 0);
    const struct {
        const char* display;
        bool richText;
        float boxHeight;
        int insideHeight; // pixels
        float buttonTop;
    } rows[] = {
        // Plain: the design size 5220 by 1545 is the inside; the buttons stand at their design place.
        { "plain", false, 0, px(1545), 1095 },
        // Rich text: the form is b + 1100 tall outside, b the bottom of the message area.
        { "rich text", true, 0, px(180 + 800 + 1100) - frameHeight, 180 + 800 + 225 },
        { "rich text, own height", true, 1500, px(180 + 1500 + 1100) - frameHeight, 180 + 1500 + 225 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.display);
        UIMsgBox box;
        whileShown([&](frmKestMsgBox& form) {
            const CommandButton& button = form.cmdButton(0);
            EXPECT_EQ(form.height(), row.insideHeight);
            EXPECT_EQ(button.y(), px(row.buttonTop));
            // The button is 345 twips high. Plain display leaves about 1545 - 1095 - 345 = 105
            // under it; rich text leaves 2080 - 1205 - 345 = 530 less the height of the frame.
            EXPECT_EQ(form.height() - (button.y() + button.height()),
                row.insideHeight - px(row.buttonTop) - px(345));
            EXPECT_EQ(outerHeight(form) - form.height(), frameHeight);
            form.Unload();
        });
        box.KestMsgBox(QStringLiteral("Saved."), MsgBoxStyle::vbInformation, {}, nullptr, row.richText, 0,
            row.boxHeight);
    }
}

TEST_F(UIMsgBoxTest, MarkupFormatsTheRichTextPrompt)
{
    UIMsgBox box;
    whileShown([&](frmKestMsgBox& form) {
        RichTextBox& txt = form.txtMessage();
        EXPECT_EQ(txt.Text(), QStringLiteral("Warning: the disk is full!"));
        // The markup is applied by selecting text, so this checks that the selection is back at
        // the start before the test moves it.
        EXPECT_EQ(txt.SelStart(), 0);
        txt.SelStart(0);
        txt.SelLength(7);
        EXPECT_EQ(txt.SelBold(), QVariant(true));
        // Positions count in the text without its tags: "Warning" takes 0 to 6 and the colon 7,
        // the plain words run from 8 to 20, and "full" starts at 21.
        txt.SelStart(8);
        txt.SelLength(13);
        EXPECT_EQ(txt.SelBold(), QVariant(false));
        EXPECT_EQ(txt.SelColor(), QVariant(OLE_COLOR(0))); // ForeColor 0 is black
        txt.SelStart(21);
        txt.SelLength(4);
        EXPECT_EQ(txt.SelColor(), QVariant(OLE_COLOR(0x0000FF)));
        form.Unload();
    });
    box.KestMsgBox(QStringLiteral("<B>Warning</B>: the disk is <COLOR=255>full</COLOR>!"),
        MsgBoxStyle::vbExclamation, QStringLiteral("Disk"), nullptr, true);
}

// ---- Look ---------------------------------------------------------------------------------------

TEST_F(UIMsgBoxTest, ColoursAndFont)
{
    COLORREF buttonFace = 0;
    // 0x8000000F names the system's button face and is not a colour in itself. Pixels hold real
    // colours, so it is translated for the comparison further down.
    ASSERT_TRUE(gdi::OleTranslateColor(0x8000000F, &buttonFace));
    auto font = std::make_shared<StdFont>();
    font->Name(QStringLiteral("DejaVu Serif"));
    font->Size(14);
    // Counted before the box exists, so references added later can be told from the test's own.
    const long owners = font.use_count();

    UIMsgBox box;
    whileShown([&](frmKestMsgBox& form) {
        EXPECT_EQ(form.BackColor(), 0x8000000Fu); // BackColor 0
        EXPECT_EQ(form.lblMessage().ForeColor(), 0u); // ForeColor 0: black
        // Compares pointers: the label must use the very object passed in, not an equal copy.
        EXPECT_EQ(form.lblMessage().Font(), font); // applied on first activation
        EXPECT_EQ(form.lblMessage().BackColor(), 0x8000000Fu);
        form.Unload();
        EXPECT_EQ(form.MessageFont(), nullptr); // released by the unload
    });
    box.KestMsgBox(QStringLiteral("Fonts"), MsgBoxStyle::vbOKOnly, {}, font);
    // Neither the form nor its label may hold on to the font once the showing is over; the box
    // keeps it for the next one.
    EXPECT_EQ(font.use_count(), owners + 1); // the box's own reference only

    // The picture: the form filled with button face, or with the colour asked for.
    const QImage plain = box.renderPreview();
    ASSERT_FALSE(plain.isNull());
    // A point close to the corner lies clear of message and buttons, so it shows the form's
    // background.
    EXPECT_PIXEL(plain, 2, 2, buttonFace);
    box.BackColor(0x00FF00);
    box.ForeColor(0x0000FF);
    const QImage green = box.renderPreview();
    EXPECT_PIXEL(green, 2, 2, COLORREF(0x00FF00));
    // Colours must not affect the layout, so both pictures have the same size.
    EXPECT_EQ(green.size(), plain.size());
    // Somewhere in the message the red text shows.
    bool red = false;
    // Edges of letters may be blended with the background, so the search goes over the whole
    // picture for one pixel of pure red and stops at the first.
    for (int y = 0; y < green.height() && !red; ++y)
        for (int x = 0; x < green.width() && !red; ++x)
            red = TestKit::pixelAt(green, x, y) == 0x0000FF;
    EXPECT_TRUE(red);
}

TEST_F(UIMsgBoxTest, ThePreviewChangesNoSettingAndShowsNoWindow)
{
    UIMsgBox box;
    whileShown([](frmKestMsgBox& form) { form.Unload(); });
    box.KestMsgBox(
        QStringLiteral("<B>Bold</B>"), MsgBoxStyle(64 + 4), QStringLiteral("Preview"), nullptr, true);
    // The showing stored its default sizes in the box. Setting them back to 0 makes it visible if
    // the preview stores any of its own.
    box.BoxWidth(0);
    box.BoxHeight(0);
    const QImage image = box.renderPreview();
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    // The inside of the form, whose outer size is 5360 by 2080.
    EXPECT_EQ(image.width(), px(5360) - styleFrame().width());
    EXPECT_EQ(image.height(), px(2080) - styleFrame().height());
    EXPECT_EQ(box.BoxWidth(), 0);
    EXPECT_EQ(box.BoxHeight(), 0);
    // The preview lays out a form as well, and that form must be gone by the time the picture is
    // returned, without any events being processed.
    EXPECT_EQ(openForms(), 0);
}

TEST_F(UIMsgBoxTest, AShowingLeavesNoFormAndNoDrawingObjectBehind)
{
    const TestKit::LiveObjectsSnapshot before;
    {
        // The inner scope destroys the box before the comparison, so what the box itself holds
        // does not count as left behind.
        UIMsgBox box;
        for (const int32_t style : { 16, 32, 48, 64 + 16384 }) {
            whileShown([](frmKestMsgBox& form) { form.Unload(); });
            // The remainder switches between displays: 32 and 64 + 16384 are multiples of 32 and
            // use rich text with markup, while 16 and 48 use the plain label.
            box.KestMsgBox(QStringLiteral("<U>Once</U>"), MsgBoxStyle(style), {}, nullptr, style % 32 == 0);
        }
        (void)box.renderPreview();
    }
    QApplication::processEvents();
    EXPECT_EQ(openForms(), 0);
    // Compares with the snapshot taken before the box existed, so an object left over from any of
    // the four showings or the preview makes this fail.
    EXPECT_TRUE(TestKit::unchanged(before));
}
