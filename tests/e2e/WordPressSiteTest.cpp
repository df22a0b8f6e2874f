// The private WordPress that the end-to-end tests and the demo use: it answers as a WordPress
// does for the login, the members list through the REST route, and the avatars.
#include "WordPressSite.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <functional>
#include <gtest/gtest.h>

namespace {

// One HTTP reply as the tests read it. The status is 0 when no status attribute came back, for
// instance when the 60-second bound in finish ran out. Header names are lowercased, and Location
// is also kept on its own for the redirect checks.
struct Answer
{
    int status = 0;
    QByteArray body;
    QString location;
    QMap<QByteArray, QByteArray> headers;
};

// One visitor of the site: its own cookies; redirects are answers of their own.
class Visitor
{
public:
    // Each Visitor owns its own QNetworkAccessManager and so its own cookie jar. The cookies a
    // login sets carry into this visitor's later calls, but never into another visitor's.
    explicit Visitor(QString base) : m_base(std::move(base)) {}

    // The nonce goes out as X-WP-Nonce only when it is non-empty, so a plain page load sends no
    // such header.
    Answer get(const QString& path, const QByteArray& nonce = {})
    {
        QNetworkRequest request(QUrl(m_base + path));
        if (!nonce.isEmpty())
            request.setRawHeader("X-WP-Nonce", nonce);
        // The lambda takes request by reference, so finish can set the redirect policy on it
        // before send issues the request.
        return finish(request, [&] { return m_network.get(request); });
    }

