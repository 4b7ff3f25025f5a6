// SPDX-License-Identifier: MIT
// The SMB service without a server: its reading of the helper's answer (bounds, unsafe names),
// the smb:// addresses it builds, and a stand-in helper for the levels and the time limit.
#include "foundation/host/services/network/SmbNetwork_p.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace KestControls;

namespace {

TEST(SmbNetworkTest, TheAnswerIsReadWithBoundsAndUnsafeNamesAreLeftOut)
{
    std::vector<SmbNetwork::Entry> entries;
    // Six entries go in and one comes out. A slash, a backslash, "..", an empty name or a control
    // character costs only its own entry; the answer as a whole is still accepted.
    EXPECT_TRUE(SmbNetwork::parseAnswer(
        R"({"ok":true,"entries":[{"type":3,"name":"docs","comment":"c"},{"type":3,"name":"../etc"},)"
        R"({"type":3,"name":"a\\b"},{"type":3,"name":".."},{"type":3,"name":""},{"type":7,"name":"x\u0001"}]})",
        entries));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, QStringLiteral("docs"));
    EXPECT_EQ(entries[0].comment, QStringLiteral("c"));

    // The answer must be an object whose ok is true; leaving ok out fails just as false does.
    for (const char* bad : { "", "not json", "[]", R"({"ok":false,"entries":[]})", R"({"entries":[]})" })
        EXPECT_FALSE(SmbNetwork::parseAnswer(bad, entries)) << bad;
    QByteArray many = R"({"ok":true,"entries":[)";
    // The <= makes one entry more than MaxEntries, and the whole answer is then refused, not
    // shortened.
    for (int i = 0; i <= SmbNetwork::MaxEntries; ++i)
        many += QByteArray(i ? "," : "") + R"({"type":3,"name":"s)" + QByteArray::number(i) + R"("})";
    many += "]}";
    EXPECT_FALSE(SmbNetwork::parseAnswer(many, entries));
    EXPECT_FALSE(SmbNetwork::parseAnswer(QByteArray(SmbNetwork::MaxOutputBytes + 1, ' '), entries));
}

TEST(SmbNetworkTest, AddressesArePercentEncodedAndRefuseNamesThatAreNoNames)
{
    EXPECT_EQ(SmbNetwork::urlOf(QStringLiteral("\\\\srv")), QStringLiteral("smb://srv"));
    // An unencoded # would start a URL fragment and cut the path short.
    EXPECT_EQ(SmbNetwork::urlOf(QStringLiteral("\\\\srv\\my share\\a#b")),
        QStringLiteral("smb://srv/my%20share/a%23b"));
    EXPECT_EQ(SmbNetwork::urlOf(QStringLiteral("\\\\127.0.0.1\\C$")), QStringLiteral("smb://127.0.0.1/C%24"));
    // In turn: no server, an empty part, "..", a slash inside a part, and ".". Each gives an empty
    // address.
    for (const char* bad : { "\\\\", "\\\\srv\\\\x", "\\\\srv\\..", "\\\\srv\\a/b", "\\\\srv\\.\\x" })
        EXPECT_EQ(SmbNetwork::urlOf(QString::fromLatin1(bad)), QString()) << bad;
}

// A stand-in for kest-smb-helper: a script answering from a table of addresses.
class FakeHelper : public ::testing::Test {
protected:
    SmbNetwork::Settings settingsFor(const QByteArray& body, int limitMs = 10000)
    {
        const QString path = dir.filePath(QStringLiteral("helper.sh"));
        QFile script(path);
        // EXPECT and not ASSERT, because ASSERT returns without a value and this method must
        // return settings.
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n" + body);
        // Closing writes out the buffered text and releases the file before it is run.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        SmbNetwork::Settings settings;
        settings.helper = path;
        settings.timeLimitMs = limitMs;
        return settings;
    }
    QTemporaryDir dir;
};

