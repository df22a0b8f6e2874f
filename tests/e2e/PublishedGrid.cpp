/*
 * Opens the published post in a ReaderView at the asked width, measures the avatars and cells
 * inside the post content, and checks them against the shape scaled to that column, gathering each
 * failed check as a line of text.
 */
#include "PublishedGrid.h"

#include "AvatarBoxes.h"
#include "ReaderView.h"

#include <algorithm>
#include <optional>

std::string publishedGridFaults(const QString& link, int width, const GridShape& shape,
                                qsizetype avatars)
{
    ReaderView reader;
    if (!reader.open(link, width))
        return "the post did not load: " + link.toStdString();
    const std::optional<AvatarBoxes> boxes =
        readAvatarBoxes(reader.evaluate(avatarBoxesScript(kPostContent)).toString());
    if (!boxes || boxes->contentWidth <= 0)
        return "no post content measured";
    // Grids are only shrunk, never enlarged: with 16 columns of 30 px in a 342 px column, the
    // scale is 342 / 480 = 0.7125, so cells of about 21.4 px.
    const double scale = std::min(1.0, boxes->contentWidth / (shape.columns * shape.width));
    const GridExpectation expected{shape.width * scale, shape.height * scale};
    std::string faults;
    // Checks that found nothing add no line, so an empty result means no faults.
    const auto add = [&faults](const std::string& what, const std::string& found) {
        if (!found.empty())
            faults += what + ": " + found + "\n";
    };
    if (boxes->viewportWidth != width)
        add("viewport", std::to_string(boxes->viewportWidth));
    if (qsizetype(boxes->avatars.size()) != avatars)
        add("avatars", std::to_string(boxes->avatars.size()) + " of " + std::to_string(avatars));
    add("size", joinedFaults(sizeFaults(boxes->avatars, expected)));
    add("pitch", joinedFaults(pitchFaults(boxes->avatars, expected)));
    add("gap", joinedFaults(gapFaults(boxes->cells, expected)));
    add("screen", joinedFaults(viewportFaults(*boxes)));
    // The header line is added only when faults exist.
    if (!faults.empty())
        faults = "viewport " + std::to_string(boxes->viewportWidth) + " px, post column " +
                 std::to_string(boxes->contentWidth) + " px\n" + faults;
    return faults;
}