    Answer post(const QString& path, const QUrlQuery& form)
    {
        QNetworkRequest request(QUrl(m_base + path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        // FullyEncoded escapes characters such as '&' and '=' in the values, so a password
        // containing them still arrives as one field.
        const QByteArray body = form.toString(QUrl::FullyEncoded).toUtf8();
        return finish(request, [&] { return m_network.post(request, body); });
    }

    // The login form as a browser sends it, after loading the page (which sets the test cookie).
    Answer logIn(const WordPressSite::Account& account, const QString& password)
    {
        get("/wp-login.php");
        // The answer to the page load above is dropped; only the cookies it leaves in the jar
        // matter. The answer to the POST is returned, and the tests read a 302 as a successful
        // login.
        QUrlQuery form;
        form.addQueryItem("log", account.user);
        form.addQueryItem("pwd", password);
        form.addQueryItem("wp-submit", "Log In");
        form.addQueryItem("testcookie", "1");
        return post("/wp-login.php", form);
    }

    // The nonce is requested with this visitor's cookies, so it belongs to whoever logged in
    // through logIn first.
    QByteArray restNonce() { return get("/wp-admin/admin-ajax.php?action=rest-nonce").body; }

    Answer usersPage(const QByteArray& nonce, int page)
    {
        // Pages are numbered from 1, and WordPress's REST API allows at most 100 items per page.
        return get(QString("/?rest_route=/wp/v2/users&per_page=100&page=%1").arg(page), nonce);
    }

private:
    // With the manual redirect policy, a 302 comes back as its own Answer carrying Location
    // instead of being followed. The local event loop blocks until the reply finishes or 60
    // seconds pass; after a timeout the reply is read as it stands.
    template <typename Send> Answer finish(QNetworkRequest& request, Send send)
    {
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply* reply = send();
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // The timer is parented to loop, so it can no longer fire once loop has gone out of scope.
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        Answer answer;
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.body = reply->readAll();
        answer.location = QString::fromUtf8(reply->rawHeader("Location"));
        // Lowercasing lets lookups such as "x-wp-total" work in whatever case the server sends the
        // name; if a header repeats, its last value wins.
        for (const auto& [name, value] : reply->rawHeaderPairs())
            answer.headers[name.toLower()] = value;
        // deleteLater frees the reply on a later event loop pass, after answer already holds
        // copies of everything read from it.
        reply->deleteLater();
        return answer;
    }

    QString m_base;
    QNetworkAccessManager m_network;
};

// WordPress sends names with the markup characters as character references.
QString decodeReferences(QString text)
{
    // "&amp;" is replaced last so that each reference is decoded only once. For example "&amp;lt;"
    // matches none of the earlier references and becomes "&lt;" at the last step; with "&amp;"
    // first it would become "<".
    static const QList<std::pair<QString, QString>> references = {{"&lt;", "<"},    {"&gt;", ">"},
                                                                  {"&quot;", "\""}, {"&#039;", "'"},
                                                                  {"&#39;", "'"},   {"&amp;", "&"}};
    for (const auto& [reference, character] : references)
        text.replace(reference, character);
    return text;
}

// members.tsv: id, login, display name as typed.
QMap<int, QString> membersFile(const WordPressSite& site)
{
    // EXPECT rather than ASSERT: if the file cannot be opened, the map comes back empty and the
    // caller's size checks report it. Lines that do not split into exactly 3 fields are skipped,
    // and a repeated id keeps its last name.
    QFile file(QDir(site.folder()).filePath("members.tsv"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QMap<int, QString> names;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split('\t');
        if (fields.size() == 3)
            names[fields[0].toInt()] = fields[2];
    }
    return names;
}

// totalPages holds one X-WP-TotalPages value per page fetched, so a test can check that every page
// reported the same count. total holds only the value from the last page fetched.
struct UserList
{
    QJsonArray users;
    QList<QByteArray> totalPages;
    QByteArray total;
};

// Every page of the members list, as the given account sees it.
UserList allUsers(const WordPressSite::Account& account)
{
    Visitor visitor(WordPressSiteEnvironment::site().base());
    EXPECT_EQ(visitor.logIn(account, account.password).status, 302);
    const QByteArray nonce = visitor.restNonce();
    UserList list;
    // The loop stops at the first non-200 answer, at the last page this page reports, or after
    // page 10. A missing header reads as 0, so the loop then stops after page 1.
    for (int page = 1;; ++page) {
        const Answer answer = visitor.usersPage(nonce, page);
        EXPECT_EQ(answer.status, 200) << answer.body.left(300).toStdString();
        list.total = answer.headers.value("x-wp-total");
        list.totalPages << answer.headers.value("x-wp-totalpages");
        // A body that is not a JSON array, such as an error object, reads as an empty array and
        // adds nothing.
        for (const QJsonValue& user : QJsonDocument::fromJson(answer.body).array())
            list.users.append(user);
        if (answer.status != 200 || page >= list.totalPages.last().toInt() || page == 10)
            return list;
    }
}

// The shared site held by the global test environment; tests that do not start a WordPressSite of
// their own use it.
const WordPressSite& site()
{
    return WordPressSiteEnvironment::site();
}

// Every page of a comments query as the administrator sees it (edit context: with e-mail).
QJsonArray allComments(const QString& base, const WordPressSite::Account& admin,
                       const QString& query)
{
    // The query is appended unchanged, so it must begin with "&". Ordering by id keeps the pages
    // from overlapping, and the loop fetches at most 300 pages of 100 comments.
    Visitor visitor(base);
    EXPECT_EQ(visitor.logIn(admin, admin.password).status, 302);
    const QByteArray nonce = visitor.restNonce();
    QJsonArray comments;
    for (int page = 1; page <= 300; ++page) {
        const Answer answer = visitor.get(
            QString("/?rest_route=/wp/v2/comments&context=edit&per_page=100&orderby=id&order=asc"
                    "&page=%1%2")
                .arg(page)
                .arg(query),
            nonce);
        EXPECT_EQ(answer.status, 200) << answer.body.left(300).toStdString();
        for (const QJsonValue& comment : QJsonDocument::fromJson(answer.body).array())
            comments.append(comment);
        if (answer.status != 200 || page >= answer.headers.value("x-wp-totalpages").toInt())
            break;
    }
    return comments;
}

// The names and ids the form must carry are checked as literal fragments of the page markup.
TEST(WordPressSiteTest, LoginFormHasTheFieldsAPersonFillsIn)
{
    const Answer answer = Visitor(site().base()).get("/wp-login.php");
    EXPECT_EQ(answer.status, 200);
    for (const char* field :
         {R"(name="log" id="user_login")", R"(name="pwd" id="user_pass")", R"(id="wp-submit")"})
        EXPECT_TRUE(answer.body.contains(field)) << field;
}

// Readers see the site in the default theme of the installed WordPress: Twenty Twenty-Three
// with 6.1, Twenty Twenty-Five with 6.8.
TEST(WordPressSiteTest, PagesAreShownInTheReleasesDefaultTheme)
{
    // The theme is read from the installed WordPress files themselves, so the test holds for
    // whichever release is installed; the regex captures the quoted theme slug.
    QFile constants(WordPressSite::filesFolder() + "/wp-includes/default-constants.php");
    ASSERT_TRUE(constants.open(QIODevice::ReadOnly));
    const QRegularExpressionMatch theme =
        QRegularExpression(R"('WP_DEFAULT_THEME', *'([a-z0-9-]+)')")
            .match(QString::fromUtf8(constants.readAll()));
    ASSERT_TRUE(theme.hasMatch());
    const Answer answer = Visitor(site().base()).get("/");
    EXPECT_EQ(answer.status, 200);
    EXPECT_TRUE(answer.body.contains("/wp-content/themes/" + theme.captured(1).toUtf8() + "/"))
        << theme.captured(1).toStdString();
}

TEST(WordPressSiteTest, LoginLandsOnTheDashboardOrShowsWhyNot)
{
    struct Case
    {
        const char* what;
        WordPressSite::Account account;
        QString password;
        int status;
        QString location;
    };
    const QString dashboard = site().base() + "/wp-admin/";
    // A successful login answers 302 to the dashboard. A wrong password answers 200 with no
    // Location, and only then does the body carry the login_error block.
    const Case cases[] = {
        {"administrator", site().admin(), site().admin().password, 302, dashboard},
        {"author", site().author(), site().author().password, 302, dashboard},
        {"wrong password", site().admin(), "not-the-password", 200, ""},
    };
    for (const Case& c : cases) {
        const Answer answer = Visitor(site().base()).logIn(c.account, c.password);
        EXPECT_EQ(answer.status, c.status) << c.what;
        EXPECT_EQ(answer.location, c.location) << c.what;
        EXPECT_EQ(answer.body.contains(R"(id="login_error")"), c.status == 200) << c.what;
    }
}

TEST(WordPressSiteTest, AdministratorListsEveryMemberOnThreePagesOfAHundred)
{
    const UserList list = allUsers(site().admin());
    // Three pages of 100 holding members()+3 users means 198 <= members() <= 297. Each of the
    // three pages must have reported "3".
    EXPECT_EQ(list.totalPages, (QList<QByteArray>{"3", "3", "3"}));
    EXPECT_EQ(list.total, QByteArray::number(site().members() + 3));
    ASSERT_EQ(list.users.size(),
              site().members() + 3); // with the administrator, the author and the editor

    // Every member's name, decoded, is the name it was given.
    const QMap<int, QString> typed = membersFile(site());
    EXPECT_EQ(typed.size(), site().members());
    int found = 0;
    // Users absent from members.tsv are skipped; per the comment at 235 these are the
    // administrator, the author and the editor. found must then equal the file's size.
    for (const QJsonValue& user : list.users) {
        const int id = user["id"].toInt();
        if (!typed.contains(id))
            continue;
        ++found;
        EXPECT_EQ(decodeReferences(user["name"].toString()), typed[id]) << id;
    }
    EXPECT_EQ(found, site().members());
}

TEST(WordPressSiteTest, MembersNamesMixScriptsMarkupCharactersAndDuplicates)
{
    const QList<QString> names = membersFile(site()).values();
    // Each kind must match at least one name. The accented-Latin pattern needs at least one
    // character in À–ž among ASCII letters and spaces; the Chinese pattern accepts only names made
    // wholly of CJK ideographs in U+4E00–U+9FFF.
    const QList<std::pair<const char*, QRegularExpression>> kinds = {
        {"Chinese", QRegularExpression(R"(^[\x{4e00}-\x{9fff}]+$)")},
        {"Latin with accents", QRegularExpression(R"(^[A-Za-z ]*[À-ž][A-Za-zÀ-ž ]*$)")},
        {"ampersand", QRegularExpression("&")},
        {"less-than", QRegularExpression("<")},
        {"apostrophe", QRegularExpression("'")},
        {"double quote", QRegularExpression("\"")},
    };
    for (const auto& [kind, pattern] : kinds) {
        const auto count = std::count_if(names.begin(), names.end(), [&](const QString& name) {
            return pattern.match(name).hasMatch();
        });
        EXPECT_GE(count, 1) << kind;
    }
    // A set of the names that is smaller than the list proves that at least two members share a
    // name.
    EXPECT_LT(QSet<QString>(names.begin(), names.end()).size(), names.size()) << "duplicates";
}

TEST(WordPressSiteTest, AuthorSeesOnlyMembersWithPosts)
{
    const UserList list = allUsers(site().author());
    EXPECT_GT(list.users.size(), 0);
    // All of the author's members list must also fit on one page of 100.
    EXPECT_LT(list.users.size(), site().members() / 2);
    EXPECT_EQ(list.totalPages, QList<QByteArray>{"1"});
}

TEST(WordPressSiteTest, AvatarsArePicturesTheSiteServes)
{
    const UserList list = allUsers(site().admin());
    ASSERT_FALSE(list.users.isEmpty());
    // QJsonObject keeps its keys sorted, so the list compares as "24", "48", "96".
    const QJsonObject avatars = list.users.last()["avatar_urls"].toObject();
    EXPECT_EQ(avatars.keys(), (QStringList{"24", "48", "96"}));
    const QString largest = avatars["96"].toString();
    ASSERT_TRUE(largest.startsWith(site().base() + "/")) << largest.toStdString();

    // The base is stripped off because Visitor prefixes it to every path itself.
    const Answer answer = Visitor(site().base()).get(largest.mid(site().base().size()));
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.headers.value("content-type"), "image/png");
    // These eight bytes are the standard PNG file signature.
    EXPECT_TRUE(answer.body.startsWith("\x89PNG\r\n\x1a\n"));
}

// The community a blog has: guests and members who comment, and what a reader must leave out.
TEST(WordPressSiteTest, CommentsComeFromGuestsAndMembersBesideOnesThatAreNotApproved)
{
    // With no status filter, the route returns approved comments only, and their count must equal
    // site().comments(). An author of 0 marks a guest. Trimming and lowercasing fold the three
    // spellings of one address into a single entry.
    const QJsonArray approved = allComments(site().base(), site().admin(), "");
    EXPECT_EQ(approved.size(), site().comments());
    int byMembers = 0;
    QSet<QString> guestAddresses;
    for (const QJsonValue& comment : approved) {
        EXPECT_EQ(comment["status"].toString(), "approved");
        EXPECT_EQ(comment["type"].toString(), "comment");
        if (comment["author"].toInt() > 0)
            ++byMembers;
        else
            guestAddresses << comment["author_email"].toString().trimmed().toLower();
    }
    EXPECT_GT(byMembers, 5);
    EXPECT_TRUE(guestAddresses.contains(""));                        // guests without address
    EXPECT_TRUE(guestAddresses.contains("case.guest@example.test")); // written three ways
    // Each of the other statuses and each of the other types must have at least one comment.
    for (const char* query :
         {"&status=hold", "&status=spam", "&status=trash", "&type=pingback", "&type=trackback"})
        EXPECT_FALSE(allComments(site().base(), site().admin(), query).isEmpty()) << query;
}

TEST(WordPressSiteTest, CommentersAreListedOnceEachMostCommentsFirstWithHostileOnesAmongThem)
{
    // Rows must be ordered by column 0 descending, with ties broken by column 1 ascending. For
    // example (5, 12) followed by (5, 30) passes, while (5, 30) followed by (5, 12) fails.
    const QList<QStringList> rows = site().commenterRows();
    ASSERT_EQ(rows.size(), site().commenters());
    QStringList names;
    QStringList addresses;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), 5) << rows[i].join('|').toStdString();
        names << rows[i][3];
        addresses << rows[i][4];
        if (i == 0)
            continue;
        const int count = rows[i][0].toInt(), before = rows[i - 1][0].toInt();
        EXPECT_TRUE(count < before ||
                    (count == before && rows[i][1].toInt() > rows[i - 1][1].toInt()))
            << "row " << i;
    }
    EXPECT_GE(rows.first()[0].toInt(), 24); // a guest who talks a lot
    EXPECT_EQ(rows.last()[0].toInt(), 1);
    EXPECT_EQ(names.count("Anonymous"), 3); // no address: one a name and web address
    // filter with a plain string keeps the names containing that fragment, case-sensitively, so
    // each fragment must appear in exactly one name.
    for (const char* hostile : {"<script>", "onerror=", "<b>bold</b>"})
        EXPECT_EQ(names.filter(hostile).size(), 1) << hostile;
    // The anchored, escaped pattern is case-sensitive, so "javascript:" and "JavaScript:" are
    // counted as two separate addresses.
    for (const char* scheme : {"javascript:", "JavaScript:", "data:", "ftp:"})
        EXPECT_EQ(
            addresses.filter(QRegularExpression("^" + QRegularExpression::escape(scheme))).size(),
            1)
            << scheme;
    // These names must not appear among the commenters.
    for (const char* absent : {"Pending Only", "Spam Bot", "Trashed Guest", "Some Blog"})
        EXPECT_FALSE(names.contains(absent)) << absent;
}

