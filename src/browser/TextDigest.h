#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A short fingerprint of a text as UTF-16 code units: its length and a 32-bit FNV-1a hash
// over the units. The blog page computes the same over what its editor holds, so the filler
// can tell that the editor took the whole page without reading megabytes back.
struct TextDigest
{
    std::size_t length = 0;
    std::uint32_t hash = 0;

    friend bool operator==(const TextDigest&, const TextDigest&) = default;
};

inline constexpr std::uint32_t kDigestOffsetBasis = 0x811c9dc5u;
inline constexpr std::uint32_t kDigestPrime = 0x01000193u;

TextDigest digestOf(std::u16string_view text);

// The text as a text area holds it once written: every CR LF and every lone CR become LF.
std::u16string textAreaValue(std::u16string_view text);
