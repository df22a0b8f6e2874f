// mkhzk16 [--bmp] UNIFONT.hex FONT: builds the 16x16 GB2312 dot-matrix font the name art is
// drawn with from GNU Unifont, since no HZK16 comes with the system; with --bmp, the fallback
// font UNIFONT16 that holds every code point of the Basic Multilingual Plane.
#include "Hzk16Font.h"
#include "Unifont16Font.h"
#include "UnifontHex.h"
#include "generate/PageFile.h"

#include <fstream>
#include <iostream>
#include <string_view>

int main(int argc, char** argv)
{
    const bool bmp = argc == 4 && std::string_view(argv[1]) == "--bmp";
    if (argc != 3 && !bmp) {
        std::cerr << "usage: mkhzk16 [--bmp] UNIFONT.hex FONT\n";
        return 2;
    }
    const char* hexPath = argv[argc - 2];
    const char* fontPath = argv[argc - 1];
    std::ifstream hex(hexPath);
    if (!hex) {
        std::cerr << "mkhzk16: cannot read " << hexPath << "\n";
        return 1;
    }
    const auto glyphs = readUnifontHex(hex);
    const std::string font = bmp ? buildUnifont16(glyphs) : buildHzk16(glyphs);
    // Written in one piece, like the page file, so a build that stops halfway leaves no
    // truncated font behind.
    std::string error;
    if (!writePageFile(fontPath, font, &error)) {
        std::cerr << "mkhzk16: " << error << "\n";
        return 1;
    }
    return 0;
}
