// SPDX-License-Identifier: MIT
// TrayIcon on the notification-area double and virtual time: the event sequences of clicks and
// double clicks (SingleClick half a second after a lone left click), the window menu on a right
// click, no events while disabled, the tip cut at 63 characters, adding and removing by Visible
// at run time only, icon changes while added, removal at the end, and the missing tray told once.
#include "dialogs/trayicon/TrayIcon.h"

#include "foundation/host/contract/AmbientProperties.h"
#include "foundation/host/contract/ControlSurface.h"
#include "foundation/host/contract/Form.h"
#include "foundation/host/contract/Scheduler.h"
#include "foundation/host/contract/StdPicture.h"
#include "foundation/host/persistence/PropertyBag.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/messagebox/MessageBoxDouble.h"
#include "foundation/host/services/notificationarea/NotificationAreaDouble.h"

#include "testkit/Doubles.h"
#include "testkit/TestWorld.h"
#include "testkit/VirtualTime.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace KestControls;
using NA = NotificationAreaService;

namespace {

NotificationAreaDouble& tray()
{
    return *(&TestKit::installed<NotificationAreaDouble>());
}

// Each call makes a new picture object, and the tests compare the shared pointers. A match
// therefore means the very same picture was passed on, not one of equal colour.
std::shared_ptr<StdPicture> solidIcon(QRgb colour)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(colour);
    return StdPicture::fromImage(image, StdPicture::PictureType::Icon);
}

// Every event as "Name(button)".
struct EventLog {
    // The connected lambdas hold this log's address, so the log has to stay where it was built for
    // as long as the icon can raise events.
    explicit EventLog(TrayIcon& icon)
    {
        QObject::connect(&icon, &TrayIcon::MouseMove, [this] { events << QStringLiteral("MouseMove"); });
        // The returned slot captures the name pointer by value, so it stays usable after this
        // lambda has returned; the names passed in are literals. The button number becomes part of
        // the text, so a left press is logged as MouseDown(1).
        const auto add = [this](const char* name) {
            return [this, name](int16_t button) {
                events << QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(button);
            };
        };
        QObject::connect(&icon, &TrayIcon::MouseDown, add("MouseDown"));
        QObject::connect(&icon, &TrayIcon::MouseUp, add("MouseUp"));
        QObject::connect(&icon, &TrayIcon::DblClick, add("DblClick"));
        QObject::connect(&icon, &TrayIcon::Click, add("Click"));
        QObject::connect(&icon, &TrayIcon::SingleClick, add("SingleClick"));
    }
    // Empties the log as it reads it, so each expectation sees only what was raised since the
    // previous take.
    QStringList take()
    {
        QStringList taken = events;
        events.clear();
        return taken;
    }
    QStringList events;
};

// A tray icon on a running form, loaded from its stored properties as a form file would.
struct Running {
    // Creation is deferred so that the stored properties are read before the control starts
    // working. The form is the control's parent and takes it along when Running goes out of scope,
    // which is why nothing here deletes it.
    explicit Running(std::initializer_list<std::pair<const char*, QJsonValue>> properties = {})
    {
        control = new TrayIcon(&form, Creation::Deferred);
        PropertyBag bag;
        for (const auto& [key, value] : properties) {
            // WriteProperty leaves out a value equal to its default, so the opposite boolean is
            // given as the default to force the key into the bag: SysMenu false is written against
            // true. A string is written against an empty one, so an empty string leaves no key.
            if (value.isBool())
                bag.WriteProperty(QLatin1String(key), value.toBool(), !value.toBool());
            else
                bag.WriteProperty(QLatin1String(key), value.toString(), QString());
        }
        control->readProperties(bag);
    }
    // The handle and the id 1 are the same pair the control registers in its add record, and
    // together they pick out the icon that gets the messages.
    bool send(std::initializer_list<uint32_t> messages)
    {
        return tray().send(control->Surface().hWnd(), 1, messages);
    }
    Form form;
    TrayIcon* control;
};

} // namespace

