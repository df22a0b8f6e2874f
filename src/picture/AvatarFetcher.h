#pragma once

#include "picture/AvatarFailures.h"

#include <QByteArray>
#include <QList>
#include <QNetworkCookie>
#include <QObject>
#include <QSize>
#include <QTimer>
#include <optional>
#include <set>
#include <string>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;

// Fetches the avatars of a page all at once, with the cookies of the browser's session, as
// the browser showing the page would. Each ends with its picture, or as failed with the
// reason: an address that is not http(s), an error answer, a picture that cannot be decoded,
// one larger than an avatar may be, or no answer before the time limit. Nothing waits longer
// than that, and no avatar takes more memory than the size limit (and one read's worth).
class AvatarFetcher : public QObject
{
    Q_OBJECT

public:
    struct Avatar
    {
        QByteArray bytes;                     // the picture as fetched
        QSize size;                           // its own size; invalid when it failed
        std::optional<AvatarFailure> failure; // why it failed; set whenever it did
        bool ok() const { return size.isValid(); }
    };

    // The image types Qt's plugins decode here, in lower case ("jpg", "svg").
    static std::set<std::string> decodableImageTypes();

    static constexpr int kDefaultTimeLimitMs = 30'000;
    // An avatar is a small picture; one larger than this is a site's mistake or worse.
    static constexpr qint64 kDefaultSizeLimitBytes = 8 * 1024 * 1024;

    explicit AvatarFetcher(QObject* parent = nullptr);
    ~AvatarFetcher() override;

    void setCookies(const QList<QNetworkCookie>& cookies);
    void setTimeLimit(int ms) { m_timeLimitMs = ms; }
    void setSizeLimit(qint64 bytes) { m_sizeLimitBytes = bytes; }

    // Starts fetching; finished() follows, at once when there is nothing to fetch.
    void fetch(const std::vector<std::string>& addresses);
    const std::vector<Avatar>& avatars() const { return m_avatars; }

signals:
    void progress(int done, int total);
    void finished();

private:
    void start(std::size_t index, const QString& address);
    void onReply(QNetworkReply* reply, std::size_t index);
    void cutIfTooLarge(QNetworkReply* reply, std::size_t index);
    AvatarFailure failureOf(QNetworkReply* reply) const;
    void finishOne();
    void settle();
    void giveUp();

    QNetworkAccessManager* m_network;
    std::vector<Avatar> m_avatars;
    QList<QNetworkReply*> m_replies;
    int m_done = 0;
    int m_timeLimitMs = kDefaultTimeLimitMs;
    qint64 m_sizeLimitBytes = kDefaultSizeLimitBytes;
    QTimer m_deadline;
    bool m_finished = true;
    std::set<std::string> m_decodable;
};
