#include "app/FormMain.h"

#include "app/AppIcon.h"
#include "app/ClickableLabel.h"
#include "app/PictureSaver.h"
#include "app/RememberedPassword.h"
#include "app/SiteChooser.h"
#include "app/Twips.h"
#include "app/ValuesForThisRun.h"
#include "app/WindowSettings.h"
#include "automation/SiteEndpoints.h"
#include "automation/TaskStatus.h"
#include "browser/Browser.h"
#include "generate/GlyphDrawer.h"
#include "task/TaskController.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>

namespace {

constexpr QSize kClientSize(twips(15480), twips(7785));
constexpr int kBrowserLeft = twips(120);
constexpr int kBrowserMargin = twips(120); // right and bottom, as on the left
constexpr int kBackspace = 8;

template <typename Widget> Widget* place(Widget* widget, const char* name, const QRect& geometry)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    return place(new QLabel(text, parent), name, geometry);
}

QLineEdit* textBox(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                   const QString& toolTip = {})
{
    auto* box = place(new QLineEdit(text, parent), name, geometry);
    box->setToolTip(toolTip);
    return box;
}

QGroupBox* frame(QWidget* parent, const char* name, const QString& title, const QRect& geometry)
{
    return place(new QGroupBox(title, parent), name, geometry);
}

ClickableLabel* linkLabel(QWidget* parent, const char* name, const QString& text,
                          const QRect& geometry, const QColor& colour)
{
    auto* link = place(new ClickableLabel(text, parent), name, geometry);
    QFont font;
    font.setFamilies(
        {QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("WenQuanYi Micro Hei")});
    font.setPointSize(9);
    font.setUnderline(true);
    link->setFont(font);
    QPalette palette = link->palette();
    palette.setColor(QPalette::WindowText, colour);
    link->setPalette(palette);
    link->setCursor(Qt::PointingHandCursor);
    return link;
}

} // namespace

FormMain::FormMain(Browser* browser, MessageBoxes& messageBoxes, SiteProfile profile,
                   QString programFolder, WindowSettings* settings, QWidget* parent)
    : QWidget(parent), WebMain(browser), m_initialProfile(std::move(profile)), m_settings(settings),
      m_task(std::make_unique<TaskController>(*browser, messageBoxes, *this, programFolder))
{
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(tr("好友头像拼名字 nameart — 岫园 (内置主页) — 联系: xiuyuan@nameart.cn"));
    setWindowIcon(makeAppIcon());
    resize(kClientSize);

    createAccountFrame();
    createSettingsFrame();
    createAuthorFrame();
    placeBrowser();
    createStatusBar();
    createSiteControls();
    createPictureButton();
    fitCaptions();
    fitRememberBox();
    m_rememberedPassword =
        new RememberedPassword({ChkRememberPassword, TxtUserName, TxtPassWord, TxtSite, CmbSite,
                                [this] { return this->profile().base; }},
                               this);
    connect(m_rememberedPassword, &RememberedPassword::notice, this, &FormMain::showStatus);
    setTabOrder();
    setupAccessibility();
    Form_Load();
}

FormMain::~FormMain() = default;

void FormMain::createAccountFrame()
{
    FrmUserLogin = frame(this, "FrmUserLogin", tr("校内登陆用户"), twipsRect(120, 120, 3495, 1095));
    LbUserName = label(FrmUserLogin, "LbUserName", tr("用户名:"), twipsRect(120, 300, 855, 255));
    TxtUserName = textBox(FrmUserLogin, "TxtUserName", {}, twipsRect(840, 240, 1455, 270));
    LbPassWord = label(FrmUserLogin, "LbPassWord", tr("密  码:"), twipsRect(120, 750, 855, 255));
    TxtPassWord = textBox(FrmUserLogin, "TxtPassWord", {}, twipsRect(840, 720, 1455, 270));
    // A password on screen in clear text is there for anyone to read.
    TxtPassWord->setEchoMode(QLineEdit::Password);
    CmdAddLogin = place(new QPushButton(tr(kStart), FrmUserLogin), "CmdAddLogin",
                        twipsRect(2400, 240, 975, 705));
    ChkRememberPassword = place(new QCheckBox(tr("记住密码"), FrmUserLogin), "ChkRememberPassword",
                                twipsRect(2400, 735, 975, 255));
    connect(CmdAddLogin, &QPushButton::clicked, this, [this] { m_task->CmdAddLogin_Click(); });
}

