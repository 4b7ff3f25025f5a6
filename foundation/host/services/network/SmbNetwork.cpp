// SPDX-License-Identifier: MIT
#include "foundation/host/services/network/SmbNetwork_p.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

namespace KestControls {

namespace {

// libsmbclient's entry types.
constexpr int kSmbWorkgroup = 1, kSmbServer = 2, kSmbFileShare = 3, kSmbDirectory = 7;

// Lists SMB resources by running a helper process per level and turning its JSON answer into
// records. A query goes from enumerate or listFolders through urlOf, which builds the address, to
// list, which runs the helper under a time limit, and then to parseAnswer, which checks the
// output. The callers pick the entry types that fit the level. Remote names in the records are
// built so that they can be passed back in as the next parent. A failed listing leaves the entry
// vector empty, so callers loop over it without testing the result.
const QString kBackslashes = QStringLiteral("\\\\");

// A host name or address as a setting may give it.
bool isServerName(const QString& name)
{
    // One to 255 characters, the first a letter, digit or underscore, so "-x" and "::1" are turned
    // away.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9._-]{0,254}$"));
    return pattern.match(name).hasMatch();
}

// Share, AdminShare and Directory count as disks, but only Share is marked connectable; the others
// are containers, an AdminShare included.
NetworkService::Record recordOf(int32_t displayType, const QString& remoteName, const QString& comment)
{
    NetworkService::Record record;
    record.scope = NetworkService::ScopeGlobalNet;
    record.displayType = displayType;
    const bool disk = displayType == NetworkService::Share || displayType == NetworkService::AdminShare
        || displayType == NetworkService::Directory;
    record.type = disk ? NetworkService::TypeDisk : NetworkService::TypeAny;
    record.usage = displayType == NetworkService::Share ? NetworkService::UsageConnectable
                                                        : NetworkService::UsageContainer;
    record.remoteName = remoteName;
    record.comment = comment;
    record.provider = QString::fromLatin1(SmbNetwork::ProviderName);
    return record;
}

} // namespace

SmbNetwork::Settings SmbNetwork::settingsFromEnvironment()
{
    Settings settings;
    settings.helper = qEnvironmentVariable("KEST_SMB_HELPER");
    bool ok = false;
    const int limit = qEnvironmentVariableIntValue("KEST_SMB_TIME_LIMIT_MS", &ok);
    // An unset, unreadable or non-positive value leaves the default of 10000 ms; a bad port
    // likewise leaves 0.
    if (ok && limit > 0)
        settings.timeLimitMs = limit;
    const int port = qEnvironmentVariableIntValue("KEST_SMB_PORT", &ok);
    if (ok && port > 0 && port < 65536)
        settings.port = port;
    // "a; b;;c d" yields a and b: empty pieces are skipped, the rest are trimmed, and "c d" fails
    // the name test because of its space.
    for (const QString& server :
        qEnvironmentVariable("KEST_SMB_SERVERS").split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (isServerName(server.trimmed()))
            settings.servers.append(server.trimmed());
    return settings;
}

SmbNetwork::SmbNetwork(Settings settings)
    : m_settings(std::move(settings))
{
}

// Refuses what would change the path a name is put into: "." and ".." move between levels, and a
// slash or backslash adds one. Control characters and names over 255 UTF-16 units are refused as
// well, while "C$" and "My Docs" pass.
bool SmbNetwork::isSafeName(const QString& name)
{
    if (name.isEmpty() || name.size() > 255 || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == QLatin1Char('/') || c == QLatin1Char('\\'))
            return false;
    return true;
}

QString SmbNetwork::urlOf(const QString& remoteName)
{
    QString rest = remoteName;
    if (rest.startsWith(kBackslashes))
        rest = rest.mid(2);
    const QStringList parts = rest.split(QLatin1Char('\\'));
    QString url = QStringLiteral("smb://");
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i == 0 ? !isServerName(parts[i]) && !isSafeName(parts[i]) : !isSafeName(parts[i]))
            return {};
        if (i > 0)
            url += QLatin1Char('/');
        url += QString::fromLatin1(QUrl::toPercentEncoding(parts[i]));
    }
    return url;
}

bool SmbNetwork::parseAnswer(const QByteArray& json, std::vector<Entry>& entries)
{
    entries.clear();
    if (json.size() > MaxOutputBytes)
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject answer = document.object();
    // A missing "ok" or one that is not the boolean true counts as failure.
    if (answer.value(QLatin1String("ok")) != QJsonValue(true))
        return false;
    const QJsonArray list = answer.value(QLatin1String("entries")).toArray();
    // Too many entries reject the whole answer, whereas a single bad name further down costs only
    // its own entry.
    if (list.size() > MaxEntries)
        return false;
    for (const QJsonValue& value : list) {
        const QJsonObject item = value.toObject();
        Entry entry;
        entry.type = item.value(QLatin1String("type")).toInt(0);
        entry.name = item.value(QLatin1String("name")).toString();
        entry.comment = item.value(QLatin1String("comment")).toString().left(255);
        // A name that could change the path built from it is left out.
        if (isSafeName(entry.name))
            entries.push_back(std::move(entry));
    }
    return true;
}

QString SmbNetwork::helperProgram() const
{
    // A configured program is returned without a look at the disk; if it cannot start, list fails
    // at waitForStarted.
    if (!m_settings.helper.isEmpty())
        return m_settings.helper;
    const QString dir = QCoreApplication::applicationDirPath();
    // Beside the application, where the install puts it (libexec beside bin), or in the build
    // tree beside kestform's folder.
    for (const QString& candidate :
        { dir + QStringLiteral("/kest-smb-helper"), dir + QStringLiteral("/../libexec/kest-smb-helper"),
            dir + QStringLiteral("/../kest-smb-helper/kest-smb-helper") })
        if (QFileInfo(candidate).isExecutable())
            return candidate;
    return {};
}

