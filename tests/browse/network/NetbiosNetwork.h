// SPDX-License-Identifier: MIT
// A NetBIOS network of its own for the tests: nmbd and smbd in a private user, network and pid
// namespace, on a veth link with a broadcast address (nmbd serves no loopback-only machine), as
// the browse master of a workgroup and its WINS server. The test process stays outside: a holder
// script, run by unshare, builds the link and starts the daemons, and the helper setting names a
// wrapper that enters the namespaces with nsenter and runs kest-smb-helper there, so that the
// library's SmbNetwork is driven unchanged, time limit included. The daemons run as "nobody" of a
// nested user namespace: smbd stops as a root that may not set its groups, as in any namespace an
// ordinary user makes. The holder is the first process of the pid namespace: when it ends (its
// standard input closes, or unshare is killed) the kernel ends every daemon with it. Every file
// is written inside the temporary folder.
#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <pwd.h>
#include <utility>

namespace KestTest {

class NetbiosNetwork {
public:
    static constexpr const char* Workgroup = "KESTGROUP";
    static constexpr const char* Host = "KESTHOST";
    static constexpr const char* HostComment = "The browse test server";

    NetbiosNetwork() = default;
    NetbiosNetwork(const NetbiosNetwork&) = delete;
    NetbiosNetwork& operator=(const NetbiosNetwork&) = delete;
    ~NetbiosNetwork() { stop(); }

    // Why start() failed, with what the holder and the daemons said.
    QString log() const { return m_log; }

