/*
 * Checks the short reasons given for failed loads and which failures count as an aborted load.
 * Also checks the length-and-hash digest of UTF-16 text and the line-break normalising of textarea
 * values.
 */
#include "browser/LoadFailure.h"
#include "browser/TextDigest.h"

#include <gtest/gtest.h>

namespace {

TEST(LoadFailureTest, ReasonsInAFewWords)
{
    using Kind = LoadFailure::Kind;
    // Known network codes map to fixed words whatever the engine says. An unknown code shows the
    // engine's text, or the number when that text is empty. Other kinds have wording of their own.
    const struct
    {
        LoadFailure failure;
        const char* reason;
    } cases[] = {
        {{Kind::Network, -102, "net::ERR_CONNECTION_REFUSED"}, "连接被拒绝"},
        {{Kind::Network, -101, ""}, "连接被重置"},
        {{Kind::Network, -324, ""}, "服务器未作应答就关闭了连接"},
        {{Kind::Network, -105, ""}, "无法解析域名"},
        {{Kind::Network, -118, ""}, "连接超时"},
        {{Kind::Network, -999, "net::ERR_SOMETHING"}, "网络错误（net::ERR_SOMETHING）"},
        {{Kind::Network, -999, ""}, "网络错误（-999）"},
        {{Kind::HttpStatus, 503, "Service Unavailable"}, "服务器返回 HTTP 503"},
        {{Kind::Certificate, -202, "net::ERR_CERT_AUTHORITY_INVALID"},
         "网站的证书有误（net::ERR_CERT_AUTHORITY_INVALID）"},
        {{Kind::Other, 7, "odd"}, "加载失败（odd）"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(loadFailureReason(c.failure), c.reason) << c.failure.code;
}

TEST(LoadFailureTest, OnlyAStoppedLoadIsAborted)
{
    EXPECT_TRUE(isAbortedLoad({LoadFailure::Kind::Network, -3, ""}));
    EXPECT_FALSE(isAbortedLoad({LoadFailure::Kind::Network, -102, ""}));
    // Only the Network kind with code -3 is an abort; the same number as an HTTP status is not.
    EXPECT_FALSE(isAbortedLoad({LoadFailure::Kind::HttpStatus, -3, ""}));
}

TEST(TextDigestTest, LengthAndHashOverUtf16Units)
{
    // No unit has been mixed in, so the hash of the empty text is the starting basis itself.
    EXPECT_EQ(digestOf(u""), (TextDigest{0, kDigestOffsetBasis}));
    // FNV-1a of the single unit 'a'.
    EXPECT_EQ(digestOf(u"a"), (TextDigest{1, 0xe40c292cu}));
    // Length counts UTF-16 units, and one character outside the BMP is a surrogate pair, hence 2.
    EXPECT_EQ(digestOf(u"\U0001F600").length, 2u);
    EXPECT_NE(digestOf(u"ab"), digestOf(u"ba"));
    EXPECT_NE(digestOf(u"张三"), digestOf(u"张四"));
}

TEST(TextDigestTest, TextAreaKeepsLineBreaksAsLf)
{
    EXPECT_EQ(textAreaValue(u"a\r\nb\rc\nd\r"), u"a\nb\nc\nd\n");
    // The lone CR gives one LF and the CRLF pair another, so two in all.
    EXPECT_EQ(textAreaValue(u"\r\r\n"), u"\n\n");
    EXPECT_EQ(textAreaValue(u"no breaks"), u"no breaks");
}

} // namespace
