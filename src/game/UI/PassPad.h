#pragma once

#include <memory>
#include <string>

#include "game/GameScene.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/events/Event.h"

namespace game {

// The transition between menu screens, and from a menu into a level. Opened
// with the target's scene name (or "level" for the level DataManager::lvNum)
// by a handler that usually destroys its own screen next:
//   GameManager::createScene(SceneName::passPad, SceneName::gameSelect);
//   GameManager::distoryScene(SceneName::gameTitle);
// It freezes the container's picture under its skin, then steps the skin one
// frame per frame event: on frame 2 it drops the picture and makes the target
// (beneath it, as the scene manager keeps it on top), and on the skin's last
// frame it removes itself before that frame is drawn. The skin's frames stop,
// so nothing else moves its playhead, and they cover the stage for the
// pointer, so the screen made beneath is not clicked while covered.
class PassPad : public GameScene {
public:
    PassPad();

    // `data`: the target's scene name as a std::string.
    void init(const rt::Any& data = {}) override;
    void distory() override;
    void onframe(rt::Event& e);

    // The target: a scene name or "level".
    std::string readyUI;
    // The frozen picture and its bitmap inside the skin, until skin frame 2.
    rt::BitmapDataPtr bmd;
    std::shared_ptr<rt::Bitmap> bm;

private:
    static constexpr int kTargetFrame = 2;

    void freezePicture();
    void dropPicture();
    void makeTarget() const;
    void close();
};

}  // namespace game
