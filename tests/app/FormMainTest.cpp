#include "app/FormMain.h"
#include "FakeBrowser.h"
#include "FakeMessageBoxes.h"
#include "app/ClickableLabel.h"
#include "app/PictureSaver.h"
#include "task/TaskController.h"
#include "automation/SiteEndpoints.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class FormMainTest : public testing::Test
{
protected:
    FormMainTest() : browser(new FakeBrowser), form(browser, boxes, builtInProfile(), "/nowhere")
    {
        form.show();
    }

    FakeMessageBoxes boxes;
    FakeBrowser* browser;
    FormMain form;
};

struct ControlCase
{
    const char* name;
    QRect geometry; // pixels: twips / 15
    const char* text;
    const char* toolTip;
};

QString textOf(QWidget* widget)
{
    if (auto* box = qobject_cast<QLineEdit*>(widget))
        return box->text();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* frame = qobject_cast<QGroupBox*>(widget))
        return frame->title();
    if (auto* list = qobject_cast<QComboBox*>(widget))
        return list->currentText();
    return {};
}

TEST_F(FormMainTest, ControlsStartWithTheirPlaceAndText)
{
    const ControlCase cases[] = {
        {"FrmUserLogin", {8, 8, 233, 73}, "校内登陆用户", ""},
        {"LbUserName", {8, 20, 57, 17}, "用户名:", ""},
        {"TxtUserName", {56, 16, 97, 18}, "", ""},
        {"LbPassWord", {8, 50, 57, 17}, "密  码:", ""},
        {"TxtPassWord", {56, 48, 97, 18}, "", ""},
        {"CmdAddLogin", {160, 16, 65, 47}, "开始任务", ""},
        {"Frame1", {248, 8, 457, 73}, "生成设置", ""},
        {"Option1", {8, 16, 97, 17}, "生成好友列表", ""},
        {"Label1", {8, 48, 65, 17}, "每行个数:", ""},
        {"TextNtd", {64, 45, 49, 18}, "10", ""},
        {"Option2", {152, 16, 73, 17}, "生成名字", ""},
        {"TextName", {224, 16, 137, 18}, "鹭岚", "这里写上你的名字吧"},
        {"ChkEveryFriend",
         {368, 16, 81, 17},
         "好友不重复",
         "头像只排在笔画上：每个好友都出现过后才会重复"},
        {"Label3", {152, 48, 57, 17}, "头像大小:", ""},
        {"TxtHeight", {208, 45, 33, 18}, "30", "单元格高度"},
        {"TxtWidth", {256, 45, 33, 18}, "30", "单元格宽度"},
        {"Label2", {296, 48, 33, 17}, "间隔:", ""},
        {"TextLine", {328, 45, 33, 18}, "4", "每个字的空行数"},
        {"LbGlyphSize", {368, 48, 33, 17}, "点阵:", ""},
        {"CmbGlyphSize",
         {400, 44, 49, 20},
         "16",
         "每个字的点数：点越多，字越精细，容得下的好友越多"},
        {"Frame2", {712, 8, 257, 73}, "作者信息:", ""},
        {"Label6", {16, 48, 225, 17}, "点这里进入软件更新页面", ""},
    };
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* widget = form.findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), c.geometry);
        EXPECT_EQ(textOf(widget), QString::fromUtf8(c.text));
        EXPECT_EQ(widget->toolTip(), QString::fromUtf8(c.toolTip));
        EXPECT_TRUE(widget->isEnabled());
        EXPECT_TRUE(widget->isVisible());
    }
    EXPECT_FALSE(form.Option1->isChecked());
    EXPECT_TRUE(form.Option2->isChecked());
    EXPECT_FALSE(form.ChkEveryFriend->isChecked());
    // In the account frame's title row, at its right end; off until a secret store is given.
    const QRect remember = form.ChkRememberPassword->geometry();
    EXPECT_EQ(remember.y(), 0);
    EXPECT_EQ(remember.right(), form.FrmUserLogin->width() - 9);
    EXPECT_EQ(remember.width(), form.ChkRememberPassword->sizeHint().width());
    EXPECT_GT(remember.x(),
              8 + form.FrmUserLogin->fontMetrics().horizontalAdvance(form.FrmUserLogin->title()))
        << "clear of the frame's title";
    EXPECT_EQ(form.ChkRememberPassword->text(), "记住密码");
    EXPECT_FALSE(form.ChkRememberPassword->isEnabled());
    EXPECT_FALSE(form.ChkRememberPassword->isChecked());
    EXPECT_EQ(form.ChkRememberPassword->toolTip(), "没有可用的密钥环：此程序没有连接密钥环");
    EXPECT_FALSE(form.Label4->text().isEmpty());
    EXPECT_FALSE(form.Label5->text().isEmpty());
}

