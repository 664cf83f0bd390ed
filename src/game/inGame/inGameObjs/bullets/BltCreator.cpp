/*
 * A first-in, first-out pool: getBullet takes from the front, and recycleBullet appends at the
 * back and parks the skin at (-200, -200).
 */
#include "game/inGame/inGameObjs/bullets/BltCreator.h"

#include <utility>

#include "game/inGame/inGameObjs/bullets/BaseBullet.h"

namespace game {

namespace {

constexpr double kParkedAt = -200;

}  // namespace

BltCreator::BltCreator(std::string name) : name(std::move(name)) {}

std::shared_ptr<BaseBullet> BltCreator::getBullet() {
    if (fblt.empty()) return nullptr;
    std::shared_ptr<BaseBullet> bullet = fblt.front();
    fblt.erase(fblt.begin());
    return bullet;
}

void BltCreator::recycleBullet(const std::shared_ptr<BaseBullet>& bullet) {
    fblt.push_back(bullet);
    // A bullet without a skin is still pooled.
    if (!bullet->skin) return;
    bullet->skin->setX(kParkedAt);
    bullet->skin->setY(kParkedAt);
}

}  // namespace game
