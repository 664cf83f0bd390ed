#pragma once

#include <memory>
#include <string>
#include <vector>

namespace game {

class BaseBullet;

// A pool of the soldier's bullets waiting for reuse. The factory makes every
// bullet new and nothing hands one back, so the pools stay empty.
class BltCreator {
public:
    // A label; nothing reads it.
    std::string name = "noname";
    std::vector<std::shared_ptr<BaseBullet>> fblt;

    explicit BltCreator(std::string name = "noname");

    // The first bullet waiting, taken out of the pool; null when there is none.
    std::shared_ptr<BaseBullet> getBullet();
    // Puts the bullet at the end of the pool and parks its skin off the world.
    void recycleBullet(const std::shared_ptr<BaseBullet>& bullet);
};

}  // namespace game
