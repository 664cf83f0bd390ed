/*
 * Checks that a TextureArray renders each frame of a clip into its own texture, storing in x and y
 * where that frame's pixels start relative to the clip's origin. Building a set takes the clip out
 * of its parent, moves it to the origin and leaves it on its last frame. Clips come from a small
 * library parsed once and kept in a function-local static.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/display/TextureArray.h"
#include "runtime/content/Library.h"
#include "runtime/display/Sprite.h"

namespace {

using game::TextureArray;

const rt::Library& art() {
    // The static is parsed on the first call and then shared by every test in this file.
    static const rt::Library library = rt::Library::parse(R"(
<library>
  <symbol class="Rounded"><frame><rect x="-10.5" y="-20.4" width="30.2" height="40" fill="#336699"/></frame></symbol>
  <symbol class="HalfUp"><frame><rect x="2.5" y="-3.5" width="4" height="2" fill="#336699"/></frame></symbol>
  <symbol class="Speck"><frame><rect x="7" y="9" width="0.4" height="0.3" fill="#336699"/></frame></symbol>
  <symbol class="Empty"/>
  <symbol class="ThreePoses">
    <frame><rect x="0" y="0" width="4" height="4" fill="#FF0000"/></frame>
    <frame/>
    <frame><rect x="-2" y="-2" width="2" height="6" fill="#00FF00"/></frame>
  </symbol>
</library>)",
                                                                   "texture-art.xml");
    return library;
}

rt::MovieClipPtr clipOf(const std::string& className) {
    return std::dynamic_pointer_cast<rt::MovieClip>(art().symbol(className)->instantiate());
}

struct FrameCase {
    const char* clip;
    double x, y;
    int width, height;
};

TEST(TextureArrayTest, OriginRoundsHalvesUpSizeRoundsUpAndEveryFrameIsAtLeastOnePixel) {
    // Speck's 0.4 x 0.3 rectangle and Empty's lack of any shape both come out as one pixel at
    // their origin, never as zero size.
    for (const FrameCase& c : {FrameCase{"Rounded", -10, -20, 31, 40},  // 30.2 wide from -10.5: cut at -10
                               FrameCase{"HalfUp", 3, -3, 4, 2},         // 2.5 and -3.5 both round up
                               FrameCase{"Speck", 7, 9, 1, 1},
                               FrameCase{"Empty", 0, 0, 1, 1}}) {
        SCOPED_TRACE(c.clip);
        TextureArray set(clipOf(c.clip));
        ASSERT_EQ(set.texs.size(), 1u);
        const game::Texture& texture = *set.texs[0];
        EXPECT_EQ(texture.x, c.x);
        EXPECT_EQ(texture.y, c.y);
        EXPECT_EQ(texture.width(), c.width);
        EXPECT_EQ(texture.height(), c.height);
        // Every case reports a transparent texture, including those whose fill is opaque.
        EXPECT_TRUE(texture.transparent());
    }
}

TEST(TextureArrayTest, AnEmptyFrameIsOneTransparentPixel) {
    TextureArray set(clipOf("ThreePoses"));
    ASSERT_EQ(set.texs.size(), 3u);
    EXPECT_EQ(set.texs[1]->width(), 1);
    EXPECT_EQ(set.texs[1]->height(), 1);
    // The middle frame of ThreePoses draws nothing, so its single pixel is 0, while pixel (1, 5)
    // of frame 3 falls inside the green 2 x 6 rectangle that starts at (-2, -2).
    EXPECT_EQ(set.texs[1]->getPixel32(0, 0), 0u);
    EXPECT_EQ(set.texs[0]->getPixel32(0, 0), 0xFFFF0000u);
    EXPECT_EQ(set.texs[2]->getPixel32(1, 5), 0xFF00FF00u);
}

TEST(TextureArrayTest, TheClipIsTakenOutMovedToTheOriginAndKeepsItsScale) {
    auto parent = std::make_shared<rt::Sprite>();
    auto clip = parent->addChild(clipOf("ThreePoses"));
    clip->setX(50);
    clip->setY(60);
    clip->setScaleX(2);

    TextureArray set(clip);
    EXPECT_EQ(clip->parent(), nullptr);
    EXPECT_EQ(parent->numChildren(), 0);
    EXPECT_EQ(clip->x(), 0);
    EXPECT_EQ(clip->y(), 0);
    // After the set is built, the clip has been stepped through to its last frame, 3.
    EXPECT_EQ(clip->currentFrame(), 3);
    // The clip's scaleX of 2 doubles frame 1's 4 pixel width to 8 and moves frame 3's left edge
    // from -2 to -4, while the unscaled height keeps (3, 5) inside the green area.
    EXPECT_EQ(set.texs[0]->width(), 8);
    EXPECT_EQ(set.texs[2]->x, -4);
    EXPECT_EQ(set.texs[2]->getPixel32(3, 5), 0xFF00FF00u);
}

// A default-built set has no clip to render and holds no textures.
TEST(TextureArrayTest, WithoutAClipTheSetIsEmpty) { EXPECT_TRUE(TextureArray().texs.empty()); }

}  // namespace
