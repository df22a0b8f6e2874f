#pragma once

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

// The interface's language for these variables, as the C library picks the language of its
// messages: the first set of LC_ALL, LC_MESSAGES and LANG is the locale; under the C or
// POSIX locale (or none) the texts stay Chinese and LANGUAGE is not looked at. Otherwise the
// first entry of LANGUAGE in English or Chinese decides, and then the locale itself. A locale
// in a language the program has no translation for gets English: a reader of that language
// is far likelier to read English than Chinese.
UiLanguage uiLanguageFor(const LocaleVariables& variables);

// The same, of this process's environment.
UiLanguage uiLanguageOfEnvironment();

// "en", "zh": the suffix of the translation file of that language.
const char* languageCode(UiLanguage language);
