/*
 * Lower-cases only the bytes A to Z; every other byte is kept.
 */
#include "base/AsciiCase.h"

std::string lowerAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}