TEST(WordPressSiteTest, GuestsAvatarsArePicturesOfTheirOwnOnTheSite)
{
    // Guests are the comments with author 0. More than 50 distinct 96-pixel avatar addresses are
    // required; the one fetched is whichever the set yields first.
    const QJsonArray approved = allComments(site().base(), site().admin(), "");
    QSet<QString> pictures;
    for (const QJsonValue& comment : approved) {
        if (comment["author"].toInt() == 0)
            pictures << comment["author_avatar_urls"]["96"].toString();
    }
    EXPECT_GT(pictures.size(), 50);
    const QString one = *pictures.begin();
    ASSERT_TRUE(one.startsWith(site().base() + "/")) << one.toStdString();
    const Answer answer = Visitor(site().base()).get(one.mid(site().base().size()));
    EXPECT_EQ(answer.status, 200);
    EXPECT_TRUE(answer.body.startsWith("\x89PNG\r\n\x1a\n"));
}

// A site of its own: as many comments as asked for, and a comments route a plugin has closed.
TEST(WordPressSiteTest, CommentsOptionsSetHowManyAndCloseTheRoute)
{
    // This site lives only for this test and ends when busy is destroyed at the test's end.
    // Comments are counted exactly, while commenters need only reach 150.
    const WordPressSite busy(
        {"--comments", "1500", "--commenters", "150", "--comments-refusal", "403"});
    ASSERT_TRUE(busy.started()) << busy.output().toStdString();
    EXPECT_EQ(busy.comments(), 1500);
    EXPECT_GE(busy.commenters(), 150);
    Visitor visitor(busy.base());
    ASSERT_EQ(visitor.logIn(busy.admin(), busy.admin().password).status, 302);
    const QByteArray nonce = visitor.restNonce();
    const Answer closed = visitor.get("/?rest_route=/wp/v2/comments&context=edit", nonce);
    EXPECT_EQ(closed.status, 403);
    const QJsonObject error = QJsonDocument::fromJson(closed.body).object();
    EXPECT_EQ(error["code"].toString(), "rest_forbidden");
    EXPECT_FALSE(error["message"].toString().isEmpty());
    // Only the comments route is closed: the users route still answers with the same nonce.
    EXPECT_EQ(visitor.usersPage(nonce, 1).status, 200);
}

