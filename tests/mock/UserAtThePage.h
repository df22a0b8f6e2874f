#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

// Counts the dialog windows that open and closes each one as if the user cancelled it (or, when
// asked, accepted it: "leave" for the question before leaving a page), so a dialog the browser
// should not have shown makes a test fail instead of blocking it, and one it should have shown
// is seen.
class DialogCloser
{
public:
    enum class Answer
    {
        Cancel,
        Accept
    };

    explicit DialogCloser(Answer answer = Answer::Cancel) : m_answer(answer)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { closeOpenDialogs(); });
        m_timer.start(20);
    }

    int seen() const { return m_seen; }

private:
    void closeOpenDialogs()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(widget);
            if (dialog && dialog->isVisible()) {
                ++m_seen;
                answer(dialog);
            }
        }
    }

    // A message box answers with the button pressed, not with the dialog's result.
    void answer(QDialog* dialog) const
    {
        if (m_answer == Answer::Cancel)
            return dialog->reject();
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            for (QAbstractButton* button : box->buttons()) {
                const QMessageBox::ButtonRole role = box->buttonRole(button);
                if (role == QMessageBox::AcceptRole || role == QMessageBox::YesRole)
                    return button->click();
            }
        }
        dialog->accept();
    }

    Answer m_answer;
    QTimer m_timer;
    int m_seen = 0;
};

// A press of the mouse on the page a browser's view shows, which gives the page the user's
// attention (a page may ask before being left only once it has had it).
inline bool clickInto(QWidget* view, QPointF at = QPointF(20, 20))
{
    QWidget* target = view->focusProxy();
    if (!target)
        return false;
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
    return true;
}
