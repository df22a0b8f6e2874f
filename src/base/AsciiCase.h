#pragma once

#include <string>

// ASCII lower-casing: addresses, schemes and file types compare without case, and no locale
// may change a byte outside A to Z.
std::string lowerAscii(std::string text);
