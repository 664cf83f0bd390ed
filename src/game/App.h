#pragma once

#include <memory>
#include <string>

#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"

namespace game {

// The device profile of the application: the language edition, and the rule
// that sends a two-language skin to the frame of the edition. Made on first
// use and never shown.
class App : public rt::Sprite {
public:
    static constexpr const char* ZH = "zh";
    static constexpr const char* EN = "en";

    static App& instance();
    // Tests only: the next instance() makes a new App from the device as it is then.
    static void resetInstance();

    // Reads the edition from the device language.
    void initData();
    // "zh" or "en"; empty until initData.
    const std::string& version() const { return _version; }
    // A clip on a frame labelled "zh" or "en" goes to the label of the edition;
    // any other goes to frame 1 in the "zh" edition and frame 2 in the other.
    // The label is written to the trace log.
    void twoFrame(rt::MovieClip& mc);

private:
    std::string _version;
};

}  // namespace game
