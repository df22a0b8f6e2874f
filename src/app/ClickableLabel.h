#pragma once

#include <QLabel>

// A label that works as a link, for the author's link labels: a click, or Enter or Space
// while it has the focus, activates it. Tab reaches it, it shows the focus with the style's
// focus frame, and screen readers know it as a link that can be pressed.
class ClickableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickableLabel(const QString& text, QWidget* parent = nullptr);

    // What a click does.
    void activate() { emit clicked(); }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
