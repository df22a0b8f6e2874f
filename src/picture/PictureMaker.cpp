#include "picture/PictureMaker.h"

#include "generate/GbkEncoder.h"
#include "picture/AvatarFetcher.h"
#include "picture/ImageTypes.h"
#include "picture/PictureLayout.h"
#include "picture/PicturePainter.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QSaveFile>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace {

QString tooLarge()
{
    return QCoreApplication::translate("PictureMaker",
                                       "页面太大，无法生成图片 (picture larger than %1 × %1 "
                                       "pixels or %2 pixels in all)");
}

// Saved whole or not at all: a PNG cut off halfway is never left under the name.
QString savePng(const QImage& image, const QString& path, qint64& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (!image.save(&file, "PNG")) {
        file.cancelWriting();
        return QStringLiteral("cannot encode the picture");
    }
    bytes = file.size();
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace

PictureMaker::PictureMaker(QObject* parent)
    : QObject(parent), m_timeLimitMs(AvatarFetcher::kDefaultTimeLimitMs)
{
}

PictureMaker::~PictureMaker() = default;

PictureMaker::Result PictureMaker::failure(const QString& error) const
{
    Result result;
    result.path = m_path;
    result.error = error;
    return result;
}

void PictureMaker::start(const std::string& page, const QString& pngPath,
                         const QList<QNetworkCookie>& cookies)
{
    if (m_running)
        return;
    m_running = true;
    m_path = pngPath;
    m_plan = std::make_unique<PicturePlan>(GbkEncoder::forThisThread().decode(page));
    // The page's own sizes already tell most pages that are too large.
    if (!m_plan->layOut({})) {
        const Result result =
            failure(tooLarge().arg(PicturePlan::kLongestSide).arg(PicturePlan::kMostPixels));
        QTimer::singleShot(0, this, [this, result] { finish(result); });
        return;
    }
    delete m_fetcher;
    m_fetcher = new AvatarFetcher(this);
    m_fetcher->setTimeLimit(m_timeLimitMs);
    m_fetcher->setCookies(cookies);
    connect(m_fetcher, &AvatarFetcher::progress, this, &PictureMaker::progress);
    connect(m_fetcher, &AvatarFetcher::finished, this, &PictureMaker::paintAndSave);
    const std::vector<MissingImageType> missing = missingImageTypes(
        m_plan->addresses(), AvatarFetcher::decodableImageTypes(), thisSystemRelease());
    if (!missing.empty())
        emit undecodableTypes(QStringLiteral("cannot decode the avatars' image type here: %1")
                                  .arg(QString::fromStdString(describeMissingImageTypes(missing))));
    m_fetcher->fetch(m_plan->addresses());
}

void PictureMaker::paintAndSave()
{
    const std::vector<AvatarFetcher::Avatar> avatars = m_fetcher->avatars();
    std::vector<std::optional<PictureSize>> sizes;
    Result result = failure({});
    result.avatars = static_cast<int>(avatars.size());
    std::vector<AvatarFailure> failures;
    for (const AvatarFetcher::Avatar& avatar : avatars) {
        sizes.push_back(
            avatar.ok() ? std::optional<PictureSize>({avatar.size.width(), avatar.size.height()})
                        : std::nullopt);
        result.failedAvatars += avatar.ok() ? 0 : 1;
        if (avatar.failure)
            failures.push_back(*avatar.failure);
    }
    result.failures = groupAvatarFailures(failures);
    // A picture of grey cells only would show nothing of the page.
    if (result.avatars > 0 && result.failedAvatars == result.avatars) {
        result.error =
            QCoreApplication::translate("PictureMaker",
                                        "头像一个也未能载入：%1 (none of the %2 avatars could be "
                                        "had: %3)")
                .arg(QString::fromStdString(describeAvatarFailuresZh(result.failures)))
                .arg(result.avatars)
                .arg(QString::fromStdString(describeAvatarFailures(result.failures)));
        return finish(result);
    }
    const std::optional<PictureLayout> layout = m_plan->layOut(sizes);
    if (!layout) {
        result.error = tooLarge().arg(PicturePlan::kLongestSide).arg(PicturePlan::kMostPixels);
        return finish(result);
    }
    if (layout->size.width == 0 || layout->size.height == 0) {
        result.error = QCoreApplication::translate(
            "PictureMaker", "页面上没有可画的内容 (the page has nothing to draw)");
        return finish(result);
    }
    auto* watcher = new QFutureWatcher<Result>(this);
    connect(watcher, &QFutureWatcher<Result>::finished, this, [this, watcher] {
        watcher->deleteLater();
        finish(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run([layout = *layout, avatars, result]() mutable {
        const PaintedPicture picture = paintPicture(layout, avatars);
        result.size = picture.image.size();
        result.greyCells = picture.greyCells;
        const QString error = savePng(picture.image, result.path, result.bytes);
        result.saved = error.isEmpty();
        if (!result.saved)
            result.error = QCoreApplication::translate("PictureMaker", "无法保存图片 %1：%2")
                               .arg(result.path, error);
        return result;
    }));
}

void PictureMaker::finish(const Result& result)
{
    m_running = false;
    emit finished(result);
}

QString describePicture(const PictureMaker::Result& result)
{
    if (!result.saved)
        return result.error;
    QString text = QCoreApplication::translate("PictureMaker", "图片已保存：%1（%2×%3，%4 字节）")
                       .arg(result.path)
                       .arg(result.size.width())
                       .arg(result.size.height())
                       .arg(result.bytes);
    if (result.failedAvatars > 0)
        text += QCoreApplication::translate("PictureMaker",
                                            "；%1/%2 个头像未能载入，以灰色格子代替：%3")
                    .arg(result.failedAvatars)
                    .arg(result.avatars)
                    .arg(QString::fromStdString(describeAvatarFailuresZh(result.failures)));
    return text;
}

QString pictureSummary(const PictureMaker::Result& result)
{
    return QStringLiteral("%1 (%2x%3, %4 bytes); avatars: %5, failed: %6")
               .arg(result.path)
               .arg(result.size.width())
               .arg(result.size.height())
               .arg(result.bytes)
               .arg(result.avatars)
               .arg(result.failedAvatars) +
           (result.failures.empty() ? QString()
                                    : QStringLiteral(" (%1)").arg(QString::fromStdString(
                                          describeAvatarFailures(result.failures))));
}
