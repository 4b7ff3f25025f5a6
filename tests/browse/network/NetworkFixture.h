// SPDX-License-Identifier: MIT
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
        net.scriptResource(QString(), D::record(Net::Network, QStringLiteral("SMB Network")));
        net.scriptResource(
            QStringLiteral("SMB Network"), D::record(Net::Domain, QStringLiteral("WORKGROUP")));
        net.scriptResource(QStringLiteral("WORKGROUP"), D::record(Net::Server, QStringLiteral("\\\\SRV")));
        net.scriptResource(QStringLiteral("\\\\SRV"),
            D::record(Net::Share, QStringLiteral("\\\\SRV\\docs"), QStringLiteral("Documents")));
        net.scriptResource(
            QStringLiteral("\\\\SRV"), D::record(Net::AdminShare, QStringLiteral("\\\\SRV\\C$")));
        net.scriptResource(
            QStringLiteral("\\\\SRV\\C$"), D::record(Net::Directory, QStringLiteral("\\\\SRV\\C$\\Windows")));
        net.scriptFolders(
            QStringLiteral("\\\\SRV\\docs"), { QStringLiteral("letters"), QStringLiteral("photos") });
        net.scriptFolders(QStringLiteral("\\\\SRV\\docs\\letters"), { QStringLiteral("2024") });
        net.scriptFolders(QStringLiteral("\\\\SRV\\docs\\photos"), {});
    }
    static KestControls::NetworkDouble& network()
    {
        return KestControls::TestKit::installed<KestControls::NetworkDouble>();
    }
};

} // namespace KestTest