TEST_F(FormMainTest, StartsIdleWithTheAuthorsHomePage)
{
    EXPECT_EQ(form.size(), QSize(1032, 519));
    EXPECT_FALSE(form.task().flags().bBusy);
    EXPECT_FALSE(form.task().flags().bGenerated);
    EXPECT_EQ(form.task().flags().nLoginTries, 0);
    for (QTimer* timer : {form.task().TimerStart, form.task().TimerShow}) {
        EXPECT_FALSE(timer->isActive());
        EXPECT_EQ(timer->interval(), 5);
    }
    EXPECT_EQ(browser->navigations, QStringList{SiteEndpoints::authorHomePage()});
    EXPECT_EQ(form.TxtPassWord->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(form.windowIcon().isNull());
    EXPECT_EQ(form.windowIcon().pixmap(32, 32).size(), QSize(32, 32));
}

TEST_F(FormMainTest, LinkLabelsAreRedAndBlueUnderlined)
{
    EXPECT_EQ(form.Label5->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(form.Label6->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    for (QLabel* link : {static_cast<QLabel*>(form.Label5), static_cast<QLabel*>(form.Label6)}) {
        EXPECT_TRUE(link->font().underline());
        EXPECT_EQ(link->font().pointSize(), 9);
    }
}

// Labels and frames take no focus; the chain of controls that Tab visits starts at the browser,
// goes through the first layout's controls in their order, the author's links last, then through
// the controls added since. Tab passes over a control that is hidden.
TEST_F(FormMainTest, TabOrderStartsAtTheBrowser)
{
    QList<QWidget*> chain;
    QWidget* widget = browser->widget();
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            chain << widget;
        widget = widget->nextInFocusChain();
    } while (widget != browser->widget() && chain.size() < 20);
    const QList<QWidget*> expected{
        browser->widget(), form.TxtUserName,    form.TxtPassWord,   form.ChkRememberPassword,
        form.CmdAddLogin,  form.TextNtd,        form.Option2,       form.TextName,
        form.TxtHeight,    form.TxtWidth,       form.TextLine,      form.Label5,
        form.Label6,       form.ChkEveryFriend, form.CmbGlyphSize,  form.CmbSite,
        form.TxtSite,      form.CmbFriends,     form.CmdSavePicture};
    EXPECT_EQ(chain, expected);
    // The friends' source is in the chain, but this site has one source: no stop, no choice.
    EXPECT_FALSE(form.CmbFriends->isVisibleTo(&form));
}

// What Tab and Shift+Tab really do, key by key: every enabled control once, the option buttons
// as one stop, through the browser and round again; nothing keeps the focus.
class FormMainKeyboardTest : public FormMainTest
{
protected:
    FormMainKeyboardTest()
    {
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // The controls that take the focus, one Tab (or Shift+Tab) after another, until the focus
    // is back where it began.
    QList<QWidget*> roundFrom(QWidget* start, bool backwards)
    {
        start->setFocus(Qt::OtherFocusReason);
        QList<QWidget*> visited;
        for (int i = 0; i < 30; ++i) {
            QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                            backwards ? Qt::ShiftModifier : Qt::NoModifier);
            visited << QApplication::focusWidget();
            if (visited.back() == start)
                break;
        }
        return visited;
    }

    QList<QWidget*> forward() const
    {
        return {form.TxtPassWord, form.CmdAddLogin, form.TextNtd,        form.Option2,
                form.TextName,    form.TxtHeight,   form.TxtWidth,       form.TextLine,
                form.Label5,      form.Label6,      form.ChkEveryFriend, form.CmbGlyphSize,
                form.CmbSite,     form.TxtSite,     browser->widget(),   form.TxtUserName};
    }
};

TEST_F(FormMainKeyboardTest, TabGoesRoundEveryEnabledControlOnceAndShiftTabBack)
{
    ASSERT_FALSE(form.CmdSavePicture->isEnabled()); // nothing generated yet: no stop
    EXPECT_EQ(roundFrom(form.TxtUserName, false), forward());

    QList<QWidget*> backward = forward();
    std::reverse(backward.begin(), backward.end());
    backward.removeFirst(); // the start itself
    backward << form.TxtUserName;
    EXPECT_EQ(roundFrom(form.TxtUserName, true), backward);

    // Once a picture can be saved, its button is the last stop before the browser.
    form.CmdSavePicture->setEnabled(true);
    QList<QWidget*> withPicture = forward();
    withPicture.insert(withPicture.indexOf(browser->widget()), form.CmdSavePicture);
    EXPECT_EQ(roundFrom(form.TxtUserName, false), withPicture);
}

// Arrow keys move within the option buttons and choose; the group stays one stop, at the chosen
// button.
TEST_F(FormMainKeyboardTest, ArrowsChooseWithinTheOptionButtonsOneTabStop)
{
    form.TextNtd->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(form.TextNtd, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form.Option2);
    QTest::keyClick(form.Option2, Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), form.Option1);
    EXPECT_TRUE(form.Option1->isChecked());
    EXPECT_FALSE(form.Option2->isChecked());
    QTest::keyClick(form.Option1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.TextName);
    QTest::keyClick(form.TextName, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), form.Option1);
    QTest::keyClick(form.Option1, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), form.TextNtd);
    // Chosen otherwise (a click, the settings kept from the last run): the stop follows.
    form.Option2->setChecked(true);
    QTest::keyClick(form.TextNtd, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.Option2);
}

