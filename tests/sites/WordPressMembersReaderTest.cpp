// Reading a WordPress site's members through its REST route, over a scripted browser.
#include "sites/WordPressMembersReader.h"
#include "FakeWordPress.h"
#include "sites/ReadingStatus.h"

#include <gtest/gtest.h>

namespace {

// Runs a WordPressMembersReader against a FakeWordPress attached to a FakeBrowser. Each test
// changes the fake site's fields before calling read, then inspects the result, the addresses
// fetched and the progress reported.
class WordPressMembersReaderTest : public testing::Test
{
protected:
    WordPressMembersReaderTest() { site.attach(browser); }

    WordPressMembersReader::Result read()
    {
        WordPressMembersReader::Route route;
        route.base = site.base.toStdString();
        // A fresh reader is built on each call, named for the account author1, which the refusal
        // message quotes.
        WordPressMembersReader reader(browser, route, QStringLiteral("author1"));
        // Each progress call is recorded as a (page, pages) pair.
        reader.progress = [this](int page, int pages) { progress << QPair(page, pages); };
        return reader.read();
    }

    static QString url(const std::string& address) { return QString::fromStdString(address); }
    static std::string page(int page)
    {
        // Built with the same function, route and page size the reader uses, so expected addresses
        // match exactly.
        return membersPageAddress("http://wp.test", kMembersRoute, kMembersPerPage, page);
    }

    FakeBrowser browser;
    FakeWordPress site;
    QList<QPair<int, int>> progress;
};

TEST_F(WordPressMembersReaderTest, ReadsEveryMemberPageAfterPageWithTheSessionsNonce)
{
    const WordPressMembersReader::Result result = read();
    ASSERT_FALSE(result.failure) << result.failure->toStdString();
    // The fake site's default holds 250 members, which fill the three pages fetched below.
    ASSERT_EQ(result.members.size(), 250u);
    for (int k = 1; k <= 250; ++k) {
        const WordPressMember& member = result.members[k - 1];
        EXPECT_EQ(member.id, std::to_string(k));
        EXPECT_EQ(QString::fromStdString(member.name), FakeWordPress::decodedName(k));
        EXPECT_EQ(QString::fromStdString(member.head),
                  QStringLiteral("http://wp.test/avatar/%1.png?s=96").arg(k));
        EXPECT_EQ(QString::fromStdString(member.link),
                  QStringLiteral("http://wp.test/?author=%1").arg(k));
    }
    const std::string base = "http://wp.test";
    // The order is fixed: the REST nonce first, then the current-user check, then each page in
    // turn, with none fetched twice.
    EXPECT_EQ(browser.fetches, (QStringList{url(restNonceAddress(base)),
                                            url(currentUserAddress(base, kMembersRoute)),
                                            url(page(1)), url(page(2)), url(page(3))}));
    // Page 1 reports a total of 0 because the page count is only known from page 1's answer; later
    // pages report 3.
    EXPECT_EQ(progress, (QList<QPair<int, int>>{{1, 0}, {2, 3}, {3, 3}}));
}

TEST_F(WordPressMembersReaderTest, ASiteWithNoOtherMembersGivesAnEmptyList)
{
    // With no members, the reader ends without failure and with an empty list.
    site.members = 0;
    const WordPressMembersReader::Result result = read();
    EXPECT_FALSE(result.failure);
    EXPECT_TRUE(result.members.empty());
}

// An account that is not an administrator would see only the members with published posts:
// it is told so before any member is asked for.
TEST_F(WordPressMembersReaderTest, AnAccountThatCannotListMembersIsToldSoByName)
{
    site.administrator = false;
    const WordPressMembersReader::Result result = read();
    ASSERT_TRUE(result.failure);
    EXPECT_EQ(*result.failure, ReadingStatus::membersNotListable(QStringLiteral("author1")));
    EXPECT_TRUE(result.failure->contains(QStringLiteral("author1")));
    EXPECT_TRUE(result.members.empty());
    // Only two fetches happen, the nonce and the current-user check; no members page is asked for.
    EXPECT_EQ(browser.fetches.size(), 2);
}

// Each step that fails ends the reading with the step, the status and the address.
TEST_F(WordPressMembersReaderTest, AFailedRequestEndsWithTheStatusAndTheAddress)
{
    const std::string base = "http://wp.test";
    // Pages after the first are asked for a few at a time: a failure stops the reading once
    // the pages under way with it have come.
    const struct
    {
        std::string address;
        int status;
        // The last address fetched before the reading stops: when page 2 fails it is page 3, which
        // was asked for in the same batch.
        std::string lastAsked;
    } cases[] = {
        {restNonceAddress(base), 400, restNonceAddress(base)},
        {currentUserAddress(base, kMembersRoute), 404, currentUserAddress(base, kMembersRoute)},
        {page(1), 404, page(1)},
        {page(2), 500, page(3)},
        {page(3), 403, page(3)},
    };
    for (const auto& c : cases) {
        // Only this case's address fails; the fake site answers every other one as usual.
        site.statusFor = {{url(c.address), c.status}};
        // Cleared each round so that the last fetch checked belongs to this read.
        browser.fetches.clear();
        const WordPressMembersReader::Result result = read();
        ASSERT_TRUE(result.failure) << c.address;
        EXPECT_EQ(*result.failure, QStringLiteral("无法读取成员列表：服务器返回 HTTP %1（%2）")
                                       .arg(c.status)
                                       .arg(url(c.address)));
        EXPECT_TRUE(result.members.empty());
        EXPECT_EQ(browser.fetches.last(), url(c.lastAsked)) << "nothing asked after the failure";
    }
}

TEST_F(WordPressMembersReaderTest, AnswersThatAreNoMembersFailWithTheReason)
{
    const QString first = url(page(1));
    const struct
    {
        // No answer at all, status 0 with an error text, a 200 carrying HTML, and a JSON array
        // without the X-WP-TotalPages header each map to their own message.
        std::optional<FetchAnswer> answer;
        QString message;
    } cases[] = {
        {std::nullopt, QStringLiteral("无法读取成员列表：网站没有应答（%1）").arg(first)},
        {FetchAnswer{0, QStringLiteral("TypeError: Failed to fetch"), {}, {}},
         QStringLiteral("无法读取成员列表：网络错误（TypeError: Failed to fetch）（%1）")
             .arg(first)},
        {FetchAnswer{200,
                     {},
                     {{QStringLiteral("x-wp-totalpages"), QStringLiteral("1")}},
                     QStringLiteral("<html>maintenance</html>")},
         QStringLiteral("无法读取成员列表：回答不是 JSON（%1）").arg(first)},
        {FetchAnswer{200, {}, {}, QStringLiteral("[]")},
         QStringLiteral("无法读取成员列表：回答中没有总页数（X-WP-TotalPages）（%1）").arg(first)},
    };
    for (const auto& c : cases) {
        // The fake site's answering function is wrapped so that only the first page gets the
        // scripted answer, and it is put back after reading so the next case starts from the
        // site's own answers.
        const auto wordPress = browser.fetchAnswer;
        browser.fetchAnswer = [&](const QString& address, const QMap<QString, QString>& headers) {
            return address == first ? c.answer : wordPress(address, headers);
        };
        const WordPressMembersReader::Result result = read();
        browser.fetchAnswer = wordPress;
        ASSERT_TRUE(result.failure);
        EXPECT_EQ(*result.failure, c.message);
    }
}

} // namespace
