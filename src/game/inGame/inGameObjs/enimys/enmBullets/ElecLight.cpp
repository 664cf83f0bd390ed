#include "game/inGame/inGameObjs/enimys/enmBullets/ElecLight.h"

#include <cmath>

namespace game {

namespace {

// The factor the skins have always been turned with: a little above 180 / pi.
constexpr double kDegreesPerRadian = 57.29578;

}  // namespace

void ElecLight::bltInit(const WorldList<Player>* players, const rt::XmlNode& record) {
    EnmBlt::bltInit(players, record);
    // A Rect makes its corners from its half sizes when it is made.
    bd = Rect(0, 0, kHalfLength, record["dmgWid"].number());
}

void ElecLight::resetBullet(double px, double py, double angle) {
    EnmBlt::resetBullet(px, py, angle);
    bd.x = px + kHalfLength * std::cos(angle);
    bd.y = py + kHalfLength * std::sin(angle);
    bd.setRotation(angle * kDegreesPerRadian);
    skin->setRotation(bd.rotation());
}

}  // namespace game
