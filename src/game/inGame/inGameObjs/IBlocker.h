#pragma once

namespace game {

// An obstacle that pushes the bodies it blocks, once per frame after gravity
// and before terrain collision.
class IBlocker {
public:
    virtual ~IBlocker() = default;
    virtual void blockerAction() = 0;
};

}  // namespace game
