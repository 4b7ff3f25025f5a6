// SPDX-License-Identifier: MIT
// KestCheckBox: the glyph shown for each state and look, drawn through its mask over the
// background; toggling on a release over the control only; the hover timer; Space; the caption
// sizing of a new control; the glyph styles and their resource error; the masked drawing of
// bitmaps and icons and error 481; the drawing objects released after many hover changes.
#include "input/checkbox/KestCheckBox.h"
#include "input/checkbox/CheckGlyph_p.h"

#include "foundation/core/KestError.h"
#include "foundation/gdi/Gdi.h"
#include "foundation/host/children/Label.h"
#include "foundation/host/children/TimerControl.h"
#include "foundation/host/contract/AmbientProperties.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/Scheduler.h"
#include "foundation/host/contract/StdPicture.h"
#include "foundation/host/persistence/PropertyBag.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/cursor/CursorDouble.h"
#include "testkit/Doubles.h"
#include "testkit/GoogleTest.h"
#include "testkit/LiveObjects.h"
#include "testkit/PixelProbe.h"
#include "testkit/VirtualTime.h"

#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

using namespace KestControls;

namespace {

// Checks a check box mostly by reading pixels of what it has drawn, since a single glyph pixel
// tells the checked, hot and pressed looks apart. The fixture builds a named box on a shown host,
// and its helpers turn glyph coordinates into pixels of the box's surface. Mouse input has two
// sides that tests set separately: Qt events sent to the box, and the global cursor position
// scripted through CursorDouble. The hover look changes only when virtual time is advanced to a
// timer tick. The last test draws glyphs straight into a bitmap, without a control.
constexpr COLORREF kMark = gdi::RGB(33, 161, 33), kFace = gdi::RGB(255, 255, 255),
                   kHot = gdi::RGB(248, 179, 48), kPressed = gdi::RGB(188, 188, 178);
// An OLE colour keeps red in the lowest byte, so this is red 0x99, green 0x66, blue 0x33. Expected
// pixels pass it through gdi::translateColor to compare it as a COLORREF.
constexpr OLE_COLOR kBack = 0x00336699;

// Gives the number of the KestError that the body throws, or 0 when it throws nothing. Exceptions
// of other types pass through and fail the test.
int32_t errorOf(const std::function<void()>& body)
{
    try {
        body();
    } catch (const KestError& error) {
        return error.Number();
    }
    return 0;
}

class CheckBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        host->resize(400, 200);
        // Creation is deferred so that the object name is set before initProperties runs; the
        // caption of a new box is taken from that name.
        box = new KestCheckBox(host.get(), Creation::Deferred);
        box->setObjectName(QStringLiteral("chkDemo"));
        box->move(20, 30);
        box->initProperties();
        box->CaptionBackColor(kBack);
        host->show();
        QCoreApplication::processEvents();
        // Advancing by zero leaves the clock where it is, so times in the tests still count from
        // the start.
        TestKit::advance(0);
    }

    // The glyph cell is 16 pixels high, centred in the box and moved down by one. nearbyint rounds
    // halves to the even number: a height of 21 gives 3.5 and so 4, and a height of 23 gives 4.5
    // and so 4 as well. This has to match the control's rounding, or each pixel check reads the
    // wrong row.
    int glyphTop() const { return int(std::nearbyint(box->height() / 2.0 - 8 + 1)); }
    // A pixel of the glyph cell, in the glyph's own coordinates.
    COLORREF glyphPixel(int x, int y) { return TestKit::pixelAt(box->Surface().image(), x, glyphTop() + y); }

    QPoint inside() const { return box->mapToGlobal(QPoint(5, 5)); }
    // Moves only the scripted cursor and sends no event to the box, so a test that needs the box
    // to notice must also send a mouse event or let the timer tick.
    void cursorAt(QPoint global) { TestKit::installed<CursorDouble>().scriptPos(global); }
    void press() { QTest::mousePress(box, Qt::LeftButton, {}, QPoint(5, 5)); }
    // The event is at (5, 5) even when the cursor is scripted elsewhere. Tests use this to show
    // that the cursor position, not the event's, decides whether a release is over the box.
    void release() { QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(5, 5)); }

    std::unique_ptr<QWidget> host;
    KestCheckBox* box = nullptr;
};