// True when a TCP connection to the base's host and port succeeds within 2 seconds.
bool portAnswers(const QString& base)
{
    QTcpSocket socket;
    const QUrl url(base);
    socket.connectToHost(url.host(), quint16(url.port()));
    return socket.waitForConnected(2000);
}

// A site of its own: the shared one must keep its ordinary login.
TEST(WordPressSiteTest, ConfirmAdminEmailOptionPutsTheConfirmationAfterLoginAndStopEndsAll)
{
    // base and folder are copied out because confirming is destroyed at the closing brace, and the
    // checks below run after that.
    QString base;
    QString folder;
    {
        const WordPressSite confirming({"--confirm-admin-email"});
        ASSERT_TRUE(confirming.started()) << confirming.output().toStdString();
        base = confirming.base();
        folder = confirming.folder();
        const Answer admin = Visitor(base).logIn(confirming.admin(), confirming.admin().password);
        EXPECT_EQ(admin.status, 302);
        // The administrator is redirected to the confirmation step of wp-login.php rather than to
        // the dashboard.
        EXPECT_TRUE(admin.location.startsWith(base + "/wp-login.php?"));
        EXPECT_TRUE(admin.location.contains("action=confirm_admin_email"));
        // Only administrators are asked.
        const Answer author =
            Visitor(base).logIn(confirming.author(), confirming.author().password);
        EXPECT_EQ(author.location, base + "/wp-admin/");
    }
    // Once confirming is destroyed, its port must no longer accept connections and its folder must
    // be gone.
    EXPECT_FALSE(portAnswers(base));
    EXPECT_FALSE(QDir(folder).exists());
}

