// SPDX-License-Identifier: MIT
// kest-smb-helper's answer: escaping and bounds of its JSON (read back by the service's own
// reader), and its refusal of arguments that are not its own.
#include "apps/kest-smb-helper/JsonAnswer.h"
#include "foundation/host/services/network/SmbNetwork_p.h"

#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

using namespace KestControls;
using namespace KestSmbHelper;

namespace {

// Checks the helper's answer from the inside out: the escaping of single strings, then whole
// answers built by Answer and read back through SmbNetwork::parseAnswer, then the program's exit
// code and output for wrong arguments. Reading with the service's own parser ties the writer's
// limits to the reader's, so a bound changed on one side can fail here. The program test is built
// only when KEST_SMB_HELPER_PATH is defined.
TEST(SmbHelperAnswer, TextsAreEscapedCutAtCharactersAndInvalidUtf8IsReplaced)
{
    struct Case {
        std::string_view text;
        std::size_t max;
        const char* json;
    } const cases[] = {
        { "plain", 100, R"("plain")" },
        { "a\"b\\c", 100, R"("a\"b\\c")" },
        { std::string_view("t\tn\n\x01\x7f", 6), 100, R"("t\u0009n\u000a\u0001\u007f")" },
        { "n\xc3\xa4me", 100, "\"n\xc3\xa4me\"" },
        { "bad\xff\xc3", 100, R"("bad\ufffd\ufffd")" },
        { "\xed\xa0\x80", 100, R"("\ufffd\ufffd\ufffd")" }, // a surrogate
        { "\xc0\xaf", 100, R"("\ufffd\ufffd")" }, // an overlong "/"
        { "ab\xc3\xa4", 3, R"("ab")" }, // never half a character
        { "abcdef", 4, R"("abcd")" },
    };
    for (const Case& c : cases) {
        std::string out;
        appendJsonString(out, c.text, c.max);
        EXPECT_EQ(out, c.json) << c.text;
    }
}

TEST(SmbHelperAnswer, TheServiceReadsTheAnswerBackAndAFullAnswerRefusesMore)
{
    Answer answer;
    ASSERT_TRUE(answer.add(7, "we\"ird\\", "c\n"));
    ASSERT_TRUE(answer.add(3, "n\xc3\xa4me", ""));
    // add() returns true although this entry is dropped; false is kept for an answer that is full.
    ASSERT_TRUE(answer.add(7, std::string(MaxNameBytes + 1, 'x'), "")); // left out, not cut
    std::vector<SmbNetwork::Entry> entries;
    const std::string json = answer.success();
    ASSERT_TRUE(SmbNetwork::parseAnswer(QByteArray::fromStdString(json), entries)) << json;
    EXPECT_EQ(json.find("xxxx"), std::string::npos);
    // Three were added and one is left: the writer dropped the overlong name, the reader the
    // first.
    ASSERT_EQ(entries.size(), 1u); // the name with a backslash is no name for a path
    EXPECT_EQ(entries[0].type, 3);
    EXPECT_EQ(entries[0].name, QString::fromUtf8("n\xc3\xa4me"));
    EXPECT_FALSE(
        SmbNetwork::parseAnswer(QByteArray::fromStdString(Answer::failure("no \"host\"", 2)), entries));

    Answer full;
    std::size_t added = 0;
    // The test on added ends the loop even if add() never refused.
    while (
        added <= MaxEntries && full.add(7, std::string(MaxNameBytes, 'n'), std::string(MaxCommentBytes, 'c')))
        ++added;
    EXPECT_LE(full.success().size(), std::size_t(SmbNetwork::MaxOutputBytes));
    ASSERT_TRUE(SmbNetwork::parseAnswer(QByteArray::fromStdString(full.success()), entries));
    EXPECT_EQ(entries.size(), 0u); // names past 255 characters are left out by the reader
    Answer many;
    // Tiny entries, so that the limit on their number is reached and not the one on size.
    for (std::size_t i = 0; i < MaxEntries; ++i)
        ASSERT_TRUE(many.add(7, "d", ""));
    EXPECT_FALSE(many.add(7, "one more", ""));
}

#ifdef KEST_SMB_HELPER_PATH
TEST(SmbHelperProgram, ArgumentsThatAreNotItsOwnAreRefusedWithAnAnswer)
{
    const QString helper = QStringLiteral(KEST_SMB_HELPER_PATH);
    ASSERT_TRUE(QFileInfo(helper).isExecutable());
    // Ports 0 and 70000 lie outside 1 to 65535, and "4x" is not a number as a whole.
    const QList<QStringList> wrong = {
        {},
        { "list" },
        { "list", "http://host/" },
        { "list", "smb://host/a\nb" },
        { "--port", "0", "list", "smb://host" },
        { "--port", "70000", "list", "smb://host" },
        { "--port", "4x", "list", "smb://host" },
        { "list", "smb://host", "extra" },
        { "delete", "smb://host" },
    };
    for (const QStringList& arguments : wrong) {
        QProcess process;
        process.start(helper, arguments);
        ASSERT_TRUE(process.waitForFinished(10000));
        EXPECT_EQ(process.exitCode(), 2) << arguments.join(' ').toStdString();
        const QByteArray out = process.readAllStandardOutput();
        // Only the start is compared, so the wording of the error can change freely.
        EXPECT_TRUE(out.startsWith(R"({"ok":false,"error":)")) << out.toStdString();
    }
}
#endif

} // namespace
