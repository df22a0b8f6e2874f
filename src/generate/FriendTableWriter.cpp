#include "generate/FriendTableWriter.h"

#include "generate/FittedGrid.h"
#include "generate/HtmlEscape.h"
#include "generate/LeadingNumber.h"
#include "generate/ProfileLink.h"

#include <cmath>
#include <optional>
#include <string>

namespace {

// The column counter is a 16-bit count that stops rising at its largest value.
constexpr int kLastColumn = 32767;

void writeLink(PageText& page, const FriendRecord& record, const GenerationSettings& settings)
{
    page.line({"<a href='", profileHref(record, settings.mainHost), "'target=_blank",
               profileRel(record), "><img src='", htmlEscape(record.head), "'alt='",
               settings.texts.namePrefix, htmlEscape(record.name), "'/></a>"});
}

// The table's columns: a row of the per-row number where rows close, one row of every cell
// where they never do, and never more columns than cells.
std::size_t columnsOf(double perRow, std::size_t cells)
{
    const bool rowsClose = perRow >= 1 && perRow <= kLastColumn && perRow == std::floor(perRow);
    return rowsClose ? std::min(static_cast<std::size_t>(perRow), cells) : cells;
}

// The fitted table's cells have the name art's cell size, since the avatars' own is not known
// when the page is written; a record too short to read keeps its place with an empty link.
class FittedTable
{
public:
    FittedTable(const FittedGrid& grid, const GenerationSettings& settings)
        : grid_(grid), size_("width='" + settings.width + "' height='" + settings.height + "'"),
          cell_("<td " + size_ + grid.cellStyle() + ">")
    {
    }

    void open(PageText& page) const
    {
        page.line(
            {"<table border='0' cellspacing='0' cellpadding='0'", grid_.tableStyle(false), ">"});
        page.line({grid_.columns()});
    }

    const std::string& cell() const { return cell_; }

    void link(PageText& page, const FriendRecord& record, const GenerationSettings& settings) const
    {
        page.line({"<a href='", profileHref(record, settings.mainHost), "'target=_blank",
                   profileRel(record), grid_.linkStyle(), "><img src='", htmlEscape(record.head),
                   "'alt='", settings.texts.namePrefix, htmlEscape(record.name), "'", size_,
                   grid_.imageStyle(), "/></a>"});
    }

    void empty(PageText& page) const { page.line({grid_.emptyLink()}); }

private:
    const FittedGrid& grid_;
    std::string size_;
    std::string cell_;
};

} // namespace

std::size_t writeFriendTable(PageText& page, const std::vector<RecognisedRecord>& records,
                             const GenerationSettings& settings)
{
    const double perRow = leadingNumber(settings.perRow);
    const std::optional<FittedGrid> grid =
        settings.markup == PageMarkup::Fitted
            ? FittedGrid::of(settings, columnsOf(perRow, records.size()))
            : std::nullopt;
    const std::optional<FittedTable> fitted =
        grid ? std::optional<FittedTable>(std::in_place, *grid, settings) : std::nullopt;
    int nCol = 1;
    page.line({"<html><head></head><body>"});
    if (fitted)
        fitted->open(page);
    else
        page.line({"<table border='0' cellspacing='0' cellpadding='0'>"});
    for (const RecognisedRecord& recognised : records) {
        if (nCol == 1)
            page.line({"<tr>"});
        page.line({fitted ? std::string_view(fitted->cell()) : "<td>"});
        if (recognised.complete && fitted)
            fitted->link(page, recognised.record, settings);
        else if (recognised.complete)
            writeLink(page, recognised.record, settings);
        else if (fitted)
            fitted->empty(page);
        page.line({"</td>"});
        if (perRow == nCol) {
            page.line({"</tr>"});
            nCol = 1;
        } else if (nCol < kLastColumn) {
            ++nCol;
        }
    }
    page.line({"</table>"});
    page.line({"</body></html>"});
    return records.size();
}
