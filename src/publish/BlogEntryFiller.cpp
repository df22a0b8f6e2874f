#include "publish/BlogEntryFiller.h"

#include "automation/RunningTask.h"
#include "automation/TaskStatus.h"
#include "browser/Browser.h"
#include "publish/EntryText.h"
#include "sites/EntryEditors.h"
#include "sites/SiteProfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QScopeGuard>
#include <QStringList>

// The page file goes only once the editor is known to hold the page; otherwise it stays for
// the user to paste by hand, and the task ends with a message saying what failed instead of
// the closing message.
void BlogEntryFiller::AddNew()
{
    const TaskFlags& flags = m_task.flags();
    // A second load of the new-entry page handled while this run waits for the page (writing a
    // long value, or the event pass below) finds the form being filled: it leaves it alone. A
    // fill of a stopped task still unwinding is no reason to leave the next task's editor empty.
    if (m_fillingTask == flags.nTask)
        return;
    const auto restore = qScopeGuard([this, before = m_fillingTask] { m_fillingTask = before; });
    m_fillingTask = flags.nTask;
    const std::function<bool()> thisTaskRuns = flags.thisTaskRuns();
    const std::optional<QString> failure = fillEntryForm(thisTaskRuns);
    // Stopped while the editor was filled: the stop has ended the task and removed its page
    // file, and the page file there now may be the next task's.
    if (!thisTaskRuns())
        return;
    if (!failure)
        QFile::remove(m_task.pageFilePath());
    // Events that are due run here, before the task ends.
    QCoreApplication::processEvents();
    if (!thisTaskRuns())
        return;
    if (failure) {
        m_task.failTask(*failure);
        return;
    }
    endTask();
}

std::optional<QString> BlogEntryFiller::fillEntryForm(const std::function<bool()>& thisTaskRuns)
{
    const QString path = m_task.pageFilePath();
    const std::optional<std::string> entryText =
        readEntryText(QFile::encodeName(path).toStdString());
    if (!entryText)
        return QCoreApplication::translate("BlogEntryFiller",
                                           "找不到生成的页面文件 %1，日志没有填写。")
            .arg(path);
    m_task.showStatus(TaskStatus::filling());
    const QString text = QString::fromStdString(*entryText);
    const QString title = QCoreApplication::translate("BlogEntryFiller", kEntryTitle);
    const std::unique_ptr<EntryEditor> editor =
        entryEditorFor(m_task.webMain(), m_task.profile().editor, m_editorReadyBoundMs);
    editor->setWanted(thisTaskRuns);
    const QStringList failed = editor->fill(title, text);
    if (failed.isEmpty())
        return std::nullopt;
    return QCoreApplication::translate("BlogEntryFiller", "日志没有填好：%1。\r\n")
               .arg(failed.join(QCoreApplication::translate("BlogEntryFiller", "；"))) +
           TaskStatus::pageFileKept(path);
}

void BlogEntryFiller::endTask()
{
    m_task.restoreStartButton();
    m_task.flags().bBusy = false;
    // The filled editor is the user's now: a question before leaving it must reach them.
    handBackBrowser(m_task.webMain());
    m_task.showStatus(TaskStatus::filled());
    m_task.armTimerShow();
}
