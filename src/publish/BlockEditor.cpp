/*
 * Drives WordPress's block editor in the browser through JavaScript: waits until the editor says
 * it is ready, hands the title and entry to the page as variables, runs one script that puts them
 * into the editor, then reads title and content back to check they arrived. fill returns messages
 * for the user, empty when everything held. Each script is built once as a function-local static
 * and returned by reference. While waiting, a local event loop runs between checks, so the window
 * keeps handling events.
 */
#include "publish/BlockEditor.h"

#include "automation/Browser.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

const QString& BlockEditor::readyScript()
{
    // Before wp.data or the editor store exist the check answers false instead of throwing, so the
    // polling carries on.
    static const QString script = QStringLiteral(
        "(function () {"
        "  try { return wp.data.select('core/editor').__unstableIsEditorReady() === true; }"
        "  catch (e) { return false; }"
        "})()");
    return script;
}

// The welcome guide opens once per user over the editor; it is closed so the user sees the entry.
// The editor's autosave is held back, so the post is saved when the user saves it and not
// before. The lock is taken after the blocks are reset: taken before, it did not hold (6.1).
const QString& BlockEditor::fillScript()
{
    // Reads window.nameartTitle and window.nameartEntry, which fill sets just before running it,
    // and deletes them afterwards; lockPostAutosaving is used only if the editor has it.
    static const QString script =
        QStringLiteral("(function (data) {"
                       "  if (data.select('core/edit-post').isFeatureActive('welcomeGuide'))"
                       "    data.dispatch('core/edit-post').toggleFeature('welcomeGuide');"
                       "  var editor = data.dispatch('core/editor');"
                       "  editor.editPost({title: window.nameartTitle});"
                       "  editor.resetEditorBlocks("
                       "    [wp.blocks.createBlock('core/html', {content: window.nameartEntry})]);"
                       "  if (editor.lockPostAutosaving) editor.lockPostAutosaving('nameart');"
                       "  delete window.nameartTitle; delete window.nameartEntry;"
                       "  return true;"
                       "})(wp.data)");
    return script;
}

const QString& BlockEditor::titleScript()
{
    static const QString script =
        QStringLiteral("wp.data.select('core/editor').getEditedPostAttribute('title')");
    return script;
}

const QString& BlockEditor::contentScript()
{
    static const QString script =
        QStringLiteral("wp.data.select('core/editor').getEditedPostContent()");
    return script;
}

QString BlockEditor::blockContent(const QString& entry)
{
    // The form the editor serializes one Custom HTML block to: the entry "<p>x</p>" gives "<!--
    // wp:html -->\n<p>x</p>\n<!-- /wp:html -->", the text the read-back is compared with.
    return QStringLiteral("<!-- wp:html -->\n") + entry + QStringLiteral("\n<!-- /wp:html -->");
}

QStringList BlockEditor::fill(const QString& title, const QString& entry)
{
    if (!waitUntilReady())
        return {QCoreApplication::translate("BlockEditor", "区块编辑器在 %1 秒内没有准备好")
                    .arg(m_readyBoundMs / 1000.0)};
    // If either page variable cannot be set, the fill script does not run and filled is empty.
    const auto filled = m_browser.setPageText(QString::fromUtf8(kTitleVariable), title) &&
                                m_browser.setPageText(QString::fromUtf8(kEntryVariable), entry)
                            ? m_browser.runScript(fillScript(), kScriptTimeoutMs)
                            : std::nullopt;
    // Only a boolean true counts as filled; an error, another type or false fails.
    if (!filled || filled->typeId() != QMetaType::Bool || !filled->toBool())
        return {QCoreApplication::translate("BlockEditor", "无法写入区块编辑器")};

    QStringList failed;
    const auto heldTitle = m_browser.runScript(titleScript(), kScriptTimeoutMs);
    if (!heldTitle || heldTitle->toString() != title)
        failed << QCoreApplication::translate("BlockEditor", "标题没有写入区块编辑器");
    const QString expected = blockContent(entry);
    // The content can be long, so it gets kReadBackTimeoutMs rather than the timeout of the short
    // scripts.
    const auto held = m_browser.runScript(contentScript(), kReadBackTimeoutMs);
    if (!held || held->typeId() != QMetaType::QString)
        failed << QCoreApplication::translate("BlockEditor", "无法读回区块编辑器的内容");
    else if (held->toString() != expected)
        failed << QCoreApplication::translate(
                      "BlockEditor",
                      "区块编辑器中的内容与生成的页面不符（应为 %1 个字符，实为 %2 个字符）")
                      .arg(expected.size())
                      .arg(held->toString().size());
    return failed;
}

// Asked again after each short pause; the window's events keep being handled meanwhile.
bool BlockEditor::waitUntilReady()
{
    // The deadline starts with the wait; each pass asks before checking it, so an answer on the
    // last pass still counts.
    const QDeadlineTimer deadline(m_readyBoundMs);
    for (;;) {
        const auto ready = m_browser.runScript(readyScript(), kScriptTimeoutMs);
        if (ready && ready->typeId() == QMetaType::Bool && ready->toBool())
            return true;
        if (deadline.hasExpired())
            return false;
        QEventLoop round;
        // The timer belongs to this round's loop, so its quit reaches only that loop.
        QTimer::singleShot(kReadyPollMs, &round, &QEventLoop::quit);
        round.exec();
    }
}
