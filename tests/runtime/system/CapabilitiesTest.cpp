/*
 * Checks rt::Capabilities: how a locale name maps to a language tag, how the language follows the
 * locale variables and a launch option, and the desktop profile with its settable screen size.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "runtime/system/Capabilities.h"
#include "runtime/system/ScopedEnvironment.h"

namespace {

using rt::Capabilities;

TEST(CapabilitiesTest, LanguageOfALocaleName) {
    // Chinese splits into zh-CN (mainland, Singapore, bare zh) and zh-TW (Taiwan, Hong Kong);
    // other locales keep only the lower-cased language part, and C, POSIX, empty or unparseable
    // names fall back to en.
    const std::pair<const char*, const char*> cases[] = {
        {"zh_CN.UTF-8", "zh-CN"}, {"zh_SG", "zh-CN"},    {"zh", "zh-CN"},         {"zh_TW.Big5", "zh-TW"},
        {"zh_HK.UTF-8", "zh-TW"}, {"en_US.UTF-8", "en"}, {"ja_JP.eucJP", "ja"},   {"pt_BR", "pt"},
        {"de_DE@euro", "de"},     {"C", "en"},           {"C.UTF-8", "en"},       {"POSIX", "en"},
        {"", "en"},               {"../../etc", "en"},   {"FR_fr", "fr"},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(Capabilities::languageFromLocale(locale), language) << locale;
}

TEST(CapabilitiesTest, LanguageFollowsTheLocaleVariablesAndTheLaunchOption) {
    ScopedEnvironment env;
    env.set("LC_ALL", nullptr);
    env.set("LC_MESSAGES", "ja_JP.UTF-8");
    env.set("LANG", "zh_TW.UTF-8");
    // The language is read once and kept, so reset is needed before a changed environment shows;
    // LC_ALL outranks LC_MESSAGES, which outranks LANG.
    Capabilities::reset();
    EXPECT_EQ(Capabilities::language(), "ja");

    env.set("LC_MESSAGES", nullptr);
    Capabilities::reset();
    EXPECT_EQ(Capabilities::language(), "zh-TW");

    env.set("LC_ALL", "C");
    Capabilities::reset();
    EXPECT_EQ(Capabilities::language(), "en");

    Capabilities::setLanguageOption("zh");
    EXPECT_EQ(Capabilities::language(), "zh-CN");
    // An empty option leaves the previous choice in place, and an unsupported language throws
    // std::invalid_argument.
    Capabilities::setLanguageOption("");
    EXPECT_EQ(Capabilities::language(), "zh-CN");
    Capabilities::setLanguageOption("en");
    EXPECT_EQ(Capabilities::language(), "en");
    EXPECT_THROW(Capabilities::setLanguageOption("fr"), std::invalid_argument);
    Capabilities::reset();
}

TEST(CapabilitiesTest, DesktopProfileWithASettableScreen) {
    Capabilities::reset();
    EXPECT_EQ(Capabilities::os().rfind("Linux", 0), 0u) << Capabilities::os();
    EXPECT_EQ(Capabilities::playerType(), "Desktop");
    EXPECT_EQ(Capabilities::screenResolutionX(), 800);
    EXPECT_EQ(Capabilities::screenResolutionY(), 480);

    Capabilities::setScreenResolution(1920, 1080);
    EXPECT_EQ(Capabilities::screenResolutionX(), 1920);
    EXPECT_EQ(Capabilities::screenResolutionY(), 1080);
    Capabilities::reset();
    EXPECT_EQ(Capabilities::screenResolutionX(), 800);
}

}  // namespace
