// The interface's language from the locale variables, and the core's translatable texts.
#include "program/UiLanguage.h"
#include "base/UiText.h"

#include <gtest/gtest.h>

namespace {

TEST(UiLanguageTest, TheLocaleVariablesPickTheLanguageInTheCLibrarysOrder)
{
    constexpr UiLanguage zh = UiLanguage::Chinese;
    constexpr UiLanguage en = UiLanguage::English;
    struct Case
    {
        LocaleVariables variables; // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        UiLanguage expected;
    };
    const Case cases[] = {
        {{}, zh}, // nothing set: the C locale
        {{nullptr, nullptr, nullptr, "C"}, zh},
        {{nullptr, nullptr, nullptr, "POSIX"}, zh},
        {{nullptr, nullptr, nullptr, "C.UTF-8"}, zh},
        {{nullptr, nullptr, nullptr, "en_US.UTF-8"}, en},
        {{nullptr, nullptr, nullptr, "en"}, en},
        {{nullptr, nullptr, nullptr, "zh_CN.UTF-8"}, zh},
        {{nullptr, nullptr, nullptr, "zh_TW.Big5"}, zh},
        {{nullptr, nullptr, nullptr, "de_DE.UTF-8"}, en}, // no German: English over Chinese
        {{nullptr, "", "", "en_GB.UTF-8"}, en},           // empty counts as unset
        // LC_ALL over LC_MESSAGES over LANG
        {{nullptr, "zh_CN.UTF-8", "en_US.UTF-8", "en_US.UTF-8"}, zh},
        {{nullptr, nullptr, "en_US.UTF-8", "zh_CN.UTF-8"}, en},
        {{nullptr, "C", nullptr, "en_US.UTF-8"}, zh},
        // LANGUAGE's first English or Chinese entry, but not under C
        {{"zh_CN:en", nullptr, nullptr, "en_US.UTF-8"}, zh},
        {{"de:en_GB:zh", nullptr, nullptr, "de_DE.UTF-8"}, en},
        {{"fr:de", nullptr, nullptr, "zh_CN.UTF-8"}, zh},
        {{"en", nullptr, nullptr, "C.UTF-8"}, zh},
        {{"en", nullptr, nullptr, nullptr}, zh},
        {{"", nullptr, nullptr, "en_US.UTF-8"}, en},
        {{"::en::", nullptr, nullptr, "zh_CN.UTF-8"}, en},
    };
    for (const Case& c : cases) {
        const LocaleVariables& v = c.variables;
        auto shown = [](const char* value) { return value ? value : "(unset)"; };
        EXPECT_EQ(uiLanguageFor(v), c.expected)
            << "LANGUAGE=" << shown(v.language) << " LC_ALL=" << shown(v.lcAll)
            << " LC_MESSAGES=" << shown(v.lcMessages) << " LANG=" << shown(v.lang);
    }
}

// The C and POSIX locales (or none) ask for no language: each text stays as written, the
// window's Chinese and the command lines' English; the window then speaks Chinese.
TEST(UiLanguageTest, TheCLocaleAsksForNoLanguage)
{
    const std::pair<LocaleVariables, std::optional<UiLanguage>> cases[] = {
        {{}, std::nullopt},
        {{"zh_CN", nullptr, nullptr, "C.UTF-8"}, std::nullopt},
        {{nullptr, "POSIX", nullptr, "zh_CN.UTF-8"}, std::nullopt},
        {{nullptr, nullptr, nullptr, "zh_CN.UTF-8"}, UiLanguage::Chinese},
        {{nullptr, nullptr, nullptr, "en_US.UTF-8"}, UiLanguage::English},
        {{nullptr, nullptr, "de_DE.UTF-8", nullptr}, UiLanguage::English},
    };
    for (const auto& [variables, language] : cases) {
        EXPECT_EQ(localeLanguageFor(variables), language) << (variables.lang ? variables.lang : "");
        EXPECT_EQ(uiLanguageFor(variables), language.value_or(UiLanguage::Chinese));
    }
}

TEST(UiTextTest, ArgumentsFillTheirPlaceholdersInOnePass)
{
    EXPECT_EQ(withArguments("无法%1：%2", {"登录", "超时"}), "无法登录：超时");
    EXPECT_EQ(withArguments("%2 of %1", {"a", "b"}), "b of a");
    EXPECT_EQ(withArguments("%1 and %1", {"x"}), "x and x");
    EXPECT_EQ(withArguments("%1", {"%2"}), "%2") << "an argument is not read again";
    EXPECT_EQ(withArguments("100% %3", {"a"}), "100% %3") << "no argument, no change";
}

TEST(UiTextTest, TextsStayAsWrittenUntilATranslatorIsInstalled)
{
    EXPECT_EQ(uiText("LoadFailure", "连接超时"), "连接超时");
    setUiTextTranslator([](const char* context, const char* source) {
        return std::string(context) + "|" + source;
    });
    EXPECT_EQ(uiText("LoadFailure", "连接超时"), "LoadFailure|连接超时");
    setUiTextTranslator(nullptr);
    EXPECT_EQ(uiText("LoadFailure", "连接超时"), "连接超时");
}

} // namespace
