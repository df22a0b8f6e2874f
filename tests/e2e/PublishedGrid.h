#pragma once

#include <QString>
#include <string>

// What a grid's avatars measure where nothing scales them: their columns and cell size.
struct GridShape
{
    const char* mode;
    bool table;
    int columns;
    double width;
    double height;
};

// The part of a published post that holds the entry: in a block theme and in a classic one.
inline constexpr const char* kPostContent = ".wp-block-post-content, .entry-content";

// What is wrong with a published post's grid as an anonymous reader sees it at width CSS pixels
// (ReaderView): every one of its avatars the same size in the cell's proportions, rows and
// columns at exactly that pitch (no band under a row, no collapsed column), the whole grid
// inside the screen; the cells are those of the shape, or the whole grid scaled down to the
// post's column. One line a fault, where they were seen; empty when there are none.
std::string publishedGridFaults(const QString& link, int width, const GridShape& shape,
                                qsizetype avatars);
