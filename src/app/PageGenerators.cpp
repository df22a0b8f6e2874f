#include "app/PageGenerators.h"

#include "app/FormMain.h"
#include "app/FriendsShown.h"
#include "app/PictureSaver.h"
#include "app/TaskController.h"
#include "automation/Browser.h"
#include "automation/PageClassifier.h"
#include "automation/TaskStatus.h"
#include "friends/FriendExtraction.h"
#include "generate/PageFile.h"
#include "generate/PageGenerator.h"
#include "generate/ProgramFiles.h"
#include "sites/ProfileLinks.h"
#include "sites/SiteProfile.h"
#include "sites/WordPressFriendsReader.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

namespace {

GenerationSettings settingsFrom(const FormMain& form, PageMode mode)
{
    GenerationSettings settings;
    settings.mode = mode;
    settings.name = form.TextName->text().toStdString();
    settings.width = form.TxtWidth->text().toStdString();
    settings.height = form.TxtHeight->text().toStdString();
    settings.blankRows = form.TextLine->text().toStdString();
    settings.perRow = form.TextNtd->text().toStdString();
    settings.mainHost = form.profile().host();
    settings.markup = form.profile().pageMarkup;
    settings.everyFriend = form.ChkEveryFriend->isChecked();
    settings.glyphSize = form.glyphSize();
    settings.glyphFontPath = QFile::encodeName(form.glyphFontPath).toStdString();
    settings.texts = PageTexts::translated();
    settings.fontPath = QFile::encodeName(form.fontFilePath(kFontFileName)).toStdString();
    settings.fallbackFontPath =
        QFile::encodeName(form.fontFilePath(kFallbackFontFileName)).toStdString();
    return settings;
}

} // namespace

// The payload is the inner HTML of the document's last element.
void PageGenerators::fetchPayload()
{
    Browser& browser = *m_form.WebMain;
    const std::optional<int> length = browser.Length();
    if (!length || *length < 1)
        return;
    if (const std::optional<QString> html = browser.innerHtml(*length - 1))
        sPageData = html->toStdString();
}

// The records are read once: the status bar says how many friends were found before the page
// is written from them.
GenerationResult PageGenerators::generate(PageMode mode) const
{
    const GenerationSettings settings = settingsFrom(m_form, mode);
    if (!payloadLongEnough(sPageData))
        return generatePage(sPageData, settings);
    std::vector<RecognisedRecord> records = extractRecords(sPageData);
    linkToProfiles(records, m_form.profile());
    m_form.showStatus(TaskStatus::generating(int(records.size())));
    return generatePageFromRecords(records, settings);
}

// A site's friends are read in full before anything is written: a failure leaves no page.
std::variant<GenerationResult, QString> PageGenerators::generateFromSite(PageMode mode)
{
    const SiteProfile& profile = m_form.profile();
    if (profile.friends.readFromPageShown()) {
        fetchPayload();
        return generate(mode);
    }
    WordPressFriendsReader::Routes routes;
    routes.base = profile.base;
    if (!profile.friends.restRoute.empty())
        routes.membersRoute = profile.friends.restRoute;
    if (profile.friends.perPage > 0)
        routes.membersPerPage = profile.friends.perPage;
    if (!profile.friends.noncePage.empty())
        routes.nonceAddress = profile.address(profile.friends.noncePage);
    if (!profile.friends.commentsRoute.empty())
        routes.commentsRoute = profile.friends.commentsRoute;
    WordPressFriendsReader reader(*m_form.WebMain, routes, m_form.friendSource(),
                                  m_form.userName());
    reader.status = [this](const QString& text) { m_form.showStatus(text); };
    const WordPressFriendsReader::Result friends = reader.read();
    if (friends.failure)
        return *friends.failure;
    std::vector<RecognisedRecord> records;
    if (m_form.flags().bBusy)
        m_form.taskController().traceGenerating();
    records.reserve(friends.friends.size());
    for (const FriendRecord& record : friends.friends)
        records.push_back({true, record});
    m_form.showStatus(TaskStatus::generating(int(records.size())));
    return generatePageFromRecords(records, settingsFrom(m_form, mode));
}

