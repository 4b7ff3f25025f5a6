// SPDX-License-Identifier: MIT
// The host's contract with a control: the lifecycle in the host's order, Paint raised by the
// host (never from paintEvent), input in the host's numbers, errors that never reach Qt's event
// loop, ambient properties and the extender.
#include "foundation/host/contract/UserControl.h"

#include "RecordingControl.h"

#include "foundation/core/KestError.h"
#include "foundation/gdi/Gdi.h"
#include "foundation/host/children/PictureBox.h"
#include "foundation/host/contract/AmbientProperties.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/ErrorReport.h"
#include "foundation/host/contract/ExtenderObject.h"
#include "foundation/host/contract/HostInput.h"
#include "foundation/host/contract/StdFont.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/messagebox/MessageBoxDouble.h"

#include "support/ExpectError.h"
#include "testkit/Doubles.h"
#include "testkit/GoogleTest.h"
#include "testkit/LiveObjects.h"
#include "testkit/PixelProbe.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace KestControls;
using KestTest::RecordingControl;

namespace {

// One list is shared by every RecordingControl, so events of several controls appear in it in the
// order they happened.
QStringList& journal()
{
    return RecordingControl::journal();
}

class UserControlTest : public ::testing::Test {
protected:
    // The journal outlives a single test, so without this the entries of an earlier test would
    // show up in the exact comparisons of the next.
    void SetUp() override { journal().clear(); }
};

void fill(HDC hdc, const QRect& r, COLORREF color)
{
    // QRect's right() and bottom() name the last pixel inside, while the fill excludes its right
    // and bottom edges, hence the + 1: QRect(0, 0, 10, 10) has right() 9 and is passed on as 10.
    // The brush is deleted at once, so it does not count in the live-object comparisons.
    const HBRUSH brush = gdi::CreateSolidBrush(color);
    gdi::FillRect(hdc, Rect { r.left(), r.top(), r.right() + 1, r.bottom() + 1 }, brush);
    gdi::DeleteObject(brush);
}

void sendMouse(QWidget& widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
    Qt::KeyboardModifiers modifiers, QPointF at)
{
    // `held` is the button state after the event, as Qt defines it: it includes the button on a
    // press and leaves it out on a release. sendEvent delivers at once, so the journal is complete
    // when this returns.
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, modifiers);
    QCoreApplication::sendEvent(&widget, &event);
}

void click(QWidget& widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF at)
{
    sendMouse(widget, QEvent::MouseButtonPress, button, button, modifiers, at);
    sendMouse(widget, QEvent::MouseButtonRelease, button, Qt::NoButton, modifiers, at);
}

// A COLORREF keeps red in the lowest byte and blue in the third, the reverse of the usual RRGGBB
// order.
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlue = 0xFF0000;

} // namespace

// ---- Lifecycle ------------------------------------------------------------------------------

TEST_F(UserControlTest, ANewControlRunsTheLifecycleInTheHostsOrder)
{
    QWidget container;
    // The container is not shown yet, so Resize comes from the construction itself and Paint has
    // to wait for show().
    auto* control = new RecordingControl(&container);
    EXPECT_EQ(journal(), (QStringList { "Initialize", "InitProperties", "Resize" }));

    journal().clear();
    container.show();
    EXPECT_EQ(journal(), (QStringList { "Show", "Paint" }));

    journal().clear();
    control->resize(120, 40);
    EXPECT_EQ(journal(), (QStringList { "Resize", "Paint" }));

    journal().clear();
    // The control is still visible here, which is why Hide comes before Terminate. Deleting a
    // child also takes it out of its parent, so the container does not delete it again.
    delete control;
    EXPECT_EQ(journal(), (QStringList { "Hide", "Terminate" }));
}

