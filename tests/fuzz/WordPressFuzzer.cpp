// libFuzzer target over the WordPress readers: one input is the body of an answer of the
// members' or the comments' route (or of the account's own), read every way the task reads
// one, with the friend list each source makes of it. The answers come from any site the user
// names; whatever they hold, reading them ends with people or with a reason.
#include "WordPressChecks.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    checkWordPressAnswers(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
