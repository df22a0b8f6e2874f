#include "picture/PictureLayout.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace {

using Sizes = std::vector<std::optional<PictureSize>>;

// The size an image takes on the page: its markup's, else its picture's, else a stand-in.
PictureSize imageSize(const PageImage& image, const std::optional<PictureSize>& natural)
{
    const PictureSize picture = natural.value_or(PicturePlan::kUnknownAvatarSize);
    return {image.width.value_or(picture.width), image.height.value_or(picture.height)};
}

// Column widths and row heights of one table, as a table without spacing sizes them: each
// column as wide as its widest cell, each row as high as its highest.
struct TableGrid
{
    std::vector<int> columns;
    std::vector<int> rows;

    long long width() const { return std::accumulate(columns.begin(), columns.end(), 0LL); }
    long long height() const { return std::accumulate(rows.begin(), rows.end(), 0LL); }
};

} // namespace

PicturePlan::PicturePlan(std::string_view page) : tables_(readPageTables(page))
{
    std::unordered_map<std::string, std::size_t> indexOf;
    for (const PageTable& table : tables_) {
        for (const PageRow& row : table.rows) {
            for (const PageCell& cell : row.cells) {
                if (!cell.image)
                    continue;
                const auto [found, added] = indexOf.emplace(cell.image->address, addresses_.size());
                if (added)
                    addresses_.push_back(cell.image->address);
                cellAvatars_.push_back(found->second);
            }
        }
    }
}

std::optional<PictureLayout> PicturePlan::layOut(const Sizes& naturalSizes) const
{
    const auto natural = [&](std::size_t avatar) {
        return avatar < naturalSizes.size() ? naturalSizes[avatar] : std::nullopt;
    };

    // First pass: every table's grid, and the picture's size.
    std::vector<TableGrid> grids;
    long long width = 0;
    long long height = 0;
    std::size_t nextAvatar = 0;
    for (const PageTable& table : tables_) {
        TableGrid grid;
        for (const PageRow& row : table.rows) {
            int rowHeight = 0;
            for (std::size_t c = 0; c < row.cells.size(); ++c) {
                const PageCell& cell = row.cells[c];
                PictureSize content;
                if (cell.image)
                    content = imageSize(*cell.image, natural(cellAvatars_[nextAvatar++]));
                if (grid.columns.size() <= c)
                    grid.columns.push_back(0);
                grid.columns[c] =
                    std::max({grid.columns[c], cell.width.value_or(0), content.width});
                rowHeight = std::max({rowHeight, cell.height.value_or(0), content.height});
            }
            grid.rows.push_back(rowHeight);
        }
        width = std::max(width, grid.width());
        height += grid.height();
        grids.push_back(std::move(grid));
    }
    if (width > kLongestSide || height > kLongestSide || width * height > kMostPixels)
        return std::nullopt;

    // Second pass: every avatar's place.
    PictureLayout layout;
    layout.size = {static_cast<int>(width), static_cast<int>(height)};
    int top = 0;
    nextAvatar = 0;
    for (std::size_t t = 0; t < tables_.size(); ++t) {
        const TableGrid& grid = grids[t];
        const int left = tables_[t].centred ? static_cast<int>((width - grid.width()) / 2) : 0;
        int y = top;
        for (std::size_t r = 0; r < tables_[t].rows.size(); ++r) {
            int x = left;
            const std::vector<PageCell>& cells = tables_[t].rows[r].cells;
            for (std::size_t c = 0; c < cells.size(); ++c) {
                if (cells[c].image) {
                    const std::size_t avatar = cellAvatars_[nextAvatar++];
                    const PictureRect cell{x, y, grid.columns[c], grid.rows[r]};
                    const PictureSize size = imageSize(*cells[c].image, natural(avatar));
                    // Cells hold their content at the left, halfway down.
                    const PictureRect image{x, y + (grid.rows[r] - size.height) / 2, size.width,
                                            size.height};
                    layout.avatars.push_back({cell, image, avatar});
                }
                x += grid.columns[c];
            }
            y += grid.rows[r];
        }
        top = y;
    }
    return layout;
}
