#include "picture/AvatarFetcher.h"

#include "picture/ImageTypes.h"

#include <QBuffer>
#include <QImageReader>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

namespace {

// The picture's own size, invalid when it cannot be read as one.
QSize pictureSize(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    return size.width() > 0 && size.height() > 0 ? size : QSize();
}

// "8 MiB", or the bytes when the size is not a whole number of MiB.
std::string sizeText(qint64 bytes)
{
    constexpr qint64 kMiB = 1024 * 1024;
    if (bytes % kMiB == 0)
        return std::to_string(bytes / kMiB) + " MiB";
    return std::to_string(bytes) + " bytes";
}

// More than the engine reads from the connection at once.
constexpr qint64 kReadMarginBytes = 1024 * 1024;

} // namespace

std::set<std::string> AvatarFetcher::decodableImageTypes()
{
    std::set<std::string> types;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        types.insert(format.toLower().toStdString());
    if (types.contains("jpeg"))
        types.insert("jpg");
    if (types.contains("tif"))
        types.insert("tiff");
    return types;
}

AvatarFetcher::AvatarFetcher(QObject* parent)
    : QObject(parent), m_network(new QNetworkAccessManager(this))
{
    m_network->setCookieJar(new QNetworkCookieJar(m_network));
    m_network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &AvatarFetcher::giveUp);
}

AvatarFetcher::~AvatarFetcher()
{
    m_finished = true;
    for (QNetworkReply* reply : std::as_const(m_replies))
        reply->abort();
}

void AvatarFetcher::setCookies(const QList<QNetworkCookie>& cookies)
{
    for (const QNetworkCookie& cookie : cookies)
        m_network->cookieJar()->insertCookie(cookie);
}

void AvatarFetcher::fetch(const std::vector<std::string>& addresses)
{
    m_avatars.assign(addresses.size(), Avatar{});
    m_done = 0;
    m_finished = false;
    if (m_decodable.empty())
        m_decodable = decodableImageTypes();
    m_deadline.start(m_timeLimitMs);
    for (std::size_t k = 0; k < addresses.size(); ++k)
        start(k, QString::fromStdString(addresses[k]));
    if (m_done == static_cast<int>(m_avatars.size()))
        QTimer::singleShot(0, this, &AvatarFetcher::settle);
}

void AvatarFetcher::start(std::size_t index, const QString& address)
{
    const QUrl url(address);
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) {
        m_avatars[index].failure = AvatarFailure{AvatarProblem::NotHttp, {}, {}};
        ++m_done;
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(m_timeLimitMs);
    QNetworkReply* reply = m_network->get(request);
    m_replies.append(reply);
    connect(reply, &QNetworkReply::finished, this, [this, reply, index] { onReply(reply, index); });
    // The reply holds a little more than an avatar may have, and reading stops there: a flood
    // cannot fill the memory, and is seen as too large as it arrives. The margin is more than
    // one read, as reading may stop short of a full buffer.
    reply->setReadBufferSize(m_sizeLimitBytes + kReadMarginBytes);
    connect(reply, &QNetworkReply::metaDataChanged, this,
            [this, reply, index] { cutIfTooLarge(reply, index); });
    connect(reply, &QNetworkReply::readyRead, this,
            [this, reply, index] { cutIfTooLarge(reply, index); });
}

// An answer whose stated length is larger than the limit, or that grows past it, is cut off at
// once. Nothing is read before the reply finishes, so what is available is all that came.
// (Its progress signal is no measure: Qt holds it back while data keeps coming.)
void AvatarFetcher::cutIfTooLarge(QNetworkReply* reply, std::size_t index)
{
    if (m_finished || m_avatars[index].failure)
        return;
    const qint64 stated = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (stated <= m_sizeLimitBytes && reply->bytesAvailable() <= m_sizeLimitBytes)
        return;
    m_avatars[index].failure =
        AvatarFailure{AvatarProblem::TooLarge, sizeText(m_sizeLimitBytes), {}};
    reply->abort();
}

void AvatarFetcher::onReply(QNetworkReply* reply, std::size_t index)
{
    m_replies.removeOne(reply);
    reply->deleteLater();
    if (m_finished)
        return;
    Avatar& avatar = m_avatars[index];
    if (avatar.failure) { // cut off as too large
        finishOne();
        return;
    }
    if (reply->error() == QNetworkReply::NoError) {
        avatar.bytes = reply->readAll();
        avatar.size = pictureSize(avatar.bytes);
    }
    if (!avatar.ok())
        avatar.failure = failureOf(reply);
    finishOne();
}

void AvatarFetcher::finishOne()
{
    ++m_done;
    emit progress(m_done, static_cast<int>(m_avatars.size()));
    if (m_done == static_cast<int>(m_avatars.size()))
        settle();
}

AvatarFailure AvatarFetcher::failureOf(QNetworkReply* reply) const
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    switch (reply->error()) {
    case QNetworkReply::NoError: {
        // The answer's own word on its type first; the address's ending when it says none.
        std::string type = imageTypeOfContentType(
            reply->header(QNetworkRequest::ContentTypeHeader).toString().toStdString());
        if (type.empty())
            type = imageTypeOfAddress(reply->url().toString().toStdString());
        const bool known = m_decodable.contains(type);
        return {AvatarProblem::Undecodable, type.empty() ? "unknown" : type,
                known ? std::string() : packageForImageType(type, thisSystemRelease())};
    }
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        return {AvatarProblem::TimedOut, {}, {}};
    case QNetworkReply::ConnectionRefusedError:
        return {AvatarProblem::Refused, {}, {}};
    case QNetworkReply::HostNotFoundError:
        return {AvatarProblem::HostNotFound, reply->url().host().toStdString(), {}};
    default:
        break;
    }
    if (status >= 400)
        return {AvatarProblem::HttpStatus, std::to_string(status), {}};
    const char* name =
        QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(int(reply->error()));
    return {AvatarProblem::Network, name ? name : std::to_string(int(reply->error())), {}};
}

// Whatever has not answered by the time limit has failed.
void AvatarFetcher::giveUp()
{
    if (m_finished)
        return;
    m_finished = true;
    const QList<QNetworkReply*> pending = m_replies;
    for (QNetworkReply* reply : pending)
        reply->abort();
    m_finished = false;
    settle();
}

void AvatarFetcher::settle()
{
    if (m_finished)
        return;
    m_finished = true;
    m_deadline.stop();
    for (Avatar& avatar : m_avatars)
        if (!avatar.ok() && !avatar.failure)
            avatar.failure = AvatarFailure{AvatarProblem::TimedOut, {}, {}};
    emit finished();
}
