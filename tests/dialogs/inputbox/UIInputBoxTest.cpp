// SPDX-License-Identifier: MIT
// The input box: what Show puts on the form (prompt, caption, icon, place, captions in the
// chosen language, masked and selected value, top line), the ways it is answered or cancelled
// and what the caller gets back, the automatic close and the key that stops it, the members
// that act on the held form, and a preview drawn without the modal loop.
#include "dialogs/inputbox/UIInputBox.h"

#include "dialogs/inputbox/InputBoxIcons_p.h"
#include "dialogs/inputbox/InputBoxPreview.h"
#include "dialogs/inputbox/frmKestInputBox_p.h"
#include "foundation/commoncontrols/ImageList.h"
#include "foundation/host/children/CommandButton.h"
#include "foundation/host/children/Image.h"
#include "foundation/host/children/Label.h"
#include "foundation/host/children/TextBox.h"
#include "foundation/host/contract/App.h"
#include "foundation/host/contract/Scheduler.h"
#include "foundation/host/contract/Screen.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/contract/StdPicture.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/stayontop/StayOnTopDouble.h"
#include "input/bigtimer/BigTimer.h"

#include "testkit/Doubles.h"
#include "testkit/GoogleTest.h"
#include "testkit/LiveObjects.h"
#include "testkit/VirtualTime.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

using namespace KestControls;

namespace {

using Response = KestInputBoxResponse;

// Runs `inside` while the dialog of the next modal showing is up.
void whileShown(std::function<void(frmKestInputBox&)> inside)
{
    // The callback runs during Show, so it may capture the test's locals by reference. Each
    // callback passed here also ends the dialog itself, by a button, a key, the timer or the
    // release of the box.
    Form::setModalHook([inside = std::move(inside)](Form& shown) {
        auto* form = qobject_cast<frmKestInputBox*>(&shown);
        // A failed ASSERT leaves only this hook, not the test, and the callback is then not run.
        // The message names the class of the form that was shown instead.
        ASSERT_NE(form, nullptr) << shown.metaObject()->className();
        inside(*form);
    });
}

void clickCancel(frmKestInputBox& form)
{
    form.cmdCancel().pushButton()->click();
}

// Tests send keys to this inner edit and not to the form, because it is the widget that has the
// focus and takes the typing.
QLineEdit& valueBox(frmKestInputBox& form)
{
    return *form.txtValue().lineEdit();
}

// The place Show gives a form it centres, in twips.
float centredLeft(const Form& form)
{
    // Half the space left over beside the form. The result can fall between two pixels, so callers
    // compare it with a tolerance of one pixel.
    return (Screen::Width() - form.Width()) / 2;
}
float centredTop(const Form& form)
{
    return (Screen::Height() - form.Height()) / 2;
}

} // namespace

// Checks the defaults when only the prompt is given: the title comes from the application's name,
// there is no icon, the value is empty, and neither the timer nor the stay-on-top service is used.
TEST(UIInputBoxTest, APromptAloneIsCentredCaptionedAfterTheComponentWithoutIconInEnglish)
{
    UIInputBox box;
    // The expectations sit inside the callback and would be skipped silently if the form were not
    // shown. This flag proves that they ran.
    bool inside = false;
    whileShown([&](frmKestInputBox& form) {
        inside = true;
        EXPECT_EQ(form.lblmess().Caption(), QStringLiteral("Your name?"));
        EXPECT_EQ(form.Caption(), App::EXEName());
        EXPECT_FALSE(form.Caption().isEmpty());
        EXPECT_FALSE(form.imgIcon().Visible());
        // Without an icon the prompt starts at 105 twips. The icon test expects 705 when a picture
        // stands to its left.
        EXPECT_EQ(form.lblmess().Left(), 105.0f);
        EXPECT_EQ(form.lblmess().Top(), 165.0f);
        EXPECT_EQ(form.cmdOk().Caption(), QStringLiteral("OK"));
        EXPECT_EQ(form.cmdCancel().Caption(), QStringLiteral("Cancel"));
        EXPECT_NEAR(form.Left(), centredLeft(form), Screen::TwipsPerPixelX());
        EXPECT_NEAR(form.Top(), centredTop(form), Screen::TwipsPerPixelY());
        // The listed size is the inside; Width and Height add the frame.
        EXPECT_EQ(form.ScaleWidth(), 5370.0f);
        // 1770 twips are 118 pixels and the width of 5370 is 358, at 15 twips to the pixel. The
        // preview test expects an image of just that size.
        EXPECT_EQ(form.ScaleHeight(), 1770.0f);
        EXPECT_GT(form.Width(), 5370.0f);
        EXPECT_GT(form.Height(), 1770.0f);
        EXPECT_TRUE(form.txtValue().Text().isEmpty());
        EXPECT_FALSE(form.tmrAutoClose().Enabled());
        EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        clickCancel(form);
    });
    EXPECT_EQ(box.Show(QStringLiteral("Your name?")), Response::InputCancelled);
    EXPECT_TRUE(inside);
    EXPECT_TRUE(TestKit::installed<StayOnTopDouble>().calls().empty());
}