void FormMain::createSettingsFrame()
{
    Frame1 = frame(this, "Frame1", tr("生成设置"), twipsRect(3720, 120, 6855, 1095));
    Option1 = place(new QRadioButton(tr("生成好友列表"), Frame1), "Option1",
                    twipsRect(120, 240, 1455, 255));
    Label1 = label(Frame1, "Label1", tr("每行个数:"), twipsRect(120, 720, 975, 255));
    TextNtd = textBox(Frame1, "TextNtd", QStringLiteral("10"), twipsRect(960, 680, 735, 270));
    TextNtd->installEventFilter(this);
    // A vertical divider from (2040, 120) to (2040, 1080), drawn centred in a 3-pixel frame.
    Line1 = place(new QFrame(Frame1), "Line1",
                  QRect(twips(2040) - 1, twips(120), 3, twips(1080 - 120)));
    Line1->setFrameShape(QFrame::VLine);
    Line1->setFrameShadow(QFrame::Sunken);
    Option2 =
        place(new QRadioButton(tr("生成名字"), Frame1), "Option2", twipsRect(2280, 240, 1095, 255));
    Option2->setChecked(true);
    TextName = textBox(Frame1, "TextName", QStringLiteral("鹭岚"), twipsRect(3360, 240, 2055, 270),
                       tr("这里写上你的名字吧"));
    ChkEveryFriend = place(new QCheckBox(tr("好友不重复"), Frame1), "ChkEveryFriend",
                           twipsRect(5520, 240, 1215, 255));
    ChkEveryFriend->setToolTip(tr("头像只排在笔画上：每个好友都出现过后才会重复"));
    // Under 好友不重复, which it goes with: a finer grid holds more friends.
    LbGlyphSize = label(Frame1, "LbGlyphSize", tr("点阵:"), twipsRect(5520, 720, 495, 255));
    CmbGlyphSize = place(new QComboBox(Frame1), "CmbGlyphSize", twipsRect(6000, 660, 735, 300));
    for (const int dots : kGlyphSizes)
        CmbGlyphSize->addItem(QString::number(dots), dots);
    CmbGlyphSize->setToolTip(tr("每个字的点数：点越多，字越精细，容得下的好友越多"));
    Label3 = label(Frame1, "Label3", tr("头像大小:"), twipsRect(2280, 720, 855, 255));
    TxtHeight = textBox(Frame1, "TxtHeight", QStringLiteral("30"), twipsRect(3120, 680, 495, 270),
                        tr("单元格高度"));
    TxtWidth = textBox(Frame1, "TxtWidth", QStringLiteral("30"), twipsRect(3840, 680, 495, 270),
                       tr("单元格宽度"));
    Label2 = label(Frame1, "Label2", tr("间隔:"), twipsRect(4440, 720, 495, 255));
    TextLine = textBox(Frame1, "TextLine", QStringLiteral("4"), twipsRect(4920, 680, 495, 270),
                       tr("每个字的空行数"));
}

void FormMain::createAuthorFrame()
{
    Frame2 = frame(this, "Frame2", tr("作者信息:"), twipsRect(10680, 120, 3855, 1095));
    Label4 = label(Frame2, "Label4", tr("作者: 岫园  联系: xiuyuan@nameart.cn"),
                   twipsRect(240, 240, 3495, 255));
    Label5 = linkLabel(Frame2, "Label5", tr("岫园 (内置主页: 使用说明)"),
                       twipsRect(240, 480, 3255, 255), QColor(255, 0, 0));
    Label6 = linkLabel(Frame2, "Label6", tr("点这里进入软件更新页面"),
                       twipsRect(240, 720, 3375, 255), QColor(0, 0, 255));
    connect(Label5, &ClickableLabel::clicked, this, &FormMain::Label5_Click);
    connect(Label6, &ClickableLabel::clicked, this, &FormMain::Label6_Click);
}

void FormMain::placeBrowser()
{
    WebMain->setParent(this);
    QWidget* view = WebMain->widget();
    view->setParent(this);
    place(view, "WebMain", twipsRect(120, 1320, 6735, 3495));
}

