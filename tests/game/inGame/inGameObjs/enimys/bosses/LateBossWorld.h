#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "fixtures/ScopedImages.h"
#include "game/CastData.h"
#include "game/DataManager.h"
#include "game/ImgAsset.h"
#include "game/inGame/inGameObjs/enimys/EnemyWorld.h"

// The enemy test world for the fourth and fifth bosses: the manager's own
// factory makes them, their projectiles and their summons, from blank frame
// sets as long as the stand-in art's where the frame numbers matter.
namespace bosstest {

class LateBossTest : public enemytest::EnemyTest {
protected:
    LateBossTest() {
        game::ImgAsset::Images& all = game::ImgAsset::ins().images;
        all["bossImg4"] = worldtest::framesOf(133);
        all["bossImg5"] = worldtest::framesOf(157);
        objm.factoryLobs = true;
    }

    // The objects of kind T in the update list, oldest first.
    template <class T>
    std::vector<std::shared_ptr<T>> madeOf() const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& object : objm._loopers) {
            if (auto kind = std::dynamic_pointer_cast<T>(object)) found.push_back(kind);
        }
        return found;
    }

    // What the level adds to every enemy's attack.
    static double levelBonus() {
        return game::DataManager::lvNum * game::CastData::ins().other["lvAtAdd"].number();
    }
    // The attack of record `record` of the enemy projectile table.
    static double shotAttack(std::size_t record) {
        return game::CastData::ins().eblt.data(record)["at"].number();
    }

    fixtures::ScopedImages images{{"ebltImg2", "ebltImg5", "ebltImg7", "ebltImg8", "bossBltImg2", "footmanImg",
                                   "shieldManImg", "rocketManImg", "fireManImg"},
                                  4};
};

}  // namespace bosstest
