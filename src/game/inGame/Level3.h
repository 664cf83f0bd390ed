#pragma once

#include <memory>
#include <vector>

#include "game/inGame/BaseLevel.h"
#include "game/utils/Counter.h"

namespace game {

class Enimy;

// Level 3: once the soldier passes x 6360 the arena closes on one screen and
// three heavy soldiers drop into it; the level is won 120 frames after the
// last of them is taken out.
class Level3 : public BaseLevel {
public:
    // Frames since the arena was cleared.
    Counter winctr{120, 0};
    // The arena has been closed and its heavy soldiers made.
    bool hasboss = false;
    // The arena's heavy soldiers still alive.
    std::vector<std::shared_ptr<Enimy>> bosses;

protected:
    void finalInit() override;
    void onframe(rt::Event& e) override;
    // A bare clip at (x, y), never shown: the factory reads its position as a marker's.
    virtual rt::MovieClipPtr makesubmv(double x, double y);

private:
    void closeArena();
    void countDownToWin();
};

}  // namespace game
