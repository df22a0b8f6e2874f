#include "generate/HtmlEscape.h"

#include <gtest/gtest.h>

namespace {

TEST(HtmlEscape, EscapesTheFiveMarkupCharactersAndNothingElse)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"张三 Li", "张三 Li"},
        {"&", "&amp;"},
        {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"' onmouseover='alert(1)", "&#39; onmouseover=&#39;alert(1)"},
        {"say \"hi\"", "say &quot;hi&quot;"},
        {"&amp;", "&amp;amp;"},
        {"a=b;c/d\\e", "a=b;c/d\\e"},
        {"http://h/a.jpg?x=1&y='2'", "http://h/a.jpg?x=1&amp;y=&#39;2&#39;"},
    };
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(htmlEscape(text), escaped) << text;
}

TEST(HtmlUnescape, ReadsBackWhatTheEscapeAndTheGbkFileWrite)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"&amp;amp;", "&amp;"},
        {"http://h/a.jpg?x=1&amp;y=&#39;2&#39;", "http://h/a.jpg?x=1&y='2'"},
        {"&lt;b&gt; &quot;q&quot; &apos;", "<b> \"q\" '"},
        {"&#x1F600;&#X4E00;&#19968;", "😀一一"},
        {"a & b &unknown; &#xZZ; &#; &amp", "a & b &unknown; &#xZZ; &#; &amp"},
        {"&#x110000;", "\uFFFD"},
    };
    for (const auto& [text, plain] : cases)
        EXPECT_EQ(htmlUnescape(text), plain) << text;
    for (const char* text : {"张三 <'\"&>", "&#39;", "x=1&y=2"})
        EXPECT_EQ(htmlUnescape(htmlEscape(text)), text);
}

} // namespace