void FormMain::createStatusBar()
{
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    LbStatus = new QLabel(StatusBar);
    LbStatus->setObjectName(QStringLiteral("LbStatus"));
    StatusBar->addWidget(LbStatus, 1);
    LbFriendsShown = new QLabel(StatusBar);
    LbFriendsShown->setObjectName(QStringLiteral("LbFriendsShown"));
    StatusBar->addWidget(LbFriendsShown);
    showStatus(TaskStatus::idle());
}

// The window's places are made for its Chinese captions. A caption whose text needs more than
// its place (a translation's) grows, taking the room from the box after it, whose right edge
// stays; a caption without a box after it grows up to its frame's edge. The Chinese captions
// fit, and nothing moves.
void FormMain::fitCaptions()
{
    constexpr int kGap = 2;
    const std::pair<QWidget*, QWidget*> captioned[] = {
        {LbUserName, TxtUserName},   {LbPassWord, TxtPassWord}, {Label1, TextNtd},
        {Option2, TextName},         {Label3, TxtHeight},       {Label2, TextLine},
        {LbGlyphSize, CmbGlyphSize},
    };
    for (const auto& [caption, box] : captioned) {
        const int needed = caption->sizeHint().width();
        if (needed <= caption->width())
            continue;
        caption->resize(needed, caption->height());
        const int overlap = caption->x() + needed + kGap - box->x();
        if (overlap > 0)
            box->setGeometry(box->geometry().adjusted(overlap, 0, 0, 0));
    }
    for (QLabel* caption : {Label4, static_cast<QLabel*>(Label5), static_cast<QLabel*>(Label6)}) {
        const int room = caption->parentWidget()->width() - kGap - caption->x();
        if (caption->sizeHint().width() > caption->width())
            caption->resize(std::min(caption->sizeHint().width(), room), caption->height());
    }
}

// The check box sits in the account frame's title row, at its right end, so that the account's
// boxes and the start button keep their places and sizes in every language.
void FormMain::fitRememberBox()
{
    constexpr int kMargin = twips(120);
    const QSize needed = ChkRememberPassword->sizeHint();
    const int width = std::min(needed.width(), FrmUserLogin->width() - 2 * kMargin);
    ChkRememberPassword->setGeometry(FrmUserLogin->width() - kMargin - width, 0, width,
                                     std::max(needed.height(), ChkRememberPassword->height()));
}

void FormMain::createSiteControls()
{
    m_siteChooser = new SiteChooser(
        StatusBar, m_initialProfile, [this] { return m_task->flags().bBusy; }, this);
    LbSite = m_siteChooser->LbSite;
    CmbSite = m_siteChooser->CmbSite;
    TxtSite = m_siteChooser->TxtSite;
    LbFriends = m_siteChooser->LbFriends;
    CmbFriends = m_siteChooser->CmbFriends;
}

const SiteProfile& FormMain::profile() const
{
    return m_siteChooser->profile();
}

FriendSource FormMain::friendSource() const
{
    return m_siteChooser->friendSource();
}

bool FormMain::chooseFriendSource(const QString& name)
{
    return m_siteChooser->chooseFriendSource(name);
}

void FormMain::setSiteChoices(std::vector<SiteProfile> profiles)
{
    m_siteChooser->setChoices(std::move(profiles));
    if (m_settings)
        m_settings->restoreSite(m_siteChooser->controls());
}

const std::vector<SiteProfile>& FormMain::siteChoices() const
{
    return m_siteChooser->choices();
}

bool FormMain::chooseSite(const QString& id)
{
    return m_siteChooser->chooseSite(id);
}

void FormMain::lockSite(bool locked)
{
    m_siteChooser->lock(locked);
}

void FormMain::createPictureButton()
{
    CmdSavePicture = new QPushButton(
        QCoreApplication::translate("PictureSaver", PictureSaver::kCaption), StatusBar);
    CmdSavePicture->setObjectName(QStringLiteral("CmdSavePicture"));
    CmdSavePicture->setEnabled(false);
    StatusBar->addPermanentWidget(CmdSavePicture);
    m_pictureSaver = new PictureSaver(CmdSavePicture, StatusBar, *WebMain, this);
    connect(CmdSavePicture, &QPushButton::clicked, m_pictureSaver,
            &PictureSaver::CmdSavePicture_Click);
}