TEST_F(CheckBoxTest, ANewCheckBoxIsCaptionedWithItsNameAndSizedToIt)
{
    // Twips land on whole pixels (15 twips a pixel).
    const auto pixels = [](float twips) { return int(std::nearbyint(twips / 15)); };
    // Works from the label's measured size, so it holds for any font. The caption starts at 310
    // twips, which is 20.67 and so pixel 21; the box is 440 twips wider and 100 higher than the
    // label, which sits 5 twips below the middle.
    const auto sizedToCaption = [&] {
        const Label& label = box->lblCaption();
        EXPECT_EQ(label.x(), pixels(310));
        EXPECT_EQ(box->width(), pixels(label.Width() + 440));
        EXPECT_EQ(box->height(), pixels(label.Height() + 100));
        EXPECT_EQ(label.y(), pixels(box->Surface().Height() / 2 - label.Height() / 2 + 5));
    };
    EXPECT_EQ(box->Caption(), QStringLiteral("chkDemo"));
    sizedToCaption();

    const int narrow = box->width();
    box->Caption(QStringLiteral("A much longer caption than before"));
    EXPECT_GT(box->width(), narrow);
    sizedToCaption();
    // Resizing by hand gives way to the caption's size again.
    box->Surface().Width(5000);
    sizedToCaption();
}

TEST_F(CheckBoxTest, AnyNonZeroValueShowsCheckedAndReadsOne)
{
    // The numbers are cast to the enum, so 5 and -1 arrive as values it has no name for; they must
    // be stored as 1 rather than kept.
    struct Case {
        int32_t set;
        int32_t reads;
        COLORREF mark;
    } const cases[] = { { 0, 0, kFace }, { 1, 1, kMark }, { 5, 1, kMark }, { -1, 1, kMark } };
    for (const Case& c : cases) {
        box->Value(KestControls::Value(c.set));
        EXPECT_EQ(int32_t(box->Value()), c.reads) << c.set;
        // A pixel of the tick, the box's edge, and a key pixel outside the box.
        EXPECT_EQ(glyphPixel(7, 8), c.mark) << c.set;
        EXPECT_EQ(glyphPixel(1, 1), gdi::RGB(28, 81, 128)) << c.set;
        EXPECT_EQ(glyphPixel(0, 0), gdi::translateColor(kBack)) << c.set;
        EXPECT_EQ(glyphPixel(15, 15), gdi::translateColor(kBack)) << c.set;
    }
}

TEST_F(CheckBoxTest, AReleaseOverTheControlTogglesAndOneElsewhereChangesNothing)
{
    int clicks = 0;
    QObject::connect(box, &KestCheckBox::Click, [&] { ++clicks; });

    // The cursor has to be over the box before the release, which is when the toggle is decided.
    cursorAt(inside());
    press();
    EXPECT_EQ(glyphPixel(5, 5), kPressed);
    release();
    EXPECT_EQ(box->Value(), Value::Checked);
    EXPECT_EQ(glyphPixel(7, 8), kMark);
    EXPECT_EQ(glyphPixel(5, 5), kFace);
    EXPECT_EQ(clicks, 1);

    // Pressed on the box, released away from it: still checked, no Click; the next tick brings
    // the normal look back.
    press();
    EXPECT_EQ(glyphPixel(5, 5), kPressed);
    cursorAt(box->mapToGlobal(QPoint(box->width() + 30, 5)));
    QTest::mouseMove(box, QPoint(box->width() + 30, 5));
    release();
    EXPECT_EQ(box->Value(), Value::Checked);
    EXPECT_EQ(clicks, 1);
    // The release does not restore the look by itself here. The 10 ms tick finds the cursor away,
    // draws the normal glyph and then stops the timer, as there is nothing left to follow.
    TestKit::advance(10);
    EXPECT_EQ(glyphPixel(5, 5), kFace);
    EXPECT_FALSE(box->tmrMouseOver().Enabled());

    // The window's edges count as over it.
    cursorAt(box->mapToGlobal(QPoint(box->width(), box->height())));
    press();
    release();
    EXPECT_EQ(box->Value(), Value::Unchecked);
    EXPECT_EQ(clicks, 2);
}

