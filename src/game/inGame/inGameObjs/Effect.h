#pragma once

#include <cstdint>

#include "game/inGame/inGameObjs/BaseObject.h"

namespace game {

// A one-shot animation (muzzle flash, impact, blast, sparkle, hit mark): one
// frame per render pass, played `times` times, after which it removes itself
// from its own render. An n-frame effect is removed on render pass n × times.
class Effect : public BaseObject {
public:
    // Plays still to come, this one included.
    std::int32_t times = 1;

    void render() override;
};

}  // namespace game
