// The window's own path, as a user takes it: the window opens on its start page, stays idle a
// while, then the start button is pressed and the confirmation answered, several tasks in a
// row. Prints, per task, the milliseconds from the confirmation to the closing message.
//
//   windowbench SITE_BASE FONT [TASKS] [IDLE_MS]
#include "app/FormMain.h"
#include "task/TaskController.h"
#include "browser/WebEngineBrowser.h"
#include "program/AutoDemo.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {

struct Run
{
    Run(FormMain& form, int tasks, int idleMs) : form(form), tasks(tasks), idleMs(idleMs) {}

    FormMain& form;
    int tasks;
    int idleMs;
    int done = 0;
    QElapsedTimer clock;

    void press() { form.CmdAddLogin->click(); }

    void onMessage(const QString& prompt)
    {
        if (prompt == TaskController::confirmPrompt()) {
            clock.start();
            return;
        }
        if (prompt != QString::fromUtf8(TaskController::kDonePrompt)) {
            std::fprintf(stderr, "windowbench: task %d failed: %s\n", done + 1,
                         prompt.toLocal8Bit().constData());
            QTimer::singleShot(0, [] { QApplication::exit(1); });
            return;
        }
        std::printf("task %d: %lld ms\n", ++done, static_cast<long long>(clock.elapsed()));
        std::fflush(stdout);
        if (done == tasks)
            QTimer::singleShot(0, [] { QApplication::exit(0); });
        else
            QTimer::singleShot(idleMs, [this] { press(); });
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: windowbench SITE_BASE FONT [TASKS] [IDLE_MS]\n");
        return 2;
    }
    QTemporaryDir folder;
    QFile::copy(QString::fromLocal8Bit(argv[2]), folder.filePath(QStringLiteral("HZK16")));
    AutoMessageBoxes boxes;
    FormMain form(new WebEngineBrowser(nullptr), boxes, withBase(builtInProfile(), argv[1]),
                  folder.path());
    form.TxtUserName->setText(QStringLiteral("demo@nameart.test"));
    form.TxtPassWord->setText(QStringLiteral("demo123"));
    form.showCentred();
    Run run(form, argc > 3 ? std::atoi(argv[3]) : 1, argc > 4 ? std::atoi(argv[4]) : 3000);
    boxes.onShown = [&run](const QString& prompt) { run.onMessage(prompt); };
    // The start page has loaded and the window sat idle, as a user reading it would.
    QTimer::singleShot(run.idleMs, [&run] { run.press(); });
    QTimer::singleShot(600000, [] { QApplication::exit(1); });
    return app.exec();
}
