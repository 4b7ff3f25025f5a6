// SPDX-License-Identifier: MIT
// Switch: toggling by a press and by Space, a disabled switch that keeps its state but still
// clicks, the pictures, cursor and tool tip of each state, the fixed size, and the saved state.
#include "input/checkbox/Switch.h"

#include "foundation/host/children/Image.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/ExtenderObject.h"
#include "foundation/host/contract/StdPicture.h"
#include "foundation/host/persistence/PropertyBag.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace KestControls;

namespace {

// Records the switch's events in the order they are raised, so a test can compare the whole
// sequence. The handlers capture this, so a log has to stay where it was built; its QObject member
// already rules out copying.
struct Log {
    explicit Log(Switch& control)
    {
        QObject::connect(&control, &Switch::Click, &context, [this] { events.push_back("Click"); });
        // The argument arrives by reference; the log only reads it, so recording leaves the value
        // as it was.
        QObject::connect(&control, &Switch::StateChanged, &context, [this](bool& locked) {
            events.push_back(locked ? "StateChanged(True)" : "StateChanged(False)");
        });
    }
    std::vector<std::string> events;
    // Declared after events and therefore destroyed first, which disconnects the handlers before
    // the vector they write to is gone.
    QObject context;
};

// The shown picture is the stored one, inside the focus frame it may carry.
::testing::AssertionResult Shows(Switch& control, const Image& stored)
{
    const QImage shown = control.img().Picture()->image(), wanted = stored.Picture()->image();
    // Leaves out a one-pixel edge, where the focus frame is drawn: a 20 by 20 picture is compared
    // over the 18 by 18 pixels from (1, 1). A frame therefore never fails this check, nor does the
    // check prove that one is absent.
    const QRect inside = wanted.rect().adjusted(1, 1, -1, -1);
    if (shown.copy(inside) == wanted.copy(inside))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "another picture than " << stored.objectName().toStdString();
}

class SwitchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        host->resize(200, 100);
        // The host owns the switch as its Qt parent and deletes it, so the fixture keeps a plain
        // pointer.
        lock = new Switch(host.get());
        host->show();
        QCoreApplication::processEvents();
    }
    void click() { QTest::mouseClick(lock, Qt::LeftButton, {}, QPoint(5, 5)); }

    std::unique_ptr<QWidget> host;
    Switch* lock = nullptr;
};

