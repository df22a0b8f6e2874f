// The block editor's scripts in a real browser engine, against pages that play the editor's
// data stores and DOM as each version of WordPress lays them out: which calls close the welcome
// guide, where the block is, and that the block ends up showing its preview, unselected.
#include "browser/WebEngineBrowser.h"
#include "sites/BlockEditor.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>
#include <gtest/gtest.h>

#include "WaitUntil.h"

namespace {

// Stores with the calls this program makes, recording the ones whose choice depends on the
// version in `calls`. The block's toolbar appears a moment after the block is selected and its
// buttons switch the block between its source (a text area) and its preview (a frame), as
// React renders them; they are tabs before 6.8, plain buttons since.
const char* const kEditorPage = R"html(<!DOCTYPE html>
<html><head><meta charset="utf-8"></head><body><div id="toolbar"></div><script>
var version = location.hash.slice(1);
var calls = [], blocks = [], selected = null, title = '', autosaveLocked = false;
var guide = true;
var host = document.body;
// Whether the block's source box was laid out as the blocks were reset, and how often it was
// told to fit its text again.
var sourceShownAtFill = null, resized = 0;
function sourceShown() {
  var box = host.querySelector('textarea');
  return !!box && host.ownerDocument.defaultView.getComputedStyle(box).display !== 'none';
}
if (version === '6.8') {
  var canvas = document.createElement('iframe');
  canvas.name = 'editor-canvas';
  document.body.appendChild(canvas);
  host = canvas.contentDocument.body;
}
function render() {
  host.querySelectorAll('[data-block]').forEach(function (e) { e.remove(); });
  blocks.forEach(function (b) {
    var e = host.ownerDocument.createElement('div');
    e.setAttribute('data-block', b.clientId);
    e.setAttribute('data-type', b.name);
    e.innerHTML = b.preview ? '<iframe></iframe>' : '<textarea></textarea>';
    host.appendChild(e);
    var box = e.querySelector('textarea');
    if (box) box.addEventListener('autosize:update', function () { ++resized; });
  });
  var bar = document.getElementById('toolbar');
  bar.innerHTML = '';
  bar.className = selected ? 'block-editor-block-toolbar' : '';
  if (!selected) return;
  // Other buttons of the toolbar come before the block's own.
  ['Custom HTML', 'HTML', 'Preview', 'Options'].forEach(function (label) {
    var button = document.createElement('button');
    button.textContent = label;
    bar.appendChild(button);
    if (label !== 'HTML' && label !== 'Preview') return;
    if (version !== '6.8') button.className = 'components-tab-button';
    button.setAttribute('aria-pressed', String(!!blocks[0].preview === (label === 'Preview')));
    button.onclick = function () { blocks[0].preview = label === 'Preview'; render(); };
  });
}
var stores = {
  'core/editor': {
    select: {
      __unstableIsEditorReady: function () { return true; },
      getEditedPostAttribute: function () { return title; },
      getEditedPostContent: function () {
        return blocks.map(function (b) {
          return '<!-- wp:html -->\n' + b.attributes.content + '\n<!-- /wp:html -->';
        }).join('\n\n');
      }
    },
    dispatch: {
      editPost: function (edits) { title = edits.title; },
      resetEditorBlocks: function (b) { blocks = b; render(); sourceShownAtFill = sourceShown(); },
      lockPostAutosaving: function () { autosaveLocked = true; }
    }
  },
  'core/block-editor': {
    select: { getBlocks: function () { return blocks; } },
    dispatch: {
      selectBlock: function (id) { selected = id; setTimeout(render, 120); },
      clearSelectedBlock: function () { calls.push('unselected'); selected = null; render(); }
    }
  },
  'core/edit-post': {
    select: {
      isFeatureActive: function (f) { calls.push('isFeatureActive'); return f === 'welcomeGuide' && guide; }
    },
    dispatch: {
      toggleFeature: function (f) { calls.push('toggleFeature'); if (f === 'welcomeGuide') guide = !guide; }
    }
  }
};
// Before 6.0 the editor's settings had no store of their own.
if (version !== '5.9')
  stores['core/preferences'] = {
    select: { get: function (scope, name) { return scope === 'core/edit-post' && name === 'welcomeGuide' && guide; } },
    dispatch: { set: function (scope, name, value) {
      calls.push('set'); if (scope === 'core/edit-post' && name === 'welcomeGuide') guide = value; } }
  };
var wp = {
  data: {
    select: function (store) { return stores[store] && stores[store].select; },
    dispatch: function (store) { return stores[store] && stores[store].dispatch; }
  },
  blocks: {
    createBlock: function (name, attributes) {
      return {clientId: 'block-1', name: name, attributes: attributes};
    }
  }
};
</script></body></html>)html";

const QString kTitle = QStringLiteral("朋友们，你们咋都在我名字里...赞");
const QString kEntry = QStringLiteral("<table border='0'><tr><td width='30' height='30'><a></a>"
                                      "</td></tr>\n</table>");

class BlockEditorScriptsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        browser = new WebEngineBrowser(&container);
        container.resize(800, 600);
        container.show();
        QObject::connect(browser, &Browser::DocumentComplete, [this] { ++loaded; });
    }

    // A file of its own for each version: a new address is a new page.
    void open(const QString& version)
    {
        const QString path = folder.filePath(QStringLiteral("post-new-%1.html").arg(version));
        QFile page(path);
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write(kEditorPage);
        page.close();
        QUrl url = QUrl::fromLocalFile(path);
        url.setFragment(version);
        browser->Navigate(url.toString());
        ASSERT_TRUE(waitUntil([this] { return loaded > 0 && !browser->Busy(); }, 15000));
    }

    QVariant evaluate(const QString& script)
    {
        return browser->runScript(script, 5000).value_or(QVariant(QStringLiteral("<none>")));
    }

    // The preview comes after the fill has returned: its state once the page is done with it.
    QVariant previewState()
    {
        QVariant state;
        waitUntil(
            [&] {
                state = evaluate(BlockEditor::previewStateScript());
                return state.typeId() == QMetaType::Bool;
            },
            BlockEditor::kPreviewBoundMs + 5000);
        return state;
    }

    QTemporaryDir folder;
    QWidget container;
    WebEngineBrowser* browser = nullptr;
    int loaded = 0;
};

TEST_F(BlockEditorScriptsTest, EveryVersionEndsWithTheEntryShownAsItsPreviewAndNothingSelected)
{
    const struct
    {
        const char* version;
        // How the welcome guide was asked about and closed.
        QStringList calls;
    } cases[] = {
        {"5.9", {"isFeatureActive", "toggleFeature", "unselected"}},
        {"6.1", {"set", "unselected"}},
        // The post in a frame of its own, the toolbar outside it.
        {"6.8", {"set", "unselected"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        loaded = 0;
        ASSERT_NO_FATAL_FAILURE(open(c.version));
        EXPECT_EQ(BlockEditor(*browser).fill(kTitle, kEntry), QStringList());
        // The program saw it come, in the block itself.
        EXPECT_EQ(previewState(), QVariant(true));
        EXPECT_EQ(evaluate("calls.join(' ')").toString(), c.calls.join(' '));
        EXPECT_EQ(evaluate("title").toString(), kTitle);
        EXPECT_EQ(evaluate("blocks.length === 1 && blocks[0].preview === true"), QVariant(true));
        EXPECT_EQ(evaluate("selected === null"), QVariant(true));
        EXPECT_EQ(evaluate("guide"), QVariant(false));
        EXPECT_EQ(evaluate("autosaveLocked"), QVariant(true));
        // The source box, which sizes itself to a long entry's text, was not laid out.
        EXPECT_EQ(evaluate("sourceShownAtFill"), QVariant(false));
        EXPECT_EQ(evaluate(BlockEditor::welcomeGuideScript()), QVariant(false));
        EXPECT_EQ(evaluate(BlockEditor::contentScript()).toString(),
                  BlockEditor::blockContent(kEntry));
    }
}

// A guide already closed is left closed: closing it is a toggle on older editors.
TEST_F(BlockEditorScriptsTest, AWelcomeGuideAlreadyClosedStaysClosed)
{
    for (const char* version : {"5.9", "6.1", "6.8"}) {
        SCOPED_TRACE(version);
        loaded = 0;
        ASSERT_NO_FATAL_FAILURE(open(version));
        evaluate("guide = false");
        EXPECT_EQ(BlockEditor(*browser).fill(kTitle, kEntry), QStringList());
        EXPECT_EQ(previewState(), QVariant(true));
        EXPECT_EQ(evaluate("guide"), QVariant(false));
        EXPECT_FALSE(evaluate("calls.join(' ')").toString().contains("toggleFeature"));
    }
}

// A block whose toolbar never comes keeps its source, shown again once the preview's bound has
// passed; the entry is in the editor all the same and the block is not left selected.
TEST_F(BlockEditorScriptsTest, ABlockWithoutItsToolbarStillLeavesTheEntryFilled)
{
    ASSERT_NO_FATAL_FAILURE(open("6.1"));
    evaluate("stores['core/block-editor'].dispatch.selectBlock = function (id) { selected = id; }");
    EXPECT_EQ(BlockEditor(*browser).fill(kTitle, kEntry), QStringList());
    EXPECT_EQ(previewState(), QVariant(false));
    EXPECT_EQ(evaluate("blocks[0].preview === true"), QVariant(false));
    // Kept out of the layout during the fill, the source box is back, fitted to its text.
    EXPECT_EQ(evaluate("sourceShownAtFill"), QVariant(false));
    EXPECT_EQ(evaluate("sourceShown()"), QVariant(true));
    EXPECT_EQ(evaluate("resized"), QVariant(1));
    EXPECT_EQ(evaluate("selected === null"), QVariant(true));
    EXPECT_EQ(evaluate(BlockEditor::contentScript()).toString(), BlockEditor::blockContent(kEntry));
}

} // namespace
