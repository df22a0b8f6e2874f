/*
 * Holds the checks the fuzz targets share: require aborts with a message on stderr when a promise
 * fails. isUtf8 accepts text only if re-encoding each decoded code point gives back exactly its
 * bytes.
 */
#include "FuzzCheck.h"

#include "friends/Utf8.h"

#include <cstdio>
#include <cstdlib>
#include <string>

void require(bool promise, const char* what)
{
    if (!promise) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

bool isUtf8(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        std::string again;
        appendUtf8(again, nextCodePoint(text, pos));
        if (text.substr(start, pos - start) != again)
            return false;
    }
    return true;
}
