#pragma once

#include <string>
#include <string_view>

namespace rt {

// The device profile the game reads: language, operating system, screen
// resolution and player type. Taken from the system on first use; the
// start-up (--lang), the window backend (screen size) and tests set it.
class Capabilities {
public:
    // "en", "zh-CN", "zh-TW", "ja", …
    static std::string language();
    // "Linux" and the kernel release.
    static std::string os();
    static double screenResolutionX();
    static double screenResolutionY();
    // "Desktop" here; "External" names a host that runs the game embedded.
    static std::string playerType();

    static void setLanguage(std::string language);
    // The --lang option: "zh" gives "zh-CN", "en" gives "en", "" keeps the
    // locale's language. Throws std::invalid_argument for anything else.
    static void setLanguageOption(std::string_view option);
    static void setOs(std::string os);
    static void setScreenResolution(double x, double y);
    static void setPlayerType(std::string playerType);
    // Back to the system's values (the environment is read again).
    static void reset();

    // The language of a POSIX locale name ("zh_TW.UTF-8" gives "zh-TW",
    // "pt_BR" gives "pt"); "C", "POSIX", "" and names that are not a locale give "en".
    static std::string languageFromLocale(std::string_view locale);
};

}  // namespace rt