// The author's links are opened from the keyboard as by a click, and like a click only between
// tasks.
TEST_F(FormMainKeyboardTest, LinksOpenWithEnterOrSpace)
{
    const struct
    {
        ClickableLabel* link;
        Qt::Key key;
        QString address;
    } cases[] = {
        {form.Label5, Qt::Key_Return, SiteEndpoints::authorHomePage()},
        {form.Label5, Qt::Key_Space, SiteEndpoints::authorHomePage()},
        {form.Label6, Qt::Key_Enter, SiteEndpoints::authorUpdatePage()},
        {form.Label6, Qt::Key_Space, SiteEndpoints::authorUpdatePage()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link->objectName().toStdString() + " " + std::to_string(c.key));
        c.link->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(c.link->hasFocus());
        for (bool busy : {true, false}) {
            browser->navigations.clear();
            form.task().flags().bBusy = busy;
            QTest::keyClick(c.link, c.key);
            EXPECT_EQ(browser->navigations, busy ? QStringList{} : QStringList{c.address});
        }
        // Other keys do nothing.
        browser->navigations.clear();
        QTest::keyClick(c.link, Qt::Key_A);
        QTest::keyClick(c.link, c.key, Qt::ControlModifier);
        EXPECT_TRUE(browser->navigations.isEmpty());
    }
}

QString accessibleText(QWidget* widget, QAccessible::Text kind)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(kind) : QString();
}

// Each control is named as a screen reader reads it: by the label tied to it, else by a name of
// its own; a tool tip is its description; no two controls share a name. The label tied to a
// control is its label relation too, which is how a list gets its label on Linux.
TEST_F(FormMainTest, EveryControlHasANameOfItsOwn)
{
    const struct
    {
        QWidget* control;
        QLabel* label; // tied to the control, or null
        const char* name;
    } cases[] = {
        {form.TxtUserName, form.LbUserName, "用户名:"},
        {form.TxtPassWord, form.LbPassWord, "密  码:"},
        {form.CmdAddLogin, nullptr, "开始任务"},
        {form.ChkRememberPassword, nullptr, "记住密码"},
        {form.TextNtd, form.Label1, "每行个数:"},
        {form.Option1, nullptr, "生成好友列表"},
        {form.Option2, nullptr, "生成名字"},
        {form.TextName, nullptr, "名字"},
        {form.ChkEveryFriend, nullptr, "好友不重复"},
        {form.CmbGlyphSize, form.LbGlyphSize, "16"},
        {form.TxtHeight, form.Label3, "头像高度"},
        {form.TxtWidth, nullptr, "头像宽度"},
        {form.TextLine, form.Label2, "间隔:"},
        {form.Label5, nullptr, "岫园 (内置主页: 使用说明)"},
        {form.Label6, nullptr, "点这里进入软件更新页面"},
        {form.CmbSite, form.LbSite, "人人网"}, // a list reads its choice, its label beside it
        {form.TxtSite, nullptr, "网站地址"},
        {form.CmdSavePicture, nullptr, PictureSaver::kCaption},
        {browser->widget(), nullptr, "网页"},
    };
    QStringList names;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        const QString name = accessibleText(c.control, QAccessible::Name);
        EXPECT_EQ(name, QString::fromUtf8(c.name));
        EXPECT_FALSE(names.contains(name));
        names << name;
        EXPECT_EQ(accessibleText(c.control, QAccessible::Description), c.control->toolTip());
        if (c.label) {
            EXPECT_EQ(c.label->buddy(), c.control);
            const auto labels =
                QAccessible::queryAccessibleInterface(c.control)->relations(QAccessible::Label);
            EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&c](const auto& relation) {
                return relation.first->object() == c.label;
            })) << "the label is the control's label to a screen reader";
        }
    }
    // A control that takes the focus and is missing above would go unchecked.
    int focusable = 0;
    for (QWidget* widget : form.findChildren<QWidget*>())
        focusable += (widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() ? 1 : 0;
    EXPECT_EQ(focusable, int(std::size(cases)) - 1); // one of the option buttons is no stop
    EXPECT_EQ(accessibleText(form.TextName, QAccessible::Description),
              QStringLiteral("这里写上你的名字吧"));
}

