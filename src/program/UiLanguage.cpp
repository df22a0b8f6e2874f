/*
 * Picks the interface language from the locale variables in the order the C library uses for its
 * messages. It returns no language for the C or POSIX locale, and English for a locale the program
 * has no translation for; the window falls back to Chinese when none is asked for.
 */
#include "program/UiLanguage.h"

#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

bool isSet(const char* value)
{
    // An empty value counts as unset.
    return value && *value;
}

// The language part of a locale name: "en" of "en_US.UTF-8@euro".
std::string_view languagePart(std::string_view locale)
{
    // Cut at the first of "_", "." or "@": "en_US.UTF-8@euro" gives "en", "C.UTF-8" gives "C".
    return locale.substr(0, locale.find_first_of("_.@"));
}

bool isCLocale(std::string_view locale)
{
    const std::string_view language = languagePart(locale);
    // So "C.UTF-8" and "POSIX" ask for no language.
    return language == "C" || language == "POSIX";
}

std::optional<UiLanguage> translatedLanguage(std::string_view locale)
{
    const std::string_view language = languagePart(locale);
    if (language == "en")
        return UiLanguage::English;
    if (language == "zh")
        return UiLanguage::Chinese;
    return std::nullopt;
}

} // namespace

std::optional<UiLanguage> localeLanguageFor(const LocaleVariables& variables)
{
    // LC_ALL beats LC_MESSAGES beats LANG, each only when non-empty; an empty LANG is then caught
    // as no locale.
    const char* locale = isSet(variables.lcAll)        ? variables.lcAll
                         : isSet(variables.lcMessages) ? variables.lcMessages
                                                       : variables.lang;
    if (!isSet(locale) || isCLocale(locale))
        return std::nullopt;
    if (isSet(variables.language)) {
        std::string_view list = variables.language;
        // Entries in other languages are passed over: "fr:en_GB:zh" gives English. Empty entries
        // between colons match nothing and are skipped.
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            if (const auto language = translatedLanguage(list.substr(0, colon)))
                return *language;
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        }
    }
    // With no useful LANGUAGE, "de_DE.UTF-8" gives English and "zh_CN.UTF-8" gives Chinese.
    return translatedLanguage(locale).value_or(UiLanguage::English);
}

std::optional<UiLanguage> localeLanguageOfEnvironment()
{
    return localeLanguageFor({std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                              std::getenv("LC_MESSAGES"), std::getenv("LANG")});
}

UiLanguage uiLanguageFor(const LocaleVariables& variables)
{
    return localeLanguageFor(variables).value_or(UiLanguage::Chinese);
}

const char* languageCode(UiLanguage language)
{
    // Every language but English gives "zh".
    return language == UiLanguage::English ? "en" : "zh";
}
