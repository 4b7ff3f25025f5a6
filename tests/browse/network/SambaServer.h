// SPDX-License-Identifier: MIT
// A real Samba server for the tests: smbd in the foreground, as the current user, on a free port
// of 127.0.0.1, with a private configuration and a guest share over a temporary tree. Every
// folder it writes is inside its temporary folder. Samba 4.16 and later serve the RPC pipes that
// list shares from samba-dcerpcd: smbd would start it on demand as a daemon of its own session
// that outlives smbd, so the fixture starts it itself, in the foreground, before smbd. Both stop
// when the object goes: smbd with its process group, samba-dcerpcd (which ends its workers) by
// its pid; the test process is their subreaper, so orphaned children are waited for here too.
// This is the only place of the tests that waits in real time: for the pipes and the port, ten
// seconds at most each.
#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace KestTest {

// A TCP port of 127.0.0.1 that nothing listens on now.
inline int freeLoopbackPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

inline bool portAnswers(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(uint16_t(port));
    const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

// A port that accepts connections (the kernel completes them) and never says a word: a host
// that is there but silent.
class SilentPort {
public:
    SilentPort()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(m_fd, 8) == 0
            && ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            m_port = ntohs(address.sin_port);
    }
    ~SilentPort() { ::close(m_fd); }
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;
    int port() const { return m_port; }

private:
    int m_fd = -1;
    int m_port = 0;
};

class SambaServer {
public:
    static QString smbd()
    {
        QString found = QStandardPaths::findExecutable(QStringLiteral("smbd"));
        if (found.isEmpty())
            found = QStandardPaths::findExecutable(
                QStringLiteral("smbd"), { QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin") });
        return found;
    }

    // The RPC daemon of Samba 4.16 and later ("" for older versions, whose smbd serves RPC).
    static QString dcerpcd()
    {
        return QStandardPaths::findExecutable(QStringLiteral("samba-dcerpcd"),
            { QStringLiteral("/usr/libexec/samba"), QStringLiteral("/usr/lib/samba"),
                QStringLiteral("/usr/local/libexec/samba"), QStringLiteral("/usr/local/samba/libexec") });
    }

    SambaServer() { ::prctl(PR_SET_CHILD_SUBREAPER, 1); }
    SambaServer(const SambaServer&) = delete;
    SambaServer& operator=(const SambaServer&) = delete;
    ~SambaServer() { stop(); }

    // The shared tree, to fill before or after start().
    QString shareRoot() const { return m_dir.filePath(QStringLiteral("share")); }
    int port() const { return m_port; }
    QString log() const { return m_log; }

    // Starts smbd with a share named `share`; false (with log() saying why) when it does not
    // answer within ten seconds.
    bool start(const QString& share)
    {
        if (!m_dir.isValid())
            return fail(QStringLiteral("no temporary folder"));
        const passwd* user = ::getpwuid(::geteuid());
        if (!user)
            return fail(QStringLiteral("no name for the current user"));
        const QString root = m_dir.path();
        for (const char* sub :
            { "share", "private", "lock", "pid", "state", "cache", "ncalrpc", "binddns", "log" })
            QDir(root).mkpath(QString::fromLatin1(sub));
        if (!writeClientConfiguration())
            return fail(QStringLiteral("the client's configuration could not be written"));
        // A free port can be taken between the look and smbd's bind: try a few.
        for (int attempt = 0; attempt < 3; ++attempt) {
            m_port = freeLoopbackPort();
            if (!writeConfiguration(QString::fromLocal8Bit(user->pw_name), share))
                return fail(QStringLiteral("the configuration could not be written"));
            if (launch())
                return true;
            stop();
        }
        return false;
    }

    void stop()
    {
        bool started = false;
        if (m_smbd.state() != QProcess::NotRunning) {
            started = true;
            // smbd -F leads its own process group: its connection children go with it.
            const pid_t group = pid_t(m_smbd.processId());
            ::kill(-group, SIGTERM);
            if (!m_smbd.waitForFinished(10000)) {
                ::kill(-group, SIGKILL);
                m_smbd.waitForFinished(-1);
            }
            // Children that outlived their parent for a moment.
            ::kill(-group, SIGKILL);
            m_log += QString::fromLocal8Bit(m_smbd.readAll());
        }
        if (m_rpc.state() != QProcess::NotRunning) {
            started = true;
            // In the foreground it stays in this process's group: it alone is signalled, and it
            // ends its workers.
            ::kill(pid_t(m_rpc.processId()), SIGTERM);
            if (!m_rpc.waitForFinished(10000)) {
                m_rpc.kill();
                m_rpc.waitForFinished(-1);
            }
            m_log += QString::fromLocal8Bit(m_rpc.readAll());
        }
        if (started)
            reapOrphans();
    }

private:
    // Waits for the children of smbd and samba-dcerpcd that were handed to this process when
    // their parents ended; every other process the test started is finished by now.
    static void reapOrphans()
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 5000) {
            const pid_t pid = ::waitpid(-1, nullptr, WNOHANG);
            if (pid < 0)
                return; // no children left
            if (pid == 0)
                QThread::msleep(20);
        }
    }

