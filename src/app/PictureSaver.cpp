#include "app/PictureSaver.h"

#include "app/FormMain.h"
#include "automation/Browser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>

namespace {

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
    return part.trimmed().isEmpty() ? QStringLiteral("picture") : part.trimmed();
}

} // namespace

PictureSaver::PictureSaver(FormMain& form) : QObject(&form), m_form(form)
{
    askPath = [this](const QString& suggested) {
        return QFileDialog::getSaveFileName(
            &m_form, QCoreApplication::translate("PictureSaver", "保存为图片"), suggested,
            QCoreApplication::translate("PictureSaver", "PNG 图片 (*.png)"));
    };
    connect(&m_maker, &PictureMaker::undecodableTypes, this, [this](const QString& text) {
        m_form.StatusBar->showMessage(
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
    if (!m_maker.isRunning())
        m_form.CmdSavePicture->setEnabled(true);
}

void PictureSaver::CmdSavePicture_Click()
{
    if (m_page.empty() || m_maker.isRunning())
        return;
    QString path = askPath(suggestedPath(m_name));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        path += QLatin1String(".png");
    m_form.CmdSavePicture->setEnabled(false);
    m_form.CmdSavePicture->setText(QCoreApplication::translate("PictureSaver", "正在载入头像…"));
    m_maker.start(m_page, path, m_form.WebMain->cookies());
}

void PictureSaver::onProgress(int done, int total)
{
    m_form.CmdSavePicture->setText(
        QCoreApplication::translate("PictureSaver", "头像 %1/%2…").arg(done).arg(total));
}

void PictureSaver::onFinished(const PictureMaker::Result& result)
{
    m_form.CmdSavePicture->setText(QCoreApplication::translate("PictureSaver", kCaption));
    m_form.CmdSavePicture->setEnabled(true);
    m_form.StatusBar->showMessage(describePicture(result), kOutcomeShownMs);
    emit saved(result);
}