TEST_F(UserControlTest, ADeferredControlIsNamedAndPlacedBeforeItReadsItsProperties)
{
    QWidget container;
    // Deferred construction stops after Initialize; the rest waits until properties are read or
    // initialised. The control is declared after its container and so is destroyed first, which
    // keeps the container from deleting an object on the stack.
    RecordingControl control(&container, Creation::Deferred);
    EXPECT_EQ(journal(), (QStringList { "Initialize" }));

    control.setObjectName(QStringLiteral("Bar1"));
    control.setGeometry(10, 10, 90, 30); // hidden: no resize event from Qt
    EXPECT_EQ(journal(), (QStringList { "Initialize" }));

    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("Caption"), QStringLiteral("Hello"), QString());
    // Reading the properties completes the start: it raises ReadProperties and then the Resize
    // held back since setGeometry. The initProperties call that follows adds nothing to the
    // journal.
    control.readProperties(bag);
    control.initProperties(); // properties are given once
    EXPECT_EQ(journal(), (QStringList { "Initialize", "ReadProperties Hello", "Resize" }));
    // The drawing image has taken the size given while the control was hidden, 90 by 30.
    EXPECT_EQ(control.Surface().image().size(), QSize(90, 30));

    control.writeProperties(bag);
    EXPECT_EQ(journal().last(), QStringLiteral("WriteProperties"));
}

TEST_F(UserControlTest, TerminateRunsOnceAndAHiddenControlRaisesNoHide)
{
    auto control = std::make_unique<RecordingControl>();
    // Two explicit calls and then the destructor give three chances to raise Terminate, and the
    // journal must hold just one. The control was never shown, so there is no Hide to raise.
    control->terminate();
    control->terminate();
    EXPECT_TRUE(control->isTerminated());
    control.reset();
    EXPECT_EQ(journal().count(QStringLiteral("Terminate")), 1);
    EXPECT_FALSE(journal().contains(QStringLiteral("Hide")));
}

namespace {

// A control whose destructor forgot terminate(): the host's own part still ends it safely.
class ForgetfulControl final : public UserControl {
public:
    ForgetfulControl()
    {
        // The picture is a child widget, so Qt deletes it with the control; the member is only a
        // way to reach it and owns nothing.
        picture = new PictureBox(this);
        initialize(Creation::New);
    }
    PictureBox* picture;
};

} // namespace

TEST_F(UserControlTest, ADestroyedControlReleasesEveryDrawingObjectOfItsSurfaces)
{
    // The snapshot is taken before either control exists, and the inner scope destroys both before
    // the comparison. In between, the test makes the surfaces create a drawing context and a font
    // handle, since objects that were never made could not leak.
    const TestKit::LiveObjectsSnapshot before;
    {
        RecordingControl control;
        control.Surface().Font()->Bold(true);
        fill(control.Surface().hDC(), QRect(0, 0, 5, 5), kRed);
        (void)control.Surface().Font()->hFont();
        ForgetfulControl forgetful;
        fill(forgetful.picture->hDC(), QRect(0, 0, 2, 2), kBlue);
    }
    EXPECT_TRUE(TestKit::unchanged(before));
}

// ---- Painting -------------------------------------------------------------------------------

TEST_F(UserControlTest, PaintIsRaisedByTheHostNeverByPaintEvent)
{
    QWidget container;
    auto* control = new RecordingControl(&container);
    control->resize(40, 20);
    // The pointer is captured by value because the handler runs later, when show() raises Paint.
    control->onPaint = [control] { fill(control->Surface().hDC(), QRect(0, 0, 10, 10), kRed); };
    container.show();
    ASSERT_EQ(journal().count(QStringLiteral("Paint")), 1);

    journal().clear();
    // Both grab() and repaint() go through Qt's paintEvent. The red pixel at (5, 5) must therefore
    // come from the image that the one earlier Paint filled, not from a new Paint.
    const QImage shown = control->grab().toImage();
    control->repaint();
    EXPECT_FALSE(journal().contains(QStringLiteral("Paint")));
    EXPECT_PIXEL(shown, 5, 5, kRed);
}

