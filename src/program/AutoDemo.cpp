#include "program/AutoDemo.h"

#include "app/FormMain.h"
#include "app/PictureSaver.h"
#include "task/TaskController.h"
#include "automation/TaskStatus.h"
#include "base/UiText.h"
#include "browser/Browser.h"
#include "browser/LoadFailure.h"
#include "sites/SiteProfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>
#include <cstdio>

namespace {

// Time for the page to paint (avatars arrive one by one) before its picture is taken.
constexpr int kSettleMs = 1500;

void printLine(FILE* stream, const QString& text)
{
    std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stream);
}

} // namespace

MessageBoxes::Answer AutoMessageBoxes::show(const QString& prompt, const QString&, Buttons, Icon)
{
    if (onShown)
        onShown(prompt);
    return Answer::Ok;
}

AutoDemo::AutoDemo(FormMain& form, AutoMessageBoxes& boxes, Options options, QObject* parent)
    : QObject(parent), m_form(form), m_options(std::move(options))
{
    boxes.onShown = [this](const QString& prompt) { onMessage(prompt); };
    m_form.task().unattended = true;
    // Connected after the window's own handler, so the page file has just been written when
    // this runs, and AddNew has not yet deleted it.
    connect(m_form.task().TimerStart, &QTimer::timeout, this, &AutoDemo::noteEntrySize);
    connect(m_form.WebMain, &Browser::DocumentComplete, this, &AutoDemo::onPageLoaded);
    connect(m_form.WebMain, &Browser::NavigateError, this, &AutoDemo::onPageFailed);
}

void AutoDemo::start()
{
    QTimer::singleShot(m_options.timeoutSeconds * 1000, this, [this] {
        fail(QString::fromStdString(commandLineText("AutoDemo", "time limit of %1 s reached"))
                 .arg(m_options.timeoutSeconds));
    });
    QTimer::singleShot(0, this, [this] {
        m_clock.start();
        m_form.CmdAddLogin->click();
    });
}

int AutoMessageBoxes::choose(const QString& prompt, const QString&, const QStringList& buttons,
                             Icon)
{
    if (onShown)
        onShown(prompt);
    return int(buttons.indexOf(TaskStatus::stopTask()));
}

