/*
 * Rewrites a generated page for the classic editor in one pass. piecesOf cuts the page into tags
 * and the text between them. ClassicWriter then walks those pieces in order, dropping, wrapping or
 * amending some and copying the rest into a list of strings that is joined at the end. Keeping a
 * list lets a row's stray text be inserted before its table's opening tag even after that tag was
 * written. The writer's flags are never reset, so classicEntry makes a fresh writer for each page.
 */
#include "sites/ClassicEntry.h"

#include <cctype>
#include <string_view>
#include <vector>

namespace {

// One piece of the page: a tag ("<...>") or the text between two tags.
struct Piece
{
    std::string text;
    bool tag = false;
};

// Any '<' starts a tag that runs through the next '>', or to the page's end when none follows; the
// rest is text. For example, "a<b>c" gives "a", "<b>" and "c".
std::vector<Piece> piecesOf(std::string_view page)
{
    std::vector<Piece> pieces;
    std::size_t at = 0;
    while (at < page.size()) {
        const std::size_t open = page.find('<', at);
        if (open != at) {
            const std::size_t end = open == std::string_view::npos ? page.size() : open;
            pieces.push_back({std::string(page.substr(at, end - at)), false});
            at = end;
            continue;
        }
        const std::size_t close = page.find('>', open);
        const std::size_t end = close == std::string_view::npos ? page.size() : close + 1;
        pieces.push_back({std::string(page.substr(open, end - open)), true});
        at = end;
    }
    return pieces;
}

// The tag's name in lower case, with "/" before it for an end tag: "td", "/tr".
std::string nameOf(const Piece& piece)
{
    if (!piece.tag)
        return {};
    std::string name;
    std::size_t at = 1;
    if (at < piece.text.size() && piece.text[at] == '/')
        name += piece.text[at++];
    // The name stops at the first character that is not a letter or digit: "<TD class=x>" gives
    // "td", and a comment gives an empty name.
    while (at < piece.text.size() && std::isalnum(static_cast<unsigned char>(piece.text[at])))
        name += char(std::tolower(static_cast<unsigned char>(piece.text[at++])));
    return name;
}

bool blank(const std::string& text)
{
    for (const char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// The cell's tag with "line-height:0" in its style.
std::string withNoLineHeight(const std::string& tag)
{
    for (const char* style : {"style='", "style=\""}) {
        const std::size_t at = tag.find(style);
        if (at == std::string::npos)
            continue;
        const char quote = style[6];
        const std::size_t end = tag.find(quote, at + 7);
        if (end == std::string::npos)
            break;
        // An empty style, or one ending in ';', needs no separator: style='width:4px' becomes
        // style='width:4px;line-height:0'.
        const bool separated = end == at + 7 || tag[end - 1] == ';';
        return tag.substr(0, end) + (separated ? "" : ";") + "line-height:0" + tag.substr(end);
    }
    // Otherwise a new attribute goes before the closing ">" or "/>": "<td>" becomes "<td
    // style='line-height:0'>".
    const std::size_t end = tag.size() - (tag.size() >= 2 && tag[tag.size() - 2] == '/' ? 2 : 1);
    return tag.substr(0, end) + " style='line-height:0'" + tag.substr(end);
}

class ClassicWriter
{
public:
    std::string write(const std::vector<Piece>& pieces)
    {
        for (std::size_t k = 0; k < pieces.size(); ++k)
            take(pieces, k);
        std::string page;
        for (const std::string& piece : out_)
            page += piece;
        return page;
    }

private:
    void take(const std::vector<Piece>& pieces, std::size_t k)
    {
        const Piece& piece = pieces[k];
        const std::string name = nameOf(piece);
        const std::string next = k + 1 < pieces.size() ? nameOf(pieces[k + 1]) : std::string();
        if (name == "html" || name == "/html" || name == "head" || name == "/head" ||
            name == "body" || name == "/body")
            return;
        if (name == "table") {
            // Taken before the table tag is pushed below, so tableAt_ is that tag's own index.
            tableAt_ = out_.size();
        } else if (name == "tr") {
            inRow_ = true;
        } else if (name == "td" || name == "th" || name == "/tr" || name == "/table") {
            inRow_ = false;
        } else if (!piece.tag && inRow_ && !blank(piece.text) && tableAt_ != kNone) {
            // Each text goes just before the table and tableAt_ moves past it, so several texts
            // keep their order and the index still finds the table.
            out_.insert(out_.begin() + std::ptrdiff_t(tableAt_), "<p>" + piece.text + "</p>");
            ++tableAt_;
            return;
        }
        // Only a td whose very next piece closes it, or that ends the page, counts as empty;
        // whitespace between the tags is a text piece and leaves the cell as it is.
        if (name == "td" && (next == "/td" || next == "/tr" || k + 1 == pieces.size())) {
            out_.push_back(withNoLineHeight(piece.text));
            return;
        }
        if (name == "col" && !inGroup_) {
            out_.push_back("<colgroup>" + piece.text + "</colgroup>");
            return;
        }
        if (name == "colgroup" || name == "/colgroup")
            inGroup_ = name == "colgroup";
        out_.push_back(piece.text);
        // This happens only when nothing at all lies between the link's two tags.
        if (name == "a" && next == "/a")
            out_.push_back("&nbsp;");
    }

    static constexpr std::size_t kNone = std::size_t(-1);
    std::vector<std::string> out_;
    std::size_t tableAt_ = kNone; // where the table being written opens in out_
    bool inRow_ = false;          // after a row's start, before its first cell
    bool inGroup_ = false;        // inside a colgroup the page wrote itself
};

} // namespace

std::string classicEntry(const std::string& entry)
{
    return ClassicWriter().write(piecesOf(entry));
}
