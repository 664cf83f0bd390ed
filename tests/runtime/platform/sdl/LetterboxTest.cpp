/*
 * Checks how Letterbox fits the 800 × 480 stage into a window of any size. stageArea gives the
 * scaled rectangle, centred between bars. toStage maps a window pixel to stage coordinates, or to
 * nothing when the pixel is in a bar. toStageClamped pulls an outside point to the nearest stage
 * edge.
 */
#include <gtest/gtest.h>

#include <vector>

#include "runtime/platform/sdl/Letterbox.h"

namespace {

using rt::Letterbox;

struct AreaCase {
    int windowWidth;
    int windowHeight;
    Letterbox::Area area;
};

TEST(LetterboxTest, TheStageKeepsItsShapeCentredBetweenBars) {
    // For 1000 × 480 the height limits the scale to 1, so the 800-wide stage leaves (1000 − 800) /
    // 2 = 100 per bar. For 401 × 240 the scale is 0.5 and the spare pixel goes to the right, since
    // x stays 0.
    const std::vector<AreaCase> cases = {
        {800, 480, {0, 0, 800, 480}},
        {1600, 960, {0, 0, 1600, 960}},
        {1000, 480, {100, 0, 800, 480}},   // wider than 5:3: bars left and right
        {800, 600, {0, 60, 800, 480}},     // taller: bars above and below
        {401, 240, {0, 0, 400, 240}},      // an odd pixel left over stays in the bar
        {0, 480, {0, 0, 0, 0}},            // minimised
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.windowWidth << " x " << c.windowHeight);
        Letterbox::Area area = Letterbox(c.windowWidth, c.windowHeight).stageArea();
        EXPECT_EQ(area.x, c.area.x);
        EXPECT_EQ(area.y, c.area.y);
        EXPECT_EQ(area.width, c.area.width);
        EXPECT_EQ(area.height, c.area.height);
    }
}

TEST(LetterboxTest, WindowPointsMapToTheStageAndPointsInTheBarsAreDropped) {
    // The stage spans [200, 1000), so window x 999 maps to 799, while 1000 and y 480 fall outside
    // the half-open range.
    Letterbox wide(1200, 480);  // stage at x 200..1000
    EXPECT_EQ(wide.toStage(200, 0), rt::Point(0, 0));
    EXPECT_EQ(wide.toStage(600, 240), rt::Point(400, 240));
    EXPECT_EQ(wide.toStage(999, 479), rt::Point(799, 479));
    EXPECT_FALSE(wide.toStage(199, 240));
    EXPECT_FALSE(wide.toStage(1000, 240));
    EXPECT_FALSE(wide.toStage(600, 480));

    Letterbox tall(400, 600);  // half scale, stage at y 180..420
    // Scale 0.5 with the top bar 180 high: (200, 300) → (200 / 0.5, (300 − 180) / 0.5) = (400,
    // 240).
    EXPECT_EQ(tall.toStage(200, 300), rt::Point(400, 240));
    EXPECT_EQ(tall.toStage(0, 180), rt::Point(0, 0));
    EXPECT_FALSE(tall.toStage(200, 179));
    EXPECT_FALSE(tall.toStage(200, 420));

    // A zero-sized window maps no point.
    EXPECT_FALSE(Letterbox(0, 0).toStage(0, 0));
}

TEST(LetterboxTest, ClampingBringsAPointOffTheStageToItsNearestEdge) {
    Letterbox wide(1200, 480);
    EXPECT_EQ(wide.toStageClamped(600, 240), rt::Point(400, 240));
    // Window (50, −30) is (−150, −30) on the stage, and both coordinates clamp to 0.
    EXPECT_EQ(wide.toStageClamped(50, -30), rt::Point(0, 0));
    // A far corner clamps to just under 800 and 480, so it stays inside the half-open stage.
    rt::Point farCorner = wide.toStageClamped(5000, 5000);
    EXPECT_LT(farCorner.x, 800);
    EXPECT_GT(farCorner.x, 799.99);
    EXPECT_LT(farCorner.y, 480);
}

}  // namespace
