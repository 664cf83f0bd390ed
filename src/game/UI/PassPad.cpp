#include "game/UI/PassPad.h"

#include "game/GameManager.h"
#include "game/SceneName.h"
#include "game/utils/GetObj.h"
#include "runtime/display/Stage.h"
#include "runtime/system/ApplicationDomain.h"

namespace game {

PassPad::PassPad() { body = GetObj::byNameAs<rt::MovieClip>("PassSkin"); }

void PassPad::init(const rt::Any& data) {
    GameScene::init(data);
    const std::string* target = data.get<std::string>();
    readyUI = target ? *target : std::string();
    freezePicture();
    body->addEventListener(rt::Event::ENTER_FRAME, this, &PassPad::onframe);
}

// The container as it is now, the screen being left and this skin's clear
// first frame included, drawn beneath the skin's own art.
void PassPad::freezePicture() {
    const rt::Stage* stage = body->stage();
    const int width = stage ? stage->stageWidth() : rt::Stage::WIDTH;
    const int height = stage ? stage->stageHeight() : rt::Stage::HEIGHT;
    bmd = std::make_shared<rt::BitmapData>(width, height, false, 0);
    bmd->draw(*GameManager::ctn);
    bm = std::make_shared<rt::Bitmap>(bmd, "auto", false);
    body->addChild(bm);
    body->setChildIndex(bm.get(), 0);
}

void PassPad::distory() {
    GameScene::distory();
    body->removeEventListener(rt::Event::ENTER_FRAME, this, &PassPad::onframe);
}

void PassPad::onframe(rt::Event&) {
    body->nextFrame();
    // The picture marks the target as not yet made, so a skin too short to
    // pass frame 2 ends the transition instead of making the target again.
    if (body->currentFrame() == kTargetFrame && bm) {
        dropPicture();
        makeTarget();
    } else if (body->currentFrame() == body->totalFrames()) {
        close();
    }
}

void PassPad::dropPicture() {
    bm->bitmapData()->dispose();
    body->removeChild(bm.get());
    bm = nullptr;
}

void PassPad::makeTarget() const {
    if (readyUI == SceneName::level) {
        GameManager::createLevel();
    } else {
        GameManager::createScene(readyUI);
    }
}

// Another transition opened meanwhile (from a screen made beneath this one)
// has taken the name; it is left running, and this one only takes itself away.
void PassPad::close() {
    const auto entry = GameManager::scenes.find(SceneName::passPad);
    if (entry != GameManager::scenes.end() && entry->second.get() == this) {
        GameManager::distoryScene(SceneName::passPad);
        return;
    }
    distory();
    if (rt::DisplayObjectContainer* parent = body->parent()) parent->removeChild(body.get());
}

}  // namespace game

RT_REGISTER_CLASS("UI.PassPad", game::PassPad)
