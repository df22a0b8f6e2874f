// The grid checks that the rendering tests rely on: each must see its fault and only its fault.
#include "AvatarBoxes.h"

#include <gtest/gtest.h>

namespace {

// rows x columns boxes of the given size, pitchX and pitchY apart, in table 0.
std::vector<AvatarBox> grid(int rows, int columns, double size, double pitchX, double pitchY)
{
    // Boxes start at (10, 50), row by row. grid(1, 12, 30, 30, 30) puts lefts at 10 through 340,
    // so the last right edge is 370.
    std::vector<AvatarBox> boxes;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            boxes.push_back({10 + column * pitchX, 50 + row * pitchY, size, size, 0});
    return boxes;
}

// The expected outcome of each of the three checks for one set of boxes.
struct GridCase
{
    const char* what;
    std::vector<AvatarBox> boxes;
    GridExpectation expected;
    bool sizeFault;
    bool pitchFault;
    bool gapFault;
};

TEST(AvatarBoxesTest, EachCheckSeesItsOwnFault)
{
    // With four columns, index 5 is row 1, column 1. Its row then has a 60 step, which is a
    // whole-pitch step but a gap.
    std::vector<AvatarBox> holes = grid(3, 4, 30, 30, 30);
    holes.erase(holes.begin() + 5); // a clear dot: no avatar there, the pitch still holds
    std::vector<AvatarBox> twoTables = grid(2, 2, 30, 30, 30);
    // The box is taken by value, so shifting it leaves the first table's copy alone.
    for (AvatarBox box : grid(2, 2, 30, 30, 30)) {
        box.y += 100; // a second character further down, the same pitch within it
        box.table = 1;
        twoTables.push_back(box);
    }
    const GridExpectation desktop{30, 30};
    const GridExpectation phone{21.375, 21.375};
    // Rows 21.4 apart at height 21.375 are off by 0.025, within tolerance. A 38.5 row step rounds
    // to one pitch and is off by 8.5, and 22-wide columns are off by 8, so both fail pitch and
    // gap. Two tables pass only because each is checked alone: merged, their rows 80 and 150 would
    // be 70 apart, off by 10.
    const GridCase cases[] = {
        {"an exact grid", grid(3, 4, 30, 30, 30), desktop, false, false, false},
        {"a scaled grid, rounded", grid(3, 4, 21.375, 21.375, 21.4), phone, false, false, false},
        {"a clear dot", holes, desktop, false, false, true},
        {"two tables", twoTables, desktop, false, false, false},
        {"a baseline band under every row", grid(3, 4, 30, 30, 38.5), desktop, false, true, true},
        {"squeezed columns", grid(2, 3, 30, 22, 30), desktop, false, true, true},
        {"boxes smaller than cells", grid(2, 2, 20, 30, 30), desktop, true, false, false},
    };
    for (const GridCase& c : cases) {
        EXPECT_EQ(!sizeFaults(c.boxes, c.expected).empty(), c.sizeFault) << c.what;
        EXPECT_EQ(!pitchFaults(c.boxes, c.expected).empty(), c.pitchFault) << c.what;
        EXPECT_EQ(!gapFaults(c.boxes, c.expected).empty(), c.gapFault) << c.what;
    }
}

TEST(AvatarBoxesTest, ViewportFaultsNameTheOverflow)
{
    AvatarBoxes measured;
    measured.viewportWidth = 390;
    measured.scrollWidth = 390;
    // With viewport 390 and tolerance 0.6, the right edges 400, 430, 460 and 490 (columns 12 to
    // 15) are outside: four faults.
    measured.avatars = grid(1, 12, 30, 30, 30); // 10 .. 370
    EXPECT_TRUE(viewportFaults(measured).empty());
    measured.avatars = grid(1, 16, 30, 30, 30); // 10 .. 490
    EXPECT_EQ(viewportFaults(measured).size(), 4u);
    measured.avatars.clear();
    measured.scrollWidth = 480;
    // With no avatars, only the document overflow remains: 480 > 390.6.
    EXPECT_EQ(viewportFaults(measured).size(), 1u);
}

TEST(AvatarBoxesTest, ReadsTheScriptsAnswer)
{
    const std::optional<AvatarBoxes> measured = readAvatarBoxes(
        R"({"viewportWidth":650,"scrollWidth":660,"contentWidth":602,)"
        R"("avatars":[{"x":1,"y":2,"width":30,)"
        R"("height":31,"table":2}],"cells":[{"x":0,"y":0,"width":30,"height":30,"table":0},)"
        R"({"x":30,"y":0,"width":30,"height":30,"table":0}]})");
    ASSERT_TRUE(measured);
    EXPECT_EQ(measured->viewportWidth, 650);
    EXPECT_EQ(measured->scrollWidth, 660);
    EXPECT_EQ(measured->contentWidth, 602);
    ASSERT_EQ(measured->avatars.size(), 1u);
    EXPECT_EQ(measured->avatars[0].height, 31);
    EXPECT_EQ(measured->avatars[0].table, 2);
    EXPECT_EQ(measured->cells.size(), 2u);
    // Text that is not JSON gives nothing.
    EXPECT_FALSE(readAvatarBoxes("undefined"));
    // The quoted selector is passed to the script's function.
    EXPECT_TRUE(avatarBoxesScript(".entry-content").endsWith("(\".entry-content\")"));
}

} // namespace
