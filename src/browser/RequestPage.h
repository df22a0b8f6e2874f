#pragma once

#include <QWebEnginePage>

// The page that a browser's requests go out from: never shown, its document the program's own.
// Its script says on the console when an answer has come in, so that whoever waits for answers
// is woken at once instead of asking again on a timer.
class RequestPage final : public QWebEnginePage
{
    Q_OBJECT

public:
    RequestPage(QWebEngineProfile* profile, QObject* parent);

    // The console line that the page's script writes as an answer comes in.
    static QString answerLine();

signals:
    void answerCame();

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                  int lineNumber, const QString& sourceID) override;
};
