#pragma once

#include "game/inGame/BaseLevel.h"

namespace game {

// The base of levels 6, 7 and 8, won as soon as the soldier is past a point.
class GoalLevel : public BaseLevel {
protected:
    explicit GoalLevel(double goalX) : goalX_(goalX) {}

    void finalInit() override;
    // The win is raised again on every frame past the goal; the end test acts on the first.
    void onframe(rt::Event& e) override;

private:
    double goalX_;
};

}  // namespace game
