#include "task/PageGenerators.h"

#include "task/FriendsShown.h"
#include "task/TaskView.h"
#include "automation/PageClassifier.h"
#include "automation/RunningTask.h"
#include "automation/TaskStatus.h"
#include "browser/Browser.h"
#include "friends/FriendExtraction.h"
#include "generate/PageFile.h"
#include "generate/PageGenerator.h"
#include "generate/ProgramFiles.h"
#include "sites/ProfileLinks.h"
#include "sites/SiteProfile.h"
#include "sites/WordPressFriendsReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

namespace {

std::string toLocal(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString fromLocal(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

} // namespace

PageGenerators::PageGenerators(RunningTask& task, TaskView& view, QString programFolder)
    : m_task(task), m_view(view), m_programFolder(std::move(programFolder))
{
}

QString PageGenerators::fontFilePath(const char* fileName) const
{
    return fromLocal(findDataFile(toLocal(m_programFolder), fileName).path);
}

QString PageGenerators::fontPlaces() const
{
    const DataFile font = findDataFile(toLocal(m_programFolder), kFontFileName);
    return fromLocal(font.found ? font.path : placesSeen(font));
}

// The settings boxes are read as the page is written, not when the task started.
const GenerationSettings& PageGenerators::takeSettings(PageMode mode)
{
    m_settings = m_view.pageRequest();
    m_settings.mode = mode;
    m_settings.mainHost = m_task.profile().host();
    m_settings.markup = m_task.profile().pageMarkup;
    m_settings.texts = PageTexts::translated();
    m_settings.fontPath = toLocal(fontFilePath(kFontFileName));
    m_settings.fallbackFontPath = toLocal(fontFilePath(kFallbackFontFileName));
    return m_settings;
}

// The payload is the inner HTML of the document's last element.
void PageGenerators::fetchPayload()
{
    Browser& browser = m_task.webMain();
    const std::optional<int> length = browser.Length();
    if (!length || *length < 1)
        return;
    if (const std::optional<QString> html = browser.innerHtml(*length - 1))
        sPageData = html->toStdString();
}

// The records are read once: the status bar says how many friends were found before the page
// is written from them.
GenerationResult PageGenerators::generate(PageMode mode)
{
    const GenerationSettings& settings = takeSettings(mode);
    if (!payloadLongEnough(sPageData))
        return generatePage(sPageData, settings);
    std::vector<RecognisedRecord> records = extractRecords(sPageData);
    linkToProfiles(records, m_task.profile());
    m_task.showStatus(TaskStatus::generating(int(records.size())));
    return generatePageFromRecords(records, settings);
}

// A site's friends are read in full before anything is written: a failure leaves no page.
std::variant<GenerationResult, QString> PageGenerators::generateFromSite(PageMode mode)
{
    const SiteProfile& profile = m_task.profile();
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
    WordPressFriendsReader reader(m_task.webMain(), routes, m_view.friendSource(),
                                  m_task.userName());
    reader.status = [this](const QString& text) { m_task.showStatus(text); };
    const std::function<bool()> thisTaskRuns = m_task.flags().thisTaskRuns();
    reader.wanted = thisTaskRuns;
    const WordPressFriendsReader::Result friends = reader.read();
    // Stopped while they were read: the reading asked for nothing more, nothing is written, and
    // the stopped task says nothing.
    if (!thisTaskRuns())
        return QString();
    if (friends.failure)
        return *friends.failure;
    std::vector<RecognisedRecord> records;
    if (onGenerating)
        onGenerating();
    records.reserve(friends.friends.size());
    for (const FriendRecord& record : friends.friends)
        records.push_back({true, record});
    m_task.showStatus(TaskStatus::generating(int(records.size())));
    return generatePageFromRecords(records, takeSettings(mode));
}

// A busy browser used to end generation without a page and without a word, and the task then
// waited for a page that was never asked for: it ends now, saying why. Friends read through a
// site's routes do not come from the page shown, which may be loading the blog editor meanwhile.
std::optional<QString> PageGenerators::MakeName()
{
    Browser& browser = m_task.webMain();
    if (m_task.profile().friends.readFromPageShown() && browser.Busy())
        return TaskStatus::busyAtGeneration(browser.LocationURL());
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
        m_task.restoreStartButton();
    return failure;
}

std::optional<QString> PageGenerators::publishPage(const GenerationResult& result)
{
    switch (result.status) {
    case GenerationResult::Status::PayloadTooShort:
    case GenerationResult::Status::NoFriends:
        return TaskStatus::noFriendList(m_task.webMain().LocationURL());
    case GenerationResult::Status::FontMissing:
        return QCoreApplication::translate(
                   "PageGenerators", "无法生成名字：字库文件 HZK16 缺失、无法读取或为空（%1）")
            .arg(fontPlaces());
    case GenerationResult::Status::GlyphFontMissing:
        return QCoreApplication::translate("PageGenerators",
                                           "无法生成名字：没有能画出 %1×%1 字形的字体（%2）")
            .arg(m_settings.glyphSize)
            .arg(m_settings.glyphFontPath.empty() ? QStringLiteral("fontconfig")
                                                  : fromLocal(m_settings.glyphFontPath));
    case GenerationResult::Status::Written:
        break;
    }
    std::string error;
    const QString path = m_task.pageFilePath();
    if (!writePageFile(QFile::encodeName(path).toStdString(), result.pageBytes, &error))
        return QCoreApplication::translate("PageGenerators", "无法写入页面文件 %1：%2")
            .arg(path, QString::fromStdString(error));
    const bool table = m_settings.mode == PageMode::FriendTable;
    const bool everyFriend = !table && m_settings.everyFriend;
    m_view.showFriendsShown(friendsShownText(result, everyFriend));
    m_leftOutNote = friendsLeftOutLine(result, everyFriend);
    // The blog page is the user's: it loads whole.
    m_task.webMain().setSkipImages(false);
    // The page file goes once the blog editor holds it; its picture can still be made.
    m_view.pageGenerated(result.pageBytes,
                         table ? QCoreApplication::translate("PageGenerators", "好友列表")
                               : QString::fromStdString(m_settings.name));
    openEditor();
    return std::nullopt;
}

// The site may have opened the editor with the session already (the login named it as the page
// to go to): it is filled once it has loaded, by its load's end or, when that came first, once
// this generation's handlers have all seen the page written.
void PageGenerators::openEditor()
{
    Browser& browser = m_task.webMain();
    const bool open =
        ClassifyPage(browser.LocationURL().toStdString(), m_task.profile().pages) == kTagNewEntry;
    if (!open)
        browser.Navigate(QString::fromStdString(m_task.profile().newEntryPage()));
    m_task.enterStep(TaskStep::NewEntry);
    if (!open)
        return;
    QTimer::singleShot(0, this, [this] {
        if (m_task.flags().bBusy && m_task.step() == TaskStep::NewEntry && !m_task.webMain().Busy())
            m_task.AddNew();
    });
}
