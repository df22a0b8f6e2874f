#pragma once

#include "picture/AvatarFetcher.h"
#include "picture/PictureLayout.h"

#include <QColor>
#include <QImage>
#include <vector>

// The colour of a cell whose avatar could not be shown.
inline const QColor kFailedAvatarColour(0xD3, 0xD3, 0xD3);

struct PaintedPicture
{
    QImage image;
    int greyCells = 0; // cells whose avatar could not be shown
};

// Paints the layout: white, every avatar at its place and size, a grey cell where an avatar
// failed or its picture cannot be decoded. Runs on any thread.
PaintedPicture paintPicture(const PictureLayout& layout,
                            const std::vector<AvatarFetcher::Avatar>& avatars);
