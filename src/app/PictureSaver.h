#pragma once

#include "picture/PictureMaker.h"

#include <QObject>
#include <QString>
#include <functional>
#include <string>

class Browser;
class QPushButton;
class QStatusBar;
class QWidget;

// The window's "save as picture" button: once a page has been generated in this run, saves
// its picture where the user asks, while the window goes on; the button shows the avatars'
// progress and the status bar the outcome.
class PictureSaver : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* kCaption = QT_TRANSLATE_NOOP("PictureSaver", "保存为图片…");

    // The button it serves, the status bar where it says the outcome, and the browser whose
    // session fetches the avatars; the window is its parent and its dialog's.
    PictureSaver(QPushButton* button, QStatusBar* statusBar, Browser& browser, QWidget* window);

    // A page has been generated: its picture can now be saved. name: what it draws, for the
    // file name offered.
    void pageGenerated(const std::string& page, const QString& name);
    bool hasPage() const { return !m_page.empty(); }
    const std::string& page() const { return m_page; }

    void CmdSavePicture_Click();
    PictureMaker& maker() { return m_maker; }

    // Where the picture goes: the user's choice, from a dialog offering suggested; empty
    // when the user cancels. Tests answer in its place.
    std::function<QString(const QString& suggested)> askPath;

    // ~/Pictures/nameart-NAME.png, or the home folder when there is no Pictures folder.
    static QString suggestedPath(const QString& name);

signals:
    void saved(const PictureMaker::Result& result);

private:
    void onProgress(int done, int total);
    void onFinished(const PictureMaker::Result& result);

    QPushButton* m_button;
    QStatusBar* m_statusBar;
    Browser& m_browser;
    PictureMaker m_maker;
    std::string m_page;
    QString m_name;
};
