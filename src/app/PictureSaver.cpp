/*
 * Drives the window's save-as-picture button. pageGenerated keeps the latest page and its name,
 * and enables the button unless a picture is being made. A click asks for a path, disables the
 * button and starts the picture maker with the browser's cookies. The maker's progress rewrites
 * the button's caption. When it finishes, the caption is restored, the button is enabled again,
 * the outcome is shown in the status bar and it is passed on as saved.
 */
#include "app/PictureSaver.h"

#include "browser/Browser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>

namespace {

// How long the outcome stays in the status bar, in milliseconds.
constexpr int kOutcomeShownMs = 30000;

// A name as part of a file name: no folder separators, no control characters.
QString fileNamePart(const QString& name)
{
    QString part;
    for (const QChar c : name)
        part += (c == QLatin1Char('/') || c == QLatin1Char('\\') ||
                 c.category() == QChar::Other_Control)
                    ? QLatin1Char('_')
                    : c;
    // Trimmed so that a name of only spaces still gets a file name: " Ann " gives "Ann", "   "
    // gives "picture".
    return part.trimmed().isEmpty() ? QStringLiteral("picture") : part.trimmed();
}

} // namespace

PictureSaver::PictureSaver(QPushButton* button, QStatusBar* statusBar, Browser& browser,
                           QWidget* window)
    : QObject(window), m_button(button), m_statusBar(statusBar), m_browser(browser)
{
    // An empty path from a cancelled dialog makes CmdSavePicture_Click give up with the button
    // untouched.
    askPath = [window](const QString& suggested) {
        return QFileDialog::getSaveFileName(
            window, QCoreApplication::translate("PictureSaver", "保存为图片"), suggested,
            QCoreApplication::translate("PictureSaver", "PNG 图片 (*.png)"));
    };
    connect(&m_maker, &PictureMaker::undecodableTypes, this, [this](const QString& text) {
        m_statusBar->showMessage(
            QCoreApplication::translate("PictureSaver", "头像图片格式无法解码 (%1)").arg(text));
    });
    connect(&m_maker, &PictureMaker::progress, this, &PictureSaver::onProgress);
    connect(&m_maker, &PictureMaker::finished, this, &PictureSaver::onFinished);
}

QString PictureSaver::suggestedPath(const QString& name)
{
    const QDir home = QDir::home();
    const QString pictures = home.filePath(QStringLiteral("Pictures"));
    const QDir folder = QDir(pictures).exists() ? QDir(pictures) : home;
    return folder.filePath(QStringLiteral("nameart-%1.png").arg(fileNamePart(name)));
}

void PictureSaver::pageGenerated(const std::string& page, const QString& name)
{
    m_page = page;
    m_name = name;
    // While a picture is being made the button stays disabled until onFinished enables it; a later
    // click then saves this newer page.
    if (!m_maker.isRunning())
        m_button->setEnabled(true);
}

void PictureSaver::CmdSavePicture_Click()
{
    // Nothing to save before the first page, and only one picture at a time.
    if (m_page.empty() || m_maker.isRunning())
        return;
    QString path = askPath(suggestedPath(m_name));
    if (path.isEmpty())
        return;
    // "team" becomes "team.png"; "team.PNG" is kept as it is.
    if (!path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        path += QLatin1String(".png");
    m_button->setEnabled(false);
    m_button->setText(QCoreApplication::translate("PictureSaver", "正在载入头像…"));
    m_maker.start(m_page, path, m_browser.cookies());
}

void PictureSaver::onProgress(int done, int total)
{
    m_button->setText(
        QCoreApplication::translate("PictureSaver", "头像 %1/%2…").arg(done).arg(total));
}

void PictureSaver::onFinished(const PictureMaker::Result& result)
{
    m_button->setText(QCoreApplication::translate("PictureSaver", kCaption));
    m_button->setEnabled(true);
    m_statusBar->showMessage(describePicture(result), kOutcomeShownMs);
    emit saved(result);
}
