/*
 * Measures where a page lays out its avatars and linked cells, and checks those boxes against an
 * expected grid. avatarBoxesScript builds a script that the page runs, and its JSON answer comes
 * back through readAvatarBoxes. The size, pitch, gap and viewport checks each turn the measured
 * boxes into fault lines, and joinedFaults condenses those lines into one message. pitchFaults and
 * gapFaults share gridFaults: it groups boxes by table, merges tops into rows and each row's lefts
 * into columns with distinct, then passes neighbouring steps to checkSteps.
 */
#include "AvatarBoxes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace {

// Boxes are measured in document coordinates, so that a page scrolled anywhere measures alike.
// A cell counts when it holds a link: the page's drawn and clear dots and the table's friends
// do, the blank rows between characters do not.
constexpr const char* kScript = R"JS(
(function (rootSelector) {
  const root = rootSelector ? document.querySelector(rootSelector) : document;
  const answer = {
    viewportWidth: document.documentElement.clientWidth,
    scrollWidth: document.documentElement.scrollWidth,
    contentWidth: 0,
    avatars: [],
    cells: []
  };
  if (!root)
    return JSON.stringify(answer);
  const probe = document.createElement('p');
  probe.textContent = '.';
  (root === document ? document.body : root).appendChild(probe);
  answer.contentWidth = probe.getBoundingClientRect().width;
  probe.remove();
  const tables = Array.from(root.querySelectorAll('table'));
  const box = function (element) {
    const r = element.getBoundingClientRect();
    return { x: r.left + window.scrollX, y: r.top + window.scrollY, width: r.width,
             height: r.height, table: tables.indexOf(element.closest('table')) };
  };
  for (const img of root.querySelectorAll('img'))
    answer.avatars.push(box(img));
  for (const td of root.querySelectorAll('td'))
    if (td.querySelector('a'))
      answer.cells.push(box(td));
  return JSON.stringify(answer);
})
)JS";

// Missing keys read as 0. A missing or non-numeric table reads as -1, the same value the script
// gives a box outside any table, because indexOf(null) is -1.
AvatarBox boxOf(const QJsonObject& object)
{
    return AvatarBox{object["x"].toDouble(), object["y"].toDouble(), object["width"].toDouble(),
                     object["height"].toDouble(), object["table"].toInt(-1)};
}

// A value that is not an array gives no boxes. An item that is not an object gives a zero box in
// table -1.
std::vector<AvatarBox> boxesOf(const QJsonValue& value)
{
    std::vector<AvatarBox> boxes;
    for (const QJsonValue& item : value.toArray())
        boxes.push_back(boxOf(item.toObject()));
    return boxes;
}

// For example "30x30 at (10, 50) in table 0".
std::string describe(const AvatarBox& box)
{
    std::ostringstream text;
    text << box.width << "x" << box.height << " at (" << box.x << ", " << box.y << ") in table "
         << box.table;
    return text.str();
}

// Values within tolerance of each other are one: the rows' tops or a row's lefts.
std::vector<double> distinct(std::vector<double> values, double tolerance)
{
    // Sorting makes close values neighbours. Each value is compared with the last kept value, not
    // the previous raw one. With tolerance 0.6, the values 0, 0.5 and 1.0 keep 0 and 1.0, because
    // 1.0 - 0 > 0.6.
    std::sort(values.begin(), values.end());
    std::vector<double> kept;
    for (const double value : values)
        if (kept.empty() || value - kept.back() > tolerance)
            kept.push_back(value);
    return kept;
}

// How far step is from a whole number (at least one) of pitches.
double offGrid(double step, double pitch)
{
    // A step of 60 at pitch 30 is two whole pitches and off by 0, like a hole in the grid. A step
    // of 22 rounds to one pitch and is off by 8. A step of 5 rounds to 0, is raised to 1, and is
    // off by 25.
    const double steps = std::max(1.0, std::round(step / pitch));
    return std::abs(step - steps * pitch);
}

// Steps between neighbouring values: each a whole number of pitches, or exactly one when the
// values must leave no gap.
void checkSteps(const std::vector<double>& values, double pitch, const GridExpectation& expected,
                bool noGap, const std::string& what, std::vector<std::string>& faults)
{
    // The values must be sorted and already merged by distinct. With fewer than two values there
    // is nothing to check.
    for (std::size_t i = 1; i < values.size(); ++i) {
        const double step = values[i] - values[i - 1];
        // A step of 60 at pitch 30 passes offGrid but fails here by 30: a missing cell is a gap.
        const double off = noGap ? std::abs(step - pitch) : offGrid(step, pitch);
        if (off > expected.tolerance) {
            std::ostringstream text;
            text << what << " " << values[i - 1] << " and " << values[i] << " are " << step
                 << " apart, not " << (noGap ? "" : "a whole number of ") << pitch;
            faults.push_back(text.str());
        }
    }
}

