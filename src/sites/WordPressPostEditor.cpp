#include "sites/WordPressPostEditor.h"

#include "browser/TaskTrace.h"
#include "sites/BlockEditor.h"
#include "sites/ClassicEditor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <memory>

// WordPress marks the block editor's page (body class block-editor-page) as it writes it; the
// classic editor's page has the post form's title field and text area instead.
const QString& WordPressPostEditor::editorKindScript()
{
    static const QString script = QStringLiteral(
        "(function (body) {"
        "  if (!body) return '';"
        "  if (body.classList.contains('block-editor-page')) return 'block';"
        "  var box = document.getElementById('content');"
        "  if (box && box.tagName === 'TEXTAREA' && document.getElementById('title'))"
        "    return 'classic';"
        "  return '';"
        "})(document.body)");
    return script;
}

// The editor found shares the one bound for becoming ready.
QStringList WordPressPostEditor::fill(const QString& title, const QString& entry)
{
    QElapsedTimer clock;
    clock.start();
    const PageAnswer shown = waitForPage(
        m_browser, editorKindScript(), m_readyBoundMs,
        QCoreApplication::translate("WordPressPostEditor", "新文章页面在 %1 秒内没有显示编辑器")
            .arg(m_readyBoundMs / 1000.0));
    if (!shown.answer)
        return shown.failed;
    const QString kind = shown.answer->toString();
    const int left = std::max(0, m_readyBoundMs - int(clock.elapsed()));
    TaskTrace::line(QStringLiteral("the new-post page shows the %1 editor").arg(kind));
    std::unique_ptr<EntryEditor> editor;
    if (kind == QLatin1String("classic"))
        editor = std::make_unique<ClassicEditor>(m_browser, left);
    else
        editor = std::make_unique<BlockEditor>(m_browser, left);
    editor->setWanted(wantedCheck());
    return editor->fill(title, entry);
}
