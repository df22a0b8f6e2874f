// A WordPress site's members and commenters read through both REST routes, over a scripted
// browser that answers as the site would.
#include "sites/WordPressFriendsReader.h"
#include "FakeWordPress.h"
#include "sites/ReadingStatus.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

class WordPressFriendsReaderTest : public testing::Test
{
protected:
    WordPressFriendsReaderTest()
    {
        site.members = 3;
        site.attach(browser);
    }

    WordPressFriendsReader::Result read(FriendSource source)
    {
        WordPressFriendsReader::Routes routes;
        routes.base = site.base.toStdString();
        WordPressFriendsReader reader(browser, routes, source, QStringLiteral("admin"));
        reader.status = [this](const QString& text) { statuses << text; };
        return reader.read();
    }

    // guests guests, guest k with k comments (the later ones more), their addresses in mixed
    // case; member 2 comments too.
    void community(int guests)
    {
        for (int round = 1; round <= guests; ++round)
            for (int k = round; k <= guests; ++k)
                site.addComment(0, QStringLiteral("Guest %1").arg(k),
                                (round % 2 ? QStringLiteral("guest%1@mail.test")
                                           : QStringLiteral(" GUEST%1@Mail.test"))
                                    .arg(k),
                                QStringLiteral("http://guest%1.test/").arg(k));
        site.addComment(2, QStringLiteral("member two"), QStringLiteral("two@wp.test"), {});
    }

    static QString commentsPage(int page)
    {
        return QString::fromStdString(
            commentsPageAddress("http://wp.test", kCommentsRoute, kCommentsPerPage, page));
    }

    FakeBrowser browser;
    FakeWordPress site;
    QStringList statuses;
};

TEST_F(WordPressFriendsReaderTest, AllIsTheMembersThenTheCommentersMostCommentsFirst)
{
    community(30); // 465 guest comments and one by a member: 5 pages
    const WordPressFriendsReader::Result result = read(FriendSource::All);
    ASSERT_FALSE(result.failure) << result.failure->toStdString();
    ASSERT_EQ(result.friends.size(), 3u + 30u);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(result.friends[k - 1].id, std::to_string(k));
        EXPECT_FALSE(result.friends[k - 1].guest);
    }
    for (int rank = 0; rank < 30; ++rank) {
        const FriendRecord& guest = result.friends[3 + rank];
        EXPECT_EQ(guest.name, "Guest " + std::to_string(30 - rank));
        EXPECT_EQ(guest.link, "http://guest" + std::to_string(30 - rank) + ".test/");
        EXPECT_TRUE(guest.guest);
    }
    // The first page alone says how many there are; the rest go a few at a time.
    EXPECT_TRUE(browser.fetchBatches.contains(
        QStringList{commentsPage(2), commentsPage(3), commentsPage(4), commentsPage(5)}));
    EXPECT_EQ(browser.fetchesInFlight.last(), 4);
    EXPECT_TRUE(statuses.contains(ReadingStatus::readingComments(100, 466)));
    EXPECT_EQ(statuses.last(), ReadingStatus::readingComments(466, 466));
}

// The listing leaves out links and avatars; they are asked for by id, a page of ids at a time,
// for each commenter's latest comment only.
TEST_F(WordPressFriendsReaderTest, LinksAndAvatarsAreAskedForTheCommentsShownOnly)
{
    community(3); // guest 3's latest is comment 6, guest 2's comment 4, guest 1's comment 1
    for (int k = 1; k <= 120; ++k)
        site.addComment(0, QStringLiteral("One-off %1").arg(k),
                        QStringLiteral("once%1@mail.test").arg(k), {});
    const WordPressFriendsReader::Result result = read(FriendSource::All);
    ASSERT_FALSE(result.failure) << result.failure->toStdString();
    ASSERT_EQ(result.friends.size(), 3u + 3u + 120u);
    EXPECT_EQ(site.detailPagesAsked, 2) << "123 comments shown: two pages of ids";
    const FriendRecord& busiest = result.friends[3];
    EXPECT_EQ(busiest.id, "comment-6");
    EXPECT_EQ(busiest.head, "http://wp.test/avatar/c6.png?s=96");
    const FriendRecord& oneOff = result.friends.back();
    EXPECT_EQ(oneOff.id, "comment-127");
    EXPECT_EQ(oneOff.head, "http://wp.test/avatar/c127.png?s=96");
    EXPECT_EQ(oneOff.link, "http://wp.test/?p=1#comment-127") << "no web address: the comment";
    for (const QString& url : browser.fetches.filter(QStringLiteral("include=")))
        EXPECT_FALSE(url.contains(QLatin1String("include=5,"))) << "comment 5 is not shown";
}

