#pragma once

#include "FakeMessageBoxes.h"
#include "WaitUntil.h"
#include "WordPressSite.h"
#include "app/FormMain.h"
#include "task/TaskController.h"
#include "browser/Browser.h"
#include "browser/WebEngineBrowser.h"
#include "publish/EntryText.h"
#include "sites/SiteProfileFile.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

// The window over the real embedded browser on a private WordPress, with the program's own
// profile, as the WordPress end-to-end tests drive it: tasks run with an account, scripts run
// in the page shown, and the page each task generated.
class WordPressWindowTest : public testing::Test
{
public:
    static constexpr int kTaskTimeoutMs = 120000;

protected:
    // The window at the site's address, its first page loaded. NAMEART_FONT and
    // NAMEART_WORDPRESS_PROFILE come from the test program's build.
    void openWindow(const QString& siteBase)
    {
        base = siteBase;
        ASSERT_TRUE(QFile::copy(NAMEART_FONT, folder.filePath("HZK16")));
        std::string error;
        const std::optional<SiteProfile> profile =
            readSiteProfile(NAMEART_WORDPRESS_PROFILE, error);
        ASSERT_TRUE(profile) << error;
        form = std::make_unique<FormMain>(new WebEngineBrowser(nullptr), boxes,
                                          withBase(*profile, base.toStdString()), folder.path());
        form->show();
        // Connected after the window's own handler: the page file has just been written.
        QObject::connect(form->task().TimerStart, &QTimer::timeout, form.get(), [this] {
            generatedEntry = QString::fromStdString(
                readEntryText(QFile::encodeName(form->task().pageFilePath()).toStdString())
                    .value_or(""));
        });
        ASSERT_TRUE(waitUntil([this] { return !form->WebMain->Busy(); }));
    }

    // Starts a task with the account; lastMessage() is the message it ends with.
    void startTask(const WordPressSite::Account& account)
    {
        boxes.shown.clear();
        form->TxtUserName->setText(account.user);
        form->TxtPassWord->setText(account.password);
        form->CmdAddLogin->click();
    }

    QString lastMessage()
    {
        waitUntil([this] { return boxes.shown.size() >= 2; }, kTaskTimeoutMs);
        return boxes.shown.size() >= 2 ? boxes.shown[1].prompt : QString();
    }

    // Runs one task with the account; returns the message it ended with.
    QString runTask(const WordPressSite::Account& account)
    {
        startTask(account);
        return lastMessage();
    }

    // The value of a script run in the page shown, as text.
    QString evaluate(const QString& script)
    {
        static const QString unset = QStringLiteral("<no answer>");
        auto* view = qobject_cast<QWebEngineView*>(form->WebMain->widget());
        QString answer = unset;
        view->page()->runJavaScript(script,
                                    [&](const QVariant& value) { answer = value.toString(); });
        waitUntil([&] { return answer != unset; }, 30000);
        return answer;
    }

    void expectIdle()
    {
        EXPECT_EQ(form->CmdAddLogin->text(), "开始任务");
        EXPECT_FALSE(form->task().flags().bBusy);
    }

    QTemporaryDir folder;
    FakeMessageBoxes boxes;
    std::unique_ptr<FormMain> form;
    QString base;
    QString generatedEntry;
};