TEST(UIInputBoxTest, TheFormIsPlacedOnlyWhenBothCoordinatesAreNumbers)
{
    // An empty QVariant stands for a coordinate the caller left out. The coordinates are variants
    // so that numbers, text and nothing at all can be passed the same way.
    struct Case {
        const char* what;
        QVariant xpos, ypos;
        bool placed;
    };
    // Text counts if it reads as a number. One missing or unusable coordinate makes the form
    // ignore the other too, so it is centred both ways. Infinity is a valid double but no place,
    // and is rejected like "left".
    const Case cases[] = {
        { "both", 1000, 2000, true },
        { "both as text", QStringLiteral("1000"), QStringLiteral("2000"), true },
        { "Xpos only", 1000, {}, false },
        { "Ypos only", {}, 2000, false },
        { "Xpos no number", QStringLiteral("left"), 2000, false },
        { "Ypos not finite", 1000, std::numeric_limits<double>::infinity(), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIInputBox box;
        whileShown([&](frmKestInputBox& form) {
            if (c.placed) {
                // At the whole pixel nearest the place asked for.
                EXPECT_EQ(form.Left(), Screen::twipsX(Screen::pixelsX(1000)));
                // The way through pixels and back shows the rounding: 2000 twips are 133.3 pixels,
                // so the form stands at 133, which is 1995 twips. Likewise 1000 becomes 67 pixels,
                // or 1005.
                EXPECT_EQ(form.Top(), Screen::twipsY(Screen::pixelsY(2000)));
                // Guards the test itself: if the place asked for happened to be the centred one,
                // the rows could not tell the two apart.
                EXPECT_NE(Screen::twipsX(Screen::pixelsX(1000)), centredLeft(form));
            } else {
                EXPECT_NEAR(form.Left(), centredLeft(form), Screen::TwipsPerPixelX());
                EXPECT_NEAR(form.Top(), centredTop(form), Screen::TwipsPerPixelY());
            }
            clickCancel(form);
        });
        box.Show(QStringLiteral("Where?"), QStringLiteral("Place"), nullptr, c.xpos, c.ypos);
    }
}

TEST(UIInputBoxTest, TheIconIsTheCustomPictureOrTheListsPictureOrNone)
{
    // The custom picture measures 20 by 10, unlike the 32 by 32 pictures of the list.
    QImage custom(20, 10, QImage::Format_ARGB32);
    custom.fill(Qt::red);
    const auto customPicture = StdPicture::fromImage(custom, StdPicture::PictureType::Icon);
    struct Case {
        std::optional<KestInputBoxIcon> iconType;
        bool withCustom;
        int listIndex; // the list's picture expected, 0 for none
    };
    // A custom picture wins over IconType, as the first row shows. Otherwise the values 1 to 9
    // pick the list's picture of the same number, and 0 and 10, just outside that range, show no
    // icon and don't fail.
    const Case cases[] = {
        { KestInputBoxIcon::PasswordIcon, true, 0 },
        { std::nullopt, true, 0 },
        { KestInputBoxIcon::InformationIcon, false, 1 },
        { KestInputBoxIcon::PasswordIcon, false, 5 },
        { KestInputBoxIcon::HelpIcon, false, 9 },
        { KestInputBoxIcon(0), false, 0 },
        { KestInputBoxIcon(10), false, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
            << "IconType " << (c.iconType ? int(*c.iconType) : -1) << " custom " << c.withCustom);
        UIInputBox box;
        whileShown([&](frmKestInputBox& form) {
            const bool shown = c.withCustom || c.listIndex > 0;
            EXPECT_EQ(form.imgIcon().Visible(), shown);
            // The prompt moves 600 twips to the right, from 105 to 705, to make room for the icon.
            // Without one the gap closes again.
            EXPECT_EQ(form.lblmess().Left(), shown ? 705.0f : 105.0f);
            if (c.withCustom) {
                EXPECT_EQ(form.imgIcon().Picture(), customPicture);
            } else if (c.listIndex > 0) {
                EXPECT_EQ(form.imgIcon().Picture(), form.imlIcons().ListImages()(c.listIndex).Picture());
            }
            clickCancel(form);
        });
        box.Show(QStringLiteral("Icon?"), {}, nullptr, {}, {}, c.iconType, false, 0,
            c.withCustom ? customPicture : nullptr);
    }
}

TEST(UIInputBoxTest, TheIconListHoldsNineDistinctPicturesOfThirtyTwoPixels)
{
    // The list is filled when the form is built, so no Show is needed here.
    frmKestInputBox form;
    ImageList& list = form.imlIcons();
    // Stops the test here on a wrong count, because the loop below reads the entries 1 to 9 and
    // would otherwise ask for ones that don't exist.
    ASSERT_EQ(list.ListImages().Count(), 9);
    for (int i = 1; i <= 9; ++i) {
        SCOPED_TRACE(i);
        const auto picture = list.ListImages()(i).Picture();
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->pixelWidth(), 32);
        EXPECT_EQ(picture->pixelHeight(), 32);
        // Our own drawings, whatever the icon theme holds: each differs from the others.
        const QImage drawn = InputBoxIcons::drawn(KestInputBoxIcon(i));
        EXPECT_EQ(drawn.size(), QSize(32, 32));
        // Compares each drawing with the ones before it, 36 pairs in all. Two icons that look the
        // same would fail here even though both have the right size.
        for (int j = 1; j < i; ++j)
            EXPECT_NE(drawn, InputBoxIcons::drawn(KestInputBoxIcon(j))) << "same as " << j;
    }
    // A value outside the list gives a null image, so a caller has to check for that before
    // drawing it.
    EXPECT_TRUE(InputBoxIcons::drawn(KestInputBoxIcon(0)).isNull());
}