// The browser takes the focus first, then the controls in their first layout's order (the two
// option buttons share one stop, the author's links last); the controls added since follow.
void FormMain::setTabOrder()
{
    const QList<QWidget*> order{WebMain->widget(),
                                TxtUserName,
                                TxtPassWord,
                                ChkRememberPassword,
                                CmdAddLogin,
                                TextNtd,
                                Option1,
                                Option2,
                                TextName,
                                TxtHeight,
                                TxtWidth,
                                TextLine,
                                Label5,
                                Label6,
                                ChkEveryFriend,
                                CmbGlyphSize,
                                CmbSite,
                                TxtSite,
                                CmbFriends,
                                CmdSavePicture};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    // The option buttons are one stop, at the chosen one; arrow keys move between them.
    const auto stopAtChosenOption = [this] {
        for (QRadioButton* option : {Option1, Option2})
            option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    connect(Option1, &QRadioButton::toggled, this, stopAtChosenOption);
    stopAtChosenOption();
    WebMain->widget()->setFocus();
}

// A screen reader names each box by the label beside it ("用户名:, edit"), and reads a tool tip
// as the control's description. Boxes without a label of their own get a name here; every name
// is one of its own in the window.
void FormMain::setupAccessibility()
{
    LbUserName->setBuddy(TxtUserName);
    LbPassWord->setBuddy(TxtPassWord);
    Label1->setBuddy(TextNtd);
    Label3->setBuddy(TxtHeight);
    Label2->setBuddy(TextLine);
    LbSite->setBuddy(CmbSite);
    LbFriends->setBuddy(CmbFriends);
    // "头像大小:" stands before both of the avatar's boxes: each says which it is.
    TxtHeight->setAccessibleName(tr("头像高度"));
    TxtWidth->setAccessibleName(tr("头像宽度"));
    TextName->setAccessibleName(tr("名字"));
    LbGlyphSize->setBuddy(CmbGlyphSize);
    TxtSite->setAccessibleName(tr("网站地址"));
    WebMain->widget()->setAccessibleName(tr("网页"));
}

void FormMain::Form_Load()
{
    m_task->flags().bGenerated = false;
    m_task->flags().bBusy = false;
    ChkEveryFriend->setChecked(false);
    WebMain->Navigate(SiteEndpoints::authorHomePage());
    if (m_settings)
        m_placeRestored = m_settings->restore(*this);
}

int FormMain::glyphSize() const
{
    return CmbGlyphSize->currentData().toInt();
}

void FormMain::setGlyphSize(int dots)
{
    const int index = CmbGlyphSize->findData(dots);
    if (index >= 0)
        CmbGlyphSize->setCurrentIndex(index);
}

void FormMain::showCentred()
{
    QScreen* screen = m_placeRestored ? nullptr : this->screen();
    if (screen) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    show();
    WebMain->widget()->setFocus();
    // The values shown now are the run's own: what the user changes from here on is kept.
    if (m_settings)
        m_settings->keepChanges(*this, siteControls());
}

// The browser fills the window below the three frames and above the status bar, inside the
// client area.
void FormMain::Form_Resize()
{
    const int statusHeight = StatusBar->sizeHint().height();
    StatusBar->setGeometry(0, height() - statusHeight, width(), statusHeight);
    WebMain->setWidth(std::max(0, width() - kBrowserLeft - kBrowserMargin));
    WebMain->setHeight(std::max(0, height() - statusHeight - WebMain->Top() - kBrowserMargin));
}

void FormMain::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void FormMain::closeEvent(QCloseEvent* event)
{
    if (m_settings)
        m_settings->save(*this, siteControls());
    QWidget::closeEvent(event);
}

void FormMain::Label5_Click()
{
    if (!m_task->flags().bBusy)
        WebMain->Navigate(SiteEndpoints::authorHomePage());
}

void FormMain::Label6_Click()
{
    if (!m_task->flags().bBusy)
        WebMain->Navigate(SiteEndpoints::authorUpdatePage());
}

int FormMain::TextNtd_KeyPress(int keyAscii)
{
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    return digit || keyAscii == kBackspace ? keyAscii : 0;
}

// Only typed characters are filtered: keys that type nothing (arrows, Delete, Tab), shortcuts
// (Ctrl+V and the like) and pasted text pass, and the box's text is never checked again.
bool FormMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TextNtd && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool typesCharacter =
            !key->text().isEmpty() &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) &&
            key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab &&
            key->key() != Qt::Key_Delete;
        if (typesCharacter &&
            TextNtd_KeyPress(static_cast<int>(key->text().toUcs4().value(0))) == 0)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

