#pragma once

#include "FakeBrowser.h"

#include <QJsonArray>
#include <QMap>
#include <QString>
#include <functional>
#include <string>
#include <vector>

// A WordPress site as the fake browser's requests and scripts meet it: the session's nonce,
// the account's rights, the members' REST route and the editor of the new-post page, the block
// editor or the classic one.
class FakeWordPress
{
public:
    QString base = QStringLiteral("http://wp.test");
    int members = 250;
    QString nonce = QStringLiteral("n0nce");
    bool administrator = true;
    // Not an administrator, yet may read every comment in the edit context (an editor).
    bool editor = false;
    // The approved comments the comments' route lists, as the site stores them (edit context),
    // in id order; addComment gives each the fields the route always has.
    QJsonArray comments;
    // Answers of that status (and a WordPress error body) instead, by address.
    QMap<QString, int> statusFor;
    // The error body of such an answer, when not the default one.
    QMap<QString, QString> bodyFor;
    // How many times the editor is asked before it is ready; -1: never.
    int readyAfterAsking = 2;
    // What the editor makes of the block's content; by default it keeps it as it is.
    std::function<QString(const QString&)> keepContent;
    // Whether the page can switch the block to its preview.
    bool previewComes = true;
    // The new-post page shows the classic editor (its fields are the page's elements
    // ClassicEditor::kTitleField and kContentField), in its Visual view until switched.
    bool classicEditor = false;
    // Whether the classic editor can leave its Visual view.
    bool textViewComes = true;

    // The editor as the fill left it.
    bool welcomeGuide = true;
    QString title;
    QString content;
    int readyAsked = 0;
    // The block shows its preview, not its source.
    bool preview = false;
    // The classic editor shows its Text view; the page was told of the filled fields.
    bool textView = false;
    bool settled = false;
    // Pages of comments' links and avatars asked for by id.
    int detailPagesAsked = 0;

    // Answers the browser's requests and scripts from now on.
    void attach(FakeBrowser& browser);

    // Member k (from 1) in the site's order, as the route names it (with character references)
    // and as a reader should decode it.
    static QString rawName(int k);
    static QString decodedName(int k);
    QString usersPage(int page) const;
    // A page of the comments as stored, every field.
    QString commentsPage(int page) const;
    QString commentsWithIds(const std::vector<std::string>& ids) const;
    static QString onlyFields(const QString& page, const QStringList& fields);
    int commentPages() const;
    // A comment with the next id; member 0 is a guest. Its date orders it after the ones before.
    void addComment(int member, const QString& name, const QString& email, const QString& url,
                    const QString& date = {});

private:
    std::optional<FetchAnswer> answer(const QString& url, const QMap<QString, QString>& headers);
    std::optional<QVariant> runScript(const QString& script, const QMap<QString, QString>& texts);
};