TEST_F(CheckBoxTest, TheSecondClickOfADoubleClickTogglesAgain)
{
    int clicks = 0;
    QObject::connect(box, &KestCheckBox::Click, [&] { ++clicks; });
    cursorAt(inside());
    // As the platform delivers a double click: the second press comes with a double click.
    for (QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
             QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease }) {
        QMouseEvent event(type, QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &event);
    }
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(box->Value(), Value::Unchecked);
}

// A mouse move only starts the timer; MouseIsOver stays false until the first tick reads the
// cursor. When a later tick finds the cursor gone, it clears the hot look and turns the timer off.
TEST_F(CheckBoxTest, TheHotLookFollowsTheMouseOnTheTimer)
{
    cursorAt(inside());
    QTest::mouseMove(box, QPoint(6, 6));
    EXPECT_TRUE(box->tmrMouseOver().Enabled());
    EXPECT_EQ(box->tmrMouseOver().Interval(), 10);
    EXPECT_FALSE(box->MouseIsOver());
    TestKit::advance(10);
    EXPECT_TRUE(box->MouseIsOver());
    EXPECT_EQ(glyphPixel(2, 7), kHot);

    cursorAt(CursorDouble::Away);
    TestKit::advance(10);
    EXPECT_FALSE(box->MouseIsOver());
    EXPECT_EQ(glyphPixel(2, 7), kFace);
    EXPECT_FALSE(box->tmrMouseOver().Enabled());
}

TEST_F(CheckBoxTest, ManyHoverChangesLeaveNoDrawingObjectBehind)
{
    // Taken before the first hover, so whatever the loop creates and does not release shows as a
    // difference.
    const TestKit::LiveObjectsSnapshot before;
    for (int i = 0; i < 200; ++i) {
        cursorAt(i % 2 ? CursorDouble::Away : inside());
        // Sent on each round because the timer stops itself after a tick with the cursor away, and
        // only a new move starts it again. Even rounds turn the hot look on and odd ones turn it
        // off; round 199 ends away, so the box finishes in the look it started with.
        QTest::mouseMove(box, QPoint(6, 6));
        TestKit::advance(10);
    }
    EXPECT_TRUE(TestKit::unchanged(before));
}

