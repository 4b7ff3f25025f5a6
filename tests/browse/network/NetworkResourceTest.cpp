// SPDX-License-Identifier: MIT
// The resource model over the network double: the levels, lazy and repeated enumeration, the
// name and type tables, Item misses, duplicate names and the cut of long texts.
#include "browse/network/NetworkResource.h"

#include "NetworkFixture.h"

using namespace KestControls;

namespace {

// Walks the network resource tree over a scripted network that counts how often each level is
// enumerated. A test starts from the root or from a resource made of a record, goes down through
// Nodes() and Item(), and compares the names, types and call counts. The counts belong to the
// fixture's network(), so the order of reads inside a test matters: a Nodes() call put before a
// count check can change the number expected there.
class NetworkResourceTest : public KestTest::NetworkFixture { };

TEST_F(NetworkResourceTest, EachLevelIsListedOnceAtItsFirstRead)
{
    NetworkResource root;
    EXPECT_EQ(root.RemoteName(), QString());
    EXPECT_EQ(root.ResourceType(), 0);
    EXPECT_EQ(network().enumerateCalls(QString()), 0); // nothing asked before the first read
    ASSERT_EQ(root.Nodes().Count(), 1);
    // Positions count from 1, so this is the sole provider; the levels below are looked up by name
    // through the string overload.
    NetworkResource* provider = root.Nodes().Item(1);
    EXPECT_EQ(provider->ResourceTypeName(), QStringLiteral("Network"));
    NetworkResource* group = provider->Nodes().Item(QStringLiteral("WORKGROUP"));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->ResourceTypeName(), QStringLiteral("Domain"));
    NetworkResource* server = group->Nodes().Item(QStringLiteral("\\\\SRV"));
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->ResourceTypeName(), QStringLiteral("Server"));
    NetworkResources& shares = server->Nodes();
    ASSERT_EQ(shares.Count(), 2);
    EXPECT_EQ(shares.Item(1)->ResourceTypeName(), QStringLiteral("Share"));
    EXPECT_EQ(shares.Item(1)->Comment(), QStringLiteral("Documents"));
    EXPECT_EQ(shares.Item(2)->ResourceTypeName(), QStringLiteral("AdminShare"));
    QStringList order;
    // Iteration must give the same order as positions 1 and 2: docs, then C$.
    for (const auto& share : shares)
        order << share->RemoteName();
    EXPECT_EQ(order, (QStringList { "\\\\SRV\\docs", "\\\\SRV\\C$" }));

    // The results are dropped on purpose: if a loaded level were asked again, these two reads
    // would raise the counts below from 1 to 2.
    root.Nodes();
    server->Nodes();
    EXPECT_EQ(network().enumerateCalls(QString()), 1);
    EXPECT_EQ(network().enumerateCalls(QStringLiteral("\\\\SRV")), 1);
    // GetNodes asks again and makes the children afresh.
    server->GetNodes();
    // One listing from the first read and one from GetNodes make 2. The count of children stays 2
    // as well, so the new listing replaces the old children instead of adding up to 4.
    EXPECT_EQ(network().enumerateCalls(QStringLiteral("\\\\SRV")), 2);
    EXPECT_EQ(server->Nodes().Count(), 2);
}

TEST_F(NetworkResourceTest, AFailedLevelIsAskedAgainUntilItOpensAndThenNeverAgain)
{
    network().scriptFailure(QStringLiteral("WORKGROUP"));
    NetworkResource group(NetworkDouble::record(NetworkService::Domain, QStringLiteral("WORKGROUP")));
    EXPECT_EQ(group.Nodes().Count(), 0);
    // A failed level reads as empty, so loaded() is what tells it from a level that has no
    // children.
    EXPECT_FALSE(group.loaded());
    EXPECT_EQ(group.Nodes().Count(), 0);
    EXPECT_EQ(network().enumerateCalls(QStringLiteral("WORKGROUP")), 2);
    // Passing false takes the scripted failure away, so the next read succeeds.
    network().scriptFailure(QStringLiteral("WORKGROUP"), false);
    EXPECT_EQ(group.Nodes().Count(), 1);
    EXPECT_TRUE(group.loaded());
    // The network changes; the level opened once and is not asked again.
    network().scriptResource(QStringLiteral("WORKGROUP"),
        NetworkDouble::record(NetworkService::Server, QStringLiteral("\\\\NEW")));
    EXPECT_EQ(group.Nodes().Count(), 1);
    // Two failed reads and one good one make 3; the read after the new server was scripted adds
    // none.
    EXPECT_EQ(network().enumerateCalls(QStringLiteral("WORKGROUP")), 3);
}