TEST(UIInputBoxTest, TheButtonsAreCaptionedInTheChosenLanguage)
{
    struct Case {
        UILanguage language;
        const char* ok;
        const char* cancel;
    };
    // Spanish is the row where both captions differ from English, while German and UK English
    // share "OK". The value 9 is cast from a number without a language, and both captions must
    // then be empty.
    const Case cases[] = {
        { UILanguage::German, "OK", "Abbrechen" }, { UILanguage::Spanish, "Aceptar", "Cancelar" },
        { UILanguage::UKEnglish, "OK", "Cancel" },
        { UILanguage(9), "", "" }, // no such language: no captions, and no failure
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.language));
        UIInputBox box;
        whileShown([&](frmKestInputBox& form) {
            EXPECT_EQ(form.cmdOk().Caption(), QString::fromUtf8(c.ok));
            EXPECT_EQ(form.cmdCancel().Caption(), QString::fromUtf8(c.cancel));
            clickCancel(form);
        });
        box.Show(QStringLiteral("Sprache"), {}, nullptr, {}, {}, {}, false, 0, nullptr, {}, c.language);
    }
}

// The mask changes only what is displayed. The edit still holds "abc", and that is what the
// selection, the caller's string and ReturnValue give back.
TEST(UIInputBoxTest, AMaskedValueIsShownSelectedAndEnterReturnsItUnchanged)
{
    UIInputBox box;
    QString value = QStringLiteral("abc");
    whileShown([&](frmKestInputBox& form) {
        QLineEdit& edit = valueBox(form);
        // The mask passed to Show is "#x", but only its first character is used, once for each
        // letter of the value.
        EXPECT_EQ(edit.displayText(), QStringLiteral("###"));
        EXPECT_EQ(edit.selectedText(), QStringLiteral("abc"));
        // The focus has to be in the value box from the start, so that typing replaces the
        // selected text and Enter answers without a click.
        EXPECT_EQ(form.focusWidget(), &edit);
        QTest::keyClick(&edit, Qt::Key_Return);
    });
    EXPECT_EQ(box.Show(QStringLiteral("Password:"), QStringLiteral("Sign in"), &value, {}, {},
                  KestInputBoxIcon::PasswordIcon, false, 0, nullptr, QStringLiteral("#x")),
        Response::InputOK);
    EXPECT_EQ(value, QStringLiteral("abc"));
    EXPECT_EQ(box.ReturnValue(), QStringLiteral("abc"));
}