TEST(TrayIconTest, MouseMessagesRaiseTheirEventsAndALoneLeftClickASingleClickLater)
{
    struct Case {
        const char* what;
        std::initializer_list<uint32_t> messages;
        QStringList at_once;
        QStringList after500;
    };
    // The left double click shows the finer rule: its second release raises MouseUp and Click
    // again, yet no SingleClick follows. The double click drops the one pending from the first
    // click, and the closing Click starts no new one. In the last case only 512 has an event; the
    // other four numbers pass without a trace.
    const Case cases[] = {
        { "left click", { 513, 514 }, { "MouseDown(1)", "MouseUp(1)", "Click(1)" }, { "SingleClick(1)" } },
        { "left double click", { 513, 514, 515, 514 },
            { "MouseDown(1)", "MouseUp(1)", "Click(1)", "DblClick(1)", "MouseUp(1)", "Click(1)" }, {} },
        { "right click", { 516, 517 }, { "MouseDown(2)", "MouseUp(2)", "Click(2)" }, {} },
        { "right double click", { 518 }, { "DblClick(2)" }, {} },
        { "move and others", { 512, 519, 520, 0, 1024 }, { "MouseMove" }, {} },
    };
    for (const Case& c : cases) {
        // SysMenu is off so that a right click raises its full set of events instead of opening
        // the menu. A new control for each case keeps a pending SingleClick from leaking into the
        // next.
        Running running({ { "SysMenu", false } });
        EventLog log(*running.control);
        ASSERT_TRUE(running.send(c.messages)) << c.what;
        EXPECT_EQ(log.take(), c.at_once) << c.what;
        // Stops one millisecond short of the delay to show nothing comes early. The next
        // millisecond brings the event due, and the further 5000 would reveal a repeated one.
        TestKit::advance(TrayIcon::SingleClickMs - 1);
        EXPECT_EQ(log.take(), QStringList()) << c.what;
        TestKit::advance(1);
        TestKit::advance(5000);
        EXPECT_EQ(log.take(), c.after500) << c.what;
    }
}

TEST(TrayIconTest, WithSysMenuARightClickOpensTheFormsMenuAtTheCursor)
{
    Running running; // SysMenu is stored true unless written otherwise
    EXPECT_TRUE(running.control->SysMenu());
    EventLog log(*running.control);
    TestKit::installed<CursorDouble>().scriptPos(QPoint(640, 470));
    running.send({ 516, 517 });
    // The same two messages raise MouseUp(2) and Click(2) as well when SysMenu is off; here the
    // menu takes their place.
    EXPECT_EQ(log.take(), QStringList { QStringLiteral("MouseDown(2)") });
    ASSERT_EQ(tray().menus().size(), 1u);
    EXPECT_EQ(tray().menus()[0].window, &running.form);
    EXPECT_EQ(tray().menus()[0].at, QPoint(640, 470));

    // Another window's menu, by its handle.
    QWidget other;
    // The handle passed on belongs to a control inside the other window, and the menu still opens
    // for the window that holds it.
    auto* inner = new TrayIcon(&other);
    running.control->ShowSysMenu(inner->Surface().hWnd());
    ASSERT_EQ(tray().menus().size(), 2u);
    EXPECT_EQ(tray().menus()[1].window, &other);
}

TEST(TrayIconTest, ADisabledControlRaisesNothing)
{
    Running running({ { "SysMenu", false } });
    running.control->Enabled(false);
    EXPECT_FALSE(running.control->Enabled());
    EventLog log(*running.control);
    running.send({ 512, 513, 514, 515, 514, 516, 517, 518 });
    // Well past the SingleClick delay, so a click timer started while disabled would show up here.
    TestKit::advance(2000);
    EXPECT_EQ(log.take(), QStringList());
    EXPECT_TRUE(tray().menus().empty());

    running.control->Enabled(true);
    running.send({ 513 });
    EXPECT_EQ(log.take(), QStringList { QStringLiteral("MouseDown(1)") });
}

