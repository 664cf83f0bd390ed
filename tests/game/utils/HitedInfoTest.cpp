#include <gtest/gtest.h>

#include "game/utils/HitedInfo.h"

namespace {

using game::HitedInfo;

TEST(HitedInfoTest, SideHitWhenTheOverlapAlongXIsNotGreater) {
    // ax, ay, aw, ah: overlaps are aw - ax and ah - ay.
    EXPECT_TRUE(HitedInfo(15, 2, 20, 20).sideHit());   // 5 against 18
    EXPECT_TRUE(HitedInfo(10, 10, 20, 20).sideHit());  // equal overlaps count as the side
    EXPECT_FALSE(HitedInfo(2, 15, 20, 20).sideHit());  // 18 against 5: from above or below
}

}  // namespace
