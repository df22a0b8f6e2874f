/*
 * Plays a WordPress site for a FakeBrowser: attach routes the browser's fetch and script hooks to
 * answer and runScript. answer compares each requested address with the addresses the site code
 * builds (nonce, current user, members pages, comments pages and comment details). It answers by
 * the session header, the administrator and editor flags, the members count and the comments held
 * here, and statusFor overrides any address. runScript plays the post editor: the ready script
 * counts its calls until readyAfterAsking is passed, and only then do the other scripts answer,
 * filling and reading title, content and preview state. The helpers build escaped names, paged
 * user and comment lists, and trim items to the fields asked for.
 */
#include "FakeWordPress.h"

#include "sites/BlockEditor.h"
#include "sites/ClassicEditor.h"
#include "sites/WordPressComments.h"
#include "sites/WordPressMembers.h"
#include "sites/WordPressPostEditor.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTime>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

void FakeWordPress::attach(FakeBrowser& browser)
{
    // Replaces whatever fetchAnswer and scriptAnswer the browser had. Both hooks capture this
    // object, so it must outlive the browser's use of them.
    browser.fetchAnswer = [this](const QString& url, const QMap<QString, QString>& headers) {
        return answer(url, headers);
    };
    browser.scriptAnswer = [this](const QString& script, const QMap<QString, QString>& texts) {
        return runScript(script, texts);
    };
}

// Names with what WordPress escapes in them: "&" and "'" as references, and a few the same.
QString FakeWordPress::rawName(int k)
{
    // The case is chosen by k modulo 4: k = 5 gives "O&#039;Brien 5". Case 2 carries no number, so
    // members 2, 6, 10 and so on share one name.
    switch (k % 4) {
    case 0:
        return QStringLiteral("Tom &amp; Jerry %1").arg(k);
    case 1:
        return QStringLiteral("O&#039;Brien %1").arg(k);
    case 2:
        return QStringLiteral("王小明");
    }
    return QStringLiteral("Zoë %1").arg(k);
}

QString FakeWordPress::decodedName(int k)
{
    // Undoes just the two references rawName uses, giving the text a decoder should show: "Tom
    // &amp; Jerry 4" becomes "Tom & Jerry 4".
    return QString(rawName(k))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"))
        .replace(QStringLiteral("&#039;"), QStringLiteral("'"));
}

QString FakeWordPress::usersPage(int page) const
{
    QJsonArray users;
    // Ids are 1-based. Page p starts at (p-1)*kMembersPerPage+1 and stops at members, so a page
    // past the last one yields "[]".
    const int first = (page - 1) * kMembersPerPage + 1;
    for (int k = first; k <= members && k < first + kMembersPerPage; ++k) {
        QJsonObject avatars;
        for (const int size : {24, 48, 96})
            avatars.insert(QString::number(size),
                           QStringLiteral("%1/avatar/%2.png?s=%3").arg(base).arg(k).arg(size));
        users.append(QJsonObject{{"id", k},
                                 {"name", rawName(k)},
                                 {"slug", QStringLiteral("m%1").arg(k)},
                                 {"link", QStringLiteral("%1/?author=%2").arg(base).arg(k)},
                                 {"avatar_urls", avatars}});
    }
    return QString::fromUtf8(QJsonDocument(users).toJson(QJsonDocument::Compact));
}

void FakeWordPress::addComment(int member, const QString& name, const QString& email,
                               const QString& url, const QString& date)
{
    // Ids follow the order of adding, starting at 1; pages and include lookups depend on them.
    const int id = int(comments.size()) + 1;
    QJsonObject avatars;
    for (const int size : {24, 48, 96})
        avatars.insert(QString::number(size),
                       QStringLiteral("%1/avatar/c%2.png?s=%3").arg(base).arg(id).arg(size));
    // With no date given, the time part becomes id seconds past midnight, so comment 61 gets
    // 00:01:01 and later comments get later times.
    comments.append(QJsonObject{
        {"id", id},
        {"author", member},
        {"author_name", name},
        {"author_email", email},
        {"author_url", url},
        {"date_gmt", date.isEmpty()
                         ? QStringLiteral("2026-01-01T00:00:00")
                               .replace(11, 8, QTime(0, 0).addSecs(id).toString(Qt::ISODate))
                         : date},
        {"link", QStringLiteral("%1/?p=1#comment-%2").arg(base).arg(id)},
        {"status", "approved"},
        {"type", "comment"},
        {"author_avatar_urls", avatars}});
}

