#include "sites/EntryEditor.h"

#include "sites/PageScriptWait.h"

EntryEditor::PageAnswer EntryEditor::waitForPage(Browser& browser, const QString& script,
                                                 int boundMs, const QString& notReady, int pollMs,
                                                 int scriptTimeoutMs) const
{
    const std::optional<QVariant> answer =
        waitForPageAnswer(browser, script, boundMs, m_wanted, pollMs, scriptTimeoutMs);
    if (!wanted())
        return {};
    if (!answer)
        return {std::nullopt, {notReady}};
    return {answer, {}};
}
