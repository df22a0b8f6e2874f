/*
 * Keeps one translator for the whole process, which uiText consults and falls back from to the
 * source text, and fills numbered placeholders in a single left-to-right pass.
 */
#include "base/UiText.h"

namespace {

UiTextTranslator& installed()
{
    // An empty function until setUiTextTranslator is called, so until then uiText returns each
    // source unchanged.
    static UiTextTranslator translator;
    return translator;
}

} // namespace

void setUiTextTranslator(UiTextTranslator translator)
{
    installed() = std::move(translator);
}

std::string uiText(const char* context, const char* source)
{
    return installed() ? installed()(context, source) : std::string(source);
}

// One pass over the pattern, so that an argument holding "%2" stays as it is.
std::string withArguments(const std::string& pattern, std::initializer_list<std::string> arguments)
{
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
        const std::size_t index = std::size_t(next - '1');
        // Placeholders with no matching argument are kept: "%1 %3" with {"a", "b"} gives "a %3".
        if (pattern[at] == '%' && next >= '1' && next <= '9' && index < arguments.size()) {
            text += arguments.begin()[index];
            ++at;
        } else {
            text += pattern[at];
        }
    }
    return text;
}