int FakeWordPress::commentPages() const
{
    // Ceiling division: with 20 per page, 21 comments make 2 pages, and no comments make 0.
    return int((comments.size() + kCommentsPerPage - 1) / kCommentsPerPage);
}

QString FakeWordPress::commentsPage(int page) const
{
    const QJsonArray all = comments;
    QJsonArray items;
    // Same slicing as the members pages; a page past the end gives an empty array.
    for (qsizetype k = qsizetype(page - 1) * kCommentsPerPage;
         k < all.size() && k < qsizetype(page) * kCommentsPerPage; ++k)
        items.append(all[k]);
    return QString::fromUtf8(QJsonDocument(items).toJson(QJsonDocument::Compact));
}

QString FakeWordPress::commentsWithIds(const std::vector<std::string>& ids) const
{
    QJsonArray items;
    // Ids are compared as decimal strings, as the request carries them. Results keep the order of
    // comments, not of ids, and unknown ids are skipped.
    for (const QJsonValue comment : comments)
        if (std::find(ids.begin(), ids.end(),
                      std::to_string(comment.toObject().value("id").toInt())) != ids.end())
            items.append(comment);
    return QString::fromUtf8(QJsonDocument(items).toJson(QJsonDocument::Compact));
}

// As the route's _fields does: each item keeps the fields asked for, the others are not sent.
QString FakeWordPress::onlyFields(const QString& page, const QStringList& fields)
{
    QJsonArray items;
    for (const QJsonValue item : QJsonDocument::fromJson(page.toUtf8()).array()) {
        QJsonObject kept;
        const QJsonObject all = item.toObject();
        // Items keep only the listed keys. An empty _fields splits into one empty name, so every
        // item becomes an empty object.
        for (auto field = all.begin(); field != all.end(); ++field)
            if (fields.contains(field.key()))
                kept.insert(field.key(), field.value());
        items.append(kept);
    }
    return QString::fromUtf8(QJsonDocument(items).toJson(QJsonDocument::Compact));
}

std::optional<FetchAnswer> FakeWordPress::answer(const QString& url,
                                                 const QMap<QString, QString>& headers)
{
    FetchAnswer fetched;
    fetched.status = 200;
    // statusFor takes precedence over session and route checks. Its body is bodyFor's entry, or a
    // rest_no_route error carrying that status.
    if (statusFor.contains(url)) {
        fetched.status = statusFor.value(url);
        fetched.body = bodyFor.value(
            url,
            QStringLiteral(R"({"code":"rest_no_route","data":{"status":%1}})").arg(fetched.status));
        return fetched;
    }
    // A session means the X-WP-Nonce header equals nonce. The nonce address answers without one,
    // so the task can fetch it first.
    const bool session = headers.value(QStringLiteral("X-WP-Nonce")) == nonce;
    const std::string base8 = base.toStdString();
    if (url == QString::fromStdString(restNonceAddress(base8))) {
        fetched.body = nonce;
    } else if (url == QString::fromStdString(currentUserAddress(base8, kMembersRoute))) {
        if (!session) {
            fetched.status = 401;
            fetched.body = QStringLiteral(R"({"code":"rest_not_logged_in"})");
        } else {
            // administrator takes precedence over editor; with neither flag, the user is a plain
            // reader with id 2.
            fetched.body =
                administrator ? QStringLiteral(R"({"id":1,"capabilities":{"list_users":true,)"
                                               R"("moderate_comments":true}})")
                : editor ? QStringLiteral(R"({"id":3,"capabilities":{"moderate_comments":true}})")
                         : QStringLiteral(R"({"id":2,"capabilities":{"read":true}})");
        }
    } else if (url.contains(QLatin1String("rest_route=") + QLatin1String(kCommentsRoute))) {
        // Comments in the edit context need an administrator's or an editor's session.
        const QUrlQuery query{QUrl(url)};
        const QStringList fields =
            query.queryItemValue(QStringLiteral("_fields")).split(QLatin1Char(','));
        // At least page 1 is tried, so with no comments page 1 still answers "[]". Only an exact
        // page address with a session and a moderating role matches; anything else falls through
        // to the details check.
        for (int page = 1; page <= std::max(1, commentPages()); ++page)
            if (session && (administrator || editor) &&
                url == QString::fromStdString(
                           commentsPageAddress(base8, kCommentsRoute, kCommentsPerPage, page))) {
                fetched.body = onlyFields(commentsPage(page), fields);
                fetched.headers.insert(QStringLiteral("x-wp-totalpages"),
                                       QString::number(commentPages()));
                fetched.headers.insert(QStringLiteral("x-wp-total"),
                                       QString::number(comments.size()));
                return fetched;
            }
        std::vector<std::string> ids;
        for (const QString& id : query.queryItemValue(QStringLiteral("include"))
                                     .split(QLatin1Char(','), Qt::SkipEmptyParts))
            ids.push_back(id.toStdString());
        // Details need one to kCommentsPerPage ids and the exact address the site code builds;
        // detailPagesAsked counts only the requests answered here.
        if (session && (administrator || editor) && !ids.empty() &&
            ids.size() <= kCommentsPerPage &&
            url == QString::fromStdString(commentDetailsAddress(base8, kCommentsRoute, ids))) {
            ++detailPagesAsked;
            fetched.body = onlyFields(commentsWithIds(ids), fields);
            return fetched;
        }
        // Any other comments request fails with the same body: 400 with a session, 401 without.
        fetched.status = session ? 400 : 401;
        fetched.body = QStringLiteral(R"({"code":"rest_forbidden_context","message":"Sorry, )"
                                      R"(you are not allowed to edit comments."})");
    } else {
        // There is always at least one members page. Without a session, each page is empty and
        // reports 0 total pages.
        const int pages = std::max(1, (members + kMembersPerPage - 1) / kMembersPerPage);
        for (int page = 1; page <= pages; ++page)
            if (url == QString::fromStdString(
                           membersPageAddress(base8, kMembersRoute, kMembersPerPage, page))) {
                // Without the session the site lists only members with published posts: none.
                fetched.body = session ? usersPage(page) : QStringLiteral("[]");
                fetched.headers.insert(QStringLiteral("x-wp-totalpages"),
                                       QString::number(session ? pages : 0));
                return fetched;
            }
        // Any address not matched above gets 404 with an empty body.
        fetched.status = 404;
    }
    return fetched;
}