// Show's result and the form's Cancelled flag are not the same thing. The Cancel button and Escape
// set the flag; closing the window and Hide leave it false, yet Show still reports InputCancelled.
// Code that looked at the flag alone would take those two for OK.
TEST(UIInputBoxTest, EachWayOfAnsweringGivesItsResponseAndValue)
{
    struct Case {
        const char* what;
        std::function<void(frmKestInputBox&, UIInputBox&)> act;
        Response response;
        bool cancelledFlag;
    };
    const Case cases[] = {
        { "OK button", [](frmKestInputBox& f, UIInputBox&) { f.cmdOk().pushButton()->click(); },
            Response::InputOK, false },
        { "Enter in the value box",
            [](frmKestInputBox& f, UIInputBox&) { QTest::keyClick(&valueBox(f), Qt::Key_Enter); },
            Response::InputOK, false },
        { "Enter on the form", [](frmKestInputBox& f, UIInputBox&) { QTest::keyClick(&f, Qt::Key_Return); },
            Response::InputOK, false },
        { "Cancel button", [](frmKestInputBox& f, UIInputBox&) { clickCancel(f); }, Response::InputCancelled,
            true },
        { "Escape in the value box",
            [](frmKestInputBox& f, UIInputBox&) { QTest::keyClick(&valueBox(f), Qt::Key_Escape); },
            Response::InputCancelled, true },
        { "close box", [](frmKestInputBox& f, UIInputBox&) { f.close(); }, Response::InputCancelled, false },
        { "Hide", [](frmKestInputBox&, UIInputBox& b) { b.Hide(); }, Response::InputCancelled, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIInputBox box;
        // Puts an old result in place first, so a row fails if Show leaves ReturnValue untouched
        // instead of replacing or clearing it.
        box.ReturnValue(QStringLiteral("stale"));
        QString value = QStringLiteral("old");
        bool cancelledFlag = false;
        whileShown([&](frmKestInputBox& form) {
            // The old value is selected when the form comes up, so the typed text replaces it:
            // "new" and not "oldnew".
            QTest::keyClicks(&valueBox(form), QStringLiteral("new"));
            c.act(form, box);
            // Read here, while the form is still at hand, because a caller only gets the response
            // and the value once Show has returned.
            cancelledFlag = form.Cancelled();
            EXPECT_FALSE(form.isVisible());
        });
        EXPECT_EQ(box.Show(QStringLiteral("Value?"), {}, &value), c.response);
        // Only OK hands the typed text back. Any other end empties both the caller's string and
        // ReturnValue, so a caller who wants to keep the old value on cancel needs a copy of it.
        const QString expected = c.response == Response::InputOK ? QStringLiteral("new") : QString();
        EXPECT_EQ(value, expected);
        EXPECT_EQ(box.ReturnValue(), expected);
        EXPECT_EQ(cancelledFlag, c.cancelledFlag);
    }
}

TEST(UIInputBoxTest, TheAutomaticCloseCancelsUnlessAKeyWasReleasedFirst)
{
    {
        SCOPED_TRACE("no key");
        UIInputBox box;
        QString value = QStringLiteral("keep?");
        whileShown([&](frmKestInputBox& form) {
            EXPECT_TRUE(form.tmrAutoClose().Enabled());
            // Time is virtual, so nothing really waits. With a limit of 5 seconds the form is
            // still up after 4000 ms and gone after 5500 ms.
            TestKit::advance(4000);
            EXPECT_TRUE(form.isVisible());
            TestKit::advance(1500);
            EXPECT_FALSE(form.isVisible());
        });
        EXPECT_EQ(box.Show(QStringLiteral("Soon gone"), {}, &value, {}, {}, {}, false, 5),
            Response::InputCancelled);
        // Running out of time counts as cancelling, so the value passed in is emptied and not
        // kept.
        EXPECT_TRUE(value.isEmpty());
    }
    {
        SCOPED_TRACE("a key first");
        UIInputBox box;
        QString value = QStringLiteral("old");
        whileShown([&](frmKestInputBox& form) {
            TestKit::advance(2000);
            // keyClick sends both the press and the release, and the release is what stops the
            // timer. After that even a full minute does not close the form, and the user has to
            // answer it.
            QTest::keyClick(&valueBox(form), Qt::Key_X);
            EXPECT_FALSE(form.tmrAutoClose().Enabled());
            TestKit::advance(60000);
            EXPECT_TRUE(form.isVisible());
            form.cmdOk().pushButton()->click();
        });
        EXPECT_EQ(box.Show(QStringLiteral("Stays"), {}, &value, {}, {}, {}, false, 5), Response::InputOK);
        EXPECT_EQ(value, QStringLiteral("x")); // the typed key replaced the selected text
    }
}

TEST(UIInputBoxTest, SystemModalKeepsTheFormOnTop)
{
    UIInputBox box;
    whileShown([&](frmKestInputBox& form) { clickCancel(form); });
    box.Show(QStringLiteral("On top"), {}, nullptr, {}, {}, {}, true);
    // Read after Show has returned: the double keeps its record when the form is gone. Exactly one
    // call is expected, for this form by name, whereas a Show without system modal makes none.
    const auto& calls = TestKit::installed<StayOnTopDouble>().calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].window, QStringLiteral("frmKestInputBox"));
    EXPECT_TRUE(calls[0].onTop);
}

