#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

// Where a generated page's avatars and cells are as a reader's browser lays them out, and what
// is wrong with that grid. The script runs in the page (QWebEnginePage::runJavaScript, or any
// engine's console); its answer, a JSON text, is read here, so that a test of the page file and
// a test of the published post measure alike.

// One box, in CSS pixels from the document's top-left corner.
struct AvatarBox
{
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    int table = -1; // which table of the measured part the box is in, counted from 0
};

struct AvatarBoxes
{
    double viewportWidth = 0;       // the layout viewport, without a scroll bar
    double scrollWidth = 0;         // the document's width: above viewportWidth when it overflows
    double contentWidth = 0;        // the width a paragraph of the measured part gets (its column)
    std::vector<AvatarBox> avatars; // every <img>, in page order
    std::vector<AvatarBox> cells;   // every cell holding a link (drawn or clear), in page order
};

// The script to run; it answers a JSON text. root is a CSS selector of the element that holds
// the art (e.g. ".entry-content"); an empty one measures the whole document.
QString avatarBoxesScript(const QString& root = {});

// The script's answer; nothing when it is not one.
std::optional<AvatarBoxes> readAvatarBoxes(const QString& json);

// What is wrong with a grid of boxes, one line a fault, empty when nothing is. tolerance is in
// CSS pixels: a browser rounds scaled sizes to its own units.
struct GridExpectation
{
    double width = 0;  // every box's size
    double height = 0; //
    double tolerance = 0.6;
};

// Every box of the expected size.
std::vector<std::string> sizeFaults(const std::vector<AvatarBox>& boxes,
                                    const GridExpectation& expected);
// Within each table, boxes sit on a grid of that pitch: columns expected.width apart and rows
// expected.height apart, whole steps only (no gap between them, no overlap).
std::vector<std::string> pitchFaults(const std::vector<AvatarBox>& boxes,
                                     const GridExpectation& expected);
// Cells of a row side by side and rows one under the other with nothing between them: every
// table's boxes fill whole rows of steps of exactly one pitch.
std::vector<std::string> gapFaults(const std::vector<AvatarBox>& boxes,
                                   const GridExpectation& expected);
// Every box inside the viewport's width, and the document no wider than the viewport.
std::vector<std::string> viewportFaults(const AvatarBoxes& measured, double tolerance = 0.6);

// The first five faults, a line each, and how many there are in all; empty when there are none.
std::string joinedFaults(const std::vector<std::string>& faults);