void AutoDemo::onMessage(const QString& prompt)
{
    printLine(stdout, QStringLiteral("message: ") + QString(prompt).replace("\r\n", " / "));
    if (prompt == TaskController::confirmPrompt())
        return;
    // The closing message may add a line on friends the page leaves out.
    if (prompt.section(QLatin1Char('\n'), 0, 0) ==
        QCoreApplication::translate("TaskController", TaskController::kDonePrompt)) {
        mark(QStringLiteral("blog editor filled, closing message shown"));
        QTimer::singleShot(kSettleMs, this, &AutoDemo::captureEditor);
        return;
    }
    // Any other message ends the task without an entry, and the run with it, in one line.
    QTimer::singleShot(0, this, [this, prompt] {
        fail(QString(prompt).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
    });
}

void AutoDemo::noteEntrySize()
{
    const QFileInfo page(m_form.task().pageFilePath());
    if (!page.exists()) {
        mark(QStringLiteral("no page generated"));
        return;
    }
    m_entryBytes = page.size();
    mark(QStringLiteral("page generated (%1 bytes) in %2").arg(m_entryBytes).arg(page.filePath()));
}

void AutoDemo::captureEditor()
{
    const QString path = saveScreenshot(QStringLiteral("nameart-editor.png"));
    if (path.isEmpty())
        return;
    printLine(stdout, QStringLiteral("screenshot of the filled blog editor: ") + path);
    printLine(stdout, QStringLiteral("entry size: %1 bytes").arg(m_entryBytes));
    // A WordPress post is a real one on a real site: it is left unsaved, as the user would find
    // it.
    if (m_form.profile().editor.kind != EditorKind::FormFields) {
        if (m_options.pngPath.isEmpty())
            return finish(0);
        return savePicture();
    }
    publish();
}

// Publishing is the user's step; only this unattended run takes it, for the second picture.
// No one is there to answer the page's questions (an editor's "leave this page?"): the browser,
// handed back to the user when the task ended, answers them silently again for this step.
void AutoDemo::publish()
{
    m_publishing = true;
    m_form.WebMain->setSilent(true);
    if (!m_form.WebMain->Click(QStringLiteral("publish")))
        fail(QString::fromStdString(
            commandLineText("AutoDemo", "the blog page has no publish button")));
}

void AutoDemo::onPageLoaded()
{
    mark(QStringLiteral("loaded ") + m_form.WebMain->LocationURL());
    if (m_publishing && !m_done)
        QTimer::singleShot(kSettleMs, this, &AutoDemo::capturePublished);
}

// Raised just before the error page's DocumentComplete: the screenshot that follows is that
// page's.
void AutoDemo::onPageFailed(const QString& url, const LoadFailure& failure)
{
    if (!m_publishing || m_done || isAbortedLoad(failure))
        return;
    m_publishFailure =
        TaskStatus::publishFailed(QString::fromStdString(loadFailureReason(failure)), url);
    mark(QStringLiteral("failed ") + url);
}

// The page the publish ended on, named as what it is: the published entry or the failed page.
void AutoDemo::capturePublished()
{
    if (m_done)
        return;
    const bool failed = !m_publishFailure.isEmpty();
    const QString path = saveScreenshot(failed ? QStringLiteral("nameart-publish-failed.png")
                                               : QStringLiteral("nameart-published.png"));
    if (path.isEmpty())
        return;
    printLine(stdout, (failed ? QStringLiteral("screenshot of the failed published page: ")
                              : QStringLiteral("screenshot of the published entry: ")) +
                          path + QStringLiteral(" (") + m_form.WebMain->LocationURL() +
                          QStringLiteral(")"));
    if (failed)
        return fail(m_publishFailure);
    if (m_options.pngPath.isEmpty())
        return finish(0);
    savePicture();
}

void AutoDemo::savePicture()
{
    PictureSaver& saver = m_form.pictureSaver();
    if (!saver.hasPage())
        return fail(QString::fromStdString(commandLineText("AutoDemo", "no page was generated")));
    PictureMaker& maker = saver.maker();
    connect(&maker, &PictureMaker::undecodableTypes, this, [](const QString& text) {
        printLine(stderr, QStringLiteral("nameart --auto: ") + text);
    });
    connect(&maker, &PictureMaker::finished, this, [this](const PictureMaker::Result& result) {
        if (!result.saved)
            return fail(result.error);
        mark(QStringLiteral("picture saved"));
        printLine(stdout, QStringLiteral("picture of the page: ") + pictureSummary(result));
        finish(0);
    });
    maker.start(saver.page(), QFileInfo(m_options.pngPath).absoluteFilePath(),
                m_form.WebMain->cookies());
}

QString AutoDemo::saveScreenshot(const QString& fileName)
{
    QDir().mkpath(m_options.screenshotFolder);
    const QString path = QDir(m_options.screenshotFolder).absoluteFilePath(fileName);
    if (!m_form.grab().save(path)) {
        fail(QString::fromStdString(commandLineText("AutoDemo", "cannot save the screenshot %1"))
                 .arg(path));
        return {};
    }
    return path;
}

void AutoDemo::mark(const QString& what)
{
    if (m_clock.isValid() && !m_done)
        printLine(stdout, QStringLiteral("t=%1 ms  ").arg(m_clock.elapsed(), 6) + what);
}

void AutoDemo::fail(const QString& reason)
{
    printLine(stderr, QStringLiteral("nameart --auto failed: ") + reason);
    finish(1);
}

void AutoDemo::finish(int exitCode)
{
    if (m_done)
        return;
    m_done = true;
    emit finished(exitCode);
}
