/*
 * Checks that rt::Screenshot::write saves a PNG matching what BitmapData::draw makes of the
 * stage's container, and that a bad path throws rt::PngError. gameContainer builds a scene with a
 * mirrored bitmap, a half-alpha panel, a button held in its Down state and a hidden layer, so one
 * comparison covers transforms, alpha, button state and visibility together.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "PixelGrid.h"
#include "fixtures/DisplayFixtures.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/PngCodec.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Screenshot.h"

namespace {

using fixtures::rectShape;

// The game container as a screen shows it: a mirrored world of bitmaps, a
// half-transparent panel with a pressed button, a hidden layer.
std::shared_ptr<rt::Sprite> gameContainer() {
    auto container = std::make_shared<rt::Sprite>();
    auto world = container->addChild(std::make_shared<rt::Sprite>());
    world->setX(-40);
    auto pixels = std::make_shared<rt::BitmapData>(400, 240, false, 0xFF2040A0);
    auto tile = world->addChild(std::make_shared<rt::Bitmap>(pixels));
    tile->setScaleX(-1);
    // With the world at x -40 and scaleX -1, bitmap column u lands at stage x -40 + 440 - u, so
    // the 400 columns cover stage x 0 to 400 exactly, and the pixel read at (10, 10) falls inside
    // them.
    tile->setX(440);
    auto panel = container->addChild(std::make_shared<rt::Sprite>());
    panel->setAlpha(0.5);
    panel->addChild(rectShape(100, 100, 300, 200, 0xFFFFCC00));
    auto button = panel->addChild(std::make_shared<rt::SimpleButton>(rectShape(0, 0, 60, 30, 0xFF00FF00), nullptr,
                                                                     rectShape(0, 0, 60, 30, 0xFFFF0000)));
    button->setState(rt::SimpleButton::State::Down);
    button->setX(500);
    auto hidden = container->addChild(rectShape(0, 0, 800, 480, 0xFFFFFFFF));
    hidden->setVisible(false);
    return container;
}

TEST(ScreenshotTest, TheScreenshotIsTheStageAsASnapshotOfItsContainerShowsIt) {
    auto stage = std::make_shared<rt::Stage>();
    auto container = stage->addChild(gameContainer());
    // The process id keeps parallel test processes from sharing a file; the file is removed before
    // any assertion so a failing check leaves nothing behind.
    std::string path = ::testing::TempDir() + "velk-screenshot-" + std::to_string(::getpid()) + ".png";
    rt::Screenshot::write(*stage, path);
    rt::BitmapDataPtr written = rt::PngCodec::read(path);
    std::remove(path.c_str());

    rt::BitmapData snapshot(stage->stageWidth(), stage->stageHeight(), false, 0);
    snapshot.draw(*container);
    ASSERT_EQ(written->width(), 800);
    ASSERT_EQ(written->height(), 480);
    EXPECT_EQ(render_test::pixelsOf(*written), render_test::pixelsOf(snapshot));
    EXPECT_EQ(snapshot.getPixel32(10, 10), 0xFF2040A0u);
    EXPECT_EQ(snapshot.getPixel32(510, 10), 0xFF800000u) << "the pressed face at half alpha over black";
    // The hidden full-screen white shape must not be drawn, so this point shows the black fill of
    // the opaque snapshot.
    EXPECT_EQ(snapshot.getPixel32(700, 400), 0xFF000000u);
}

TEST(ScreenshotTest, AnUnwritablePathIsAClearError) {
    rt::Stage stage;
    EXPECT_THROW(rt::Screenshot::write(stage, ::testing::TempDir() + "no-such-dir/shot.png"), rt::PngError);
}

}  // namespace