bool SmbNetwork::list(const QString& url, std::vector<Entry>& entries) const
{
    // Cleared before the first early return, because callers read the entries even after a
    // failure.
    entries.clear();
    const QString program = helperProgram();
    if (url.isEmpty() || program.isEmpty())
        return false;
    QStringList arguments;
    // The port option goes before the list command and is left out when the port is 0.
    if (m_settings.port > 0)
        arguments << QStringLiteral("--port") << QString::number(m_settings.port);
    arguments << QStringLiteral("list") << url;
    QProcess helper;
    helper.setProgram(program);
    helper.setArguments(arguments);
    helper.setProcessChannelMode(QProcess::SeparateChannels);
    // The helper finds its input at an end at once, and its error text is dropped and cannot mix
    // with the JSON.
    helper.setStandardInputFile(QProcess::nullDevice());
    helper.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    // Started before the process, so the time spent starting counts against the limit.
    clock.start();
    helper.start();
    if (!helper.waitForStarted(m_settings.timeLimitMs))
        return false;
    QByteArray output;
    // Kills the helper and waits until it is gone before the QProcess is destroyed; the constant
    // false lets callers write return stop().
    const auto stop = [&helper] {
        helper.kill();
        helper.waitForFinished(-1);
        return false;
    };
    while (helper.state() != QProcess::NotRunning) {
        const qint64 left = m_settings.timeLimitMs - clock.elapsed();
        if (left <= 0)
            return stop();
        // Waits at most 50 ms at a time, so that output is drained, its size checked and windows
        // repainted between waits.
        helper.waitForFinished(int(std::min<qint64>(left, 50)));
        output += helper.readAllStandardOutput();
        if (output.size() > MaxOutputBytes)
            return stop();
        // The caller's windows keep painting while the network answers; input waits.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // Picks up what arrived between the last read in the loop and the helper's exit. The loop has
    // not measured this part, but parseAnswer tests the total size again.
    output += helper.readAllStandardOutput();
    if (helper.exitStatus() != QProcess::NormalExit || helper.exitCode() != 0)
        return false;
    return parseAnswer(output, entries);
}

// The parent's display type decides what is asked and which entry types are kept; other entries
// are skipped without an error. Below a server, names grow by one part per level: "\\srv" with
// share "Docs" gives "\\srv\Docs".
NetworkService::Listing SmbNetwork::enumerate(const Record& parent)
{
    Listing listing;
    std::vector<Entry> entries;
    const QString prefix = parent.remoteName + QLatin1Char('\\');
    switch (parent.displayType) {
    case Generic:
        if (!parent.remoteName.isEmpty())
            return listing;
        // The root: one provider.
        listing.ok = true;
        listing.entries.push_back(recordOf(Network, QString::fromLatin1(ProviderName), QString()));
        listing.entries.back().provider = QString::fromLatin1(ProviderName);
        return listing;
    case Network:
        for (const QString& server : m_settings.servers)
            listing.entries.push_back(recordOf(Server, kBackslashes + server, QString()));
        // The level counts as opened when servers are configured, even if browsing fails. The list
        // call stands on the left of the || so that it runs in either case and fills the entries.
        listing.ok = list(QStringLiteral("smb://"), entries) || !m_settings.servers.isEmpty();
        for (const Entry& entry : entries)
            if (entry.type == kSmbWorkgroup)
                listing.entries.push_back(recordOf(Domain, entry.name, entry.comment));
        return listing;
    case Domain:
        if (!isSafeName(parent.remoteName))
            return listing;
        listing.ok
            = list(QStringLiteral("smb://") + QString::fromLatin1(QUrl::toPercentEncoding(parent.remoteName)),
                entries);
        for (const Entry& entry : entries)
            if (entry.type == kSmbServer && isServerName(entry.name))
                listing.entries.push_back(recordOf(Server, kBackslashes + entry.name, entry.comment));
        return listing;
    case Server:
        listing.ok = list(urlOf(parent.remoteName), entries);
        for (const Entry& entry : entries)
            if (entry.type == kSmbFileShare)
                listing.entries.push_back(recordOf(entry.name.endsWith(QLatin1Char('$')) ? AdminShare : Share,
                    prefix + entry.name, entry.comment));
        return listing;
    case Share:
    case AdminShare:
    case Directory:
        listing.ok = list(urlOf(parent.remoteName), entries);
        for (const Entry& entry : entries)
            if (entry.type == kSmbDirectory)
                listing.entries.push_back(recordOf(Directory, prefix + entry.name, entry.comment));
        return listing;
    default:
        return listing;
    }
}

NetworkService::Folders SmbNetwork::listFolders(const QString& networkPath)
{
    std::vector<Entry> entries;
    // A share path has a server and a share at least.
    if (!networkPath.startsWith(kBackslashes) || networkPath.mid(2).split(QLatin1Char('\\')).size() < 2)
        return {};
    Folders folders;
    folders.ok = list(urlOf(networkPath), entries);
    for (const Entry& entry : entries)
        if (entry.type == kSmbDirectory)
            folders.names.append(entry.name);
    return folders;
}

NetworkService::~NetworkService() = default;

std::unique_ptr<NetworkService> NetworkService::makeDefault()
{
    // The environment is read once per service made; later changes do not reach an existing one.
    return std::make_unique<SmbNetwork>(SmbNetwork::settingsFromEnvironment());
}

} // namespace KestControls
