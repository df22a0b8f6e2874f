/*
 * Computes a text's length-and-FNV-1a fingerprint, and rewrites line ends as a text area stores
 * them, so the digest of written text matches the page's.
 */
#include "browser/TextDigest.h"

#include <string>

TextDigest digestOf(std::u16string_view text)
{
    std::uint32_t hash = kDigestOffsetBasis;
    for (const char16_t unit : text) {
        hash ^= unit;
        hash *= kDigestPrime;
    }
    return {text.size(), hash};
}

std::u16string textAreaValue(std::u16string_view text)
{
    std::u16string value;
    value.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r') {
            value += text[i];
            continue;
        }
        // Each CR becomes one LF, and a following LF is skipped: "a\r\nb\rc" becomes "a\nb\nc".
        value += u'\n';
        if (i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
    }
    return value;
}
