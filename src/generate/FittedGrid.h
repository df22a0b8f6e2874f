#pragma once

#include "generate/GenerationSettings.h"

#include <cstddef>
#include <optional>
#include <string>

// The inline styles of a page in the fitted markup: a grid of equal cells that is exactly
// columns x width wide where its column has room and scales down to the column where it has not.
// Only the style attribute and <col> are added, nothing a blog's HTML filter or an editor's
// Custom HTML block takes away (no <style> element, no script).
//
// How it holds: a table of fixed layout and width 100% up to its natural width, its columns
// given in percent by one <col>, so that they stay equal whatever its first row holds; cells
// without padding, border or line height; every link a block of the cell's proportions
// (aspect-ratio), the image filling it, so that a row is as tall as its cells' width makes it
// and no image sits on a text baseline.
class FittedGrid
{
public:
    // The grid of settings' cell size; nothing when the width or height text does not begin
    // with a number of at least 1 (the markup cannot be fitted to a size it cannot read).
    static std::optional<FittedGrid> of(const GenerationSettings& settings, std::size_t columns);

    // The style attribute of a table, with a blank before it; centred or at the left.
    std::string tableStyle(bool centred) const;
    // The line after a table's opening tag that gives its columns their share of the width.
    std::string columns() const;
    // Style attributes, each with a blank before it: a grid cell, a link, an image.
    std::string cellStyle() const { return " style='" + std::string(kCell) + "'"; }
    std::string linkStyle() const { return " style='display:block'"; }
    std::string imageStyle() const;
    // A clear cell's link: nothing in it, yet as tall as a drawn cell's image.
    std::string emptyLink() const;
    // A cell of a blank row between characters: it keeps its height, without the theme's padding.
    std::string blankCellStyle() const { return " style='padding:0;border:0'"; }

private:
    static constexpr const char* kCell = "padding:0;border:0;height:auto;line-height:0";

    FittedGrid(double width, double height, std::size_t columns);
    std::string aspectRatio() const;

    double width_;
    double height_;
    std::size_t columns_;
};

// A number as CSS takes it: at most four decimals, no trailing zeros ("6.25", "33.3333", "30").
std::string cssNumber(double value);
