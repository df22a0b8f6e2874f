#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// The program's own icon: a name drawn in dots, as the program draws names in avatars.

// The icon drawn on a square of the given side (32 in the window; 64 for the desktop).
QImage drawAppIcon(int side);
// The same icon as a scalable SVG picture.
QString appIconSvg();
// The window's 32 x 32 icon.
QIcon makeAppIcon();
