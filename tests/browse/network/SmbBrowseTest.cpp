// SPDX-License-Identifier: MIT
// The provider and workgroup levels of the SMB service over a real NetBIOS network, and a server
// found there by its NetBIOS name: nmbd and smbd in a private namespace, listed through
// kest-smb-helper. Skipped where this machine cannot make the network.
#include "browse/network/NetworkResource.h"
#include "foundation/host/services/Services.h"
#include "foundation/host/services/network/SmbNetwork_p.h"

#include "NetbiosNetwork.h"

#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

using namespace KestControls;

namespace {

const QString kWorkgroup = QString::fromLatin1(KestTest::NetbiosNetwork::Workgroup);
const QString kHost = QStringLiteral("\\\\") + QString::fromLatin1(KestTest::NetbiosNetwork::Host);

class SmbBrowseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
#ifndef KEST_SMB_HELPER_PATH
        GTEST_SKIP() << "kest-smb-helper is not built (libsmbclient-dev is missing: ./kest setup)";
#else
        if (!network.start(QStringLiteral(KEST_SMB_HELPER_PATH)))
            GTEST_SKIP() << "no NetBIOS network in a private namespace here: " << network.log().toStdString();
        settings.helper = network.helper();
#endif
    }

    // Lists `parent` until `found` holds of an entry: the daemons register their names and write
    // their browse list a few seconds after they start. This waits in real time, `seconds` at most.
    template <class Found>
    NetworkService::Listing waitForListing(
        const NetworkService::Record& parent, Found found, int seconds = 30)
    {
        SmbNetwork::Settings quick = settings;
        quick.timeLimitMs = 3000;
        SmbNetwork smb(quick);
        QElapsedTimer clock;
        clock.start();
        NetworkService::Listing listing;
        while (clock.elapsed() < seconds * 1000) {
            listing = smb.enumerate(parent);
            for (const NetworkService::Record& record : listing.entries)
                if (found(record))
                    return listing;
            QThread::msleep(100);
        }
        ADD_FAILURE() << "nothing was listed within " << seconds << " s\n"
                      << network.daemonLog().toStdString();
        return listing;
    }

    KestTest::NetbiosNetwork network;
    SmbNetwork::Settings settings;
};

TEST_F(SmbBrowseTest, TheServersOfAWorkgroupAreListedFromItsMasterBrowser)
{
    NetworkService::Record group;
    group.displayType = NetworkService::Domain;
    group.remoteName = kWorkgroup;
    const NetworkService::Listing servers = waitForListing(
        group, [](const NetworkService::Record& record) { return record.remoteName == kHost; });
    ASSERT_TRUE(servers.ok);
    ASSERT_EQ(servers.entries.size(), 1u);
    const NetworkService::Record& host = servers.entries[0];
    EXPECT_EQ(host.displayType, NetworkService::Server);
    EXPECT_EQ(host.usage, NetworkService::UsageContainer);
    EXPECT_EQ(host.comment, QString::fromLatin1(KestTest::NetbiosNetwork::HostComment));
    EXPECT_EQ(host.provider, QString::fromLatin1(SmbNetwork::ProviderName));

    // The resource model over the same network, from the workgroup down.
    Services::install(std::make_unique<SmbNetwork>(settings));
    NetworkResource workgroup(group);
    NetworkResource* server = workgroup.Nodes().Item(kHost);
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->ResourceTypeName(), QStringLiteral("Server"));
    EXPECT_EQ(server->ShortName(), QString::fromLatin1(KestTest::NetbiosNetwork::Host));
    // The server is found by its NetBIOS name.
    NetworkResource* share = server->Nodes().Item(kHost + QStringLiteral("\\pub"));
    ASSERT_NE(share, nullptr) << network.daemonLog().toStdString();
    EXPECT_EQ(share->ResourceType(), NetworkService::Share);
}

// The workgroups come from the master browser's own list, which it has only once it has won its
// workgroup's election: nmbd's fixed timers make that about twenty seconds after it starts.
TEST_F(SmbBrowseTest, TheProviderListsTheWorkgroupsOfTheMasterBrowser)
{
    NetworkService::Record provider;
    provider.displayType = NetworkService::Network;
    provider.remoteName = QString::fromLatin1(SmbNetwork::ProviderName);
    const NetworkService::Listing groups = waitForListing(
        provider, [](const NetworkService::Record& record) { return record.remoteName == kWorkgroup; }, 60);
    ASSERT_TRUE(groups.ok);
    ASSERT_EQ(groups.entries.size(), 1u);
    EXPECT_EQ(groups.entries[0].displayType, NetworkService::Domain);
    EXPECT_EQ(groups.entries[0].usage, NetworkService::UsageContainer);
    EXPECT_EQ(groups.entries[0].provider, QString::fromLatin1(SmbNetwork::ProviderName));
}

} // namespace
