#include "game/inGame/inGameObjs/bullets/BaseBullet.h"

#include <cmath>
#include <utility>

#include "game/CastData.h"

namespace game {

void BaseBullet::setImg(TextureArrayPtr frames, rt::SpritePtr container) {
    BaseObject::setImg(std::move(frames), container);
    BaseObject::addToCtn(std::move(container));
}

void BaseBullet::bulletInit(const WorldList<Enimy>* enemies, const rt::XmlNode& record) {
    enms = enemies;
    id = record["id"].toInt();
    at = record["at"].number();
    spd = record["spd"].number();
}

void BaseBullet::resetBullet(double px, double py, double angle) {
    x = px;
    y = py;
    vx = std::cos(angle) * spd;
    vy = std::sin(angle) * spd;
    skin->setScaleY(1);
    skin->setScaleX(1);
    skin->setAlpha(1);
    skin->setRotation(0);
    die = false;
    explode = false;
    translateSkin();
}

void BaseBullet::checkOutScreen() {}

void BaseBullet::checkEnimy() {}

rt::XmlNode BaseBullet::takeRecord(std::size_t index) {
    rt::XmlNode record = CastData::ins().blt.data(index);
    at = record["at"].number();
    spd = record["spd"].number();
    return record;
}

}  // namespace game
