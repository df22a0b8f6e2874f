#pragma once

#include "sites/SiteProfile.h"
#include "task/TaskView.h"

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

class Browser;
class ClickableLabel;
class MessageBoxes;
class PictureSaver;
class PasswordStore;
class RememberedPassword;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class SiteChooser;
class TaskController;
class WindowSettings;
struct SiteControls;
struct ValuesForThisRun;

// The one window: the account, the generation settings, the author's links and the embedded
// browser in which every step of a task happens in front of the user. The window only shows:
// it builds and lays out its controls, hands the user's actions to the task, and shows the
// task what the controls hold (TaskView).
//
// Controls are named members, reached by name from the window's own parts and from tests.
class FormMain : public QWidget, public TaskView
{
    Q_OBJECT

public:
    static constexpr const char* kStart = QT_TRANSLATE_NOOP("FormMain", "开始任务");
    static constexpr const char* kStop = QT_TRANSLATE_NOOP("FormMain", "终止任务");

    // Takes ownership of the browser and shows its widget as WebMain. With settings, the
    // values kept from the last run are restored, and kept again as they change (once the
    // window is shown) and when the window closes.
    FormMain(Browser* browser, MessageBoxes& messageBoxes, SiteProfile profile,
             QString programFolder, WindowSettings* settings = nullptr, QWidget* parent = nullptr);
    ~FormMain() override;

    // Centres the window on its screen (unless its kept place was restored), then shows it;
    // from then on the user's changes are kept as they are made.
    void showCentred();

    // TaskView
    QString userName() const override;
    QString passWord() const override;
    const SiteProfile& profile() const override;
    QString siteAddress() const override;
    FriendSource friendSource() const override;
    GenerationSettings pageRequest() const override;
    bool stopShown() const override;
    void lockSite(bool locked) override;
    void showStartButton(bool stop) override;
    void restoreStartButton() override;
    void showStatus(const QString& text) override;
    void showFriendsShown(const QString& text) override;
    void pageGenerated(const std::string& page, const QString& name) override;
    void loginAnswered(bool accepted) override;

    // The task this window runs; it lives as long as the window.
    TaskController& task() { return *m_task; }

    // The desktop's secret store for "记住密码"; none (the default) disables the box.
    void setPasswordStore(PasswordStore* store);
    RememberedPassword& rememberedPassword() { return *m_rememberedPassword; }
    PictureSaver& pictureSaver() { return *m_pictureSaver; }

    // Values given for this run (the command line's): shown in the controls, while the kept
    // settings keep what they had.
    void takeValuesForThisRun(const ValuesForThisRun& values);

    // The sites the user chooses from (the one given to the constructor until then); the site
    // kept from the last run is chosen again.
    void setSiteChoices(std::vector<SiteProfile> profiles);
    const std::vector<SiteProfile>& siteChoices() const;
    // Chooses the site of that id, its address back to the profile's own; false when there is
    // none.
    bool chooseSite(const QString& id);
    // Chooses the friends' source by its name ("members", "commenters", "all"); false for
    // another name. A site of one source keeps its only one, whatever is chosen.
    bool chooseFriendSource(const QString& name);

    int glyphSize() const;
    void setGlyphSize(int dots);
    // The outline font for 24 and 32 dots; empty: the machine's fonts for the name.
    QString glyphFontPath;

    // Returns the character code to let through, or 0 to swallow the keystroke: digits and
    // backspace only.
    static int TextNtd_KeyPress(int keyAscii);

    QGroupBox* FrmUserLogin;
    QLabel* LbUserName;
    QLineEdit* TxtUserName;
    QLabel* LbPassWord;
    QLineEdit* TxtPassWord;
    QPushButton* CmdAddLogin;
    // Keeps the password in the desktop's secret store once the site accepts it.
    QCheckBox* ChkRememberPassword;

    QGroupBox* Frame1;
    QRadioButton* Option1;
    QLabel* Label1;
    QLineEdit* TextNtd;
    QFrame* Line1;
    QRadioButton* Option2;
    QLineEdit* TextName;
    QCheckBox* ChkEveryFriend;
    // Dots a side of each drawn character: 16, 24 or 32.
    QLabel* LbGlyphSize;
    QComboBox* CmbGlyphSize;
    QLabel* Label3;
    QLineEdit* TxtHeight;
    QLineEdit* TxtWidth;
    QLabel* Label2;
    QLineEdit* TextLine;

    QGroupBox* Frame2;
    QLabel* Label4;
    ClickableLabel* Label5;
    ClickableLabel* Label6;

    Browser* WebMain;
    // The task's step and what it has found, below the browser.
    QStatusBar* StatusBar;
    QLabel* LbStatus;
    // How many friends the latest page shows, beside the step, until the next page is made.
    QLabel* LbFriendsShown;

    // Enabled once a page has been generated in this run.
    QPushButton* CmdSavePicture;

    // The site, in the status bar: its profile and its address.
    QLabel* LbSite;
    QComboBox* CmbSite;
    QLineEdit* TxtSite;
    // Where a blog's friends come from; shown only for a site that offers more than one source.
    QLabel* LbFriends;
    QComboBox* CmbFriends;

public slots:
    void Form_Resize();
    void Label5_Click();
    void Label6_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createAccountFrame();
    void createSettingsFrame();
    void createAuthorFrame();
    void placeBrowser();
    void createStatusBar();
    void createPictureButton();
    void createSiteControls();
    void fitCaptions();
    void fitRememberBox();
    SiteControls siteControls();
    void holdForThisRun(QWidget* control);
    void setTabOrder();
    void setupAccessibility();
    void Form_Load();

    // The site the window starts on, until the site's controls are made.
    SiteProfile m_initialProfile;
    WindowSettings* m_settings;
    bool m_placeRestored = false;
    // Made before the controls: its connections to the browser come before any other's.
    std::unique_ptr<TaskController> m_task;
    PictureSaver* m_pictureSaver = nullptr;             // a child of the window
    RememberedPassword* m_rememberedPassword = nullptr; // a child of the window
    SiteChooser* m_siteChooser = nullptr;               // a child of the window
};