    // Builds the namespace and starts the daemons; false (with log() saying why) when this
    // machine cannot: no program, no user namespace, no veth link. The daemons answer a few
    // seconds later; the caller waits for the listing it needs.
    bool start(const QString& helper)
    {
        const QString unshare = program("unshare"), nsenter = program("nsenter"), ip = program("ip"),
                      nmbd = program("nmbd"), smbd = program("smbd");
        for (const auto& [path, name] : { std::pair { unshare, "unshare" }, { nsenter, "nsenter" },
                 { ip, "ip (iproute2)" }, { nmbd, "nmbd (samba)" }, { smbd, "smbd (samba)" } })
            if (path.isEmpty())
                return fail(QStringLiteral("%1 is not installed").arg(QString::fromLatin1(name)));
        const passwd* guest = ::getpwnam("nobody");
        if (!guest)
            return fail(QStringLiteral("there is no user \"nobody\" to run the daemons as"));
        if (!m_dir.isValid())
            return fail(QStringLiteral("no temporary folder"));
        const QString root = m_dir.path();
        for (const char* sub :
            { "server/private", "server/lock", "server/pid", "server/state", "server/cache", "server/ncalrpc",
                "server/binddns", "server/log", "server/nmbd", "server/share", "client/.smb", "client/cache",
                "client/lock", "client/state", "client/private", "client/nmbd" })
            QDir(root).mkpath(QString::fromLatin1(sub));
        if (!write(QStringLiteral("server/smb.conf"), serverConfiguration(root))
            || !write(QStringLiteral("client/.smb/smb.conf"), clientConfiguration(root))
            || !write(QStringLiteral("holder.sh"), QString::fromLatin1(kHolder)))
            return fail(QStringLiteral("the configuration could not be written"));

        m_holder.setProgram(unshare);
        m_holder.setArguments({ QStringLiteral("--map-root-user"), QStringLiteral("--net"),
            QStringLiteral("--pid"), QStringLiteral("--kill-child"), QStringLiteral("/bin/sh"),
            m_dir.filePath(QStringLiteral("holder.sh")), root, QString::number(guest->pw_uid),
            QString::number(guest->pw_gid), ip, nmbd, smbd, program("smbcontrol") });
        m_holder.start();
        if (!m_holder.waitForStarted(10000))
            return fail(QStringLiteral("unshare did not start"));
        QElapsedTimer clock;
        clock.start();
        QByteArray said;
        while (!said.contains("ready\n")) {
            if (m_holder.state() == QProcess::NotRunning || clock.elapsed() > 10000) {
                stop();
                return fail(QStringLiteral("setting it up failed:"));
            }
            m_holder.waitForReadyRead(100);
            said += m_holder.readAllStandardOutput();
        }
        // unshare itself is in the new user and network namespaces: the helper joins them there.
        const QString wrapper = QStringLiteral("#!/bin/sh\nHOME=%1 exec %2 --target %3 --user --net "
                                               "--preserve-credentials %4 \"$@\"\n")
                                    .arg(quoted(m_dir.filePath(QStringLiteral("client"))), quoted(nsenter))
                                    .arg(m_holder.processId())
                                    .arg(quoted(helper));
        if (!write(QStringLiteral("helper.sh"), wrapper)
            || !QFile::setPermissions(m_dir.filePath(QStringLiteral("helper.sh")),
                QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return fail(QStringLiteral("the helper's wrapper could not be written"));
        return true;
    }

    // The program to give SmbNetwork as its helper.
    QString helper() const { return m_dir.filePath(QStringLiteral("helper.sh")); }

    // What the daemons have logged so far, for a failure's message.
    QString daemonLog() const
    {
        QString text;
        for (const char* name : { "nmbd", "smbd" }) {
            QFile file(m_dir.filePath(QStringLiteral("server/log/%1.out").arg(QString::fromLatin1(name))));
            if (file.open(QIODevice::ReadOnly))
                text += QString::fromLatin1(name) + QStringLiteral(":\n")
                    + QString::fromLocal8Bit(file.readAll());
        }
        return text;
    }

    void stop()
    {
        if (m_holder.state() != QProcess::NotRunning) {
            // The holder ends at the end of its input, and the namespace with it.
            m_holder.closeWriteChannel();
            if (!m_holder.waitForFinished(5000)) {
                m_holder.kill();
                m_holder.waitForFinished(-1);
            }
        }
        m_log += QString::fromLocal8Bit(m_holder.readAllStandardError());
    }

private:
    // Runs as root of the new namespaces: $1 the folder, $2 and $3 the guest's ids, then the
    // programs. Everything that may be missing here is tried before "ready".
    static constexpr const char* kHolder = R"(set -e
dir=$1 uid=$2 gid=$3 ip=$4 nmbd=$5 smbd=$6 smbcontrol=$7
"$ip" link set lo up
"$ip" link add kest0 type veth peer name kest1
"$ip" addr add 10.77.0.1/24 broadcast 10.77.0.255 dev kest0
"$ip" link set kest0 up
"$ip" link set kest1 up
# The daemons bind the NetBIOS ports without being root.
echo 0 > /proc/sys/net/ipv4/ip_unprivileged_port_start
guest="unshare --user --map-user=$uid --map-group=$gid"
$guest true
for daemon in "$nmbd" "$smbd"; do
  $guest "$daemon" -F --debug-stdout -d1 -s "$dir/server/smb.conf" -l "$dir/server/log" \
    < /dev/null > "$dir/server/log/${daemon##*/}.out" 2>&1 &
done
# nmbd writes the browse list smbd serves five seconds after it starts, or as soon as it is told
# to reload its configuration: told once its NetBIOS port is open, when it reads its messages.
if [ -n "$smbcontrol" ]; then
  tries=0
  until grep -q ':0089 ' /proc/net/udp || [ $tries -ge 100 ]; do
    tries=$((tries + 1))
    sleep 0.05
  done
  $guest "$smbcontrol" -s "$dir/server/smb.conf" nmbd reload-config \
    > "$dir/server/log/smbcontrol.out" 2>&1 || true
fi
echo ready
exec cat > /dev/null
)";

    static QString program(const char* name)
    {
        const QString file = QString::fromLatin1(name);
        QString found = QStandardPaths::findExecutable(file);
        if (found.isEmpty())
            found = QStandardPaths::findExecutable(file,
                { QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"), QStringLiteral("/usr/local/sbin") });
        return found;
    }

    static QString quoted(const QString& text)
    {
        QString inner = text;
        return QLatin1Char('\'') + inner.replace(QLatin1Char('\''), QStringLiteral("'\\''"))
            + QLatin1Char('\'');
    }

    static QString serverConfiguration(const QString& root)
    {
        // SMB1 for the browse list's own call; the daemon is its workgroup's WINS server and its
        // master browser.
        return QStringLiteral(R"([global]
  workgroup = %1
  netbios name = %2
  server string = %3
  interfaces = 10.77.0.1/24
  bind interfaces only = yes
  server role = standalone server
  server min protocol = NT1
  wins support = yes
  domain master = yes
  preferred master = yes
  local master = yes
  os level = 65
  map to guest = Bad User
  guest account = nobody
  private dir = %4/server/private
  lock directory = %4/server/lock
  pid directory = %4/server/pid
  state directory = %4/server/state
  cache directory = %4/server/cache
  ncalrpc dir = %4/server/ncalrpc
  binddns dir = %4/server/binddns
  log file = %4/server/log/log.%m
  load printers = no
  printing = bsd
  printcap name = /dev/null
  disable spoolss = yes
  usershare path =
  rpc start on demand helpers = no
  nmbd:socket dir = %4/server/nmbd
[pub]
  path = %4/server/share
  guest ok = yes
  read only = yes
)")
            .arg(QString::fromLatin1(Workgroup), QString::fromLatin1(Host), QString::fromLatin1(HostComment),
                root);
    }

    static QString clientConfiguration(const QString& root)
    {
        // libsmbclient reads browse lists over SMB1 only; names are asked of the WINS server first.
        return QStringLiteral(R"([global]
  workgroup = %1
  netbios name = KESTCLIENT
  interfaces = 10.77.0.1/24
  wins server = 10.77.0.1
  name resolve order = wins bcast
  client min protocol = NT1
  client max protocol = NT1
  cache directory = %2/client/cache
  lock directory = %2/client/lock
  state directory = %2/client/state
  private dir = %2/client/private
  nmbd:socket dir = %2/client/nmbd
)")
            .arg(QString::fromLatin1(Workgroup), root);
    }

    bool write(const QString& name, const QString& text)
    {
        QFile file(m_dir.filePath(name));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) > 0;
    }

    bool fail(const QString& why)
    {
        m_log = why + QLatin1Char('\n') + m_log;
        return false;
    }

    QTemporaryDir m_dir { QDir::tempPath() + QStringLiteral("/kest-netbios-XXXXXX") };
    QProcess m_holder;
    QString m_log;
};

} // namespace KestTest
