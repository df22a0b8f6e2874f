#pragma once

#include <string_view>

// What every fuzz target asks of its outputs.

// Ends the run with a message when a promise of the code under test is broken, so that
// libFuzzer keeps the input as a finding.
void require(bool promise, const char* what);

// Whether the text is well-formed UTF-8: decoding and encoding again gives the same bytes.
bool isUtf8(std::string_view text);
