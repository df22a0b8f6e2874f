#include "sites/WordPressPostEditor.h"

#include "browser/TaskTrace.h"
#include "sites/BlockEditor.h"
#include "sites/ClassicEditor.h"
#include "sites/PageScriptWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>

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
    const auto kind = waitForPageAnswer(m_browser, editorKindScript(), m_readyBoundMs);
    if (!kind)
        return {
            QCoreApplication::translate("WordPressPostEditor", "新文章页面在 %1 秒内没有显示编辑器")
                .arg(m_readyBoundMs / 1000.0)};
    const int left = std::max(0, m_readyBoundMs - int(clock.elapsed()));
    TaskTrace::line(QStringLiteral("the new-post page shows the %1 editor").arg(kind->toString()));
    if (kind->toString() == QLatin1String("classic"))
        return ClassicEditor(m_browser, left).fill(title, entry);
    return BlockEditor(m_browser, left).fill(title, entry);
}
