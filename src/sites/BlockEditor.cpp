#include "sites/BlockEditor.h"

#include "browser/Browser.h"
#include "browser/TaskTrace.h"

#include <QCoreApplication>

const QString& BlockEditor::readyScript()
{
    static const QString script = QStringLiteral(
        "(function () {"
        "  try { return wp.data.select('core/editor').__unstableIsEditorReady() === true; }"
        "  catch (e) { return false; }"
        "})()");
    return script;
}

// What differs between the editor's versions, in one place, put on the page once: the scripts
// below reach the editor only through it.
// - The welcome guide's setting: WordPress 6.0 and later keep it in core/preferences (6.8 warns
//   about the older core/edit-post features); earlier ones have only core/edit-post's features.
// - Where the post's blocks are: 6.8 shows the post in an iframe of its own (editor-canvas) under
//   block themes; 6.1 and classic themes show them in the page itself. The block toolbar is in
//   the page itself in both.
// - The Custom HTML block's toolbar: its two buttons are tabs (components-tab-button) in 6.1 and
//   plain toolbar buttons in 6.8. In both the first reads "HTML" in every language and the
//   second is "Preview".
const QString& BlockEditor::editorApiScript()
{
    static const QString script = QStringLiteral(
        "window.nameartEditor = window.nameartEditor || (function (data) {"
        "  var preferences = data.select('core/preferences');"
        "  var modern = !!(preferences && preferences.get && data.dispatch('core/preferences'));"
        "  return {"
        "    welcomeGuideOpen: function () {"
        "      return modern ? !!preferences.get('core/edit-post', 'welcomeGuide')"
        "                    : data.select('core/edit-post').isFeatureActive('welcomeGuide');"
        "    },"
        "    closeWelcomeGuide: function () {"
        "      if (!this.welcomeGuideOpen()) return;"
        "      if (modern) data.dispatch('core/preferences').set('core/edit-post', 'welcomeGuide',"
        "                                                         false);"
        "      else data.dispatch('core/edit-post').toggleFeature('welcomeGuide');"
        "    },"
        "    blockElement: function (clientId) {"
        "      var canvas = document.querySelector('iframe[name=editor-canvas]');"
        "      var where = canvas && canvas.contentDocument ? canvas.contentDocument : document;"
        "      return where.querySelector('[data-block=\"' + clientId + '\"]');"
        "    },"
        "    holdSource: function () {"
        "      var docs = [document], canvas = "
        "document.querySelector('iframe[name=editor-canvas]');"
        "      if (canvas && canvas.contentDocument) docs.push(canvas.contentDocument);"
        "      window.nameartHeldSource = docs.map(function (d) {"
        "        var style = d.createElement('style');"
        "        style.textContent = '[data-type=\"core/html\"] textarea,'"
        "          + ' .block-library-html__edit textarea { display: none !important; }';"
        "        d.head.appendChild(style);"
        "        return style;"
        "      });"
        "    },"
        "    releaseSource: function () {"
        "      var held = window.nameartHeldSource || [];"
        "      delete window.nameartHeldSource;"
        "      held.forEach(function (style) {"
        "        var d = style.ownerDocument;"
        "        style.remove();"
        "        d.querySelectorAll('textarea').forEach(function (box) {"
        "          box.dispatchEvent(new Event('autosize:update'));"
        "        });"
        "      });"
        "    },"
        "    previewButton: function () {"
        "      var buttons = document.querySelectorAll('.block-editor-block-toolbar button');"
        "      for (var i = 0; i + 1 < buttons.length; ++i)"
        "        if (buttons[i].textContent.trim() === 'HTML') return buttons[i + 1];"
        "      return null;"
        "    }"
        "  };"
        "})(wp.data);");
    return script;
}

// The welcome guide opens once per user over the editor; it is closed so the user sees the entry.
// The editor's autosave is held back, so the post is saved when the user saves it and not
// before. The lock is taken after the blocks are reset: taken before, it did not hold (6.1).
// The Custom HTML block's source box is kept out of the layout until the block shows its preview
// (or the preview's bound has passed): the box sizes itself to its text, and laying out a long
// entry there took 2.5 s of the fill (Qt WebEngine 6.4, 875 KB). Should the preview never be
// asked for, the box comes back after kSourceHeldMs.
const QString& BlockEditor::fillScript()
{
    static const QString script =
        editorApiScript() +
        QStringLiteral("(function (data, api) {"
                       "  api.closeWelcomeGuide();"
                       "  var editor = data.dispatch('core/editor');"
                       "  editor.editPost({title: window.nameartTitle});"
                       "  api.holdSource();"
                       "  setTimeout(api.releaseSource, %1);"
                       "  editor.resetEditorBlocks("
                       "    [wp.blocks.createBlock('core/html', {content: window.nameartEntry})]);"
                       "  if (editor.lockPostAutosaving) editor.lockPostAutosaving('nameart');"
                       "  delete window.nameartTitle; delete window.nameartEntry;"
                       "  return true;"
                       "})(wp.data, window.nameartEditor)")
            .arg(kSourceHeldMs);
    return script;
}

