// SPDX-License-Identifier: MIT
// The network over a real Samba server on 127.0.0.1, through kest-smb-helper: the shares of the
// server, the folders of a share, the tree down to a subfolder, reading once, and a silent host
// that fails within the time limit and is read again the next time.
#include "browse/network/NetworkResource.h"
#include "browse/networktree/NetworkTree.h"
#include "browse/treeview/TreeView.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/network/SmbNetwork_p.h"

#include "../network/SambaServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace KestControls;

namespace {

// These two names serve as the record's remote name, as keys in the collections and as node keys
// in the tree. They have to agree with the server list in install and the share name given to
// start.
const QString kServer = QStringLiteral("\\\\127.0.0.1");
const QString kShare = QStringLiteral("\\\\127.0.0.1\\pub");

// Each test runs against its own Samba server, started in SetUp, and reaches it through an
// SmbNetwork installed as the network service. Calling install again in the middle of a test swaps
// that service, which is how one test moves from a silent port to the real server.
class SmbServerTest : public ::testing::Test {
protected:
    // A skip or a failed assertion in SetUp keeps the test body from running, so the bodies can
    // take a running server for granted.
    void SetUp() override
    {
#ifndef KEST_SMB_HELPER_PATH
        GTEST_SKIP() << "kest-smb-helper is not built (libsmbclient-dev is missing: ./kest setup)";
#else
        if (KestTest::SambaServer::smbd().isEmpty())
            GTEST_SKIP() << "smbd is not installed (samba: ./kest setup)";
        QDir share(server.shareRoot());
        ASSERT_TRUE(share.mkpath(QStringLiteral("alpha/inner")) && share.mkpath(QStringLiteral("beta")));
        // The file is there to be left out: the listings below expect folders only.
        QFile file(share.filePath(QStringLiteral("file.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        ASSERT_TRUE(server.start(QStringLiteral("pub"))) << server.log().toStdString();
        install(server.port(), 10000);
#endif
    }

    // The service is replaced as a whole, and resources that already exist use the new one at
    // their next read. The server list is what the tree shows below its provider node.
    static void install(int port, int limitMs)
    {
#ifdef KEST_SMB_HELPER_PATH
        SmbNetwork::Settings settings;
        settings.helper = QStringLiteral(KEST_SMB_HELPER_PATH);
        settings.port = port;
        settings.timeLimitMs = limitMs;
        settings.servers = { QStringLiteral("127.0.0.1") };
        Services::install(std::make_unique<SmbNetwork>(settings));
#else
        (void)port;
        (void)limitMs;
#endif
    }
    // A display type and a remote name are enough for a resource to list its shares, so the tests
    // can begin at the server without browsing down to it.
    static NetworkService::Record serverRecord()
    {
        NetworkService::Record record;
        record.displayType = NetworkService::Server;
        record.remoteName = kServer;
        return record;
    }
    // Sorting keeps the comparisons independent of the order in which the server lists its
    // folders.
    static QStringList sortedNames(NetworkResources& resources)
    {
        QStringList names;
        for (const auto& resource : resources)
            names << resource->ShortName();
        names.sort();
        return names;
    }

    KestTest::SambaServer server;
};

TEST_F(SmbServerTest, TheSharesAndTheFoldersOfAShareAreListedOnce)
{
    NetworkResource host(serverRecord());
    NetworkResources& shares = host.Nodes();
    ASSERT_EQ(shares.Count(), 1); // IPC$ is no disk share
    NetworkResource* pub = shares.Item(kShare);
    ASSERT_NE(pub, nullptr);
    EXPECT_EQ(pub->ResourceType(), NetworkService::Share);
    EXPECT_EQ(pub->Comment(), QStringLiteral("The test share"));

    EXPECT_EQ(sortedNames(pub->Nodes()), (QStringList { "alpha", "beta" })); // no files
    EXPECT_EQ(
        pub->Nodes().Item(kShare + QStringLiteral("\\alpha"))->ResourceType(), NetworkService::Directory);
    // Read once: a folder made since shows only when asked for again.
    ASSERT_TRUE(QDir(server.shareRoot()).mkdir(QStringLiteral("gamma")));
    // The third folder is already on disk, but the collection still holds the first reading.
    EXPECT_EQ(pub->Nodes().Count(), 2);
    pub->GetNodes();
    // GetNodes reads afresh and replaces the old content: three names, with neither of the first
    // two doubled.
    EXPECT_EQ(sortedNames(pub->Nodes()), (QStringList { "alpha", "beta", "gamma" }));
}

TEST_F(SmbServerTest, TheTreeBrowsesFromTheServerOfTheSettingToASubfolder)
{
    NetworkTree tree;
    tree.Enumerate();
    // The lookup goes by key, so each level is asserted to exist before the next node is asked
    // for. Here the server sits directly below the provider, with no workgroup between them.
    auto node = [&tree](const QString& key) -> Node& { return tree.TV().Nodes()(key); };
    node(QStringLiteral("SMB Network")).Expanded(true);
    ASSERT_TRUE(tree.TV().Nodes().exists(kServer));
    node(kServer).Expanded(true);
    ASSERT_TRUE(tree.TV().Nodes().exists(kShare));
    node(kShare).Expanded(true);
    const QString alpha = kShare + QStringLiteral("\\alpha");
    ASSERT_TRUE(tree.TV().Nodes().exists(alpha));
    EXPECT_TRUE(tree.TV().Nodes().exists(kShare + QStringLiteral("\\beta")));
    node(alpha).Expanded(true);
    const QString inner = alpha + QStringLiteral("\\inner");
    ASSERT_TRUE(tree.TV().Nodes().exists(inner));
    node(inner).Selected(true);
    EXPECT_EQ(tree.GetSelectedPath(), inner);
}

TEST_F(SmbServerTest, ASilentHostFailsWithinTheTimeLimitAndIsListedAgainNextTime)
{
    KestTest::SilentPort silent;
    ASSERT_NE(silent.port(), 0);
    install(silent.port(), 1500);
    NetworkResource host(serverRecord());
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(host.Nodes().Count(), 0);
    // A failed read gives an empty collection but does not mark the resource as loaded. That is
    // what allows the second attempt below.
    EXPECT_FALSE(host.loaded());
    // The bound leaves 4500 ms over the limit of 1500 for a slow machine, yet stays below the
    // 10000 ms limit used elsewhere, so a limit that was ignored would show.
    EXPECT_LT(clock.elapsed(), 6000);

    install(server.port(), 10000);
    // This is the same resource object, now read through the new service.
    EXPECT_EQ(host.Nodes().Count(), 1);
    EXPECT_TRUE(host.loaded());
}

} // namespace