std::optional<QVariant> FakeWordPress::runScript(const QString& script,
                                                 const QMap<QString, QString>& texts)
{
    // ready is computed before the ready script increments readyAsked. If readyAsked starts at 0
    // and readyAfterAsking is 2, the first two ready calls answer false and the third true, and
    // other scripts answer only after that. A negative readyAfterAsking is never ready.
    const bool ready = readyAfterAsking >= 0 && readyAsked > readyAfterAsking;
    // The editor kind answers whether or not the editor is ready.
    if (script == WordPressPostEditor::editorKindScript())
        return QVariant(classicEditor ? QStringLiteral("classic") : QStringLiteral("block"));
    if (script == (classicEditor ? ClassicEditor::readyScript() : BlockEditor::readyScript())) {
        ++readyAsked;
        return QVariant(readyAfterAsking >= 0 && readyAsked > readyAfterAsking);
    }
    if (!ready)
        return std::nullopt; // wp.data is not there yet: the script throws
    if (classicEditor && script == ClassicEditor::textViewScript()) {
        // The text view opens only when textViewComes says so, and the answer reports whether it
        // did.
        textView = textViewComes;
        return QVariant(textView);
    }
    if (classicEditor && script == ClassicEditor::settleScript()) {
        settled = true;
        return QVariant(true);
    }
    // The classic editor answers no other script.
    if (classicEditor)
        return std::nullopt; // no wp.data on the classic editor's page
    // Reads the title and entry from variables set with setPageText. keepContent may alter the
    // entry before blockContent wraps it, and filling closes the welcome guide.
    if (script == BlockEditor::fillScript()) {
        welcomeGuide = false;
        title = texts.value(QString::fromUtf8(BlockEditor::kTitleVariable));
        const QString entry = texts.value(QString::fromUtf8(BlockEditor::kEntryVariable));
        content = BlockEditor::blockContent(keepContent ? keepContent(entry) : entry);
        return QVariant(true);
    }
    if (script == BlockEditor::previewScript()) {
        // The script answers previewComes, but the preview only counts as open when there is
        // content as well.
        preview = previewComes && !content.isEmpty();
        return QVariant(previewComes);
    }
    if (script == BlockEditor::previewStateScript())
        return QVariant(preview);
    if (script == BlockEditor::welcomeGuideScript())
        return QVariant(welcomeGuide);
    if (script == BlockEditor::titleScript())
        return QVariant(title);
    if (script == BlockEditor::contentScript())
        return QVariant(content);
    // Any other script answers nothing, as one that throws.
    return std::nullopt;
}
