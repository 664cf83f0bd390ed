#include "game/inGame/inGameObjs/enimys/RobotShooter.h"

#include <stdexcept>
#include <utility>

#include "game/utils/GetObj.h"

namespace game {

void RobotShooter::setImg(TextureArrayPtr, rt::SpritePtr container) {
    auto clip = GetObj::byNameAs<rt::MovieClip>("RobotShooterImg");
    if (!clip) throw std::runtime_error("RobotShooter: the content has no clip RobotShooterImg");
    mcImg = std::move(clip);
    skin = std::make_shared<rt::Sprite>();
    skin->addChild(mcImg);
    ctn = std::move(container);
    translateSkin();
}

}  // namespace game