// The author's labels read as links, and a screen reader's press opens them.
TEST_F(FormMainTest, AuthorLinksAreLinksToScreenReaders)
{
    for (ClickableLabel* link : {form.Label5, form.Label6}) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(link);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::Link);
        EXPECT_TRUE(accessible->state().focusable);
        QAccessibleActionInterface* actions = accessible->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        browser->navigations.clear();
        actions->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(browser->navigations.size(), 1);
    }
}

TEST_F(FormMainTest, RowLengthBoxTakesTypedDigitsAndBackspaceOnly)
{
    form.TextNtd->setFocus();
    form.TextNtd->end(false);
    QTest::keyClicks(form.TextNtd, "a-. x");
    EXPECT_EQ(form.TextNtd->text(), "10");
    QTest::keyClick(form.TextNtd, Qt::Key_Return);
    QTest::keyClick(form.TextNtd, Qt::Key_Enter);
    EXPECT_EQ(form.TextNtd->text(), "10");
    QTest::keyClicks(form.TextNtd, "25");
    EXPECT_EQ(form.TextNtd->text(), "1025");
    QTest::keyClick(form.TextNtd, Qt::Key_Backspace);
    EXPECT_EQ(form.TextNtd->text(), "102");
    // Keys that type nothing still edit, and pasted text is not checked.
    QTest::keyClick(form.TextNtd, Qt::Key_Home);
    QTest::keyClick(form.TextNtd, Qt::Key_Delete);
    EXPECT_EQ(form.TextNtd->text(), "02");
    form.TextNtd->insert("x-1");
    EXPECT_EQ(form.TextNtd->text(), "x-102");
}

TEST_F(FormMainTest, KeyPressFilterTable)
{
    for (int code : std::initializer_list<int>{'0', '5', '9', 8})
        EXPECT_EQ(FormMain::TextNtd_KeyPress(code), code);
    for (int code : std::initializer_list<int>{'a', '-', '.', ' ', 13, 27, '/', ':', 0x4E00})
        EXPECT_EQ(FormMain::TextNtd_KeyPress(code), 0) << code;
}

TEST_F(FormMainTest, OtherBoxesTakeAnyCharacter)
{
    for (QLineEdit* box : {form.TxtWidth, form.TxtHeight, form.TextLine, form.TextName}) {
        box->clear();
        QTest::keyClicks(box, "a-. 3");
        EXPECT_EQ(box->text(), "a-. 3");
    }
}

TEST_F(FormMainTest, LinkLabelsNavigateOnlyBetweenTasks)
{
    browser->navigations.clear();
    form.task().flags().bBusy = true;
    QTest::mouseClick(form.Label5, Qt::LeftButton);
    QTest::mouseClick(form.Label6, Qt::LeftButton);
    EXPECT_TRUE(browser->navigations.isEmpty());

    form.task().flags().bBusy = false;
    QTest::mouseClick(form.Label5, Qt::LeftButton);
    QTest::mouseClick(form.Label6, Qt::LeftButton);
    EXPECT_EQ(browser->navigations,
              (QStringList{SiteEndpoints::authorHomePage(), SiteEndpoints::authorUpdatePage()}));
}

// The browser fills the client area below the frames and above the status bar, which spans
// the window's bottom edge.
TEST_F(FormMainTest, BrowserFillsTheClientAreaBetweenTheFramesAndTheStatusBar)
{
    const struct
    {
        QSize window;
        QRect browserAboveABarOfHeightZero;
    } cases[] = {
        {{1032, 519}, {8, 88, 1032 - 16, 519 - 88 - 8}},
        {{1200, 700}, {8, 88, 1184, 700 - 88 - 8}},
        // Lower than the browser's top: the width still follows, the height stops at 0.
        {{300, 50}, {8, 88, 284, 0}},
    };
    for (const auto& c : cases) {
        form.resize(c.window);
        QCoreApplication::processEvents();
        const int bar = form.StatusBar->height();
        ASSERT_GT(bar, 10);
        QRect expected = c.browserAboveABarOfHeightZero;
        expected.setHeight(std::max(0, expected.height() - bar));
        EXPECT_EQ(browser->widget()->geometry(), expected) << c.window.width();
        EXPECT_EQ(form.StatusBar->geometry(),
                  QRect(0, c.window.height() - bar, c.window.width(), bar));
    }
}

