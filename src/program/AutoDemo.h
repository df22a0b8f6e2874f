#pragma once

#include "task/MessageBoxes.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class FormMain;
struct LoadFailure;

// Message boxes answered at once with OK (questions: "终止任务"), for a run without anyone at
// the screen.
// Every box shown is passed on to a listener.
class AutoMessageBoxes : public MessageBoxes
{
public:
    std::function<void(const QString& prompt)> onShown;

    Answer show(const QString& prompt, const QString& title, Buttons buttons, Icon icon) override;
    // Nobody is there to wait: a task that has waited too long for a page is stopped.
    int choose(const QString& prompt, const QString& title, const QStringList& buttons,
               Icon icon) override;
};

// Runs one whole task by itself, as a user would: presses the start button, confirms, waits
// for the closing message, saves a screenshot of the window with the filled blog editor,
// publishes the entry on the site and saves a screenshot of the published page (not on a site
// with a block editor, whose post stays unsaved); when asked, saves the picture of the page as
// well, its avatars fetched in the task's session. A published page that fails to load (no
// connection, an HTTP status of 400 or above) fails the run, its screenshot saved as the
// failed page's.
class AutoDemo : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        QString screenshotFolder;
        int timeoutSeconds = 120;
        QString pngPath; // when set, the picture of the task's page is saved there too
    };

    AutoDemo(FormMain& form, AutoMessageBoxes& boxes, Options options, QObject* parent = nullptr);

    void start();

signals:
    // 0 on success; otherwise the reason has been printed on standard error.
    void finished(int exitCode);

private:
    void onMessage(const QString& prompt);
    void noteEntrySize();
    void captureEditor();
    void publish();
    void onPageLoaded();
    void onPageFailed(const QString& url, const LoadFailure& failure);
    void capturePublished();
    void savePicture();
    QString saveScreenshot(const QString& fileName);
    void fail(const QString& reason);
    void finish(int exitCode);
    // A line of the task's timeline, in milliseconds since the start button was pressed.
    void mark(const QString& what);

    FormMain& m_form;
    Options m_options;
    QElapsedTimer m_clock;
    qint64 m_entryBytes = -1;
    bool m_publishing = false;
    QString m_publishFailure; // the step's message when the published page failed to load
    bool m_done = false;
};
