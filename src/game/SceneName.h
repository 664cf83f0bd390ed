#pragma once

namespace game {

// The names of the screens; each but `level` is the class "UI." + name.
struct SceneName {
    static constexpr const char* gameTitle = "GameTitle";
    static constexpr const char* gameSelect = "GameSelect";
    static constexpr const char* winPad = "WinPad";
    static constexpr const char* losePad = "LosePad";
    static constexpr const char* finalPad = "FinalPad";
    static constexpr const char* ctrlPad = "ControlPad";
    static constexpr const char* passPad = "PassPad";
    // Not a screen: the transition's target meaning "create the level".
    static constexpr const char* level = "level";
    static constexpr const char* storyPad = "StoryPad";
    static constexpr const char* shopPad = "ShopPad";
};

}  // namespace game