TEST_F(NetworkResourceTest, ShortNamesAndTypeNames)
{
    // The short name is what follows the last backslash. A name without one is returned whole, and
    // a trailing backslash leaves nothing.
    const struct {
        const char* remote;
        const char* shortName;
    } names[] = { { "\\\\server\\share", "share" }, { "\\\\server", "server" },
        { "SMB Network", "SMB Network" }, { "\\\\server\\share\\", "" } };
    for (const auto& name : names)
        EXPECT_EQ(NetworkResource(NetworkDouble::record(3, QString::fromLatin1(name.remote))).ShortName(),
            QString::fromLatin1(name.shortName))
            << name.remote;
    // The position in this list is the type number, Domain being 1 and Share 3, so the order must
    // match typeName's numbering.
    const QStringList typeNames { "Generic", "Domain", "Server", "Share", "File", "Group", "Network", "Root",
        "AdminShare", "Directory", "Tree", "NDSContainer" };
    for (int type = 0; type < typeNames.size(); ++type)
        EXPECT_EQ(NetworkResource::typeName(type), typeNames[type]);
    // The table covers 0 to 11; the numbers just outside either end give an empty text.
    EXPECT_EQ(NetworkResource::typeName(12), QString());
    EXPECT_EQ(NetworkResource::typeName(-1), QString());
    EXPECT_EQ(NetworkResource(NetworkDouble::record(40, QStringLiteral("x"))).ResourceTypeName(), QString());
}

TEST_F(NetworkResourceTest, ItemMissesGiveNothingAndADuplicateNameKeepsTheFirst)
{
    // Scripted before the first Nodes(), because a level that has opened is not listed again.
    network().scriptResource(QStringLiteral("\\\\SRV"),
        NetworkDouble::record(
            NetworkService::Share, QStringLiteral("\\\\srv\\DOCS"), QStringLiteral("second")));
    NetworkResource server(NetworkDouble::record(NetworkService::Server, QStringLiteral("\\\\SRV")));
    NetworkResources& shares = server.Nodes();
    EXPECT_TRUE(server.loaded());
    ASSERT_EQ(shares.Count(), 2); // the later "\\srv\DOCS" is left out
    // The comment shows which of the two was kept: "Documents" is the first, "second" the later
    // one. The lookup ignores case too.
    EXPECT_EQ(shares.Item(QStringLiteral("\\\\srv\\DOCS"))->Comment(), QStringLiteral("Documents"));
    // With two shares the valid positions are 1 and 2; others give nullptr and are not clamped.
    for (int32_t position : { 0, -1, 3, 100000 })
        EXPECT_EQ(shares.Item(position), nullptr) << position;
    EXPECT_EQ(shares.Item(QStringLiteral("\\\\SRV\\none")), nullptr);
    EXPECT_EQ(shares.Item(QString()), nullptr);
    EXPECT_FALSE(shares.Remove(QStringLiteral("\\\\SRV\\none")));
    EXPECT_FALSE(shares.Remove(5));
    // Removal by name ignores case as well. It leaves C$ alone at position 1, which Remove(1)
    // takes below.
    EXPECT_TRUE(shares.Remove(QStringLiteral("\\\\SRV\\DOCS")));
    EXPECT_EQ(shares.Count(), 1);
    EXPECT_EQ(shares.Item(QStringLiteral("\\\\SRV\\docs")), nullptr);
    EXPECT_TRUE(shares.Remove(1));
    EXPECT_EQ(shares.Count(), 0);
}

TEST_F(NetworkResourceTest, TextsAreCutAt255Characters)
{
    NetworkService::Record record
        = NetworkDouble::record(NetworkService::Share, QString(300, QLatin1Char('r')));
    record.comment = QString(1000, QLatin1Char('c'));
    // 256 is one past the limit, so an off-by-one in the cut would show here.
    record.provider = QString(256, QLatin1Char('p'));
    const NetworkResource resource(record);
    EXPECT_EQ(resource.RemoteName().size(), 255);
    EXPECT_EQ(resource.Comment().size(), 255);
    EXPECT_EQ(resource.Provider().size(), 255);
}

} // namespace
