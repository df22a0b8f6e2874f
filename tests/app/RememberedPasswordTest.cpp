// "记住密码" over a secret store in memory: filled at the start and as the account or site
// changes, stored only after a login the site accepts, removed when unchecked or refused, and a
// box that says why it is off when there is no store.
#include "app/RememberedPassword.h"
#include "FakeBrowser.h"
#include "FakeMessageBoxes.h"
#include "FakePasswordStore.h"
#include "WaitUntil.h"
#include "app/FormMain.h"
#include "task/TaskController.h"
#include "automation/TaskStatus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kSite = "http://site.test";
const QString kLogin = kSite + "/GLogin.do";
const QString kAccount = "me@site.test";
const QString kKey = "http://site.test me@site.test";
const QString kRight = "right";

class RememberedPasswordTest : public testing::Test
{
protected:
    RememberedPasswordTest()
    {
        browser = new FakeBrowser;
        browser->pageFor = [](const QString& url) {
            if (url == kLogin)
                return FakePage{url, {"email", "password", "submit"}, "<p>login</p>"};
            return FakePage{url, {}, "<p></p>"};
        };
        // The right password opens the session; the task then stops at the friend list, which
        // holds nobody: the login is what counts here.
        browser->clickLeadsTo = [this](const QString&) {
            return browser->values.value("password") == kRight ? kSite + "/home" : kLogin;
        };
        form = std::make_unique<FormMain>(
            browser, boxes, withBase(builtInProfile(), "http://site.test"), folder.path());
        waitUntil([this] { return browser->pendingLoads() == 0; });
    }

    QCheckBox* box() const { return form->ChkRememberPassword; }
    QLineEdit* password() const { return form->TxtPassWord; }
    void settle()
    {
        waitUntil([] { return false; }, 600);
    }

    // Runs a task to its end; true when the site took the login.
    bool runTask()
    {
        boxes.shown.clear();
        form->CmdAddLogin->click();
        waitUntil([this] { return boxes.shown.size() >= 2; });
        settle();
        return boxes.shown.size() >= 2 && boxes.shown[1].prompt != TaskStatus::loginRefused();
    }

    QTemporaryDir folder;
    FakeMessageBoxes boxes;
    FakeBrowser* browser;
    FakePasswordStore store;
    std::unique_ptr<FormMain> form;
};

TEST_F(RememberedPasswordTest, WithoutAStoreTheBoxIsOffAndSaysWhy)
{
    EXPECT_FALSE(box()->isEnabled());
    EXPECT_FALSE(box()->toolTip().isEmpty());
    store.unavailable = "密钥环没有解锁";
    form->TxtUserName->setText(kAccount);
    form->setPasswordStore(&store);
    EXPECT_FALSE(box()->isEnabled()) << "not before the store has answered";
    ASSERT_TRUE(waitUntil([this] { return box()->toolTip().contains("密钥环没有解锁"); }))
        << box()->toolTip().toStdString();
    EXPECT_FALSE(box()->isEnabled());
    EXPECT_FALSE(box()->isChecked());
    // The task goes on as before, the password typed.
    password()->setText(kRight);
    EXPECT_TRUE(runTask());
    EXPECT_FALSE(store.calls.contains("write " + kKey));
}

// Filled at the start, masked, and again as the account changes: each account its own, and an
// account with nothing stored leaves the box empty and unchecked.
TEST_F(RememberedPasswordTest, TheStoredPasswordOfTheSiteAndAccountIsFilledIn)
{
    store.passwords[kKey] = kRight;
    store.passwords["http://site.test other@site.test"] = "other's";
    store.passwords["http://elsewhere.test me@site.test"] = "elsewhere's";
    form->TxtUserName->setText(kAccount);
    form->setPasswordStore(&store);
    ASSERT_TRUE(waitUntil([this] { return password()->text() == kRight; }));
    EXPECT_EQ(password()->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(box()->isEnabled());
    EXPECT_TRUE(box()->isChecked());

    const struct
    {
        QString account, site, expected;
        bool checked;
    } cases[] = {
        {"other@site.test", kSite, "other's", true},
        {"nobody@site.test", kSite, "", false},
        {kAccount, "http://ELSEWHERE.test/", "elsewhere's", true},
        {kAccount, kSite, kRight, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.account + " at " + c.site).toStdString());
        form->TxtSite->setText(c.site);
        form->TxtUserName->setText(c.account);
        EXPECT_TRUE(waitUntil([&] { return password()->text() == c.expected; }))
            << password()->text().toStdString();
        EXPECT_EQ(box()->isChecked(), c.checked);
    }
}