TEST_F(WordPressFriendsReaderTest, EachSourceReadsWhatItNeeds)
{
    community(3);
    const struct
    {
        FriendSource source;
        std::vector<std::string> ids;
        bool commentsAsked;
    } cases[] = {
        {FriendSource::Members, {"1", "2", "3"}, false},
        {FriendSource::Commenters, {"2", "comment-6", "comment-4", "comment-1"}, true},
        {FriendSource::All, {"1", "2", "3", "comment-6", "comment-4", "comment-1"}, true},
    };
    for (const auto& c : cases) {
        browser.fetches.clear();
        const WordPressFriendsReader::Result result = read(c.source);
        ASSERT_FALSE(result.failure) << result.failure->toStdString();
        std::vector<std::string> ids;
        for (const FriendRecord& record : result.friends)
            ids.push_back(record.id);
        EXPECT_EQ(ids, c.ids) << friendSourceName(c.source);
        EXPECT_EQ(browser.fetches.contains(commentsPage(1)), c.commentsAsked);
    }
}

// An account that may read every comment but not list the members (an editor) draws the
// commenters from the comments alone: a member who commented is that member, once, named and
// linked to their page; the members' route is never listed. Asked for the members it is refused
// as before, and an account that may do neither is told what it lacks.
TEST_F(WordPressFriendsReaderTest, AnEditorDrawsTheCommentersWithoutTheMemberList)
{
    community(3);
    site.addComment(2, QStringLiteral("member two"), QStringLiteral("two@wp.test"), {});
    site.administrator = false;
    site.editor = true;
    const WordPressFriendsReader::Result commenters = read(FriendSource::Commenters);
    ASSERT_FALSE(commenters.failure) << commenters.failure->toStdString();
    ASSERT_EQ(commenters.friends.size(), 4u);
    const auto member =
        std::find_if(commenters.friends.begin(), commenters.friends.end(),
                     [](const FriendRecord& record) { return record.name == "member two"; });
    ASSERT_NE(member, commenters.friends.end());
    EXPECT_FALSE(member->guest);
    EXPECT_EQ(member->link, "http://wp.test/?author=2");
    EXPECT_EQ(member->head, "http://wp.test/avatar/c8.png?s=96"); // on their latest comment
    EXPECT_EQ(browser.fetches.filter("rest_route=/wp/v2/users&").size(), 0);

    const struct
    {
        bool editor;
        FriendSource source;
        QString failure;
    } refused[] = {
        {true, FriendSource::Members, ReadingStatus::membersNotListable("admin")},
        {true, FriendSource::All, ReadingStatus::membersNotListable("admin")},
        {false, FriendSource::Commenters, ReadingStatus::commentsNotReadable("admin")},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(friendSourceName(c.source));
        site.editor = c.editor;
        browser.fetches.clear();
        const WordPressFriendsReader::Result result = read(c.source);
        EXPECT_EQ(result.failure.value_or(""), c.failure);
        EXPECT_TRUE(result.friends.empty());
        EXPECT_EQ(browser.fetches.filter("wp/v2/comments").size(), 0);
    }
}