TEST_F(SwitchTest, APressTogglesAndEachStateShowsItsPicture)
{
    Log log(*lock);
    EXPECT_TRUE(Shows(*lock, lock->imgEnabled()));
    click();
    EXPECT_TRUE(lock->Locked());
    EXPECT_TRUE(Shows(*lock, lock->imgLocked()));
    click();
    EXPECT_FALSE(lock->Locked());
    // Each press gives a pair: the state changes first, then Click follows.
    EXPECT_EQ(log.events,
        (std::vector<std::string> { "StateChanged(True)", "Click", "StateChanged(False)", "Click" }));
    EXPECT_EQ(lock->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(lock->img().ToolTipText(), QStringLiteral("Toggle locked status"));

    // The three pictures differ.
    EXPECT_NE(lock->imgEnabled().Picture()->image(), lock->imgLocked().Picture()->image());
    EXPECT_NE(lock->imgLocked().Picture()->image(), lock->imgDisabled().Picture()->image());
}

TEST_F(SwitchTest, ADisabledSwitchKeepsItsStateButStillClicks)
{
    // Locked has to be set while the switch is still enabled, since a disabled one ignores the
    // assignment, as the second Locked call below shows.
    lock->Locked(true);
    lock->Enabled(false);
    // Attached after the setup, so only what happens to the disabled switch is recorded.
    Log log(*lock);
    click();
    lock->Locked(false);
    EXPECT_TRUE(lock->Locked());
    EXPECT_EQ(log.events, std::vector<std::string> { "Click" });
    EXPECT_TRUE(Shows(*lock, lock->imgDisabled()));
    EXPECT_EQ(lock->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(lock->img().ToolTipText(), QStringLiteral("Locked"));

    lock->Enabled(true);
    EXPECT_TRUE(Shows(*lock, lock->imgLocked()));
}

TEST_F(SwitchTest, ADisabledSwitchIsNoTabStop)
{
    auto* before = new QWidget(host.get());
    before->setFocusPolicy(Qt::StrongFocus);
    auto* after = new QWidget(host.get());
    after->setFocusPolicy(Qt::StrongFocus);
    QWidget::setTabOrder(before, lock);
    QWidget::setTabOrder(lock, after);
    before->show();
    after->show();
    // A widget reports focus only in the active window, so hasFocus() below depends on this.
    QApplication::setActiveWindow(host.get());

    lock->setFocus();
    ASSERT_TRUE(lock->hasFocus());
    lock->Enabled(false);
    EXPECT_FALSE(lock->hasFocus());
    EXPECT_TRUE(Shows(*lock, lock->imgDisabled()));
    // Compares whole pictures, edge included, because Shows skips the pixels a frame would occupy.
    EXPECT_EQ(lock->img().Picture()->image(), lock->imgDisabled().Picture()->image()); // no focus frame

    before->setFocus();
    // Tab passes over the disabled switch, from the widget before it straight to the one after.
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
    click();
    EXPECT_FALSE(lock->hasFocus());

    lock->Enabled(true);
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_TRUE(lock->hasFocus());
}

TEST_F(SwitchTest, SpaceActsAsAClick)
{
    Log log(*lock);
    lock->setFocus();
    ASSERT_TRUE(lock->hasFocus());
    QTest::keyClick(lock, Qt::Key_Space);
    EXPECT_TRUE(lock->Locked());
    // Focused, the shown picture is the locked one with a dotted frame.
    const QImage shown = lock->img().Picture()->image();
    EXPECT_EQ(shown.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(5, 5), lock->imgLocked().Picture()->image().pixel(5, 5));
    // The last argument marks the press as auto-repeat. A held Space must not toggle again, so the
    // state and the single pair of events stay as they were.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QCoreApplication::sendEvent(lock, &repeat);
    EXPECT_TRUE(lock->Locked());
    EXPECT_EQ(log.events, (std::vector<std::string> { "StateChanged(True)", "Click" }));
    lock->clearFocus();
    EXPECT_TRUE(Shows(*lock, lock->imgLocked()));
}

TEST_F(SwitchTest, ItKeepsItsSize)
{
    lock->Extender().Move(0, 0, 3000, 3000);
    EXPECT_FLOAT_EQ(lock->Surface().Width(), 375);
    EXPECT_FLOAT_EQ(lock->Surface().Height(), 345);
}

TEST_F(SwitchTest, TheSavedStateComesBack)
{
    struct Case {
        bool enabled, locked;
    } const cases[] = { { true, true }, { true, false }, { false, true }, { false, false } };
    for (const Case& c : cases) {
        Switch saved;
        saved.Locked(c.locked);
        // Disabling comes last: in the case { false, true } the reverse order would leave the
        // switch unlocked, and the wrong state would be saved.
        saved.Enabled(c.enabled);
        PropertyBag bag;
        saved.writeProperties(bag);
        Switch loaded(nullptr, Creation::Deferred);
        loaded.readProperties(bag);
        EXPECT_EQ(loaded.Locked(), c.locked) << c.enabled << c.locked;
        EXPECT_EQ(loaded.Enabled(), c.enabled) << c.enabled << c.locked;
        // Disabled takes precedence over locked, so both disabled cases expect the same picture
        // and only Locked() tells them apart.
        EXPECT_TRUE(Shows(loaded,
            !c.enabled     ? loaded.imgDisabled()
                : c.locked ? loaded.imgLocked()
                           : loaded.imgEnabled()));
    }
}

} // namespace
