/*
 * Checks that drawing a display tree into a BitmapData walks the source's children through their
 * own transforms, visibility, alpha and colour transforms, and that the stage renderer fills its
 * framebuffer. Each test builds a small tree of Sprite, Bitmap and Shape nodes, draws it with
 * BitmapData::draw or StageRenderer::render, then reads pixels back with getPixel32 or the
 * PixelGrid helpers. Results are compared as straight ARGB words, so a colour or alpha that comes
 * out wrong shows as a different word.
 */
#include <gtest/gtest.h>

#include "PixelGrid.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/render/StageRenderer.h"

namespace {

using render_test::bitmapOf;
using render_test::pixelsOf;

// One-letter ARGB colours for writing pixel lists as small grids; O is the fully transparent zero
// pixel.
constexpr std::uint32_t R = 0xFFFF0000, G = 0xFF00FF00, B = 0xFF0000FF, W = 0xFFFFFFFF, O = 0;

// Builds a Shape holding a single filled box item, so the shape covers exactly that rectangle in
// its own coordinates.
std::shared_ptr<rt::Shape> rectShape(double x, double y, double w, double h, std::uint32_t argb) {
    auto shape = std::make_shared<rt::Shape>();
    rt::VectorItem item;
    item.box = rt::Rectangle(x, y, w, h);
    item.fill = argb;
    shape->addItem(item);
    return shape;
}

TEST(DisplayRendererTest, DrawsChildrenThroughTheirOwnTransformsButNotTheSourcesOwn) {
    auto root = std::make_shared<rt::Sprite>();
    root->setX(100);  // ignored: the source's own transform is not applied
    auto picture = root->addChild(std::make_shared<rt::Bitmap>(bitmapOf(3, 2, {R, G, B, W, O, R})));
    // Scale -1 followed by x 3 mirrors the 3-pixel rows back into 0..3: source column 0 lands on
    // column 2 and column 2 on column 0, so row R G B reads B G R and row W O R reads R O W.
    picture->setScaleX(-1);
    picture->setX(3);

    // The target starts transparent at zero, so the source's transparent pixel O leaves it 0 and
    // the comparison holds.
    rt::BitmapData target(3, 2, true, 0);
    target.draw(*root);
    EXPECT_EQ(pixelsOf(target), (std::vector<std::uint32_t>{B, G, R, R, O, W}));
}

TEST(DisplayRendererTest, SkipsInvisibleChildrenAndAppliesTintAndAlpha) {
    auto root = std::make_shared<rt::Sprite>();
    // It would cover both pixels red, so the expected values only hold if invisible children are
    // skipped.
    auto hidden = root->addChild(rectShape(0, 0, 2, 1, R));
    hidden->setVisible(false);
    auto faded = root->addChild(rectShape(1, 0, 1, 1, W));
    // White at half alpha over opaque black gives 0x80 in each channel, read back as 0xFF808080
    // because the target is opaque.
    faded->setAlpha(0.5);
    auto tinted = root->addChild(rectShape(0, 0, 1, 1, W));
    rt::ColorTransform blue;
    blue.setColor(0x0000FF);
    // setColor turns the white square solid blue; it is added last, so it sits on top at pixel 0.
    tinted->transform().setColorTransform(blue);

    rt::BitmapData target(2, 1, false, 0xFF000000);
    target.draw(*root);
    EXPECT_EQ(target.getPixel32(0, 0), B);
    EXPECT_EQ(target.getPixel32(1, 0), 0xFF808080u);
}

TEST(DisplayRendererTest, AlphaAboveOneIsClampedWhenDrawnButKeptWhenStored) {
    auto root = std::make_shared<rt::Sprite>();
    auto half = root->addChild(std::make_shared<rt::Sprite>());
    half->setAlpha(0.5);
    auto loud = half->addChild(rectShape(0, 0, 1, 1, W));
    // Alpha 4 is clamped to 1 before it meets the parent's 0.5, so the white lands at half
    // strength as 0xFF808080, not fully white.
    loud->setAlpha(4);

    rt::BitmapData target(1, 1, false, 0xFF000000);
    target.draw(*root);
    EXPECT_EQ(target.getPixel32(0, 0), 0xFF808080u);
    // Clamping happens only in the drawing state; the stored alpha keeps the value set.
    EXPECT_EQ(loud->alpha(), 4);
}

TEST(DisplayRendererTest, FrameWithHalfPixelBoundsLandsOnItsRoundedTexture) {
    // Content from (-10.5, -20.4), 30.2 x 40: a 31 x 40 texture at (-10, -20).
    auto holder = std::make_shared<rt::Sprite>();
    holder->addChild(rectShape(-10.5, -20.4, 30.2, 40, W));
    // Bounds keep the fractional edges; rounding applies only when a texture size is chosen.
    rt::Rectangle b = holder->getBounds(holder.get());
    EXPECT_DOUBLE_EQ(b.x, -10.5);
    EXPECT_DOUBLE_EQ(b.width, 30.2);

    rt::BitmapData texture(31, 40, true, 0);
    // Translating by (10, 20) moves the content to x -0.5..29.7 and y -0.4..39.6, so pixel (0, 0)
    // is fully covered, column 29 and row 39 only partly, and column 30 not at all.
    texture.draw(*holder, rt::Matrix(1, 0, 0, 1, 10, 20));
    EXPECT_EQ(texture.getPixel32(0, 0) >> 24, 0xFFu);
    EXPECT_EQ(texture.getPixel32(28, 38) >> 24, 0xFFu);
    EXPECT_GT(texture.getPixel32(29, 39) >> 24, 0u);  // partly covered edges
    EXPECT_EQ(texture.getPixel32(30, 10) >> 24, 0u);
}

TEST(DisplayRendererTest, StageRendererPaintsTheStageOverBlack) {
    rt::Stage stage;
    stage.addChild(rectShape(10, 10, 5, 5, G));
    rt::StageRenderer renderer;
    // The framebuffer is cleared to opaque black before the stage is drawn, and is 800 pixels wide
    // here.
    renderer.render(stage);
    EXPECT_EQ(renderer.framebuffer().getPixel32(12, 12), G);
    EXPECT_EQ(renderer.framebuffer().getPixel32(0, 0), 0xFF000000u);
    EXPECT_EQ(renderer.framebuffer().width(), 800);
}

TEST(DisplayRendererTest, DisposedTargetIsAClearError) {
    rt::BitmapData target(2, 2);
    target.dispose();
    rt::Sprite root;
    // Drawing into a disposed bitmap must throw DisposedBitmapError.
    EXPECT_THROW(target.draw(root), rt::DisposedBitmapError);
}

}  // namespace