    bool fail(const QString& why)
    {
        m_log += why + QLatin1Char('\n');
        return false;
    }

    // The helper's libsmbclient reads $HOME/.smb/smb.conf (HOME is the test world's private
    // one): its caches and locks go to the temporary folder, not to the machine's.
    bool writeClientConfiguration()
    {
        const QString root = m_dir.path();
        const QString home = qEnvironmentVariable("HOME");
        if (home.isEmpty() || !QDir(home).mkpath(QStringLiteral(".smb")))
            return false;
        for (const char* sub : { "client/cache", "client/lock", "client/state", "client/private" })
            QDir(root).mkpath(QString::fromLatin1(sub));
        QFile file(home + QStringLiteral("/.smb/smb.conf"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        const QString text = QStringLiteral("[global]\n  cache directory = %1/client/cache\n"
                                            "  lock directory = %1/client/lock\n"
                                            "  state directory = %1/client/state\n"
                                            "  private dir = %1/client/private\n")
                                 .arg(root);
        return file.write(text.toUtf8()) > 0;
    }

    bool writeConfiguration(const QString& userName, const QString& share)
    {
        const QString root = m_dir.path();
        QFile file(m_dir.filePath(QStringLiteral("smb.conf")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        const QString text = QStringLiteral(R"([global]
  smb ports = %1
  interfaces = 127.0.0.1
  bind interfaces only = yes
  disable netbios = yes
  server role = standalone server
  map to guest = Bad User
  guest account = %2
  private dir = %3/private
  lock directory = %3/lock
  pid directory = %3/pid
  state directory = %3/state
  cache directory = %3/cache
  ncalrpc dir = %3/ncalrpc
  binddns dir = %3/binddns
  log file = %3/log/log.%m
  load printers = no
  printing = bsd
  printcap name = /dev/null
  disable spoolss = yes
  rpc start on demand helpers = %5
[%4]
  path = %3/share
  comment = The test share
  guest ok = yes
  guest only = yes
  read only = yes
)")
                                 .arg(m_port)
                                 .arg(userName, root, share,
                                     dcerpcd().isEmpty() ? QStringLiteral("yes") : QStringLiteral("no"));
        return file.write(text.toUtf8()) > 0;
    }

    void startDaemon(QProcess& process, const QString& program, QStringList arguments)
    {
        arguments << QStringLiteral("-F") << QStringLiteral("--debug-stdout") << QStringLiteral("-d1")
                  << QStringLiteral("-l") << m_dir.filePath(QStringLiteral("log")) << QStringLiteral("-s")
                  << m_dir.filePath(QStringLiteral("smb.conf"));
        process.setProgram(program);
        process.setArguments(arguments);
        process.setWorkingDirectory(m_dir.path());
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setStandardInputFile(QProcess::nullDevice());
        process.start();
    }

    // Waits up to ten seconds for `ready` while `process` runs.
    template <class Ready> bool waitFor(QProcess& process, const QString& name, Ready ready)
    {
        if (!process.waitForStarted(10000))
            return fail(name + QStringLiteral(" did not start"));
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 10000) {
            if (process.state() == QProcess::NotRunning) {
                m_log += QString::fromLocal8Bit(process.readAll());
                return fail(name + QStringLiteral(" ended"));
            }
            if (ready())
                return true;
            QThread::msleep(50);
        }
        return fail(name + QStringLiteral(" was not ready within ten seconds"));
    }

    bool launch()
    {
        const QString rpc = dcerpcd();
        if (!rpc.isEmpty() && m_rpc.state() == QProcess::NotRunning) {
            startDaemon(m_rpc, rpc, { QStringLiteral("--libexec-rpcds") });
            const QString pipe = m_dir.filePath(QStringLiteral("ncalrpc/np/srvsvc"));
            if (!waitFor(m_rpc, QStringLiteral("samba-dcerpcd"), [&] { return QFileInfo::exists(pipe); }))
                return false;
        }
        startDaemon(m_smbd, smbd(), {});
        return waitFor(m_smbd, QStringLiteral("smbd"), [this] { return portAnswers(m_port); });
    }

    QTemporaryDir m_dir { QDir::tempPath() + QStringLiteral("/kest-smb-XXXXXX") };
    QProcess m_rpc;
    QProcess m_smbd;
    int m_port = 0;
    QString m_log;
};

} // namespace KestTest
