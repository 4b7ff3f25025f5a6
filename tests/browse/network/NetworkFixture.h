// A small network answered by the network double: one provider, a workgroup, a server with a
// share (two folders, one with a subfolder) and an administrative share holding a directory.
#pragma once

#include "foundation/host/services/network/NetworkDouble.h"
#include "testkit/Doubles.h"

#include <gtest/gtest.h>

namespace KestTest {

class NetworkFixture : public ::testing::Test {
protected:
    using Net = KestControls::NetworkService;
    void SetUp() override
    {
        auto& net = network();
        using D = KestControls::NetworkDouble;
        net.ScriptResource(QString(), D::record(Net::Network, QStringLiteral("SMB Network")));
        net.ScriptResource(
            QStringLiteral("SMB Network"), D::record(Net::Domain, QStringLiteral("WORKGROUP")));
        net.ScriptResource(QStringLiteral("WORKGROUP"), D::record(Net::Server, QStringLiteral("\\\\SRV")));
        net.ScriptResource(QStringLiteral("\\\\SRV"),
            D::record(Net::Share, QStringLiteral("\\\\SRV\\docs"), QStringLiteral("Documents")));
        net.ScriptResource(
            QStringLiteral("\\\\SRV"), D::record(Net::AdminShare, QStringLiteral("\\\\SRV\\C$")));
        net.ScriptResource(
            QStringLiteral("\\\\SRV\\C$"), D::record(Net::Directory, QStringLiteral("\\\\SRV\\C$\\Windows")));
        net.ScriptFolders(
            QStringLiteral("\\\\SRV\\docs"), { QStringLiteral("letters"), QStringLiteral("photos") });
        net.ScriptFolders(QStringLiteral("\\\\SRV\\docs\\letters"), { QStringLiteral("2024") });
        net.ScriptFolders(QStringLiteral("\\\\SRV\\docs\\photos"), {});
    }
    static KestControls::NetworkDouble& network()
    {
        return KestControls::TestKit::installed<KestControls::NetworkDouble>();
    }
};

} // namespace KestTest