QString FormMain::userName() const
{
    return TxtUserName->text();
}

QString FormMain::passWord() const
{
    return TxtPassWord->text();
}

QString FormMain::siteAddress() const
{
    return m_siteChooser->address();
}

GenerationSettings FormMain::pageRequest() const
{
    GenerationSettings request;
    request.mode = Option1->isChecked() ? PageMode::FriendTable : PageMode::NameArt;
    request.name = TextName->text().toStdString();
    request.width = TxtWidth->text().toStdString();
    request.height = TxtHeight->text().toStdString();
    request.blankRows = TextLine->text().toStdString();
    request.perRow = TextNtd->text().toStdString();
    request.everyFriend = ChkEveryFriend->isChecked();
    request.glyphSize = glyphSize();
    request.glyphFontPath = QFile::encodeName(glyphFontPath).toStdString();
    return request;
}

bool FormMain::stopShown() const
{
    return CmdAddLogin->text() == tr(kStop);
}

void FormMain::showStartButton(bool stop)
{
    CmdAddLogin->setText(tr(stop ? kStop : kStart));
}

void FormMain::restoreStartButton()
{
    CmdAddLogin->setEnabled(true);
    CmdAddLogin->setText(tr(kStart));
    lockSite(false);
}

void FormMain::showStatus(const QString& text)
{
    LbStatus->setText(text);
    // Generation and filling run without handing control back to the event loop; the new
    // step shows at once all the same.
    LbStatus->repaint();
}

void FormMain::showFriendsShown(const QString& text)
{
    LbFriendsShown->setText(text);
}

void FormMain::pageGenerated(const std::string& page, const QString& name)
{
    m_pictureSaver->pageGenerated(page, name);
}

void FormMain::loginAnswered(bool accepted)
{
    m_rememberedPassword->loginAnswered(accepted);
}

void FormMain::setPasswordStore(PasswordStore* store)
{
    m_rememberedPassword->setStore(store);
}

SiteControls FormMain::siteControls()
{
    return m_siteChooser->controls();
}

// The control shows the value, and the kept settings keep the one they had.
void FormMain::holdForThisRun(QWidget* control)
{
    if (m_settings)
        m_settings->holdForThisRun(control->objectName());
}

void FormMain::takeValuesForThisRun(const ValuesForThisRun& values)
{
    const auto setText = [this](QLineEdit* box, const std::optional<QString>& text) {
        if (!text)
            return;
        box->setText(*text);
        holdForThisRun(box);
    };
    setText(TxtUserName, values.email);
    setText(TxtPassWord, values.password);
    if (values.name && !values.name->isEmpty())
        setText(TextName, values.name);
    if (values.profileId) {
        chooseSite(*values.profileId);
        holdForThisRun(CmbSite);
        holdForThisRun(TxtSite);
    }
    setText(TxtSite, values.site);
    if (values.friends && chooseFriendSource(*values.friends))
        holdForThisRun(CmbFriends);
    setText(TxtWidth, values.width);
    setText(TxtHeight, values.height);
    setText(TextLine, values.blankRows);
    setText(TextNtd, values.perRow);
    if (values.everyFriend) {
        ChkEveryFriend->setChecked(true);
        holdForThisRun(ChkEveryFriend);
    }
    if (values.glyphSize) {
        setGlyphSize(*values.glyphSize);
        holdForThisRun(CmbGlyphSize);
    }
    if (values.glyphFontPath)
        glyphFontPath = *values.glyphFontPath;
    if (values.friendTable) {
        (*values.friendTable ? Option1 : Option2)->setChecked(true);
        holdForThisRun(Option1);
        holdForThisRun(Option2);
    }
}