TEST(UIInputBoxTest, TheFirstPaintingDrawsAWhiteLineAlongTheTop)
{
    UIInputBox box;
    // The low byte is red, so this is red 0x80 with green and blue 0x40. As red and blue differ,
    // mixing them up would show in the pixel checks.
    const OLE_COLOR back = 0x00404080;
    box.BackColour(back);
    whileShown([&](frmKestInputBox& form) {
        const QImage image = form.grab().toImage();
        const int right = image.width() - 1;
        // The left end, the middle and the right end stand for the whole row, so a line that stops
        // short of the edge is caught.
        for (int x : { 0, right / 2, right })
            EXPECT_PIXEL(image, x, 0, 0xFFFFFFu);
        // One row further down the background is back, so the line is a single pixel high. The
        // bottom left corner confirms that the colour fills the form.
        EXPECT_PIXEL(image, right, 1, back);
        EXPECT_PIXEL(image, 0, image.height() - 1, back);
        clickCancel(form);
    });
    box.Show(QStringLiteral("Line"));
}

// The box holds a form before Show is called, and the colour and font members read and write that
// form directly. Show uses it up, and the next access finds a new one with the design values, so
// settings last for one showing.
TEST(UIInputBoxTest, ColoursAndFontActOnTheHeldFormAndAreGoneAfterShow)
{
    UIInputBox box;
    // The design values are read from the form before anything is changed and serve as the
    // expected values after Show.
    const OLE_COLOR designFore = box.ForeColor();
    const OLE_COLOR designBack = box.BackColor();
    const auto designFont = box.Font();
    ASSERT_TRUE(designFont);

    auto font = std::make_shared<StdFont>();
    font->Name(QStringLiteral("DejaVu Sans"));
    font->Size(14);
    font->Bold(true);
    // Setting goes through ForeColour and BackColour, reading through ForeColor and BackColor; the
    // checks below show that both spellings reach the same value. The low byte is red, so these
    // are red and yellow.
    box.ForeColour(0x000000FF);
    box.BackColour(0x0000FFFF);
    box.Font(font);
    EXPECT_EQ(box.ForeColor(), 0x000000FFu);
    EXPECT_EQ(box.BackColor(), 0x0000FFFFu);
    EXPECT_EQ(box.Font(), font);

    whileShown([&](frmKestInputBox& form) {
        EXPECT_EQ(form.lblmess().ForeColor(), 0x000000FFu);
        EXPECT_EQ(form.BackColor(), 0x0000FFFFu);
        EXPECT_EQ(form.lblmess().Font(), font);
        clickCancel(form);
    });
    box.Show(QStringLiteral("Coloured"));

    // The next form has the design colours and font again.
    EXPECT_EQ(box.ForeColor(), designFore);
    EXPECT_EQ(box.BackColor(), designBack);
    EXPECT_NE(box.Font(), font);
    EXPECT_FALSE(box.Font()->Bold());
    // The getters alone would not prove that the reset reaches the screen, so a second showing
    // checks the label and the form themselves.
    whileShown([&](frmKestInputBox& form) {
        EXPECT_EQ(form.lblmess().ForeColor(), designFore);
        EXPECT_EQ(form.BackColor(), designBack);
        clickCancel(form);
    });
    box.Show(QStringLiteral("Plain"));
}

