#pragma once

#include <functional>
#include <initializer_list>
#include <string>

// The core's messages are written in Chinese, each with a context naming where it is said.
// Whoever shows them (the window, the command line) installs a translator; without one every
// text stays as written, which keeps the core testable without any toolkit.
using UiTextTranslator = std::function<std::string(const char* context, const char* source)>;

void setUiTextTranslator(UiTextTranslator translator);

// The text as the reader should read it: the source translated, or the source itself.
std::string uiText(const char* context, const char* source);

// pattern with %1, %2, … replaced by the arguments, one after the other (placeholders stay in
// a translation wherever its language puts them).
std::string withArguments(const std::string& pattern, std::initializer_list<std::string> arguments);

// Marks a text for translation where it is only stored (in a table), to be passed to uiText
// with the same context later.
#define NAMEART_TEXT_NOOP(context, source) source

// The command lines' help and messages are written in English, which scripts in a bare
// environment read; the Chinese translation is the other way round. Translated through the same
// hook, but marked apart, so that each translation file gathers the texts written in the
// language it does not speak.
inline std::string commandLineText(const char* context, const char* source)
{
    return uiText(context, source);
}
#define NAMEART_COMMAND_LINE_TEXT_NOOP(context, source) source
