/*
 * Sets a form's title and body fields through the browser, then has the page digest the body and
 * compares that digest with one of the entry as a text area would hold it.
 */
#include "sites/FormFieldsEditor.h"

#include "browser/Browser.h"
#include "browser/TextDigest.h"
#include "sites/SiteProfile.h"

#include <QCoreApplication>

QStringList FormFieldsEditor::fill(const QString& title, const QString& entry)
{
    QStringList failed;
    const QString titleField = QString::fromStdString(m_editor.titleField);
    const QString bodyField = QString::fromStdString(m_editor.bodyField);
    // Checked before each write, so a stopped task leaves the form untouched from that point on.
    if (!wanted())
        return failed;
    if (!m_browser.setValue(titleField, title))
        failed << QCoreApplication::translate("FormFieldsEditor", "页面上没有标题栏（%1）")
                      .arg(titleField);
    if (!wanted())
        return failed;
    // A missing title field does not stop the body from being written; only a body that was set is
    // read back.
    if (!m_browser.setValue(bodyField, entry))
        failed << QCoreApplication::translate("FormFieldsEditor", "页面上没有编辑框（%1）")
                      .arg(bodyField);
    else if (const std::optional<QString> mismatch = checkEditor(bodyField, entry))
        failed << *mismatch;
    return failed;
}

// The editor keeps its text as a text area does: line breaks written as LF.
std::optional<QString> FormFieldsEditor::checkEditor(const QString& field, const QString& entry)
{
    return heldTextDiffers(
        m_browser.valueDigest(field), digestOf(textAreaValue(entry.toStdU16String())),
        {QCoreApplication::translate("FormFieldsEditor", "无法读回编辑框的内容"),
         QCoreApplication::translate(
             "FormFieldsEditor",
             "编辑框中的内容与生成的页面不符（应为 %1 个字符，实为 %2 个字符）")});
}