TEST_F(UserControlTest, RefreshErasesAndRaisesPaintOnlyWithoutAutoRedraw)
{
    QWidget container;
    auto* control = new RecordingControl(&container);
    control->resize(40, 20);
    container.show();
    ControlSurface& surface = control->Surface();
    surface.BackColor(0x00FF00);

    struct Case {
        bool autoRedraw;
        bool paints;
        COLORREF after; // the pixel drawn outside Paint, after Refresh
    };
    // Without AutoRedraw, Refresh erases the blue to the green BackColor and raises Paint; no
    // onPaint is set, so the pixel stays green. With AutoRedraw the drawing is kept and no Paint
    // comes.
    for (const Case& c : { Case { false, true, 0x00FF00 }, Case { true, false, kBlue } }) {
        surface.AutoRedraw(c.autoRedraw);
        fill(surface.hDC(), QRect(0, 0, 40, 20), kBlue);
        // Cleared after the mode change and the fill, so that only what Refresh raises is judged.
        journal().clear();
        surface.Refresh();
        EXPECT_EQ(journal().contains(QStringLiteral("Paint")), c.paints) << c.autoRedraw;
        EXPECT_PIXEL(surface.image(), 20, 10, c.after);
    }
}

// ---- Input ----------------------------------------------------------------------------------

TEST_F(UserControlTest, MouseEventsArriveInTheHostsNumbersAndTwips)
{
    RecordingControl control;
    control.resize(100, 50);
    journal().clear();

    // A pixel is 15 twips, so (10, 5) arrives as 150 75. The left button is 1 and Ctrl is 2.
    click(control, Qt::LeftButton, Qt::ControlModifier, QPointF(10, 5));
    // Shift is 1 and Alt is 4, together 5; the right button is 2. The half pixel survives the
    // conversion, 2.5 * 15 = 37.5, and the right button raises no Click.
    click(control, Qt::RightButton, Qt::ShiftModifier | Qt::AltModifier, QPointF(2.5, 1));
    // A move carries every held button as a sum, left 1 plus middle 4, whereas a press or release
    // carries just the button that changed.
    sendMouse(control, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton | Qt::MiddleButton, Qt::NoModifier,
        QPointF(4, 4));
    // Released outside the control: no Click.
    sendMouse(
        control, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, QPointF(1, 1));
    // The control is 100 pixels wide, so x = 500 lies outside. MouseUp is still raised, with 500 *
    // 15 = 7500, but no Click follows.
    sendMouse(
        control, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, Qt::NoModifier, QPointF(500, 1));

    EXPECT_EQ(journal(),
        (QStringList { "MouseDown 1 2 150 75", "MouseUp 1 2 150 75", "Click", "MouseDown 2 5 37.5 15",
            "MouseUp 2 5 37.5 15", "MouseMove 5 0 60 60", "MouseDown 1 0 15 15", "MouseUp 1 0 7500 15" }));

    // In pixels when the surface works in pixels.
    journal().clear();
    // The scale mode decides the unit of the mouse coordinates, so the same kind of move now
    // arrives unmultiplied.
    control.Surface().ScaleMode(ControlSurface::vbPixels);
    sendMouse(control, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, Qt::NoModifier, QPointF(7, 3));
    EXPECT_EQ(journal(), (QStringList { "MouseMove 0 0 7 3" }));
}

TEST_F(UserControlTest, ADoubleClickRaisesDblClickInsteadOfASecondMouseDownAndClick)
{
    RecordingControl control;
    control.resize(100, 50);
    journal().clear();
    const QPointF at(2, 2);
    click(control, Qt::LeftButton, Qt::NoModifier, at);
    // Qt sends the second press of a double click as its own event type in place of a press. The
    // release after it still raises MouseUp but no second Click.
    sendMouse(control, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, at);
    sendMouse(control, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, Qt::NoModifier, at);
    EXPECT_EQ(journal(),
        (QStringList {
            "MouseDown 1 0 30 30", "MouseUp 1 0 30 30", "Click", "DblClick", "MouseUp 1 0 30 30" }));
}

