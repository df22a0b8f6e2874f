#pragma once

#include "task/MessageBoxes.h"

#include <QList>
#include <functional>

// Message boxes answered by the test. Each box shown is recorded; while it is "open" the test
// may run code (as events arrive while a real modal box is open).
class FakeMessageBoxes : public MessageBoxes
{
public:
    struct Shown
    {
        QString prompt;
        QString title;
        Buttons buttons;
        Icon icon;
        QStringList choices; // the buttons of a question, empty for a plain box
    };

    QList<Shown> shown;
    QList<Answer> answers; // taken in order; OK once they run out
    QList<int> choices;    // buttons pressed in questions, in order; the first once they run out
    std::function<void(const Shown&)> whileOpen;

    Answer show(const QString& prompt, const QString& title, Buttons buttons, Icon icon) override
    {
        shown.append({prompt, title, buttons, icon, {}});
        if (whileOpen)
            whileOpen(shown.last());
        return answers.isEmpty() ? Answer::Ok : answers.takeFirst();
    }

    int choose(const QString& prompt, const QString& title, const QStringList& buttons,
               Icon icon) override
    {
        shown.append({prompt, title, Buttons::Ok, icon, buttons});
        if (whileOpen)
            whileOpen(shown.last());
        return choices.isEmpty() ? 0 : choices.takeFirst();
    }
};