const QString& BlockEditor::welcomeGuideScript()
{
    static const QString script =
        editorApiScript() + QStringLiteral("window.nameartEditor.welcomeGuideOpen()");
    return script;
}

// A Custom HTML block shows its source until its toolbar's "Preview" is pressed; which of the two
// it shows is the block's own state, with no data call to set it. So the block is selected, its
// toolbar's "Preview" pressed once it is there, and the selection cleared once the preview
// (a sandboxed frame) is in the block, or after kPreviewBoundMs. This runs on in the page after
// the script has returned; previewStateScript() tells how far it has come.
const QString& BlockEditor::previewScript()
{
    static const QString script =
        editorApiScript() +
        QStringLiteral(
            "(function (data, api, boundMs) {"
            "  var state = window.nameartPreview = {done: false, shown: false};"
            "  var blocks = data.select('core/block-editor').getBlocks();"
            "  if (blocks.length !== 1 || blocks[0].name !== 'core/html') {"
            "    api.releaseSource(); state.done = true; return true;"
            "  }"
            "  var id = blocks[0].clientId, editor = data.dispatch('core/block-editor');"
            "  var started = Date.now();"
            "  editor.selectBlock(id);"
            "  (function step() {"
            "    var block = api.blockElement(id);"
            "    state.shown = !!(block && block.querySelector('iframe'));"
            "    if (state.shown || Date.now() - started > boundMs) {"
            "      editor.clearSelectedBlock(); api.releaseSource(); state.done = true; return;"
            "    }"
            "    var preview = api.previewButton();"
            "    if (preview && preview.getAttribute('aria-pressed') !== 'true') preview.click();"
            "    setTimeout(step, 50);"
            "  })();"
            "  return true;"
            "})(wp.data, window.nameartEditor, %1)")
            .arg(kPreviewBoundMs);
    return script;
}

// Null while the preview is on its way; then whether the block shows it.
const QString& BlockEditor::previewStateScript()
{
    static const QString script =
        QStringLiteral("(function (state) { return state && state.done ? state.shown : null; })"
                       "(window.nameartPreview)");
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
    return QStringLiteral("<!-- wp:html -->\n") + entry + QStringLiteral("\n<!-- /wp:html -->");
}

QStringList BlockEditor::fill(const QString& title, const QString& entry)
{
    const PageAnswer ready =
        waitForPage(m_browser, readyScript(), m_readyBoundMs,
                    QCoreApplication::translate("BlockEditor", "区块编辑器在 %1 秒内没有准备好")
                        .arg(m_readyBoundMs / 1000.0),
                    kReadyPollMs, kScriptTimeoutMs);
    if (!ready.answer)
        return ready.failed;
    // The title and the entry reach the page in two steps, and the editor takes them in a third
    // only if the task still wants them by then.
    const auto filled = m_browser.setPageText(QString::fromUtf8(kTitleVariable), title) &&
                                m_browser.setPageText(QString::fromUtf8(kEntryVariable), entry) &&
                                wanted()
                            ? m_browser.runScript(fillScript(), kReadBackTimeoutMs)
                            : std::nullopt;
    if (!wanted())
        return {};
    if (!filled || filled->typeId() != QMetaType::Bool || !filled->toBool())
        return {QCoreApplication::translate("BlockEditor", "无法写入区块编辑器")};

    QStringList failed;
    const auto heldTitle = m_browser.runScript(titleScript(), kReadBackTimeoutMs);
    if (!heldTitle || heldTitle->toString() != title)
        failed << QCoreApplication::translate("BlockEditor", "标题没有写入区块编辑器");
    if (const std::optional<QString> differs = heldTextDiffers(
            m_browser.textDigest(contentScript(), kReadBackTimeoutMs),
            digestOf(blockContent(entry).toStdU16String()),
            {QCoreApplication::translate("BlockEditor", "无法读回区块编辑器的内容"),
             QCoreApplication::translate(
                 "BlockEditor",
                 "区块编辑器中的内容与生成的页面不符（应为 %1 个字符，实为 %2 个字符）")}))
        failed << *differs;
    if (wanted())
        startPreview();
    return failed;
}

// The preview is for the user's eyes only, so the task does not wait for it: the block switches
// to it in the page within a moment, while the task ends (waiting for it added seconds to the
// task: the preview lays out and loads every avatar). It comes after the read-back, which it
// leaves as it is. A page that cannot start it keeps showing the source; --verbose says so.
void BlockEditor::startPreview()
{
    const auto started = m_browser.runScript(previewScript(), kScriptTimeoutMs);
    if (!started || started->typeId() != QMetaType::Bool || !started->toBool())
        TaskTrace::line(
            QStringLiteral("the block editor shows the block's source, not its preview"));
}