TEST_F(UserControlTest, KeysArriveAsKeyDownKeyPressKeyUp)
{
    RecordingControl control;
    journal().clear();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
    QCoreApplication::sendEvent(&control, &press);
    QCoreApplication::sendEvent(&control, &release);
    // An arrow key carries no text, so it gives KeyDown without a KeyPress. No release is sent for
    // it, hence no KeyUp in the list.
    QKeyEvent arrow(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QCoreApplication::sendEvent(&control, &arrow);
    EXPECT_EQ(journal(), (QStringList { "KeyDown 65 1", "KeyPress 65", "KeyUp 65 1", "KeyDown 37 0" }));
}

TEST(HostInput, KeyCodesAndCharactersAreTheHosts)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        int16_t keyCode;
        int16_t keyAscii;
    };
    // Key code and character are separate numbers: the keypad 5 differs from the top-row 5 in its
    // code (0x65 against 53) but types the same character, 53. Delete brings the text 0x7f from Qt
    // and must still give character 0, while Backspace and Escape keep theirs.
    const Case cases[] = {
        { Qt::Key_A, Qt::NoModifier, "a", 65, 97 },
        { Qt::Key_5, Qt::NoModifier, "5", 53, 53 },
        { Qt::Key_5, Qt::KeypadModifier, "5", 0x65, 53 },
        { Qt::Key_Return, Qt::NoModifier, "\r", 13, 13 },
        { Qt::Key_Enter, Qt::KeypadModifier, "\r", 13, 13 },
        { Qt::Key_Backspace, Qt::NoModifier, "\b", 8, 8 },
        { Qt::Key_Escape, Qt::NoModifier, "\x1b", 27, 27 },
        { Qt::Key_Delete, Qt::NoModifier, "\x7f", 46, 0 },
        { Qt::Key_F1, Qt::NoModifier, "", 112, 0 },
        { Qt::Key_Down, Qt::NoModifier, "", 40, 0 },
        { Qt::Key_Minus, Qt::KeypadModifier, "-", 0x6D, 45 },
        { Qt::Key_Comma, Qt::NoModifier, ",", 0xBC, 44 },
    };
    for (const Case& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromLatin1(c.text));
        EXPECT_EQ(HostInput::keyCodeOf(event), c.keyCode) << c.text << " " << c.key;
        EXPECT_EQ(HostInput::keyAsciiOf(event), c.keyAscii) << c.text << " " << c.key;
    }
    // The values are bits that add up: Shift 1, Ctrl 2 and Alt 4 make 7; on the next line right 2
    // and middle 4 make 6.
    EXPECT_EQ(HostInput::shiftOf(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), 7);
    EXPECT_EQ(HostInput::buttonsOf(Qt::RightButton | Qt::MiddleButton), 6);
}

TEST(HostInput, KeyPressMayReplaceOrDropTheCharacter)
{
    const QKeyEvent typed(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    // A character of 0 means the handler swallowed the key, so there is no event left to pass on.
    // Callers have to expect a null result.
    EXPECT_EQ(HostInput::afterKeyPress(typed, 0), nullptr);
    const auto same = HostInput::afterKeyPress(typed, 'a');
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->text(), QStringLiteral("a"));
    EXPECT_EQ(same->key(), Qt::Key_A);
    const auto replaced = HostInput::afterKeyPress(typed, 'Z');
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->text(), QStringLiteral("Z"));
    // The key follows the new character, so code that looks at key() and code that looks at text()
    // agree on what was typed.
    EXPECT_EQ(replaced->key(), Qt::Key_Z);
    // A character above 127 must come through as the single QChar 0xE9. Only the text is checked,
    // not which key goes with it.
    const auto accented = HostInput::afterKeyPress(typed, int16_t(0xE9));
    ASSERT_NE(accented, nullptr);
    EXPECT_EQ(accented->text(), QString(QChar(0xE9)));
}

// ---- Errors ---------------------------------------------------------------------------------

TEST_F(UserControlTest, AnErrorInAnEventHandlerIsReportedNeverPassedToQt)
{
    RecordingControl control;
    control.resize(20, 20);
    control.onClick = [] {
        throw KestError(ErrorNumber::InvalidPropertyValue, QStringLiteral("Invalid Property Value"));
    };
    // Events are delivered synchronously, so an exception that escaped the control's handler would
    // come out of this call.
    EXPECT_NO_THROW(click(control, Qt::LeftButton, Qt::NoModifier, QPointF(1, 1)));
    const auto& calls = TestKit::installed<MessageBoxDouble>().calls();
    // Only the Click handler throws; the press and release around it add no reports of their own.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].prompt, QStringLiteral("Invalid Property Value"));
    EXPECT_EQ(calls[0].style, 16 + 16384);
    EXPECT_EQ(calls[0].title, QStringLiteral("KestControls"));
}

