// mkicons: writes the program's icon for the desktop, a scalable SVG and a PNG of a given
// side, from the same dots the window's icon is drawn with.
#include "app/AppIcon.h"

#include <QFile>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 4 || std::atoi(argv[3]) <= 0) {
        std::fprintf(stderr, "usage: mkicons ICON.svg ICON.png SIDE\n");
        return 2;
    }
    QFile svg(QFile::decodeName(argv[1]));
    if (!svg.open(QIODevice::WriteOnly) || svg.write(appIconSvg().toUtf8()) < 0) {
        std::fprintf(stderr, "mkicons: cannot write %s\n", argv[1]);
        return 1;
    }
    if (!drawAppIcon(std::atoi(argv[3])).save(QFile::decodeName(argv[2]), "PNG")) {
        std::fprintf(stderr, "mkicons: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
