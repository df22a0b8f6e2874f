#include "generate/HexBits.h"

#include "friends/HexDigit.h"

std::string h_to_b(std::string_view hex)
{
    std::string bits;
    bits.reserve(hex.size() * 4);
    for (const char c : hex) {
        const int value = hexDigitValue(c);
        if (value < 0)
            continue;
        for (int bit = 3; bit >= 0; --bit)
            bits += ((value >> bit) & 1) ? '1' : '0';
    }
    return bits;
}

std::string bytesToBits(std::span<const std::uint8_t> bytes)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string bits;
    bits.reserve(bytes.size() * 8);
    for (const std::uint8_t byte : bytes) {
        const char hex[] = {kDigits[byte >> 4], kDigits[byte & 0x0F]};
        bits += h_to_b(std::string_view(hex, 2));
    }
    return bits;
}
