#pragma once

// How a generated page is marked up.
enum class PageMarkup
{
    // The tables as the tool has always written them: sizes in attributes only. A browser in
    // quirks mode shows them as a grid; under a theme's stylesheet in a standards-mode page the
    // images sit on the text baseline, and a grid wider than its column is squeezed.
    Original,
    // The same tables and attributes, with inline styles that hold the grid's shape in any
    // theme: cells exactly width x height with nothing between them, and below the grid's natural
    // width the whole grid scaled down to its column, every cell equal.
    Fitted,
};
