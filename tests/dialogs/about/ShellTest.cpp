// SPDX-License-Identifier: MIT
// Shell: programs start with their command as one argument, never through a shell; a missing
// program is ignored, a failed start raises the listed error with the pointer restored; only
// http and https URLs open.
#include "dialogs/about/Shell.h"

#include "foundation/host/contract/Screen.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/startprogram/StartProgramDouble.h"
#include "support/ExpectError.h"
#include "testkit/Doubles.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace KestControls;

namespace {

StartProgramDouble& starter()
{
    return TestKit::installed<StartProgramDouble>();
}

} // namespace

TEST(ShellTest, InvokeIEOpensOnlyWebPages)
{
    struct Row {
        const char* url;
        bool opened;
    };
    const Row rows[] = {
        { "", false },
        { "https://kestcontrols.example.org/", true },
        { "HTTP://example.org/a?b=c d", true },
        { "file:///etc/passwd", false },
        { "javascript:alert(1)", false },
        { "ftp://example.org/", false },
        { "/usr/bin/xterm", false },
        { "http://", false },
        { "mailto:someone@example.org", false },
    };
    for (const Row& row : rows) {
        const size_t before = starter().urls().size();
        EXPECT_EQ(Shell().InvokeIE(QString::fromUtf8(row.url)), row.opened) << row.url;
        EXPECT_EQ(starter().urls().size(), before + (row.opened ? 1 : 0)) << row.url;
    }
    EXPECT_TRUE(starter().starts().empty()); // a URL never becomes a program start
}

TEST(ShellTest, InvokeEXEIgnoresAnEmptyOrMissingProgram)
{
    const QTemporaryDir dir;
    Shell().InvokeEXE({}, QStringLiteral("   "), QStringLiteral("x"));
    Shell().InvokeEXE({}, dir.filePath(QStringLiteral("missing")), QStringLiteral("x"));
    Shell().InvokeEXE({}, dir.path(), QStringLiteral("x")); // a folder is no program
    EXPECT_TRUE(starter().starts().empty());
    EXPECT_EQ(Screen::MousePointer(), 0);
}

TEST(ShellTest, InvokeEXEPassesTheCommandAsOneArgumentOrNone)
{
    const QTemporaryDir dir;
    const QString exe = dir.filePath(QStringLiteral("prog"));
    QFile(exe).open(QIODevice::WriteOnly);
    Shell().InvokeEXE({}, QStringLiteral("  ") + exe + QStringLiteral(" "), QStringLiteral("a b\";rm -rf ~"));
    Shell().InvokeEXE({}, exe, {});
    ASSERT_EQ(starter().starts().size(), 2u);
    EXPECT_EQ(starter().starts()[0].program, exe);
    EXPECT_EQ(starter().starts()[0].arguments, QStringList { QStringLiteral("a b\";rm -rf ~") });
    EXPECT_TRUE(starter().starts()[1].arguments.isEmpty());
}

TEST(ShellTest, AFailedStartRaisesTheListedErrorAndRestoresThePointer)
{
    const QTemporaryDir dir;
    const QString exe = dir.filePath(QStringLiteral("prog"));
    QFile(exe).open(QIODevice::WriteOnly);
    starter().failNextStart({ 5, QStringLiteral("Permission denied") });
    const auto error = KestTest::raisedError([&] { Shell().InvokeEXE({}, exe, QStringLiteral("x y")); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->Number(), int32_t(0x80040001u));
    EXPECT_EQ(error->Source(), QStringLiteral("Shell.InvokeEXE"));
    EXPECT_EQ(error->Description(),
        QStringLiteral("External Program run error\r\n\r\n(5:Permission denied)\r\n\r\n") + exe
            + QStringLiteral(" x y"));
    EXPECT_EQ(Screen::MousePointer(), 0);
}

// The real starter: a command with a blank, a quote and a semicolon reaches the program as one
// argument. The echo program writes its arguments into a pipe that the test reads, blocking
// until the program has written and closed it.
TEST(ShellTest, TheStartedProgramReceivesTheCommandAsOneArgument)
{
    const QTemporaryDir dir;
    const QByteArray pipe = QFile::encodeName(dir.filePath(QStringLiteral("echo.pipe")));
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
    const QByteArray previous = qgetenv("KEST_ECHO_OUT");
    qputenv("KEST_ECHO_OUT", pipe);
    Services::install(StartProgramService::makeDefault());

    const QString command
        = QStringLiteral("one two \"three\"; touch %1").arg(dir.filePath(QStringLiteral("pwned")));
    Shell().InvokeEXE({}, QStringLiteral(KEST_ECHO_ARGS), command);
    qputenv("KEST_ECHO_OUT", previous);

    const int fd = ::open(pipe.constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    QByteArray received;
    char buffer[256];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        received.append(buffer, qsizetype(n));
    ::close(fd);
    EXPECT_EQ(received, command.toUtf8() + '\0');
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("pwned"))));
}