SiteProfile clubSite()
{
    SiteProfile club = builtInProfile();
    club.id = "club";
    club.name = "Club";
    club.base = "http://club.test/blog";
    club.login.page = "/wp-login.php";
    return club;
}

// The site's profile and address are chosen in the status bar; the task's site follows them.
TEST_F(FormMainTest, SiteIsChosenInTheStatusBar)
{
    for (QWidget* control :
         {static_cast<QWidget*>(form.LbSite), static_cast<QWidget*>(form.CmbSite),
          static_cast<QWidget*>(form.TxtSite)}) {
        EXPECT_TRUE(form.StatusBar->isAncestorOf(control));
        EXPECT_TRUE(control->isVisible() && control->isEnabled());
    }
    EXPECT_EQ(form.LbSite->text(), "站点:");
    EXPECT_EQ(form.CmbSite->count(), 1);
    EXPECT_EQ(form.TxtSite->text(), "http://www.renren.com");
    EXPECT_EQ(form.profile(), builtInProfile());

    form.setSiteChoices({builtInProfile(), clubSite()});
    ASSERT_EQ(form.CmbSite->count(), 2);
    EXPECT_EQ(form.CmbSite->itemText(1), "Club");
    form.CmbSite->setCurrentIndex(1);
    EXPECT_EQ(form.TxtSite->text(), "http://club.test/blog");
    EXPECT_EQ(form.profile().loginPage(), "http://club.test/blog/wp-login.php");

    const struct
    {
        const char* typed;
        const char* loginPage;
    } addresses[] = {
        {"https://127.0.0.1:9/x/", "https://127.0.0.1:9/x/wp-login.php"},
        {"  127.0.0.1:9 ", "http://127.0.0.1:9/wp-login.php"},
        {"not an address", "http://club.test/blog/wp-login.php"}, // the profile's own
        {"", "http://club.test/blog/wp-login.php"},
    };
    for (const auto& address : addresses) {
        form.TxtSite->setText(QString::fromUtf8(address.typed));
        EXPECT_EQ(form.profile().loginPage(), address.loginPage) << address.typed;
    }

    EXPECT_TRUE(form.chooseSite("renren"));
    EXPECT_EQ(form.TxtSite->text(), "http://www.renren.com");
    EXPECT_EQ(form.profile(), builtInProfile());
    form.TxtSite->setText("http://www.renren.com/");
    EXPECT_EQ(form.profile(), builtInProfile()) << "the profile's own address, written otherwise";
    EXPECT_FALSE(form.chooseSite("nosuch"));
    EXPECT_EQ(form.CmbSite->currentText(), "人人网");
}

// A running task keeps the site it started with.
TEST_F(FormMainTest, SiteCannotChangeWhileATaskRuns)
{
    form.setSiteChoices({builtInProfile(), clubSite()});
    form.lockSite(true);
    form.task().flags().bBusy = true;
    EXPECT_FALSE(form.CmbSite->isEnabled());
    EXPECT_FALSE(form.TxtSite->isEnabled());
    form.TxtSite->setText("http://127.0.0.1:9");
    EXPECT_EQ(form.profile(), builtInProfile());

    form.task().flags().bBusy = false;
    form.restoreStartButton();
    EXPECT_TRUE(form.CmbSite->isEnabled());
    EXPECT_TRUE(form.TxtSite->isEnabled());
    form.lockSite(true);
    EXPECT_EQ(form.profile().loginPage(), "http://127.0.0.1:9/GLogin.do");
}

TEST_F(FormMainTest, StatusBarSaysReadyBetweenTasks)
{
    EXPECT_EQ(form.StatusBar->objectName(), "StatusBar");
    EXPECT_EQ(form.LbStatus->text(), "就绪");
    EXPECT_TRUE(form.LbStatus->isVisible());
    form.showStatus("正在登录（第 1 次尝试）…");
    EXPECT_EQ(form.LbStatus->text(), "正在登录（第 1 次尝试）…");
}

} // namespace
