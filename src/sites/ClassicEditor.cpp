#include "sites/ClassicEditor.h"

#include "browser/Browser.h"
#include "sites/ClassicEntry.h"
#include "sites/FormFieldsEditor.h"
#include "sites/SiteProfile.h"

#include <QCoreApplication>

// The page is ready once its title field and text area are there and the visual editor, where
// the page has one and shows it, has started: switching views before that leaves the visual
// editor to overwrite the text area once it starts.
const QString& ClassicEditor::readyScript()
{
    static const QString script = QStringLiteral(
        "(function () {"
        "  var box = document.getElementById('content');"
        "  if (!box || box.tagName !== 'TEXTAREA' || !document.getElementById('title'))"
        "    return false;"
        "  var wrap = document.getElementById('wp-content-wrap');"
        "  if (!wrap || !wrap.classList.contains('tmce-active') || !window.tinymce) return true;"
        "  var visual = tinymce.get('content');"
        "  return !!(visual && visual.initialized);"
        "})()");
    return script;
}

// Switching views is remembered as the user's choice for later posts: the choice they had is put
// back, so the next post opens as they left it.
const QString& ClassicEditor::textViewScript()
{
    static const QString script = QStringLiteral(
        "(function () {"
        "  var wrap = document.getElementById('wp-content-wrap');"
        "  if (wrap && wrap.classList.contains('tmce-active') && window.switchEditors) {"
        "    var chosen = window.getUserSetting ? getUserSetting('editor') : '';"
        "    switchEditors.go('content', 'html');"
        "    if (chosen && window.setUserSetting) setUserSetting('editor', chosen);"
        "  }"
        "  return !wrap || !wrap.classList.contains('tmce-active');"
        "})()");
    return script;
}

// The title's placeholder goes as it does when the user types a title, and the page learns of
// both changes as it would from typing (WordPress asks before leaving a changed post). The
// editor's autosave is held back, so the post is saved when the user saves it and not before.
const QString& ClassicEditor::settleScript()
{
    static const QString script = QStringLiteral(
        "(function () {"
        "  var prompt = document.getElementById('title-prompt-text');"
        "  if (prompt) prompt.classList.add('screen-reader-text');"
        "  ['title', 'content'].forEach(function (id) {"
        "    var box = document.getElementById(id);"
        "    if (box) box.dispatchEvent(new Event('change', {bubbles: true}));"
        "  });"
        "  if (window.wp && wp.autosave && wp.autosave.server && wp.autosave.server.suspend)"
        "    wp.autosave.server.suspend();"
        "  return true;"
        "})()");
    return script;
}

QStringList ClassicEditor::fill(const QString& title, const QString& entry)
{
    const PageAnswer ready =
        waitForPage(m_browser, readyScript(), m_readyBoundMs,
                    QCoreApplication::translate("ClassicEditor", "经典编辑器在 %1 秒内没有准备好")
                        .arg(m_readyBoundMs / 1000.0));
    if (!ready.answer)
        return ready.failed;
    const auto textView = m_browser.runScript(textViewScript(), kScriptTimeoutMs);
    if (!textView || !textView->toBool())
        return {QCoreApplication::translate("ClassicEditor", "经典编辑器无法切换到文本视图")};
    EditorSettings fields;
    fields.titleField = kTitleField;
    fields.bodyField = kContentField;
    FormFieldsEditor form(m_browser, fields);
    form.setWanted(wantedCheck());
    QStringList failed =
        form.fill(title, QString::fromStdString(classicEntry(entry.toStdString())));
    if (wanted())
        m_browser.runScript(settleScript(), kScriptTimeoutMs);
    return failed;
}
