/*
 * Shared steps for the editors: waiting on a page script under the fill's wanted check, and
 * comparing a read-back digest with the written one.
 */
#include "sites/EntryEditor.h"

#include "sites/PageScriptWait.h"

EntryEditor::PageAnswer EntryEditor::waitForPage(Browser& browser, const QString& script,
                                                 int boundMs, const QString& notReady, int pollMs,
                                                 int scriptTimeoutMs) const
{
    const std::optional<QVariant> answer =
        waitForPageAnswer(browser, script, boundMs, m_wanted, pollMs, scriptTimeoutMs);
    // A stopped fill gets neither an answer nor a reason, even if the page did answer, so its
    // caller returns without a message.
    if (!wanted())
        return {};
    if (!answer)
        return {std::nullopt, {notReady}};
    return {answer, {}};
}

std::optional<QString> EntryEditor::heldTextDiffers(const std::optional<TextDigest>& held,
                                                    const TextDigest& written,
                                                    const ReadBackTexts& texts)
{
    if (!held)
        return texts.unreadable;
    if (*held == written)
        return std::nullopt;
    return texts.differs.arg(written.length).arg(held->length);
}