// A refused or closed comments route ends the task with the route and the site's reason; it is
// never a members-only list presented as complete. Asked for the members alone, it is not asked.
TEST_F(WordPressFriendsReaderTest, ARefusedCommentsRouteEndsTheTaskWithTheSitesReason)
{
    community(2);
    const struct
    {
        int status;
        QString body;
        QString reason;
    } cases[] = {
        {404,
         QStringLiteral(R"({"code":"rest_no_route","message":"No route was found matching the )"
                        R"(URL and request method.","data":{"status":404}})"),
         QStringLiteral("服务器返回 HTTP 404，网站说：No route was found matching the URL and "
                        "request method.（rest_no_route）")},
        {401,
         QStringLiteral(R"({"code":"rest_comments_disabled","message":"REST comments are off)"
                        R"( on this site.","data":{"status":401}})"),
         QStringLiteral("服务器返回 HTTP 401，网站说：REST comments are off on this site."
                        "（rest_comments_disabled）")},
        {403,
         QStringLiteral(R"({"code":"rest_forbidden","message":"Sorry, you are not allowed to )"
                        R"(do that.","data":{"status":403}})"),
         QStringLiteral("服务器返回 HTTP 403，网站说：Sorry, you are not allowed to do "
                        "that.（rest_forbidden）")},
        {403, QStringLiteral("<html>Forbidden</html>"), QStringLiteral("服务器返回 HTTP 403")},
    };
    for (const auto& c : cases)
        for (const FriendSource source : {FriendSource::Commenters, FriendSource::All}) {
            site.statusFor = {{commentsPage(1), c.status}};
            site.bodyFor = {{commentsPage(1), c.body}};
            const WordPressFriendsReader::Result result = read(source);
            ASSERT_TRUE(result.failure);
            EXPECT_EQ(*result.failure, ReadingStatus::commentsFailed(c.reason, commentsPage(1)));
            EXPECT_TRUE(result.failure->contains(QStringLiteral("rest_route=/wp/v2/comments")));
            EXPECT_TRUE(result.friends.empty());
        }
    const WordPressFriendsReader::Result members = read(FriendSource::Members);
    EXPECT_FALSE(members.failure);
    EXPECT_EQ(members.friends.size(), 3u);
}

// A later page of the listing, or of the links and avatars, that fails ends the reading too.
TEST_F(WordPressFriendsReaderTest, ALaterPageThatFailsEndsTheReadingToo)
{
    community(30);
    ASSERT_FALSE(read(FriendSource::All).failure);
    const QStringList detailPages =
        browser.fetches.filter(QStringLiteral("include="), Qt::CaseSensitive);
    ASSERT_EQ(detailPages.size(), 1);
    const QString details = detailPages.front();
    for (const QString& failing : {commentsPage(4), details}) {
        site.statusFor = {{failing, 500}};
        const WordPressFriendsReader::Result result = read(FriendSource::All);
        ASSERT_TRUE(result.failure) << failing.toStdString();
        EXPECT_EQ(*result.failure,
                  ReadingStatus::commentsFailed(QStringLiteral("服务器返回 HTTP 500"), failing));
        EXPECT_TRUE(result.friends.empty());
    }
}

TEST_F(WordPressFriendsReaderTest, ABlogWithoutCommentersSaysSoWhenOnlyCommentersWereAsked)
{
    const WordPressFriendsReader::Result commenters = read(FriendSource::Commenters);
    ASSERT_TRUE(commenters.failure);
    EXPECT_EQ(*commenters.failure, ReadingStatus::noCommenters());
    const WordPressFriendsReader::Result all = read(FriendSource::All);
    EXPECT_FALSE(all.failure);
    EXPECT_EQ(all.friends.size(), 3u);
}

// The addresses tell guests apart inside the program and go nowhere: not into a record, not
// into the status bar.
TEST_F(WordPressFriendsReaderTest, EmailAddressesLeaveNoTrace)
{
    community(5);
    const WordPressFriendsReader::Result result = read(FriendSource::All);
    ASSERT_FALSE(result.failure);
    for (const FriendRecord& record : result.friends)
        for (const std::string& field : {record.id, record.name, record.head, record.link})
            EXPECT_EQ(field.find('@'), std::string::npos) << field;
    for (const QString& status : statuses)
        EXPECT_FALSE(status.contains(QLatin1Char('@'))) << status.toStdString();
}

} // namespace