std::vector<std::string> gridFaults(const std::vector<AvatarBox>& boxes,
                                    const GridExpectation& expected, bool noGap)
{
    // The map keeps tables in index order, so faults are reported table by table. The pointers are
    // used only within this call.
    std::map<int, std::vector<const AvatarBox*>> byTable;
    for (const AvatarBox& box : boxes)
        byTable[box.table].push_back(&box);
    std::vector<std::string> faults;
    for (const auto& [table, inTable] : byTable) {
        std::vector<double> tops;
        for (const AvatarBox* box : inTable)
            tops.push_back(box->y);
        const std::vector<double> rows = distinct(tops, expected.tolerance);
        const std::string where = "table " + std::to_string(table) + ": ";
        checkSteps(rows, expected.height, expected, noGap, where + "rows at", faults);
        // Each kept row top is the smallest of its cluster, and every merged top lies within
        // tolerance above it. So this test places each box in its own row.
        for (const double row : rows) {
            std::vector<double> lefts;
            for (const AvatarBox* box : inTable)
                if (std::abs(box->y - row) <= expected.tolerance)
                    lefts.push_back(box->x);
            // Columns are checked against the width, rows above against the height.
            checkSteps(distinct(lefts, expected.tolerance), expected.width, expected, noGap,
                       where + "row at " + std::to_string(row) + ": columns at", faults);
        }
    }
    return faults;
}

} // namespace

QString avatarBoxesScript(const QString& root)
{
    // Wrapping root in a one-element JSON array and cutting off the brackets leaves a quoted,
    // escaped string literal. For example, .entry-content becomes ".entry-content" with its
    // quotes.
    const QString quoted =
        QString::fromUtf8(QJsonDocument(QJsonArray{root}).toJson(QJsonDocument::Compact))
            .mid(1)
            .chopped(1);
    // trimmed drops the raw string's surrounding newlines. The appended argument list calls the
    // function expression at once, so the script's value is its JSON text.
    return QString::fromUtf8(kScript).trimmed() + "(" + quoted + ")";
}

std::optional<AvatarBoxes> readAvatarBoxes(const QString& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    // Text that fails to parse, such as undefined, gives a null document and so nothing.
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    // Fields missing from the answer keep their zero or empty defaults.
    AvatarBoxes measured;
    measured.viewportWidth = object["viewportWidth"].toDouble();
    measured.scrollWidth = object["scrollWidth"].toDouble();
    measured.contentWidth = object["contentWidth"].toDouble();
    measured.avatars = boxesOf(object["avatars"]);
    measured.cells = boxesOf(object["cells"]);
    return measured;
}

std::vector<std::string> sizeFaults(const std::vector<AvatarBox>& boxes,
                                    const GridExpectation& expected)
{
    std::vector<std::string> faults;
    // Width and height are each compared on their own, so a box wrong in both still gives one
    // fault.
    for (const AvatarBox& box : boxes)
        if (std::abs(box.width - expected.width) > expected.tolerance ||
            std::abs(box.height - expected.height) > expected.tolerance)
            faults.push_back("a box of " + describe(box));
    return faults;
}

std::vector<std::string> pitchFaults(const std::vector<AvatarBox>& boxes,
                                     const GridExpectation& expected)
{
    return gridFaults(boxes, expected, false);
}

std::vector<std::string> gapFaults(const std::vector<AvatarBox>& boxes,
                                   const GridExpectation& expected)
{
    return gridFaults(boxes, expected, true);
}

std::vector<std::string> viewportFaults(const AvatarBoxes& measured, double tolerance)
{
    std::vector<std::string> faults;
    // Overflow counts once, whatever the avatars do. Each avatar past either edge adds one more
    // fault. Cells are not checked.
    if (measured.scrollWidth > measured.viewportWidth + tolerance)
        faults.push_back("the document is " + std::to_string(measured.scrollWidth) +
                         " wide in a viewport of " + std::to_string(measured.viewportWidth));
    for (const AvatarBox& box : measured.avatars)
        if (box.x < -tolerance || box.x + box.width > measured.viewportWidth + tolerance)
            faults.push_back("outside the viewport: " + describe(box));
    return faults;
}

std::string joinedFaults(const std::vector<std::string>& faults)
{
    std::string text;
    // At most five faults are listed. Seven faults give five lines, then "... 7 in all".
    for (std::size_t k = 0; k < faults.size() && k < 5; ++k)
        text += faults[k] + "\n";
    if (faults.size() > 5)
        text += "... " + std::to_string(faults.size()) + " in all\n";
    return text;
}