namespace {

class ValidatingControl final : public UserControl {
public:
    ValidatingControl() { initialize(Creation::New); }
    void Orientation(int value)
    {
        // Values other than 0 and 1 are refused. The longer text travels in the error itself, and
        // the shorter one is what the message box shows in the designer, as the test below checks.
        if (value != 0 && value != 1)
            raiseError(KestError(ErrorNumber::InvalidPropertyValue,
                           QStringLiteral("Invalid Property Value.  Valid types")),
                QStringLiteral("Invalid Property Value"));
    }
};

} // namespace

TEST(UserControlErrors, ARejectedValueIsThrownAtRunTimeAndShownInTheDesigner)
{
    ValidatingControl control;
    // raisedError runs the call and hands back the error it threw, so number and source can be
    // checked. At run time the caller gets the error and no message box appears.
    const auto error = KestTest::raisedError([&] { control.Orientation(7); });
    ASSERT_TRUE(error) << "no error at run time";
    EXPECT_EQ(error->Number(), 380);
    EXPECT_EQ(error->Source(), QStringLiteral("KestControls"));
    EXPECT_TRUE(TestKit::installed<MessageBoxDouble>().calls().empty());

    // Turning UserMode off puts the control in the designer. The same bad value is then shown in a
    // message box and not thrown, so the caller carries on.
    control.Ambient().UserMode(false);
    EXPECT_NO_THROW(control.Orientation(7));
    const auto& calls = TestKit::installed<MessageBoxDouble>().calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].prompt, QStringLiteral("Invalid Property Value"));
    EXPECT_EQ(calls[0].style, ErrorReport::Style);
    EXPECT_EQ(calls[0].title, QStringLiteral("KestControls"));
}

// ---- Ambient and extender -----------------------------------------------------------------

TEST_F(UserControlTest, AmbientChangesAreAnnouncedByName)
{
    RecordingControl control;
    control.setObjectName(QStringLiteral("Bar1"));
    AmbientProperties& ambient = control.Ambient();
    EXPECT_TRUE(ambient.UserMode());
    // Until a display name is set, the object's name stands in for it.
    EXPECT_EQ(ambient.DisplayName(), QStringLiteral("Bar1"));
    journal().clear();

    ambient.UserMode(false);
    ambient.UserMode(false); // unchanged: no notice
    ambient.BackColor(0x123456);
    auto font = std::make_shared<StdFont>();
    font->Size(20);
    ambient.Font(font);
    ambient.DisplayName(QStringLiteral("Progress"));
    // Five assignments give four notices, because the repeated UserMode is dropped.
    EXPECT_EQ(journal(),
        (QStringList { "AmbientChanged UserMode", "AmbientChanged BackColor", "AmbientChanged Font",
            "AmbientChanged DisplayName" }));

    // The control gets a copy: changing it leaves the container's font alone.
    ambient.Font()->Size(30);
    EXPECT_FLOAT_EQ(ambient.Font()->Size(), 20.0f);
    // A display name set explicitly wins over the object name, which is still Bar1.
    EXPECT_EQ(ambient.DisplayName(), QStringLiteral("Progress"));
}