TEST_F(FakeHelper, LevelsMapToRecordsAndServersOfTheSettingJoinTheProvider)
{
    // The script answers by address, and an address not in its table gets ok false and exit code
    // 1. Of the types it sends, 1 becomes a Domain, 3 a share and 7 a folder; 4, 6 and 8 must not
    // show up in the results.
    SmbNetwork::Settings settings = settingsFor(R"(
[ "$1" = list ] || exit 2
case "$2" in
smb://) echo '{"ok":true,"entries":[{"type":1,"name":"WORKGROUP"}]}' ;;
smb://srv) echo '{"ok":true,"entries":[{"type":3,"name":"docs","comment":"Documents"},{"type":3,"name":"C$"},{"type":4,"name":"printer"},{"type":6,"name":"IPC$"}]}' ;;
smb://srv/docs) echo '{"ok":true,"entries":[{"type":7,"name":"letters"},{"type":8,"name":"a.txt"},{"type":7,"name":"photos"}]}' ;;
*) echo '{"ok":false,"error":"no"}'; exit 1 ;;
esac
)");
    settings.servers = { QStringLiteral("fileserver") };
    SmbNetwork smb(settings);
    // An empty record asks for the top level; the provider found there is the parent for the next
    // call.
    const NetworkService::Listing top = smb.enumerate({});
    ASSERT_TRUE(top.ok);
    ASSERT_EQ(top.entries.size(), 1u);
    EXPECT_EQ(top.entries[0].displayType, NetworkService::Network);
    const NetworkService::Listing provider = smb.enumerate(top.entries[0]);
    ASSERT_TRUE(provider.ok);
    ASSERT_EQ(provider.entries.size(), 2u);
    EXPECT_EQ(provider.entries[0].remoteName, QStringLiteral("\\\\fileserver"));
    EXPECT_EQ(provider.entries[0].displayType, NetworkService::Server);
    EXPECT_EQ(provider.entries[1].remoteName, QStringLiteral("WORKGROUP"));
    EXPECT_EQ(provider.entries[1].displayType, NetworkService::Domain);

    NetworkService::Record server;
    server.displayType = NetworkService::Server;
    server.remoteName = QStringLiteral("\\\\srv");
    const NetworkService::Listing shares = smb.enumerate(server);
    ASSERT_TRUE(shares.ok);
    ASSERT_EQ(shares.entries.size(), 2u); // disk shares only
    EXPECT_EQ(shares.entries[0].remoteName, QStringLiteral("\\\\srv\\docs"));
    EXPECT_EQ(shares.entries[0].displayType, NetworkService::Share);
    EXPECT_EQ(shares.entries[0].comment, QStringLiteral("Documents"));
    // C$ arrives with the same type 3 as docs, so the type number alone does not make an
    // AdminShare.
    EXPECT_EQ(shares.entries[1].displayType, NetworkService::AdminShare);

    const NetworkService::Folders folders = smb.listFolders(QStringLiteral("\\\\srv\\docs"));
    EXPECT_TRUE(folders.ok);
    EXPECT_EQ(folders.names, (QStringList { "letters", "photos" }));
    EXPECT_FALSE(smb.listFolders(QStringLiteral("\\\\srv\\none")).ok);
    EXPECT_FALSE(smb.listFolders(QStringLiteral("\\\\srv")).ok); // a server is no folder
}

TEST_F(FakeHelper, AHelperPastTheTimeLimitIsStoppedAndTheLevelFails)
{
    // exec puts sleep in the shell's place, so the process that is stopped is the sleeping one and
    // no child is left behind.
    SmbNetwork smb(settingsFor("exec sleep 30\n", 300));
    NetworkService::Record server;
    server.displayType = NetworkService::Server;
    server.remoteName = QStringLiteral("\\\\silent");
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(smb.enumerate(server).ok);
    // Far above the 300 ms limit, to allow for a slow machine, yet far below the 30 s the script
    // would sleep.
    EXPECT_LT(clock.elapsed(), 5000);
}

TEST_F(FakeHelper, AMissingHelperFails)
{
    SmbNetwork::Settings settings;
    // Nothing creates this file, so the helper cannot be started at all.
    settings.helper = dir.filePath(QStringLiteral("absent"));
    NetworkService::Record server;
    server.displayType = NetworkService::Server;
    server.remoteName = QStringLiteral("\\\\srv");
    EXPECT_FALSE(SmbNetwork(settings).enumerate(server).ok);
}

} // namespace
