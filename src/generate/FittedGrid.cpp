/*
 * Turns the width and height texts of the settings into a grid whose methods write inline style
 * strings, with every number passing through cssNumber. FittedGrid::of is the only way to build
 * one. It rejects an unreadable size and raises a column count of 0 to 1, so the style writers
 * always have positive sizes and never divide by zero.
 */
#include "generate/FittedGrid.h"

#include "generate/LeadingNumber.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// A size read from a settings box; nothing when it gives no cell (0, negative or no number).
std::optional<double> cellSize(const std::string& text)
{
    const double value = leadingNumber(text);
    // The negated comparison also rejects NaN, and isfinite rejects infinity; "0.5" or "abc" gives
    // nothing.
    if (!(value >= 1) || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::string cssNumber(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", value);
    std::string number = text;
    // "%.4f" always writes a point, so trimming zeros then the point turns "30.0000" into "30" and
    // "6.2500" into "6.25".
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.')
        number.pop_back();
    return number;
}

std::optional<FittedGrid> FittedGrid::of(const GenerationSettings& settings, std::size_t columns)
{
    const std::optional<double> width = cellSize(settings.width);
    const std::optional<double> height = cellSize(settings.height);
    if (!width || !height)
        return std::nullopt;
    // A count of 0 becomes 1, so the 100 / columns share in columns() stays finite.
    return FittedGrid(*width, *height, std::max<std::size_t>(columns, 1));
}

FittedGrid::FittedGrid(double width, double height, std::size_t columns)
    : width_(width), height_(height), columns_(columns)
{
}

std::string FittedGrid::tableStyle(bool centred) const
{
    // The natural width caps the table: 30-wide cells in 10 columns give max-width:300px.
    return " style='border-collapse:collapse;border-spacing:0;border:0;table-layout:fixed;"
           "width:100%;max-width:" +
           cssNumber(width_ * double(columns_)) + "px;margin:" + (centred ? "0 auto" : "0") + "'";
}

std::string FittedGrid::columns() const
{
    // Three columns give "33.3333%" each.
    return "<col span='" + std::to_string(columns_) +
           "' style='width:" + cssNumber(100.0 / double(columns_)) + "%'>";
}

std::string FittedGrid::aspectRatio() const
{
    return "aspect-ratio:" + cssNumber(width_) + "/" + cssNumber(height_);
}

std::string FittedGrid::imageStyle() const
{
    return " style='display:block;width:100%;height:auto;border:0;" + aspectRatio() + "'";
}

std::string FittedGrid::emptyLink() const
{
    return "<a style='display:block;" + aspectRatio() + "'></a>";
}
