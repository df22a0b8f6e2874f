/*
 * Polls a page script until it gives a real answer, the deadline passes or the task stops, pausing
 * in a local event loop between tries.
 */
#include "sites/PageScriptWait.h"

#include "browser/Browser.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QString>
#include <QTimer>

namespace {

bool isAnswer(const std::optional<QVariant>& value)
{
    if (!value || !value->isValid() || value->isNull())
        return false;
    // A false boolean or an empty string means not ready yet; any other valid value, even 0, is an
    // answer.
    if (value->typeId() == QMetaType::Bool)
        return value->toBool();
    if (value->typeId() == QMetaType::QString)
        return !value->toString().isEmpty();
    return true;
}

} // namespace

std::optional<QVariant> waitForPageAnswer(Browser& browser, const QString& script, int boundMs,
                                          const std::function<bool()>& wanted, int pollMs,
                                          int scriptTimeoutMs)
{
    const QDeadlineTimer deadline(boundMs);
    for (;;) {
        if (wanted && !wanted())
            return std::nullopt;
        const std::optional<QVariant> answer = browser.runScript(script, scriptTimeoutMs);
        if (isAnswer(answer))
            return answer;
        // The deadline is checked only after a try, so even a bound of 0 runs the script once.
        if (deadline.hasExpired())
            return std::nullopt;
        QEventLoop round;
        QTimer::singleShot(pollMs, &round, &QEventLoop::quit);
        round.exec();
    }
}
