// SPDX-License-Identifier: MIT
// Balloon and its pop-up form on virtual time: the defaults, the icons, automatic close (and a
// negative time), closing by click with and without the close button, two balloons and Hide,
// modal showing, the 56-point window shape, the font, the place kept on the screen, and the
// persisted keys.
#include "dialogs/balloon/Balloon.h"

#include "dialogs/balloon/frmBalloon_p.h"
#include "foundation/host/children/Image.h"
#include "foundation/host/children/Label.h"
#include "foundation/host/children/TimerControl.h"
#include "foundation/host/contract/AmbientProperties.h"
#include "foundation/host/contract/ExtenderObject.h"
#include "foundation/host/contract/Form.h"
#include "foundation/host/contract/Scheduler.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/contract/StdPicture.h"
#include "foundation/host/persistence/PropertyBag.h"
#include "input/bigtimer/BigTimer.h"

#include "testkit/TestWorld.h"
#include "testkit/VirtualTime.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using namespace KestControls;

namespace {

// Runs the deletions the balloons asked for.
void flushDeletions()
{
    // Qt holds back deleteLater until an event loop runs, and these tests run none; naming the
    // event type delivers it at once, and the null receiver means for all objects. Until this call
    // a closed balloon is hidden but its QPointer is still set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A form with one Balloon on it, and a record of the balloons popped through show(). An open
// balloon outlives its control, so the destructor has to close whatever a test leaves open, or it
// would stay on the screen during the next test.
struct Host {
    Host()
    {
        // Keeps the control away from the screen's edges, where the balloon would be shifted to
        // stay on the screen and no longer match the control's corner.
        form.move(300, 200);
        control = new Balloon(&form);
        control->move(40, 30);
    }
    ~Host()
    {
        // Balloons that have already been deleted read as null here and are skipped; one that was
        // only hidden is still closed properly.
        for (const QPointer<frmBalloon>& balloon : opened)
            if (balloon)
                balloon->HideBalloon();
        flushDeletions();
    }
    // Pops a balloon and returns a pointer that turns null by itself once the balloon is deleted,
    // so a test can tell a hidden balloon from a released one.
    QPointer<frmBalloon> show()
    {
        control->Show();
        opened.push_back(control->currentBalloon());
        return opened.back();
    }
    Form form;
    Balloon* control;
    std::vector<QPointer<frmBalloon>> opened;
};

} // namespace

TEST(BalloonTest, DefaultsPopAModelessBalloonAtTheControlsCorner)
{
    Host host;
    Balloon& control = *host.control;
    EXPECT_TRUE(control.ShowClose());
    EXPECT_EQ(control.AutoCloseAfterSecs(), 0);
    EXPECT_EQ(control.BalloonWidth(), 4680);
    EXPECT_EQ(control.BalloonHeight(), 1620);
    EXPECT_EQ(control.WhichIcon(), BalloonIcon::NONE);
    ASSERT_TRUE(control.Font());
    EXPECT_EQ(control.Font()->Name(), control.Ambient().Font()->Name());
    EXPECT_FALSE(control.isVisible()); // invisible at run time

    control.Caption(QStringLiteral("Saved"));
    control.BodyText(QStringLiteral("The file was saved."));
    const QPointer<frmBalloon> balloon = host.show();
    ASSERT_TRUE(balloon);
    EXPECT_TRUE(balloon->isVisible());
    EXPECT_EQ(balloon->size(), QSize(312, 108)); // 4680 by 1620 twips
    EXPECT_EQ(balloon->pos(), control.mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(balloon->lblTitle().Caption(), QStringLiteral("Saved"));
    EXPECT_EQ(balloon->lblText().Caption(), QStringLiteral("The file was saved."));
    EXPECT_FALSE(balloon->imgDisplayIcon().Visible());
    // 120 twips are 8 pixels. With an icon the title moves right to 480 twips, as the next test
    // checks.
    EXPECT_EQ(balloon->lblTitle().Left(), 120.0f); // at the icon's place
    EXPECT_TRUE(balloon->imgX().Visible());
    EXPECT_TRUE(balloon->lblX().Visible());
    // Zero seconds means no automatic close, so the timer is not even started.
    EXPECT_FALSE(balloon->tmrAutoClose().Timer1().Enabled());
    // Resize steps: the text fills the inside, the close button sits at the right edge.
    EXPECT_EQ(balloon->lblText().Width(), (312 - 2 * 8) * 15.0f);
    // At the default size the text is 296 pixels (4440 twips) wide and 108 - 32 - 10 = 66 pixels
    // (990 twips) high, and the close button starts at 288 pixels (4320 twips).
    EXPECT_EQ(balloon->lblText().Height(), (108 - 32 - 10) * 15.0f);
    EXPECT_EQ(balloon->imgX().Left(), (312 - 24) * 15.0f);
    // Modeless: never takes the focus from the application's window.
    EXPECT_TRUE(balloon->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(balloon->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(balloon->windowFlags().testFlag(Qt::FramelessWindowHint));

    // Nothing stays open without being asked: no automatic close, however long.
    TestKit::advance(60000);
    // The pointer is tested first because a balloon that had closed might already be deleted.
    EXPECT_TRUE(balloon && balloon->isVisible());
}

TEST(BalloonTest, EachIconShowsItsStoredPictureLeftOfTheTitle)
{
    for (const BalloonIcon icon :
        { BalloonIcon::Information, BalloonIcon::Critical, BalloonIcon::Exclamation }) {
        // A new host for each icon closes the balloon of the previous round before the next one
        // opens.
        Host host;
        host.control->WhichIcon(icon);
        const QPointer<frmBalloon> balloon = host.show();
        ASSERT_TRUE(balloon);
        // An icon's value is one more than the index of its picture in imgIconXP, which counts
        // from 0.
        const int store = int(icon) - 1;
        EXPECT_TRUE(balloon->imgDisplayIcon().Visible()) << store;
        ASSERT_TRUE(balloon->imgIconXP(store).Picture());
        EXPECT_EQ(balloon->imgDisplayIcon().Picture(), balloon->imgIconXP(store).Picture()) << store;
        EXPECT_EQ(balloon->lblTitle().Left(), 480.0f);
    }
    // Guards against the stores holding the same image, which the comparisons in the loop would
    // not notice.
    EXPECT_NE(frmBalloon().imgIconXP(1).Picture()->image(), frmBalloon().imgIconXP(0).Picture()->image());
}

TEST(BalloonTest, ClosesByItselfAfterItsSecondsOrAtTheFirstTickWhenNegative)
{
    struct Case {
        int32_t seconds;
        int64_t closesAtMs;
    };
    // The timer works in ticks of one second: 4 closes at the fourth tick, 1 at the first, and -1
    // is already used up at the first tick too. Zero is not in the list, since it never closes.
    for (const Case c : { Case { 4, 4000 }, Case { -1, 1000 }, Case { 1, 1000 } }) {
        Host host;
        host.control->AutoCloseAfterSecs(c.seconds);
        const QPointer<frmBalloon> balloon = host.show();
        // Stops one millisecond short, for example at 3999 of 4000, so that the next step of 1
        // shows the exact moment of closing.
        TestKit::advance(c.closesAtMs - 1);
        ASSERT_TRUE(balloon) << c.seconds;
        EXPECT_TRUE(balloon->isVisible()) << c.seconds;
        TestKit::advance(1);
        // Hidden or already deleted are both accepted here; the flush below then requires
        // deletion.
        EXPECT_TRUE(!balloon || !balloon->isVisible()) << c.seconds;
        flushDeletions();
        EXPECT_FALSE(balloon) << c.seconds; // released, not just hidden
        // The control must not keep pointing to a balloon that has deleted itself.
        EXPECT_EQ(host.control->currentBalloon(), nullptr);
    }
}

TEST(BalloonTest, AClickAnywhereClosesWithOrWithoutTheCloseButton)
{
    for (const bool showClose : { true, false }) {
        Host host;
        host.control->ShowClose(showClose);
        const QPointer<frmBalloon> balloon = host.show();
        ASSERT_TRUE(balloon);
        EXPECT_EQ(balloon->imgX().Visible(), showClose);
        EXPECT_EQ(balloon->lblX().Visible(), showClose);
        // The click goes to the text label, not to the form, so the label has to pass it on for
        // the balloon to close.
        QTest::mouseClick(&balloon->lblText(), Qt::LeftButton);
        // Closing hides the balloon at once and deletes it later, so it can still be asked here,
        // before the flush.
        EXPECT_FALSE(balloon->isVisible()) << showClose;
        flushDeletions();
        EXPECT_FALSE(balloon);
    }
    // On the bare form, and on the close glyph (which shows the pressed face while held).
    Host host;
    QPointer<frmBalloon> balloon = host.show();
    QTest::mouseClick(balloon.data(), Qt::LeftButton, {}, QPoint(150, 100));
    EXPECT_FALSE(balloon->isVisible());
    balloon = host.show();
    // Press and release are sent apart because the pressed face shows only between them; it is the
    // release that closes.
    QTest::mousePress(&balloon->lblX(), Qt::LeftButton);
    EXPECT_EQ(balloon->imgX().Picture(), balloon->imgX_Dn().Picture());
    QTest::mouseRelease(&balloon->lblX(), Qt::LeftButton);
    EXPECT_FALSE(balloon->isVisible());
}

TEST(BalloonTest, TwoShowsMakeTwoBalloonsAndHideHidesTheNewest)
{
    Host host;
    const QPointer<frmBalloon> first = host.show();
    const QPointer<frmBalloon> second = host.show();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    // Both open at the control's corner, so the second lies exactly over the first.
    EXPECT_EQ(first->pos(), second->pos());
    EXPECT_EQ(host.control->currentBalloon(), second.data());
    host.control->Hide();
    // Hide works on the current balloon, which is the last one shown, and leaves the earlier one
    // alone.
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    flushDeletions();
    // Unlike a click or the timer, Hide does not ask for deletion, so the balloon survives the
    // flush. The host's destructor closes it in the end.
    EXPECT_TRUE(second); // hidden, not unloaded
    // A second Hide does not fall back to the older balloon.
    host.control->Hide(); // again: nothing more
    EXPECT_TRUE(first->isVisible());
}

TEST(BalloonTest, AnOpenBalloonOutlivesItsControl)
{
    // Built without Host, because the test deletes the control itself halfway through.
    Form form;
    auto* control = new Balloon(&form);
    control->Show();
    const QPointer<frmBalloon> balloon = control->currentBalloon();
    delete control;
    flushDeletions();
    ASSERT_TRUE(balloon);
    EXPECT_TRUE(balloon->isVisible());
    // Closing has to work with the control gone, so the balloon must not reach back to it.
    balloon->HideBalloon();
    flushDeletions();
    EXPECT_FALSE(balloon);
}

TEST(BalloonTest, AModalShowReturnsWhenTheBalloonCloses)
{
    Host host;
    bool wasUp = false;
    // The hook has to be in place before Show(1). It runs while the balloon is up modally and
    // moves the virtual clock by 2000 ms, which is just enough for the two seconds set below to
    // close it.
    Form::setModalHook([&](Form& form) {
        // Recorded inside the hook, since the balloon is no longer up when Show returns.
        wasUp = form.isVisible() && form.isShownModal();
        TestKit::advance(2000);
    });
    host.control->AutoCloseAfterSecs(2);
    host.control->Show(1);
    EXPECT_TRUE(wasUp);
    flushDeletions();
    EXPECT_EQ(host.control->currentBalloon(), nullptr);
}

TEST(BalloonTest, TheWindowShapeCutsEachCornerWithTheFourteenPointCurve)
{
    const QRegion shape = frmBalloon::balloonShape(100, 50);
    // The first and last pixel of each row: the top edge runs from x = 12 to x = 88 (its end
    // pixel left out, as a polygon region leaves out its right and bottom edges), each corner is
    // cut by the curve, and the sides are straight between the curves.
    struct Row {
        // One row of pixels, with the first and last x that belong to the shape.
        int y, first, last;
    };
    // In each row first and last add up to 99, so left and right mirror each other. Top and bottom
    // do not quite: row 0 covers 12 to 87, but row 49 covers 11 to 88.
    for (const Row row : { Row { 0, 12, 87 }, Row { 1, 10, 89 }, Row { 3, 6, 93 }, Row { 6, 3, 96 },
             Row { 11, 1, 98 }, Row { 12, 0, 99 }, Row { 25, 0, 99 }, Row { 38, 0, 99 }, Row { 45, 4, 95 },
             Row { 49, 11, 88 } }) {
        // Four points pin each row: the pixels just outside on both sides and the outermost ones
        // inside.
        EXPECT_FALSE(shape.contains(QPoint(row.first - 1, row.y))) << row.y;
        EXPECT_TRUE(shape.contains(QPoint(row.first, row.y))) << row.y;
        EXPECT_TRUE(shape.contains(QPoint(row.last, row.y))) << row.y;
        EXPECT_FALSE(shape.contains(QPoint(row.last + 1, row.y))) << row.y;
    }
    // A height of 50 ends at row 49, so y = 50 is the first row below the shape.
    EXPECT_FALSE(shape.contains(QPoint(50, 50)));

    // A popped balloon of 100 by 50 pixels wears that shape.
    Host host;
    // Sizes are set in twips: 1500 / 15 = 100 and 750 / 15 = 50 pixels.
    host.control->BalloonWidth(1500);
    host.control->BalloonHeight(750);
    const QPointer<frmBalloon> balloon = host.show();
    EXPECT_EQ(balloon->mask(), shape);
}

TEST(BalloonTest, TheTextTakesTheControlsFontSizeAndTahomaOrMSSansSerif)
{
    Host host;
    auto font = std::make_shared<StdFont>();
    // This name is a request, not a font: the balloon settles it to Tahoma or MS Sans Serif. The
    // outcome depends on the machine, so the expected name is taken from DoesTahomaExist.
    font->Name(frmBalloon::TahomaIfExists);
    font->Size(12);
    // Set only to show that it is dropped on the way to the labels.
    font->Italic(true);
    host.control->Font(font);
    const QPointer<frmBalloon> balloon = host.show();
    const QString expected
        = frmBalloon::DoesTahomaExist() ? QStringLiteral("Tahoma") : QStringLiteral("MS Sans Serif");
    for (Label* label : { &balloon->lblText(), &balloon->lblTitle() }) {
        EXPECT_EQ(label->Font()->Name(), expected);
        EXPECT_EQ(label->Font()->Size(), 12.0f);
        EXPECT_FALSE(label->Font()->Italic()); // only name and size are carried over
    }
    EXPECT_EQ(balloon->Font()->Name(), expected);
    // The title is bold although the control's font was never made so; the weight belongs to the
    // form's own label.
    EXPECT_TRUE(balloon->lblTitle().Font()->Bold());
    EXPECT_FALSE(balloon->lblText().Font()->Bold());
}

TEST(BalloonTest, ABalloonNearTheScreensEdgeStaysOnThatScreen)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(screen);
    const QRect free = screen->availableGeometry();
    Host host;
    // The control sits at 40, 30 in the form, so its corner comes to about 10 pixels left of the
    // right edge and 10 below the bottom one. A balloon of 312 by 108 pixels has to move both left
    // and up to fit.
    host.form.move(free.right() - 50, free.bottom() - 20);
    const QPointer<frmBalloon> balloon = host.show();
    EXPECT_TRUE(free.contains(balloon->frameGeometry())) << balloon->x() << "," << balloon->y();
}

TEST(BalloonTest, PersistedKeysAreWrittenOnlyWhenNotDefaultAndReadBack)
{
    // A control with nothing set stands for the defaults, whose keys must stay out of the bag.
    Balloon fresh;
    PropertyBag empty;
    fresh.writeProperties(empty);
    EXPECT_FALSE(empty.contains(QStringLiteral("ShowClose")));
    EXPECT_FALSE(empty.contains(QStringLiteral("BalloonWidth")));
    EXPECT_FALSE(empty.contains(QStringLiteral("Font")));

    Balloon source;
    // The values from here on differ from the defaults, so each is written and none could pass by
    // the copy merely keeping its own default.
    source.Caption(QStringLiteral("Title"));
    source.BodyText(QStringLiteral("Body"));
    source.ShowClose(false);
    source.AutoCloseAfterSecs(7);
    source.BalloonWidth(3000);
    source.BalloonHeight(1200);
    source.WhichIcon(BalloonIcon::Exclamation);
    PropertyBag bag;
    source.writeProperties(bag);
    Balloon copy(nullptr, Creation::Deferred);
    copy.readProperties(bag);
    EXPECT_EQ(copy.Caption(), QStringLiteral("Title"));
    EXPECT_EQ(copy.BodyText(), QStringLiteral("Body"));
    EXPECT_FALSE(copy.ShowClose());
    EXPECT_EQ(copy.AutoCloseAfterSecs(), 7);
    EXPECT_EQ(copy.BalloonWidth(), 3000);
    EXPECT_EQ(copy.BalloonHeight(), 1200);
    EXPECT_EQ(copy.WhichIcon(), BalloonIcon::Exclamation);

    // Setters notify their keys.
    QStringList keys;
    // Connected after readProperties, so the list holds only what the two setters report.
    QObject::connect(&copy, &UserControl::PropertyChanged, [&](const QString& key) { keys << key; });
    copy.Caption({});
    copy.WhichIcon(BalloonIcon::NONE);
    // One key for each change, in the order of the calls.
    EXPECT_EQ(keys, (QStringList { QStringLiteral("Caption"), QStringLiteral("WhichIcon") }));
}

TEST(BalloonTest, InTheDesignerItIsAFixedSquareShowingItsPicture)
{
    Form form;
    // Design mode is set before Add, so the control already finds it when it is placed.
    form.UserMode(false);
    UserControl* placed = form.Add(QStringLiteral("Balloon"), QStringLiteral("Balloon1"));
    auto* control = dynamic_cast<Balloon*>(placed);
    ASSERT_TRUE(control);
    // Asks for 1500 by 1050 twips, which is 100 by 70 pixels, the same size that resize asks for
    // below in pixels. Both ways must end at 16 by 16.
    control->Extender().Move(0, 0, 1500, 1050);
    EXPECT_EQ(control->size(), QSize(16, 16));
    form.show();
    // At run time the control stays invisible; in the designer it must be seen to be selected.
    EXPECT_TRUE(control->isVisible());
    control->resize(100, 70);
    EXPECT_EQ(control->size(), QSize(16, 16));
    EXPECT_TRUE(control->imgControl().Picture());
    EXPECT_FALSE(control->canGetFocus());
}
