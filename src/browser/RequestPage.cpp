#include "browser/RequestPage.h"

RequestPage::RequestPage(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent)
{
}

QString RequestPage::answerLine()
{
    return QStringLiteral("nameart: answer came");
}

// Every other console line is the engine's own (a refused request, a blocked address): the page
// holds no script but the program's, and nothing else it says is looked at.
void RequestPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message,
                                           int, const QString&)
{
    if (message == answerLine())
        emit answerCame();
}
