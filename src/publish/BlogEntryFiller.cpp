#include "publish/BlogEntryFiller.h"

#include "automation/Browser.h"
#include "automation/SiteProfile.h"
#include "automation/TaskStatus.h"
#include "automation/TaskWindow.h"
#include "publish/BlockEditor.h"
#include "publish/EntryText.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

// The page file goes only once the editor is known to hold the page; otherwise it stays for
// the user to paste by hand, and the task ends with a message saying what failed instead of
// the closing message.
void BlogEntryFiller::AddNew()
{
    // A second load of the new-entry page handled while this run waits for the page (writing a
    // long value, or the event pass below) finds the form being filled: it leaves it alone.
    if (m_filling)
        return;
    m_filling = true;
    const std::optional<QString> failure = fillEntryForm();
    if (!failure)
        QFile::remove(m_window.pageFilePath());
    // Events that are due run here, before the task ends.
    QCoreApplication::processEvents();
    m_filling = false;
    if (failure) {
        m_window.failTask(*failure);
        return;
    }
    endTask();
}

std::optional<QString> BlogEntryFiller::fillEntryForm()
{
    const QString path = m_window.pageFilePath();
    const std::optional<std::string> entryText =
        readEntryText(QFile::encodeName(path).toStdString());
    if (!entryText)
        return QCoreApplication::translate("BlogEntryFiller",
                                           "找不到生成的页面文件 %1，日志没有填写。")
            .arg(path);
    m_window.showStatus(TaskStatus::filling());
    const QString text = QString::fromStdString(*entryText);
    const QStringList failed =
        m_window.profile().editor.kind == EditorKind::BlockEditor
            ? BlockEditor(m_window.webMain(), m_editorReadyBoundMs)
                  .fill(QCoreApplication::translate("BlogEntryFiller", kEntryTitle), text)
            : fillFormFields(text);
    if (failed.isEmpty())
        return std::nullopt;
    return QCoreApplication::translate("BlogEntryFiller", "日志没有填好：%1。\r\n")
               .arg(failed.join(QCoreApplication::translate("BlogEntryFiller", "；"))) +
           TaskStatus::pageFileKept(path);
}

QStringList BlogEntryFiller::fillFormFields(const QString& text)
{
    Browser& browser = m_window.webMain();
    QStringList failed;
    const EditorSettings& editor = m_window.profile().editor;
    const QString titleField = QString::fromStdString(editor.titleField);
    const QString bodyField = QString::fromStdString(editor.bodyField);
    if (!browser.setValue(titleField, QCoreApplication::translate("BlogEntryFiller", kEntryTitle)))
        failed << QCoreApplication::translate("BlogEntryFiller", "页面上没有标题栏（%1）")
                      .arg(titleField);
    if (!browser.setValue(bodyField, text))
        failed << QCoreApplication::translate("BlogEntryFiller", "页面上没有编辑框（%1）")
                      .arg(bodyField);
    else if (const std::optional<QString> mismatch = checkEditor(bodyField, text))
        failed << *mismatch;
    return failed;
}

// The editor keeps its text as a text area does: line breaks written as LF.
std::optional<QString> BlogEntryFiller::checkEditor(const QString& field, const QString& text)
{
    const TextDigest expected = digestOf(textAreaValue(text.toStdU16String()));
    const std::optional<TextDigest> held = m_window.webMain().valueDigest(field);
    if (!held)
        return QCoreApplication::translate("BlogEntryFiller", "无法读回编辑框的内容");
    if (*held == expected)
        return std::nullopt;
    return QCoreApplication::translate(
               "BlogEntryFiller",
               "编辑框中的内容与生成的页面不符（应为 %1 个字符，实为 %2 个字符）")
        .arg(expected.length)
        .arg(held->length);
}

void BlogEntryFiller::endTask()
{
    m_window.restoreStartButton();
    m_window.flags().bBusy = false;
    m_window.showStatus(TaskStatus::filled());
    m_window.armTimerShow();
}