// A handler that runs while the dialog is up may call Show on the same object again. That inner
// call returns InputCancelled at once and empties its own value, while the first dialog keeps its
// prompt and can still be answered.
TEST(UIInputBoxTest, AShowCalledWhileTheObjectsDialogIsUpLeavesThatDialogAlone)
{
    UIInputBox box;
    QString outer = QStringLiteral("outer");
    whileShown([&](frmKestInputBox& form) {
        QString inner = QStringLiteral("inner");
        EXPECT_EQ(box.Show(QStringLiteral("Again?"), {}, &inner), Response::InputCancelled);
        EXPECT_TRUE(inner.isEmpty());
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.lblmess().Caption(), QStringLiteral("First"));
        form.cmdOk().pushButton()->click();
    });
    EXPECT_EQ(box.Show(QStringLiteral("First"), {}, &outer), Response::InputOK);
    // Still "outer": the inner call worked on its own string only, and OK returned the unedited
    // text.
    EXPECT_EQ(outer, QStringLiteral("outer"));
}

TEST(UIInputBoxTest, ReleasingTheObjectWhileItsDialogIsUpEndsShowAsCancelled)
{
    // A plain pointer, because the object is deleted inside the callback while its own Show is
    // still running. It must not be deleted or used again after that.
    auto* box = new UIInputBox;
    QString value = QStringLiteral("old");
    whileShown([&](frmKestInputBox&) { delete box; });
    // Show has to finish although its object is gone, so after the dialog ends it can't rely on
    // any member. The value belongs to the caller and is still emptied, as on any other cancel.
    EXPECT_EQ(box->Show(QStringLiteral("Going"), {}, &value), Response::InputCancelled);
    EXPECT_TRUE(value.isEmpty());
}

TEST(UIInputBoxTest, ShowingAndReleasingLeavesNoDrawingObjects)
{
    // Taken before the box exists. The inner block destroys the box before the second count, so
    // its form, icon and fonts must be released by then.
    const TestKit::LiveObjectsSnapshot before;
    {
        UIInputBox box;
        whileShown([&](frmKestInputBox& form) { clickCancel(form); });
        // An icon is asked for so that the showing also has a picture to release.
        box.Show(QStringLiteral("Gone"), {}, nullptr, {}, {}, KestInputBoxIcon::GlobeIcon);
    }
    EXPECT_TRUE(TestKit::unchanged(before));
}

// Renders through the same filled form but without a modal loop, so no hook is set and nobody has
// to answer it.
TEST(UIInputBoxTest, APreviewShowsTheFilledFormWithoutAWindow)
{
    InputBoxArguments arguments;
    arguments.Prompt = QStringLiteral("Bitte Namen eingeben");
    arguments.Value = QStringLiteral("Kest");
    arguments.IconType = KestInputBoxIcon::UserIcon;
    arguments.Language = UILanguage::German;
    const OLE_COLOR back = 0x00E0E0E0;
    const QImage image = renderInputBox(arguments, { {}, back, {} });
    // The image covers the inside of the form without its frame: 5370 by 1770 twips, divided by
    // 15, is 358 by 118 pixels.
    ASSERT_EQ(image.size(), QSize(358, 118));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_PIXEL(image, 100, 0, 0xFFFFFFu);
    // Column 357 is the last one, and row 1 lies just below the white line, so the chosen
    // background has to show there.
    EXPECT_PIXEL(image, 357, 1, back);
    // The list of top-level widgets includes hidden ones, so a form that was only hidden and not
    // destroyed would be found as well.
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<frmKestInputBox*>(window), nullptr) << "a form left behind";
}
