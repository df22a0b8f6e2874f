#include "app/AppIcon.h"

#include <QPainter>
#include <QPixmap>

namespace {

// An 8 x 8 dot pattern of the character 人; each dot is 3/4 of its tile, so dots stay apart.
constexpr int kDotsPerSide = 8;
constexpr const char* kDots[kDotsPerSide] = {
    "...#....", "...#....", "...#....", "..#.#...", "..#.#...", ".#...#..", ".#...#..", "#.....##",
};

const QColor kBackground(0, 0, 128);
const QColor kDotColours[] = {QColor(255, 255, 0), QColor(0, 255, 255), QColor(255, 0, 255),
                              QColor(0, 255, 0)};

// Calls draw(row, column, colour) for every lit dot.
template <typename Draw> void forEachDot(Draw draw)
{
    for (int row = 0; row < kDotsPerSide; ++row)
        for (int column = 0; column < kDotsPerSide; ++column)
            if (kDots[row][column] == '#')
                draw(row, column, kDotColours[(row + column) % 4]);
}

} // namespace

QImage drawAppIcon(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(kBackground);
    QPainter painter(&image);
    const int tile = side / kDotsPerSide;
    const int dot = tile * 3 / 4;
    forEachDot([&](int row, int column, const QColor& colour) {
        painter.fillRect(column * tile, row * tile, dot, dot, colour);
    });
    return image;
}

QString appIconSvg()
{
    // Tiles of 4 units with dots of 3, as in the 32-pixel icon.
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" "
                                 "height=\"32\" viewBox=\"0 0 32 32\">\n"
                                 "  <rect width=\"32\" height=\"32\" fill=\"%1\"/>\n")
                      .arg(kBackground.name());
    forEachDot([&](int row, int column, const QColor& colour) {
        svg += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"3\" height=\"3\" fill=\"%3\"/>\n")
                   .arg(column * 4)
                   .arg(row * 4)
                   .arg(colour.name());
    });
    return svg + QStringLiteral("</svg>\n");
}

QIcon makeAppIcon()
{
    return QIcon(QPixmap::fromImage(drawAppIcon(32)));
}