// A busy browser used to end generation without a page and without a word, and the task then
// waited for a page that was never asked for: it ends now, saying why. Friends read through a
// site's routes do not come from the page shown, which may be loading the blog editor meanwhile.
std::optional<QString> PageGenerators::MakeName()
{
    if (m_form.profile().friends.readFromPageShown() && m_form.WebMain->Busy())
        return TaskStatus::busyAtGeneration(m_form.WebMain->LocationURL());
    const auto page = generateFromSite(PageMode::NameArt);
    if (const QString* failure = std::get_if<QString>(&page))
        return *failure;
    return publishPage(std::get<GenerationResult>(page));
}

// The friend table hands the button back as soon as its page is on its way; the blog entry
// filler ends the task when that page has loaded.
std::optional<QString> PageGenerators::GetInfo()
{
    const auto page = generateFromSite(PageMode::FriendTable);
    if (const QString* failure = std::get_if<QString>(&page))
        return *failure;
    const GenerationResult& result = std::get<GenerationResult>(page);
    std::optional<QString> failure = publishPage(result);
    if (result.status == GenerationResult::Status::Written && !failure)
        m_form.restoreStartButton();
    return failure;
}

std::optional<QString> PageGenerators::publishPage(const GenerationResult& result)
{
    switch (result.status) {
    case GenerationResult::Status::PayloadTooShort:
    case GenerationResult::Status::NoFriends:
        return TaskStatus::noFriendList(m_form.WebMain->LocationURL());
    case GenerationResult::Status::FontMissing:
        return QCoreApplication::translate(
                   "PageGenerators", "无法生成名字：字库文件 HZK16 缺失、无法读取或为空（%1）")
            .arg(m_form.fontPlaces());
    case GenerationResult::Status::GlyphFontMissing:
        return QCoreApplication::translate("PageGenerators",
                                           "无法生成名字：没有能画出 %1×%1 字形的字体（%2）")
            .arg(m_form.glyphSize())
            .arg(m_form.glyphFontPath.isEmpty() ? QStringLiteral("fontconfig")
                                                : m_form.glyphFontPath);
    case GenerationResult::Status::Written:
        break;
    }
    std::string error;
    const QString path = m_form.pageFilePath();
    if (!writePageFile(QFile::encodeName(path).toStdString(), result.pageBytes, &error))
        return QCoreApplication::translate("PageGenerators", "无法写入页面文件 %1：%2")
            .arg(path, QString::fromStdString(error));
    const bool everyFriend = m_form.Option2->isChecked() && m_form.ChkEveryFriend->isChecked();
    m_form.LbFriendsShown->setText(friendsShownText(result, everyFriend));
    m_leftOutNote = friendsLeftOutLine(result, everyFriend);
    // The blog page is the user's: it loads whole.
    m_form.WebMain->setSkipImages(false);
    // The page file goes once the blog editor holds it; its picture can still be made.
    m_form.pictureSaver().pageGenerated(
        result.pageBytes, m_form.Option1->isChecked()
                              ? QCoreApplication::translate("PageGenerators", "好友列表")
                              : m_form.TextName->text());
    openEditor();
    return std::nullopt;
}

// The site may have opened the editor with the session already (the login named it as the page
// to go to): it is filled once it has loaded, by its load's end or, when that came first, once
// this generation's handlers have all seen the page written.
void PageGenerators::openEditor()
{
    Browser& browser = *m_form.WebMain;
    const bool open =
        ClassifyPage(browser.LocationURL().toStdString(), m_form.profile().pages) == kTagNewEntry;
    if (!open)
        browser.Navigate(QString::fromStdString(m_form.profile().newEntryPage()));
    m_form.enterStep(TaskStep::NewEntry);
    if (!open)
        return;
    QTimer::singleShot(0, &m_form, [this] {
        if (m_form.flags().bBusy && m_form.step() == TaskStep::NewEntry && !m_form.WebMain->Busy())
            m_form.AddNew();
    });
}
