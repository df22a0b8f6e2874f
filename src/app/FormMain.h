#pragma once

#include "automation/SiteEndpoints.h"
#include "automation/TaskWindow.h"
#include "sites/SiteProfile.h"

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

class BlogEntryFiller;
class Browser;
class ClickableLabel;
class MessageBoxes;
class PageGenerators;
class PictureSaver;
class PageLoadDispatcher;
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
class QTimer;
class TaskController;
class WindowSettings;

// The one window: the account, the generation settings, the author's links and the embedded
// browser in which every step of a task happens in front of the user.
//
// Controls are named members, reached by name from the task's parts and from tests.
class FormMain : public QWidget, public TaskWindow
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

    // TaskWindow
    TaskFlags& flags() override { return m_flags; }
    Browser& webMain() override { return *WebMain; }
    const SiteProfile& profile() const override { return m_profile; }
    QString userName() const override;
    QString passWord() const override;
    void restoreStartButton() override;
    void armTimerStart() override;
    void armTimerShow() override;
    void showMessage(const QString& prompt) override;
    void showStatus(const QString& text) override;
    void enterStep(TaskStep step) override;
    TaskStep step() const override;
    void notePageLoaded() override;
    void failTask(const QString& message) override;
    void AddNew() override;
    QString pageFilePath() const override;
    void loginAnswered(bool accepted) override;
    bool attended() const override { return !unattended; }
    // Set for a run nobody watches (--auto): what a page asks of the user ends the task.
    bool unattended = false;

    // The desktop's secret store for "记住密码"; none (the default) disables the box.
    void setPasswordStore(PasswordStore* store);
    RememberedPassword& rememberedPassword() { return *m_rememberedPassword; }

    // The font file of that name (kFontFileName, kFallbackFontFileName) beside the program or
    // in the installed data folder.
    QString fontFilePath(const char* fileName) const;
    // Where HZK16 was looked for when it is missing; its path otherwise.
    QString fontPlaces() const;
    MessageBoxes& messageBoxes() { return m_messageBoxes; }

    // The sites the user chooses from (the one given to the constructor until then); the site
    // kept from the last run is chosen again.
    void setSiteChoices(std::vector<SiteProfile> profiles);
    const std::vector<SiteProfile>& siteChoices() const { return m_siteChoices; }
    // Chooses the site of that id, its address back to the profile's own; false when there is
    // none.
    bool chooseSite(const QString& id);
    // While a task runs the site cannot change: the controls are disabled, and the task keeps
    // the site it started with. Locking takes the site the controls show.
    void lockSite(bool locked);
    // Where the friends come from: the window's choice for a site that offers more than one
    // source, otherwise its only one.
    FriendSource friendSource() const;
    // Chooses the source by its name ("members", "commenters", "all"); false for another name.
    bool chooseFriendSource(const QString& name);
    // Whether the site's address box holds an http or https address (or HOST[:PORT]).
    bool siteAddressValid() const;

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
    QTimer* TimerStart;
    QTimer* TimerShow;

    // Enabled once a page has been generated in this run.
    QPushButton* CmdSavePicture;

    // The site, in the status bar: its profile and its address.
    QLabel* LbSite;
    QComboBox* CmbSite;
    QLineEdit* TxtSite;
    // Where a blog's friends come from; shown only for a site that offers more than one source.
    QLabel* LbFriends;
    QComboBox* CmbFriends;

    // The task's parts, each over this window.
    TaskController& taskController() { return *m_taskController; }
    PageGenerators& pageGenerators() { return *m_pageGenerators; }
    PageLoadDispatcher& dispatcher() { return *m_dispatcher; }
    BlogEntryFiller& blogEntryFiller() { return *m_blogEntryFiller; }
    PictureSaver& pictureSaver() { return *m_pictureSaver; }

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
    void createBrowserAndTimers();
    void createStatusBar();
    void createPictureButton();
    void createSiteControls();
    void createFriendSourceControls();
    void fitCaptions();
    void fitRememberBox();
    void takeSite();
    void setTabOrder();
    void setupAccessibility();
    void Form_Load();

    MessageBoxes& m_messageBoxes;
    SiteProfile m_profile;
    std::vector<SiteProfile> m_siteChoices;
    QString m_programFolder;
    QString m_pageFolder;
    QString m_pageFileName; // this program's own: see pageFileName
    WindowSettings* m_settings;
    bool m_placeRestored = false;
    TaskFlags m_flags;
    std::unique_ptr<TaskController> m_taskController;
    std::unique_ptr<PageGenerators> m_pageGenerators;
    std::unique_ptr<PageLoadDispatcher> m_dispatcher;
    std::unique_ptr<BlogEntryFiller> m_blogEntryFiller;
    PictureSaver* m_pictureSaver;                       // a child of the window
    RememberedPassword* m_rememberedPassword = nullptr; // a child of the window
};