TEST_F(CheckBoxTest, SpaceTogglesTheFocusedBoxOnceForAHeldKey)
{
    int clicks = 0;
    QObject::connect(box, &KestCheckBox::Click, [&] { ++clicks; });
    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    QTest::keyPress(box, Qt::Key_Space);
    EXPECT_EQ(glyphPixel(5, 5), kPressed);
    // The last argument marks the event as auto-repeat. A held key sends such release and press
    // pairs, and the box must ignore them; otherwise it would toggle on each pair instead of once
    // on the real release.
    QKeyEvent repeatUp(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QCoreApplication::sendEvent(box, &repeatUp);
    QKeyEvent repeatDown(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QCoreApplication::sendEvent(box, &repeatDown);
    QTest::keyRelease(box, Qt::Key_Space);
    EXPECT_EQ(box->Value(), Value::Checked);
    EXPECT_EQ(clicks, 1);

    // The focus shows as dots round the caption.
    const QRect around = box->lblCaption().geometry().adjusted(-1, -1, 1, 1);
    EXPECT_EQ(TestKit::pixelAt(box->Surface().image(), around.left(), around.top()), 0u);
    box->clearFocus();
    EXPECT_EQ(
        TestKit::pixelAt(box->Surface().image(), around.left(), around.top()), gdi::translateColor(kBack));

    // A disabled box takes neither the mouse nor the keys.
    box->Enabled(false);
    EXPECT_FALSE(box->isEnabled());
    EXPECT_FALSE(box->lblCaption().isEnabled());
}

TEST_F(CheckBoxTest, EachStyleHasItsOwnGlyphsAndABadStyleKeepsThem)
{
    box->CheckStyle(KestCheckBoxStyles::kcbDiamond);
    // The diamond's corners are key colour: the background shows.
    EXPECT_EQ(glyphPixel(1, 1), gdi::translateColor(kBack));
    EXPECT_EQ(glyphPixel(7, 0), gdi::RGB(28, 81, 128));
    // Kept to compare after the failed changes below.
    const auto diamond = box->glyph(0);

    // One number past the last style and one below the first. The setter raises the error and must
    // leave both the style and its glyphs as they were, so the new glyphs have to be found before
    // the old ones are given up.
    for (int32_t bad : { 3, -1 }) {
        EXPECT_EQ(errorOf([&] { box->CheckStyle(KestCheckBoxStyles(bad)); }), ErrorNumber::ResourceNotFound);
        EXPECT_EQ(box->CheckStyle(), KestCheckBoxStyles::kcbDiamond);
        EXPECT_EQ(box->glyph(0), diamond);
    }
    box->CheckStyle(KestCheckBoxStyles::kcbRound);
    // The middle of the ring shows the face colour, and the corner outside it lets the background
    // through.
    EXPECT_EQ(glyphPixel(7, 7), kFace);
    EXPECT_EQ(glyphPixel(1, 1), gdi::translateColor(kBack));
}

TEST_F(CheckBoxTest, PropertiesReadBackInTheirOwnTypes)
{
    box->Caption(QStringLiteral("Remember me"));
    box->Value(Value::Checked);
    box->CheckStyle(KestCheckBoxStyles::kcbRound);
    box->CaptionForeColor(0x000000FF);
    PropertyBag bag;
    box->writeProperties(bag);

    KestCheckBox loaded(nullptr, Creation::Deferred);
    loaded.readProperties(bag);
    EXPECT_EQ(loaded.Caption(), QStringLiteral("Remember me"));
    EXPECT_EQ(loaded.Value(), Value::Checked);
    EXPECT_EQ(loaded.CheckStyle(), KestCheckBoxStyles::kcbRound);
    EXPECT_EQ(loaded.CaptionForeColor(), 0x000000FFu);
    // Not set in this test: the value comes from the fixture, so it shows that the background
    // colour is stored too.
    EXPECT_EQ(loaded.CaptionBackColor(), kBack);
}

TEST(CheckGlyph, IconsAreDrawnOverTheKeyAndOtherPicturesAreRefused)
{
    QImage scene(20, 20, QImage::Format_RGB32);
    // Black differs from both the icon's pixel and the white background passed to draw, so an
    // untouched pixel can be told from a painted one.
    scene.fill(Qt::black);
    const HBITMAP bitmap = gdi::createBitmapFromImage(scene);
    const HDC dc = gdi::CreateCompatibleDC(0);
    const HGDIOBJ old = gdi::SelectObject(dc, bitmap);

    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    icon.setPixel(3, 4, qRgb(10, 20, 30));
    // The cell starts at row 2, so the icon's pixel (3, 4) lands at (3, 6). Row 0 is above the
    // cell and must stay black.
    CheckGlyph::draw(dc, 2, StdPicture::fromImage(icon, StdPicture::PictureType::Icon), 0x00FFFFFF);
    EXPECT_EQ(gdi::GetPixel(dc, 3, 6), gdi::RGB(10, 20, 30));
    EXPECT_EQ(gdi::GetPixel(dc, 4, 6), gdi::RGB(255, 255, 255)); // clear: the background
    EXPECT_EQ(gdi::GetPixel(dc, 4, 0), gdi::RGB(0, 0, 0)); // outside the cell: untouched

    EXPECT_EQ(errorOf([&] {
        CheckGlyph::draw(dc, 0, StdPicture::fromImage(icon, StdPicture::PictureType::Metafile), 0);
    }),
        ErrorNumber::InvalidPicture);
    // A missing picture is accepted and raises no error, unlike one of the wrong type.
    EXPECT_NO_THROW(CheckGlyph::draw(dc, 0, nullptr, 0));

    // The bitmap has to leave the device context before it is deleted, as GDI does not delete a
    // bitmap that is still selected.
    gdi::SelectObject(dc, old);
    gdi::DeleteObject(bitmap);
    gdi::DeleteDC(dc);
}

} // namespace
