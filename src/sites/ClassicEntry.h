#pragma once

#include <string>

// The generated page as it goes into a classic WordPress editor's text view, in UTF-8.
//
// WordPress shows a classic post through its paragraph filter (wpautop), and a user may switch
// the editor to Visual and back, which runs the page through the visual editor's parser and
// the same filter in the page's script. The generated page is written for the block editor,
// which keeps it as it is; here it is written so that both leave its grid as it was:
// - text that sits in a table row outside any cell (the tip above the art) becomes a paragraph
//   before its table: the filter would close a paragraph inside the row, and the browser would
//   put an empty paragraph above the grid for it;
// - the document tags (html, head, body) go: a post is part of a page, and the filter wraps them
//   in an empty paragraph;
// - a table's columns (<col>) are put in a column group, where the visual editor keeps them (it
//   drops a bare one, and the columns would then take the widths of the first row's cells);
// - a clear cell's empty link holds a no-break space: the visual editor drops empty links, and
//   the cell would lose its height;
// - a cell with nothing in it (a blank row's) gets no line height: the visual editor puts a
//   no-break space in it, which would make the row a line of text tall.
// Everything else, every tag and attribute of the cells, links and images, stays as it is.
std::string classicEntry(const std::string& entry);
