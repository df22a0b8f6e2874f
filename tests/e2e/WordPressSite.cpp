/*
 * Starts a private WordPress by running an external script, reads the lines the script prints into
 * the site's address, accounts and counts, and stops the site when the object is destroyed. A
 * file-scope pointer holds the one shared site, created by the environment's SetUp and released by
 * its TearDown. site() is only usable between those two calls.
 */
#include "WordPressSite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <memory>

namespace {

// The first start on a machine installs the site; a loaded machine may take a while.
constexpr int kStartTimeoutMs = 300000;
constexpr int kStopTimeoutMs = 60000;
// The site's own bound, should this process be killed before it can stop the site.
const QString kExitAfterSeconds = QStringLiteral("3600");

// Output is merged with errors, so the returned text holds the script's messages too. On a timeout
// the script is killed and whatever it printed so far is still returned.
QString runScript(const QStringList& arguments, int timeoutMs)
{
    QProcess script;
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(QStringLiteral(WORDPRESS_SITE_SCRIPT), arguments);
    if (!script.waitForFinished(timeoutMs)) {
        script.kill();
        script.waitForFinished(1000);
    }
    return QString::fromUtf8(script.readAll());
}

// Only exactly two words make an account: "USER PASSWORD" gives {USER, PASSWORD}. Anything else
// gives empty fields, which keeps started() false for the admin and author.
WordPressSite::Account accountFrom(const QString& value)
{
    const QStringList parts = value.split(u' ', Qt::SkipEmptyParts);
    return parts.size() == 2 ? WordPressSite::Account{parts[0], parts[1]}
                             : WordPressSite::Account{};
}

std::unique_ptr<WordPressSite> sharedSite;

} // namespace

QString WordPressSite::filesFolder()
{
    return runScript({QStringLiteral("root")}, kStopTimeoutMs).trimmed();
}

// m_folder reads m_temporary, which works because m_temporary is declared first and so is
// constructed first.
WordPressSite::WordPressSite(const QStringList& arguments)
    : m_folder(m_temporary.filePath(QStringLiteral("site")))
{
    // The owner pid and the exit bound let the script end the site if this process dies. The
    // caller's extra arguments go last.
    m_output = runScript(QStringList{"start", "--dir", m_folder, "--owner-pid",
                                     QString::number(QCoreApplication::applicationPid()),
                                     "--exit-after", kExitAfterSeconds} +
                             arguments,
                         kStartTimeoutMs);
    readSiteLines(m_output);
}

QList<QStringList> WordPressSite::commenterRows() const
{
    QFile file(QDir(m_folder).filePath(QStringLiteral("commenters.tsv")));
    QList<QStringList> rows;
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    // Empty lines are skipped. A missing file gives no rows.
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts))
        rows << line.split(u'\t');
    return rows;
}

QStringList WordPressSite::mail() const
{
    QFile file(QDir(m_folder).filePath(QStringLiteral("mail.log")));
    QStringList messages;
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // A line that is not a JSON object, such as the empty one after the last newline, gives an
        // empty object and is skipped.
        const QJsonObject mail = QJsonDocument::fromJson(line).object();
        if (!mail.isEmpty())
            messages << mail[QStringLiteral("subject")].toString() + QStringLiteral("\n") +
                            mail[QStringLiteral("message")].toString();
    }
    return messages;
}

WordPressSite::~WordPressSite()
{
    // Members are destroyed after this body runs, so the site is stopped before its temporary
    // folder is removed.
    runScript({"stop", "--dir", m_folder}, kStopTimeoutMs);
}

// The script's lines: "listening on URL", "admin: USER PASSWORD", "author: USER PASSWORD",
// "editor: USER PASSWORD",
// "members: N", "comments: N approved by M commenters"; its messages go to the same channel and are
// left alone.
void WordPressSite::readSiteLines(const QString& output)
{
    QString base;
    for (const QString& line : output.split(u'\n')) {
        // The colon in a URL would split the wrong way, so the "listening on" branch cuts its
        // prefix instead of using value.
        const qsizetype colon = line.indexOf(u':');
        const QString value = line.mid(colon + 1).trimmed();
        if (line.startsWith(QLatin1String("listening on ")))
            base = line.mid(qsizetype(qstrlen("listening on "))).trimmed();
        else if (line.startsWith(QLatin1String("admin: ")))
            m_admin = accountFrom(value);
        else if (line.startsWith(QLatin1String("author: ")))
            m_author = accountFrom(value);
        else if (line.startsWith(QLatin1String("editor: ")))
            m_editor = accountFrom(value);
        else if (line.startsWith(QLatin1String("members: ")))
            m_members = value.toInt();
        else if (line.startsWith(QLatin1String("comments: "))) {
            const QStringList words = value.split(u' ', Qt::SkipEmptyParts);
            // "42 approved by 7 commenters" gives 42 comments and 7 commenters; missing words read
            // as 0.
            m_comments = words.value(0).toInt();
            m_commenters = words.value(3).toInt();
        }
    }
    // Started means everything was there.
    if (!m_admin.user.isEmpty() && !m_author.user.isEmpty() && m_members > 0)
        m_base = base;
}

void WordPressSiteEnvironment::SetUp()
{
    sharedSite = std::make_unique<WordPressSite>();
    ASSERT_TRUE(sharedSite->started()) << sharedSite->output().toStdString();
}

void WordPressSiteEnvironment::TearDown()
{
    sharedSite.reset();
}

const WordPressSite& WordPressSiteEnvironment::site()
{
    return *sharedSite;
}