// Nothing is left running when nobody stops the site: a time bound, or an owner that has gone.
// (The arguments come after the fixture's own, and the last of an option counts.)
TEST(WordPressSiteTest, StopsByItselfWhenTheTimeIsUpOrTheOwnerHasEnded)
{
    // A sleep process acts as the owner: its pid is passed to the site, and killing it is what the
    // second case waits on.
    QProcess owner;
    owner.start("sleep", {"600"});
    ASSERT_TRUE(owner.waitForStarted());
    struct Case
    {
        const char* what;
        QStringList arguments;
        // then runs after the site starts and gives the site its reason to stop; in the time-bound
        // case it does nothing.
        std::function<void()> then;
    };
    const Case cases[] = {
        {"time bound", {"--exit-after", "3"}, [] {}},
        {"owner ended",
         {"--owner-pid", QString::number(owner.processId())},
         [&] {
             owner.kill();
             owner.waitForFinished();
         }},
    };
    for (const Case& c : cases) {
        // alone is only destroyed at the end of each pass, so the polling loop below sees the site
        // stop by itself. It checks every 200 ms for up to 30 seconds until the port is closed and
        // the folder is gone.
        const WordPressSite alone(c.arguments);
        ASSERT_TRUE(alone.started()) << c.what << alone.output().toStdString();
        EXPECT_TRUE(portAnswers(alone.base())) << c.what;
        c.then();
        QElapsedTimer waited;
        waited.start();
        // The servers end first, then the folder goes.
        while ((portAnswers(alone.base()) || QDir(alone.folder()).exists()) &&
               waited.elapsed() < 30000)
            QThread::msleep(200);
        EXPECT_FALSE(portAnswers(alone.base())) << c.what;
        EXPECT_FALSE(QDir(alone.folder()).exists()) << c.what;
    }
}

} // namespace

// The QCoreApplication is created first because QNetworkAccessManager and the event loops need
// one. googletest takes ownership of the environment passed to AddGlobalTestEnvironment.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new WordPressSiteEnvironment);
    return RUN_ALL_TESTS();
}
