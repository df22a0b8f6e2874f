#include "generate/NameArtWriter.h"

#include "friends/Utf8.h"
#include "generate/HtmlEscape.h"
#include "generate/LeadingNumber.h"
#include "generate/ProfileLink.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::string_view kFirstTable =
    "<table border='0' cellspacing='0' cellpadding='0' align='center'>";
// Two blanks after "<table": the tables after the first are written so.
constexpr std::string_view kNextTable =
    "<table  border='0' cellspacing='0' cellpadding='0' align='center'>";
std::optional<FittedGrid> fittedGrid(const GenerationSettings& settings)
{
    if (settings.markup != PageMarkup::Fitted)
        return std::nullopt;
    return FittedGrid::of(settings, static_cast<std::size_t>(settings.glyphSize));
}

} // namespace

std::vector<FriendRecord> NameArtWriter::friendsToDraw(const std::vector<RecognisedRecord>& records)
{
    std::vector<FriendRecord> friends;
    for (const RecognisedRecord& recognised : records) {
        if (friends.size() == kCapacity)
            break;
        if (recognised.complete)
            friends.push_back(recognised.record);
    }
    return friends;
}

NameArtWriter::NameArtWriter(PageText& page, const GenerationSettings& settings,
                             const std::vector<FriendRecord>& friends)
    : page_(page), settings_(settings), fitted_(fittedGrid(settings)),
      cellLine_("<td width='" + settings.width + "' height='" + settings.height + "'" +
                (fitted_ ? fitted_->cellStyle() : "") + ">"),
      emptyLink_(fitted_ ? fitted_->emptyLink() : "<a></a>"),
      blankRow_(std::string("<tr><td width='20' height='20'") +
                (fitted_ ? fitted_->blankCellStyle() : "") + "></tr>")
{
    // Without friends every drawn cell still gets its link and image, with nothing in them.
    if (friends.empty())
        friends_.push_back(linesOf(FriendRecord{}));
    for (const FriendRecord& record : friends)
        friends_.push_back(linesOf(record));
    // The placeholder of an empty list shows nobody.
    shown_.assign(friends.size(), false);
}

NameArtWriter::FriendLines NameArtWriter::linesOf(const FriendRecord& record) const
{
    FriendLines lines;
    lines.link = "<a href='" + profileHref(record, settings_.mainHost) + "'target='_blank'" +
                 profileRel(record) + (fitted_ ? fitted_->linkStyle() : "") + ">";
    lines.image = "<img src='" + htmlEscape(record.head) + "'alt='" + settings_.texts.namePrefix +
                  htmlEscape(record.name) + "'width='" + settings_.width + "' height='" +
                  settings_.height + "'" + (fitted_ ? fitted_->imageStyle() : "") + "/>";
    return lines;
}

void NameArtWriter::write(GlyphDrawer& glyphs)
{
    openTable(kFirstTable);
    page_.line({"<tr>"});
    page_.line({settings_.texts.tip});
    const std::string_view name = settings_.name;
    for (std::size_t pos = 0; pos < name.size();) {
        writeCharacter(glyphs.bits(nextCodePoint(name, pos)), glyphs.dots());
        page_.line({"</table>"});
        openTable(kNextTable);
        writeBlankRows();
    }
    page_.line({"</table>"});
}

void NameArtWriter::writeCharacter(const std::string& bits, std::size_t dots)
{
    for (std::size_t dot = 0; dot < bits.size(); ++dot) {
        if (dot % dots == 0)
            page_.line({"<tr>"});
        const bool drawn = bits[dot] == '1';
        writeCell(drawn);
        if (dot % dots == dots - 1)
            page_.line({"</tr>"});
        if (drawn || !settings_.everyFriend)
            cursor_ = (cursor_ + 1) % friends_.size();
    }
}

void NameArtWriter::writeCell(bool drawn)
{
    page_.line({cellLine_});
    if (drawn) {
        ++drawnDots_;
        if (cursor_ < shown_.size() && !shown_[cursor_]) {
            shown_[cursor_] = true;
            ++shownCount_;
        }
        const FriendLines& lines = friends_[cursor_];
        page_.line({lines.link});
        page_.line({lines.image});
        page_.line({"</a>"});
    } else {
        page_.line({emptyLink_});
    }
    page_.line({"</td>"});
}

void NameArtWriter::writeBlankRows()
{
    const double given = std::floor(std::min(leadingNumber(settings_.blankRows), kMostBlankRows));
    if (!(given >= 1))
        return;
    const auto rows = static_cast<std::size_t>(given) *
                      static_cast<std::size_t>(settings_.glyphSize) /
                      static_cast<std::size_t>(kDefaultGlyphSize);
    for (std::size_t row = 0; row < rows; ++row)
        page_.line({blankRow_});
}

// A fitted table carries its style and, on the line after, its columns.
void NameArtWriter::openTable(std::string_view table)
{
    if (!fitted_) {
        page_.line({table});
        return;
    }
    table.remove_suffix(1);
    page_.line({table, fitted_->tableStyle(true), ">"});
    page_.line({fitted_->columns()});
}
