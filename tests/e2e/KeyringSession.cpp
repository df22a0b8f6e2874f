/*
 * Starts a private session bus and an unlocked GNOME Keyring secret service for one test, in a
 * temporary home, and reaches it through secret-tool. The constructor checks the tools, starts
 * dbus-daemon, and takes the bus address from its first output line. It then creates the home
 * folders, starts the keyring daemon, and polls store and lookUp until a probe password comes
 * back. environment() builds the environment for every child process.
 */
#include "KeyringSession.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

namespace {

// Bounds each wait on a child process to 20 seconds.
constexpr int kStartMs = 20000;

QString missingTool()
{
    // Reports only the first tool not found on PATH.
    for (const char* tool : {"dbus-daemon", "gnome-keyring-daemon", "secret-tool"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return QStringLiteral("%1 is not installed (scripts/install-deps test)").arg(tool);
    return {};
}

} // namespace

// When a tool is missing, nothing is started and m_failure stays empty, so callers tell the two
// cases apart.
KeyringSession::KeyringSession() : m_missing(missingTool())
{
    if (!m_missing.isEmpty())
        return;
    m_busProcess.start(QStringLiteral("dbus-daemon"),
                       {"--session", "--nofork", "--nopidfile", "--print-address=1"});
    // With --print-address=1 the address goes to standard output, so the first output shows the
    // bus is listening.
    if (!m_busProcess.waitForReadyRead(kStartMs)) {
        m_failure = QStringLiteral("dbus-daemon did not start");
        return;
    }
    m_bus = QString::fromUtf8(m_busProcess.readLine()).trimmed();
    // The keyring's control socket goes into the runtime folder, which only its user may enter.
    for (const char* folder : {"run", "config", "cache", "data"})
        QDir(m_home.path()).mkdir(QString::fromLatin1(folder));
    QFile::setPermissions(m_home.filePath(QStringLiteral("run")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_keyring.setProcessEnvironment(environment());
    // The daemon goes into the background once it has unlocked the keyring, and ends with the
    // session bus.
    m_keyring.start(QStringLiteral("gnome-keyring-daemon"), {"--unlock", "--components=secrets"});
    // The daemon reads the unlock password from standard input; closing the channel ends that
    // input.
    m_keyring.write("keyring-password");
    m_keyring.closeWriteChannel();
    // The started process exits once the daemon has gone to the background.
    m_keyring.waitForFinished(kStartMs);
    // The keyring is there once a password can be stored and found in it.
    for (int tries = 0; tries < 100; ++tries) {
        if (store(QStringLiteral("probe"), QStringLiteral("probe")) &&
            lookUp(QStringLiteral("probe")) == QStringLiteral("probe"))
            return;
        QThread::msleep(100);
    }
    // One more lookup only to capture secret-tool's error output for the failure message.
    QProcess tool;
    tool.setProcessEnvironment(environment());
    tool.start(QStringLiteral("secret-tool"), {"lookup", "server", "nameart", "user", "probe"});
    tool.waitForFinished(kStartMs);
    m_failure =
        QStringLiteral(
            "gnome-keyring-daemon did not answer (exit status %1, bus %2): %3; secret-tool: %4")
            .arg(m_keyring.exitCode())
            .arg(m_bus, QString::fromUtf8(m_keyring.readAll()),
                 QString::fromUtf8(tool.readAllStandardError()));
}

KeyringSession::~KeyringSession()
{
    // Escalates from terminate to kill after 5 seconds; the second wait collects the killed
    // process.
    for (QProcess* process : {&m_busProcess}) {
        process->terminate();
        if (!process->waitForFinished(5000))
            process->kill();
        process->waitForFinished(5000);
    }
}

QProcessEnvironment KeyringSession::environment() const
{
    // Starts empty rather than from the system environment, so only these variables reach the
    // child.
    QProcessEnvironment environment;
    environment.insert("PATH", "/usr/bin:/bin");
    environment.insert("HOME", m_home.path());
    environment.insert("XDG_CONFIG_HOME", m_home.filePath("config"));
    environment.insert("XDG_CACHE_HOME", m_home.filePath("cache"));
    environment.insert("XDG_DATA_HOME", m_home.filePath("data"));
    environment.insert("XDG_RUNTIME_DIR", m_home.filePath("run"));
    environment.insert("DBUS_SESSION_BUS_ADDRESS", m_bus);
    environment.insert("LANG", "C.UTF-8");
    return environment;
}

std::optional<QString> KeyringSession::lookUp(const QString& key) const
{
    QProcess tool;
    tool.setProcessEnvironment(environment());
    tool.start(QStringLiteral("secret-tool"), {"lookup", "server", "nameart", "user", key});
    tool.closeWriteChannel();
    // A timeout or any non-zero exit gives nullopt; otherwise standard output is returned
    // untrimmed.
    if (!tool.waitForFinished(kStartMs) || tool.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(tool.readAllStandardOutput());
}

bool KeyringSession::store(const QString& key, const QString& password) const
{
    QProcess tool;
    tool.setProcessEnvironment(environment());
    tool.start(QStringLiteral("secret-tool"),
               {"store", "--label=nameart", "server", "nameart", "user", key});
    // The password goes through standard input, so it never appears in the argument list.
    tool.write(password.toUtf8());
    tool.closeWriteChannel();
    return tool.waitForFinished(kStartMs) && tool.exitCode() == 0;
}
