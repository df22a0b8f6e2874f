#pragma once

#include <optional>

// The languages the interface speaks. Chinese is the one its texts are written in, and the
// one it speaks when nothing asks for another.
enum class UiLanguage
{
    Chinese,
    English
};

// The locale variables as the environment holds them; null when unset.
struct LocaleVariables
{
    const char* language = nullptr;   // LANGUAGE: a colon list, "en_GB:en"
    const char* lcAll = nullptr;      // LC_ALL
    const char* lcMessages = nullptr; // LC_MESSAGES
    const char* lang = nullptr;       // LANG
};

// The language the locale asks for, as the C library picks the language of its messages: the
// first set of LC_ALL, LC_MESSAGES and LANG is the locale; the C or POSIX locale (or none)
// asks for none, and LANGUAGE is not looked at. Otherwise the first entry of LANGUAGE in
// English or Chinese decides, and then the locale itself. A locale in a language the program
// has no translation for gets English: a reader of that language is far likelier to read
// English than Chinese.
std::optional<UiLanguage> localeLanguageFor(const LocaleVariables& variables);
std::optional<UiLanguage> localeLanguageOfEnvironment();

// The window's language: the locale's, and Chinese where it asks for none. (The command lines'
// texts are written in English, which is theirs where the locale asks for none: a script in
// a bare environment reads English.)
UiLanguage uiLanguageFor(const LocaleVariables& variables);

// "en", "zh": the suffix of the translation file of that language.
const char* languageCode(UiLanguage language);
