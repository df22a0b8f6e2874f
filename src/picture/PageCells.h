#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The tables of a generated page as a browser lays them out: tables of rows of cells, each
// cell with the size its markup gives and the avatar it shows.
struct PageImage
{
    std::string address;       // the image's source, entities read
    std::optional<int> width;  // from its width attribute, when that begins with a number
    std::optional<int> height; // likewise
};

struct PageCell
{
    std::optional<int> width;
    std::optional<int> height;
    std::optional<PageImage> image; // the first image inside the cell
};

struct PageRow
{
    std::vector<PageCell> cells;
};

struct PageTable
{
    bool centred = false; // align='center'
    std::vector<PageRow> rows;
};

// The tables of page (UTF-8 markup as the page writers write it). Text outside the cells is
// passed over; a row or cell outside any table opens one.
std::vector<PageTable> readPageTables(std::string_view page);
