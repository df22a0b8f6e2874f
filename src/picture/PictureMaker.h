#pragma once

#include "picture/AvatarFailures.h"

#include <QList>
#include <QNetworkCookie>
#include <QObject>
#include <QSize>
#include <QString>
#include <memory>
#include <string>
#include <vector>

class AvatarFetcher;
class PicturePlan;

// The picture of a generated page as its reader's browser shows it, saved as PNG. Made
// without blocking the window: the avatars are fetched with the cookies of the browser's
// session while events go on, then the picture is painted and saved on a worker thread.
class PictureMaker : public QObject
{
    Q_OBJECT

public:
    struct Result
    {
        bool saved = false;
        QString path;
        QString error; // why nothing was saved, in one line
        QSize size;
        qint64 bytes = 0;      // of the PNG file
        int avatars = 0;       // different avatar addresses on the page
        int failedAvatars = 0; // of those, the ones that could not be fetched or read
        std::vector<AvatarFailureGroup> failures; // why, grouped by reason
        int greyCells = 0;                        // cells drawn grey for them
    };

    explicit PictureMaker(QObject* parent = nullptr);
    ~PictureMaker() override;

    // How long the avatars may take, all together.
    void setTimeLimit(int ms) { m_timeLimitMs = ms; }

    // Starts making the picture of page (the page file's bytes, GBK) into pngPath; finished()
    // follows, also when nothing can be made. A picture under way is not started again.
    void start(const std::string& page, const QString& pngPath,
               const QList<QNetworkCookie>& cookies = {});
    bool isRunning() const { return m_running; }

signals:
    // At the start: image types the page's avatars need that cannot be decoded here, and the
    // packages that decode them, in one line. Those avatars will fail.
    void undecodableTypes(const QString& text);
    void progress(int avatarsDone, int avatars);
    void finished(const PictureMaker::Result& result);

private:
    void paintAndSave();
    void finish(const Result& result);
    Result failure(const QString& error) const;

    std::unique_ptr<PicturePlan> m_plan;
    AvatarFetcher* m_fetcher = nullptr;
    QString m_path;
    int m_timeLimitMs;
    bool m_running = false;
};

// The outcome in one line, for the user.
QString describePicture(const PictureMaker::Result& result);
// A saved picture in one line for the command line: "PATH (WxH, N bytes); avatars: M,
// failed: K", and the reasons when some failed: " (HTTP 404: 2, time-out: 1)".
QString pictureSummary(const PictureMaker::Result& result);