TEST(TrayIconTest, TheTrayGetsAtMostSixtyThreeCharactersOfTheTip)
{
    Running running;
    // Reads the first icon's record anew on each call. It needs at least one icon in the tray,
    // which the next line asserts before the first use.
    const auto tip = [] { return tray().icons().begin()->second.szTip; };
    ASSERT_EQ(tray().icons().size(), 1u);

    const QString hundred = QString(100, QLatin1Char('x'));
    running.control->ToolTipText(hundred);
    // Only the copy sent to the tray is cut; the property gives back all 100 characters.
    EXPECT_EQ(running.control->ToolTipText(), hundred);
    EXPECT_EQ(tip(), QString(63, QLatin1Char('x')));
    EXPECT_EQ(tray().calls().back().message, NA::NIM_MODIFY);

    // A character made of two units is not cut in two.
    const QString bird
        = QString(62, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x90\xA6") + QStringLiteral("b");
    running.control->ToolTipText(bird);
    EXPECT_EQ(tip(), QString(62, QLatin1Char('a')));
    // One letter fewer puts the bird on units 62 and 63, so it fits whole and only the final b is
    // dropped.
    const QString fits
        = QString(61, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x90\xA6") + QStringLiteral("b");
    running.control->ToolTipText(fits);
    EXPECT_EQ(tip(), fits.left(63));

    const QString shortTip = QStringLiteral("Kestrel");
    running.control->ToolTipText(shortTip);
    EXPECT_EQ(tip(), shortTip);
}

TEST(TrayIconTest, VisibleAddsAndRemovesAtRunTimeOnly)
{
    {
        Running running;
        EXPECT_TRUE(running.control->isAdded());
        ASSERT_EQ(tray().calls().size(), 1u);
        // This reference is used only before the next tray call, because that call adds to the
        // list it points into.
        const NA::NotifyIconData& record = tray().calls()[0].data;
        EXPECT_EQ(tray().calls()[0].message, NA::NIM_ADD);
        EXPECT_EQ(record.cbSize, 88);
        EXPECT_EQ(record.hWnd, running.control->Surface().hWnd());
        EXPECT_EQ(record.uID, 1u);
        EXPECT_EQ(record.uFlags, 7u);
        EXPECT_EQ(record.uCallbackMessage, 512u);

        running.control->Visible(false);
        EXPECT_TRUE(tray().icons().empty());
        EXPECT_FALSE(running.control->isAdded());
        running.control->Visible(false); // nothing more
        running.control->Visible(true);
        EXPECT_EQ(tray().icons().size(), 1u);
        running.control->Visible(true);
        // Three calls in all: the add on loading, one delete and one add. Setting Visible to the
        // value it already has sends nothing.
        ASSERT_EQ(tray().calls().size(), 3u);
    }
    // Gone with the control.
    EXPECT_TRUE(tray().icons().empty());
    EXPECT_EQ(tray().calls().back().message, NA::NIM_DELETE);

    // In the designer the icon is never added.
    tray().clear();
    Form designer;
    // Design mode is set before the control is placed, so the control never meets the form in run
    // mode.
    designer.UserMode(false);
    auto* placed
        = dynamic_cast<TrayIcon*>(designer.Add(QStringLiteral("TrayIcon"), QStringLiteral("TrayIcon1")));
    ASSERT_TRUE(placed);
    placed->Visible(false);
    placed->Visible(true);
    // Saving and loading again covers the other way an icon could be added, since at run time
    // reading the properties is what adds it.
    PropertyBag bag;
    placed->writeProperties(bag);
    placed->readProperties(bag);
    EXPECT_TRUE(tray().calls().empty());
    EXPECT_FALSE(placed->isAdded());
    EXPECT_FALSE(placed->canGetFocus());
}

TEST(TrayIconTest, ANewIconShowsInTheTrayAtOnce)
{
    Running running;
    const auto red = solidIcon(qRgb(255, 0, 0));
    running.control->Icon(red);
    EXPECT_EQ(running.control->Icon(), red);
    EXPECT_EQ(running.control->Surface().Picture(), red); // also the control's own picture
    EXPECT_EQ(tray().calls().back().message, NA::NIM_MODIFY);
    EXPECT_EQ(tray().icons().begin()->second.hIcon, red);

    // Not added: stored only, and the next add carries it.
    running.control->Visible(false);
    const auto blue = solidIcon(qRgb(0, 0, 255));
    const size_t calls = tray().calls().size();
    running.control->Icon(blue);
    EXPECT_EQ(tray().calls().size(), calls);
    running.control->Visible(true);
    EXPECT_EQ(tray().icons().begin()->second.hIcon, blue);
}

TEST(TrayIconTest, WithoutATrayItSaysSoOnceAndKeepsWorking)
{
    // Set before the controls exist, because they try to add their icons while loading.
    tray().scriptAvailable(false);
    Running first;
    Running second;
    const auto& reported = TestKit::installed<MessageBoxDouble>().calls();
    EXPECT_TRUE(reported.empty()) << "said before the event loop runs";
    Scheduler::instance().processPendingMessages();
    // Two controls failed to add their icons, yet there is one message: it is told once for both,
    // not once for each.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_TRUE(reported[0].prompt.contains(QStringLiteral("notification area")));
    EXPECT_TRUE(tray().icons().empty());
    first.control->ToolTipText(QStringLiteral("still fine"));
    first.control->Visible(false);
    first.control->Visible(true);
    EXPECT_EQ(TestKit::installed<MessageBoxDouble>().calls().size(), 1u);
}

TEST(TrayIconTest, ANewControlStartsVisibleWithoutSysMenuAndKeepsItsKeys)
{
    Form form;
    // Declared after the form so that it is destroyed first and leaves its parent. In the other
    // order the form would try to delete an object on the stack.
    TrayIcon control(&form);
    EXPECT_TRUE(control.Visible());
    EXPECT_FALSE(control.SysMenu());
    EXPECT_TRUE(control.Enabled());
    EXPECT_TRUE(control.ToolTipText().isEmpty());
    EXPECT_FALSE(control.Icon());

    control.ToolTipText(QStringLiteral("Kest"));
    control.Enabled(false);
    PropertyBag bag;
    control.writeProperties(bag);
    // A bag without this key loads as true, although a new control starts with false. If the key
    // were left out, the copy below would come back with the menu switched on.
    EXPECT_TRUE(bag.contains(QStringLiteral("SysMenu"))); // false differs from the stored default
    EXPECT_FALSE(bag.contains(QStringLiteral("Visible")));
    TrayIcon copy(&form, Creation::Deferred);
    copy.readProperties(bag);
    EXPECT_EQ(copy.ToolTipText(), QStringLiteral("Kest"));
    EXPECT_FALSE(copy.SysMenu());
    EXPECT_FALSE(copy.Enabled());
}

// A button let go on the control's own square on the form raises MouseUp with that button, and
// nothing else; a disabled control raises nothing.
TEST(TrayIconTest, AButtonReleasedOnTheControlsSquareRaisesMouseUp)
{
    Running running({ { "SysMenu", false } });
    running.form.show();
    EventLog log(*running.control);
    const auto release = [&](Qt::MouseButton button) {
        const QPointF at(2, 2);
        // The last button argument is the set still held after the event: the button itself on the
        // press, none on the release.
        QMouseEvent press(
            QEvent::MouseButtonPress, at, running.control->mapToGlobal(at), button, button, Qt::NoModifier);
        QApplication::sendEvent(running.control, &press);
        QMouseEvent up(QEvent::MouseButtonRelease, at, running.control->mapToGlobal(at), button, Qt::NoButton,
            Qt::NoModifier);
        QApplication::sendEvent(running.control, &up);
    };
    release(Qt::RightButton);
    release(Qt::LeftButton);
    // Gives a SingleClick time to appear after the left release, so the list below also shows that
    // none was started.
    TestKit::advance(2000);
    EXPECT_EQ(log.take(), (QStringList { QStringLiteral("MouseUp(2)"), QStringLiteral("MouseUp(1)") }));
    running.control->Enabled(false);
    release(Qt::LeftButton);
    EXPECT_EQ(log.take(), QStringList());
}
