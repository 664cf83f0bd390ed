#pragma once

#include <cstdint>

#include "game/inGame/inGameObjs/Toucher.h"
#include "game/utils/Counter.h"
#include "runtime/core/XmlNode.h"

namespace game {

// A pick-up left by a broken crate: it restores health or refills the current
// gun when the soldier touches it. An ammunition item stays where it lies
// while the current gun is full. It lasts 300 render passes, blinking through
// the last 90, and leaves the world in the looper pass after `die` is set.
class GameItem : public Toucher {
public:
    // Health it restores.
    double addHp = 0;
    // Above 0 for an ammunition item.
    std::int32_t addBlt = 0;
    // Its lifetime, in render passes.
    Counter lctr{300, 0};

    void loopAction() override;
    void render() override;
    void toucherAction() override;
    // Takes id, addHp and addBlt from the item's record and shows frame `id`.
    virtual void itemInit(const rt::XmlNode& record);

private:
    bool isAmmunition() const { return addBlt > 0; }
    void pickUp(Player& soldier);
};

}  // namespace game