// What the user typed wins over a stored password.
TEST_F(RememberedPasswordTest, ATypedPasswordIsNeverReplaced)
{
    store.passwords[kKey] = "stored";
    form->TxtUserName->setText(kAccount);
    password()->setText("typed");
    form->setPasswordStore(&store);
    settle();
    EXPECT_EQ(password()->text(), "typed");
    EXPECT_TRUE(box()->isChecked()) << "a password is stored for the account all the same";
}

// Checked, the password goes in once the site has accepted it, never before and never a
// refused one; unchecked, nothing is stored.
TEST_F(RememberedPasswordTest, OnlyAnAcceptedPasswordIsStoredAndOnlyWhenChecked)
{
    form->setPasswordStore(&store);
    form->TxtUserName->setText(kAccount);
    settle();
    password()->setText("wrong");
    box()->click();
    ASSERT_TRUE(box()->isChecked());
    EXPECT_FALSE(runTask());
    EXPECT_FALSE(store.passwords.contains(kKey)) << "refused: not stored";

    password()->setText(kRight);
    box()->click();
    ASSERT_FALSE(box()->isChecked());
    EXPECT_TRUE(runTask());
    EXPECT_FALSE(store.passwords.contains(kKey)) << "unchecked: not stored";

    box()->click();
    EXPECT_TRUE(runTask());
    EXPECT_EQ(store.passwords.value(kKey), kRight);
}

TEST_F(RememberedPasswordTest, UncheckingRemovesIt)
{
    store.passwords[kKey] = kRight;
    form->TxtUserName->setText(kAccount);
    form->setPasswordStore(&store);
    ASSERT_TRUE(waitUntil([this] { return box()->isChecked(); }));
    box()->click();
    ASSERT_TRUE(waitUntil([this] { return !store.passwords.contains(kKey); }));
    EXPECT_EQ(form->LbStatus->text(), "已从密钥环删除保存的密码");
    EXPECT_EQ(password()->text(), kRight) << "the box keeps it for this run";
}

// The site no longer takes the stored password (changed elsewhere): it goes, and the user
// is told.
TEST_F(RememberedPasswordTest, AStoredPasswordTheSiteRefusesIsRemoved)
{
    store.passwords[kKey] = "old";
    form->TxtUserName->setText(kAccount);
    form->setPasswordStore(&store);
    ASSERT_TRUE(waitUntil([this] { return password()->text() == "old"; }));
    EXPECT_FALSE(runTask());
    EXPECT_FALSE(store.passwords.contains(kKey));
    EXPECT_FALSE(box()->isChecked());
    EXPECT_EQ(form->LbStatus->text(), "站点拒绝了保存的密码，已从密钥环删除");
}

// A store that never answers holds up neither the window nor a task, and its box never seems
// to work.
TEST_F(RememberedPasswordTest, AStoreThatNeverAnswersHoldsUpNothing)
{
    store.silent = true;
    form->TxtUserName->setText(kAccount);
    form->setPasswordStore(&store);
    EXPECT_FALSE(box()->isEnabled());
    EXPECT_EQ(box()->toolTip(), "正在连接密钥环…");
    password()->setText(kRight);
    EXPECT_TRUE(runTask());
    EXPECT_EQ(store.calls, QStringList{"read " + kKey});
    EXPECT_TRUE(form->CmdAddLogin->isEnabled());
}

} // namespace
