#include "picture/PageCells.h"

#include "generate/HtmlEscape.h"
#include "generate/LeadingNumber.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace {

struct Tag
{
    std::string name; // lower case, "/tr" for a closing tag
    std::map<std::string, std::string> attributes;
};

bool isNameCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '/';
}

std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

void skipBlanks(std::string_view text, std::size_t& pos)
{
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
        ++pos;
}

std::string readName(std::string_view text, std::size_t& pos)
{
    const std::size_t start = pos;
    while (pos < text.size() && isNameCharacter(text[pos]))
        ++pos;
    return lowerCase(text.substr(start, pos - start));
}

// A quoted value runs to its closing quote; an unquoted one to a blank or the tag's end.
std::string readValue(std::string_view text, std::size_t& pos)
{
    if (pos < text.size() && (text[pos] == '\'' || text[pos] == '"')) {
        const char quote = text[pos++];
        const std::size_t end = std::min(text.find(quote, pos), text.size());
        const std::string_view value = text.substr(pos, end - pos);
        pos = std::min(end + 1, text.size());
        return htmlUnescape(value);
    }
    const std::size_t start = pos;
    while (pos < text.size() && !std::isspace(static_cast<unsigned char>(text[pos])) &&
           text[pos] != '>')
        ++pos;
    return htmlUnescape(text.substr(start, pos - start));
}

// The tag that starts at pos (just after '<'), moving pos past its '>'. Attributes may follow
// each other without a blank between them, as in "'alt='x'width='30'".
Tag readTag(std::string_view text, std::size_t& pos)
{
    Tag tag;
    tag.name = readName(text, pos);
    while (pos < text.size() && text[pos] != '>') {
        skipBlanks(text, pos);
        const std::string name = readName(text, pos);
        if (name.empty() || name == "/") {
            if (pos < text.size() && text[pos] != '>')
                ++pos;
            continue;
        }
        skipBlanks(text, pos);
        std::string value;
        if (pos < text.size() && text[pos] == '=') {
            ++pos;
            skipBlanks(text, pos);
            value = readValue(text, pos);
        }
        tag.attributes.emplace(name, std::move(value));
    }
    pos = std::min(pos + 1, text.size());
    return tag;
}

// A size as a browser takes it from the markup: the number the value begins with ("30px" is
// 30); a value without one, or not above zero, gives no size.
std::optional<int> sizeOf(const Tag& tag, const std::string& attribute)
{
    const auto found = tag.attributes.find(attribute);
    if (found == tag.attributes.end())
        return std::nullopt;
    const double value = leadingNumber(found->second);
    if (!(value >= 1))
        return std::nullopt;
    constexpr double kLargest = 1 << 20;
    return static_cast<int>(std::min(value, kLargest));
}

class TableReader
{
public:
    void take(const Tag& tag)
    {
        if (tag.name == "table")
            openTable(tag);
        else if (tag.name == "/table")
            inTable_ = inRow_ = false;
        else if (tag.name == "tr")
            openRow();
        else if (tag.name == "td")
            openCell(tag);
        else if (tag.name == "img")
            placeImage(tag);
    }

    std::vector<PageTable> tables() && { return std::move(tables_); }

private:
    void openTable(const Tag& tag)
    {
        PageTable table;
        const auto align = tag.attributes.find("align");
        table.centred = align != tag.attributes.end() && lowerCase(align->second) == "center";
        tables_.push_back(std::move(table));
        inTable_ = true;
        inRow_ = false;
    }

    void openRow()
    {
        if (!inTable_)
            openTable(Tag{});
        tables_.back().rows.emplace_back();
        inRow_ = true;
    }

    void openCell(const Tag& tag)
    {
        if (!inRow_)
            openRow();
        PageCell cell;
        cell.width = sizeOf(tag, "width");
        cell.height = sizeOf(tag, "height");
        tables_.back().rows.back().cells.push_back(std::move(cell));
    }

    void placeImage(const Tag& tag)
    {
        if (!inRow_ || tables_.back().rows.back().cells.empty())
            return;
        PageCell& cell = tables_.back().rows.back().cells.back();
        if (cell.image)
            return;
        const auto src = tag.attributes.find("src");
        cell.image = PageImage{src == tag.attributes.end() ? std::string() : src->second,
                               sizeOf(tag, "width"), sizeOf(tag, "height")};
    }

    std::vector<PageTable> tables_;
    bool inTable_ = false;
    bool inRow_ = false;
};

} // namespace

std::vector<PageTable> readPageTables(std::string_view page)
{
    TableReader reader;
    std::size_t pos = 0;
    while ((pos = page.find('<', pos)) != std::string_view::npos) {
        ++pos;
        reader.take(readTag(page, pos));
    }
    return std::move(reader).tables();
}
