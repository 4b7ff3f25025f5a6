// SPDX-License-Identifier: MIT
// The TestKit's own promises, beyond what every other test relies on: modal forms answered by
// caption, a form left open reported, the pinned world put back between tests.
#include "dialogs/kestmsgbox/UIGlobals.h"
#include "foundation/core/Enums.h"
#include "foundation/host/contract/Scheduler.h"
#include "testkit/Doubles.h"
#include "testkit/GoogleTest.h"
#include "testkit/ModalForms.h"
#include "testkit/TestWorld.h"
#include "testkit/VirtualTime.h"

#include <QObject>

using namespace KestControls;

TEST(TestKit, AnswerNextModalClicksTheButtonWithThatCaption)
{
    struct Case {
        const char* caption;
        MsgBoxResult expected;
    };
    for (const Case& c : { Case { "No", MsgBoxResult::vbNo }, Case { "Cancel", MsgBoxResult::vbCancel } }) {
        TestKit::ModalSeen seen;
        TestKit::answerNextModal(QString::fromLatin1(c.caption), &seen);
        EXPECT_EQ(Globals::KestMsgBox(
                      QStringLiteral("Save?"), MsgBoxStyle::vbYesNoCancel, QStringLiteral("Editor")),
            c.expected)
            << c.caption;
        EXPECT_EQ(seen.title, QStringLiteral("Editor"));
        EXPECT_EQ(seen.buttons,
            (QStringList { QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Cancel") }));
    }
}

TEST(TestKit, AModalFormWithoutTheButtonIsClosedAndReported)
{
    QStringList reported;
    TestKit::setFailureHandler([&](const QString& message) { reported << message; });
    TestKit::answerNextModal(QStringLiteral("Maybe"));
    Globals::KestMsgBox(QStringLiteral("Saved."), MsgBoxStyle::vbOKOnly, QStringLiteral("Editor"));
    TestKit::setFailureHandler([](const QString& message) { ADD_FAILURE() << message.toStdString(); });
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported[0].contains(QStringLiteral("left open"))) << reported[0].toStdString();
}

// The two tests below run in this order: the first leaves the world changed, the second sees it
// put back.
TEST(TestKit, AWorldChangedByOneTest)
{
    QObject context;
    static int ticks = 0;
    Scheduler::instance().start(10, &context, [] { ++ticks; });
    TestKit::advance(5000);
    TestKit::installed<MessageBoxDouble>().scriptAnswer(7);
    Services::get<MessageBoxService>().show(QStringLiteral("Sure?"), 4, {});
    EXPECT_GT(ticks, 0);
}

TEST(TestKit, IsPutBackBeforeTheNext)
{
    EXPECT_EQ(Scheduler::instance().now(), TestKit::startOfTime());
    EXPECT_TRUE(TestKit::installed<MessageBoxDouble>().calls().empty());
    EXPECT_TRUE(TestKit::isVirtualTime());
}
