#include "browser/PageScript.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <memory>

namespace PageScript {

Answer run(QWebEnginePage& page, const QString& script, int timeoutMs)
{
    // The answer may come after this call has given up, or never; it then lands in a record
    // nobody reads any more and finds the event loop gone.
    auto answer = std::make_shared<std::optional<QVariant>>();
    QEventLoop loop;
    QPointer<QEventLoop> waiting(&loop);
    page.runJavaScript(script, QWebEngineScript::MainWorld,
                       [answer, waiting](const QVariant& value) {
                           *answer = value;
                           if (waiting)
                               waiting->quit();
                       });
    if (!answer->has_value()) {
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        // The engine runs its own work (the page's answer among it) from events it posts to
        // itself, and asks for one only when none is queued. When this wait starts inside the
        // handler of a posted event (the page-load signal is one), such an event may already
        // be queued behind it; Qt's nested loop then believes the queue empty and sleeps, and
        // the engine waits for its queued event: nothing moves until the time limit ends the
        // loop. Seen on the first page after a change of the page's renderer process, the
        // login page after the start page. Delivering what is queued first lets the engine run.
        QCoreApplication::sendPostedEvents();
        if (!answer->has_value())
            loop.exec();
    }
    // A script that throws answers with an invalid value.
    if (!answer->has_value())
        return {};
    if (!(*answer)->isValid())
        return {true, std::nullopt};
    return {true, *answer};
}

bool isTrue(const std::optional<QVariant>& value)
{
    return value && value->typeId() == QMetaType::Bool && value->toBool();
}

} // namespace PageScript
