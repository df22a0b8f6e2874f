/*
 * Shows the program's message boxes with QMessageBox, modal over the given parent. show offers OK,
 * or OK and Cancel, with Chinese captions and maps the button pressed to an answer. choose offers
 * the caller's own buttons and returns the index of the one clicked. Both set their text, title
 * and icon through prepare.
 */
#include "app/QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

void prepare(QMessageBox& box, const QString& prompt, const QString& title, MessageBoxes::Icon icon)
{
    // Prompts join their lines with CR LF; the box breaks lines at LF alone.
    box.setText(QString(prompt).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // An empty title falls back to the application's display name.
    box.setWindowTitle(title.isEmpty() ? QApplication::applicationDisplayName() : title);
    // Any icon other than Question or Information shows no icon.
    box.setIcon(icon == MessageBoxes::Icon::Question      ? QMessageBox::Question
                : icon == MessageBoxes::Icon::Information ? QMessageBox::Information
                                                          : QMessageBox::NoIcon);
}

} // namespace

MessageBoxes::Answer QtMessageBoxes::show(const QString& prompt, const QString& title,
                                          Buttons buttons, Icon icon)
{
    QMessageBox box(m_parent);
    prepare(box, prompt, title, icon);
    // The prompts speak of the buttons by their Chinese names ("点击[确定]开始").
    box.setStandardButtons(buttons == Buttons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel
                                                        : QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("QtMessageBoxes", "确定"));
    box.setDefaultButton(QMessageBox::Ok);
    if (buttons == Buttons::OkCancel) {
        box.button(QMessageBox::Cancel)
            ->setText(QCoreApplication::translate("QtMessageBoxes", "取消"));
        // Pressing Escape then answers Cancel.
        box.setEscapeButton(QMessageBox::Cancel);
    }
    switch (box.exec()) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    // Any other result of exec is reported as Closed.
    default:
        return Answer::Closed;
    }
}

int QtMessageBoxes::choose(const QString& prompt, const QString& title, const QStringList& buttons,
                           Icon icon)
{
    QMessageBox box(m_parent);
    prepare(box, prompt, title, icon);
    QList<QAbstractButton*> added;
    for (const QString& text : buttons)
        added << box.addButton(text, QMessageBox::AcceptRole);
    if (!added.isEmpty())
        box.setDefaultButton(static_cast<QPushButton*>(added.first()));
    box.exec();
    // The result is -1 when the clicked button is none of the added ones, as when no buttons were
    // given.
    return int(added.indexOf(box.clickedButton()));
}
