#pragma once

#include <memory>
#include <vector>

#include "game/ImgAsset.h"
#include "game/inGame/inGameObjs/enimys/EnemyWorld.h"

// The enemy test world for the fourth and fifth bosses: the manager's own
// factory makes them, their projectiles and their summons, from blank frame
// sets as long as the stand-in art's where the frame numbers matter.
namespace bosstest {

class LateBossTest : public enemytest::EnemyTest {
protected:
    LateBossTest() {
        game::ImgAsset::Images images;
        for (const char* key : {"ebltImg2", "ebltImg5", "ebltImg7", "ebltImg8", "bossBltImg2", "footmanImg",
                                "shieldManImg", "rocketManImg", "fireManImg"}) {
            images[key] = worldtest::framesOf(4);
        }
        images["bossImg4"] = worldtest::framesOf(133);
        images["bossImg5"] = worldtest::framesOf(157);
        game::ImgAsset::ins().images = images;
    }
    ~LateBossTest() override { game::ImgAsset::ins().images = savedImages_; }

    // The objects of kind T in the update list, oldest first.
    template <class T>
    std::vector<std::shared_ptr<T>> madeOf() const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& object : objm._loopers) {
            if (auto kind = std::dynamic_pointer_cast<T>(object)) found.push_back(kind);
        }
        return found;
    }

private:
    game::ImgAsset::Images savedImages_ = game::ImgAsset::ins().images;
};

}  // namespace bosstest