TEST_F(UserControlTest, TheExtenderNamesAndMovesTheSiblingsInTwips)
{
    QWidget container;
    auto* bar = new RecordingControl(&container);
    bar->setObjectName(QStringLiteral("Bar1"));
    bar->setToolTip(QStringLiteral("Progress"));
    auto* picture = new PictureBox(&container);
    picture->setObjectName(QStringLiteral("picA"));
    auto* other = new RecordingControl(&container);
    other->setObjectName(QStringLiteral("Other"));

    const ExtenderObject& extender = bar->Extender();
    EXPECT_EQ(extender.Name(), QStringLiteral("Bar1"));
    EXPECT_EQ(extender.ToolTipText(), QStringLiteral("Progress"));
    EXPECT_EQ(extender.Parent(), &container);
    // The control itself is left out of the list and the others come in the order they were
    // created: picA, then Other.
    const auto siblings = extender.siblings();
    ASSERT_EQ(siblings.size(), 2u);
    EXPECT_EQ(siblings[0].Name(), QStringLiteral("picA"));
    EXPECT_EQ(siblings[0].typeName(), QStringLiteral("PictureBox"));
    // The type name comes without its namespace, although the class lives in KestTest.
    EXPECT_EQ(siblings[1].typeName(), QStringLiteral("RecordingControl"));

    // A hidden sibling is resized at once: its Resize and its image follow.
    journal().clear();
    // The arguments are left, top, width and height in twips; divided by 15 they give 10, 20, 120
    // and 40 pixels. The call is made on a temporary copy and still moves the widget, so an
    // extender refers to its control and holds no geometry of its own.
    ExtenderObject(siblings[1]).Move(150, 300, 1800, 600);
    EXPECT_EQ(other->geometry(), QRect(10, 20, 120, 40));
    EXPECT_EQ(journal(), (QStringList { "Resize" }));
    EXPECT_EQ(other->Surface().image().size(), QSize(120, 40));
    // Only the left edge is given, 300 / 15 = 20; the top and the size stay as they were. The
    // journal still holds the single earlier Resize, since a move without a change of size raises
    // none.
    ExtenderObject(siblings[1]).Move(300);
    EXPECT_EQ(other->geometry(), QRect(20, 20, 120, 40));
    EXPECT_EQ(journal(), (QStringList { "Resize" }));
    // A negative width is refused with an error and is not clamped to zero.
    EXPECT_RAISES(ErrorNumber::InvalidPropertyValue, ExtenderObject(siblings[1]).Move(0, 0, -15));
}

TEST_F(UserControlTest, FocusEntersAndLeavesInTheHostsOrder)
{
    QWidget window;
    auto* first = new RecordingControl(&window);
    first->setObjectName(QStringLiteral("first"));
    auto* second = new RecordingControl(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    // Qt gives keyboard focus only within an active window, and some platforms do not activate one
    // for a test, so the test is skipped there and not failed.
    if (!window.isActiveWindow())
        GTEST_SKIP() << "the platform gives no active window";

    // The first control gets focus before the journal is cleared, so only the change from one
    // control to the other is recorded. Both leaving events come before both entering ones.
    first->setFocus(Qt::OtherFocusReason);
    journal().clear();
    second->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(journal(), (QStringList { "LostFocus", "ExitFocus", "EnterFocus", "GotFocus" }));

    // Another application taking the active window, and giving it back, moves no focus.
    journal().clear();
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(second->hasFocus());
    EXPECT_EQ(journal(), QStringList());
}

// A control that shows no focus takes none: Tab passes it by and a click on it leaves the focus
// where it was; the others take it both ways.
TEST_F(UserControlTest, AControlThatCannotGetFocusTakesItNeitherByTabNorByClick)
{
    QWidget window;
    auto* first = new RecordingControl(&window);
    auto* indicator = new RecordingControl(&window);
    auto* last = new RecordingControl(&window);
    // The indicator is created between the other two, so it lies in the middle of the tab order
    // and Tab has to step over it in both directions.
    indicator->takeNoFocus();
    for (auto* control : { first, indicator, last })
        control->resize(40, 20);
    window.show();
    QApplication::setActiveWindow(&window);
    if (!window.isActiveWindow())
        GTEST_SKIP() << "the platform gives no active window";
    EXPECT_TRUE(first->canGetFocus());
    EXPECT_FALSE(indicator->canGetFocus());

    first->setFocus(Qt::OtherFocusReason);
    // Tab goes from first straight to last, and the Backtab below goes straight back.
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_TRUE(last->hasFocus());
    QTest::keyClick(last, Qt::Key_Backtab);
    EXPECT_TRUE(first->hasFocus());

    QTest::mouseClick(indicator, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(first->hasFocus());
    // This click is the counterpart to the one before: it shows that a click does move focus to a
    // control that accepts it, so the indicator's result is not just clicks having no effect.
    QTest::mouseClick(last, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(last->hasFocus());
}
