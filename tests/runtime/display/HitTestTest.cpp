/*
 * Checks hit testing. Shapes are hit only where they are filled or stroked, while bitmaps, text
 * fields and buttons are hit by their boxes through any transform. hitTestPoint works in stage
 * coordinates and can test either bounds or shape. HitTest::targetAt picks the deepest object on
 * top, hands plain shapes' hits to their container, and follows mouseChildren and mouseEnabled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixtures/DisplayFixtures.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/HitTest.h"
#include "runtime/display/Shape.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace {

using rt::Point;
using rt::Rectangle;
using rt::VectorItem;
using fixtures::filledRect;
using fixtures::shapeOf;
using fixtures::spriteWithRect;

// Tests against the exact shape rather than the bounds.
bool hits(const rt::DisplayObject& object, double x, double y) { return object.hitTestPoint(x, y, true); }

TEST(HitTestTest, ShapesAreHitWhereTheyAreFilledOrStroked) {
    VectorItem ellipse;
    ellipse.kind = VectorItem::Kind::Ellipse;
    ellipse.box = Rectangle(0, 0, 100, 50);
    ellipse.fill = 0xFF0000FF;
    VectorItem star;  // a pentagram: its centre winds twice, so the non-zero rule fills it
    star.kind = VectorItem::Kind::Polygon;
    star.points = {{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};
    star.fill = 0xFF00FF00;
    VectorItem notched;  // concave: the notch between the prongs is empty
    notched.kind = VectorItem::Kind::Polygon;
    notched.points = {{0, 0}, {40, 0}, {40, 40}, {30, 40}, {30, 10}, {10, 10}, {10, 40}, {0, 40}};
    notched.fill = 0xFF00FF00;
    VectorItem ring = filledRect(0, 0, 40, 40);  // stroke only: the band, not the inside
    ring.fill.reset();
    ring.stroke = 0xFF000000;
    ring.strokeWidth = 6;
    struct Case {
        const char* what;
        VectorItem item;
        Point point;
        bool hit;
    };
    // Rectangle edges are half-open: the left and top edges hit, but the right edge does not. A
    // 6-wide stroke straddles its outline by 3 on each side, so x -2.5 is on it while the middle
    // of the square is not.
    std::vector<Case> cases = {
        {"ellipse centre", ellipse, {50, 25}, true},
        {"ellipse box corner", ellipse, {3, 3}, false},
        {"pentagram centre", star, {50, 45}, true},
        {"pentagram between points", star, {90, 70}, false},
        {"notch", notched, {20, 30}, false},
        {"prong", notched, {5, 30}, true},
        {"rect left and top edges", filledRect(0, 0, 40, 20), {0, 0}, true},
        {"rect right edge", filledRect(0, 0, 40, 20), {40, 10}, false},
        {"inside a stroked outline", ring, {20, 20}, false},
        {"on the stroke", ring, {1, 20}, true},
        {"outer half of the stroke", ring, {-2.5, 20}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(hits(*shapeOf(c.item), c.point.x, c.point.y), c.hit) << c.what;
}

TEST(HitTestTest, BitmapsTextFieldsAndButtonsAreHitByTheirBoxesThroughMirrorsAndRotations) {
    auto root = std::make_shared<rt::Sprite>();
    // The bitmap is still hit by its box although every pixel is transparent.
    auto clear = std::make_shared<rt::BitmapData>(20, 10, true, 0x00000000);  // fully transparent pixels
    auto bitmap = root->addChild(std::make_shared<rt::Bitmap>(clear));
    bitmap->setScaleX(-1);  // mirrored: covers x from -20 to 0
    auto field = root->addChild(std::make_shared<rt::TextField>());
    field->setBoxSize(30, 10);
    field->setRotation(90);  // turned: covers x from -10 to 0, y from 0 to 30
    field->setY(100);
    auto button = root->addChild(std::make_shared<rt::SimpleButton>(shapeOf(filledRect(0, 0, 10, 10)), nullptr,
                                                                     nullptr, shapeOf(filledRect(0, 0, 50, 10))));
    button->setX(200);

    EXPECT_TRUE(hits(*bitmap, -15, 5));
    EXPECT_FALSE(hits(*bitmap, 5, 5));
    EXPECT_TRUE(hits(*field, -5, 120));
    EXPECT_FALSE(hits(*field, 5, 120));
    EXPECT_TRUE(hits(*button, 240, 5)) << "the hit state, wider than the up state, takes the point";
    EXPECT_FALSE(hits(*button, 255, 5));

    bitmap->bitmapData()->dispose();
    // Once its data is disposed, the bitmap has no box left to hit.
    EXPECT_FALSE(hits(*bitmap, -15, 5));
}

TEST(HitTestTest, HitTestPointUsesBoundsOrShapeInStageCoordinates) {
    auto stage = std::make_shared<rt::Stage>();
    auto holder = stage->addChild(std::make_shared<rt::Sprite>());
    holder->setX(100);
    holder->setScaleY(2);
    VectorItem triangle;
    triangle.kind = VectorItem::Kind::Polygon;
    triangle.points = {{0, 0}, {10, 0}, {0, 10}};
    triangle.fill = 0xFFFFFFFF;
    auto shape = holder->addChild(shapeOf(triangle));
    auto hidden = holder->addChild(spriteWithRect("hidden", 50, 0, 10, 10));
    hidden->setVisible(false);

    // holder moves x by 100 and doubles y, so (109, 18) is (9, 9) locally. That point is inside
    // the 10 by 10 bounds but beyond the triangle's edge x + y = 10.
    EXPECT_TRUE(shape->hitTestPoint(109, 18, false));  // inside the bounds, off the triangle
    EXPECT_FALSE(shape->hitTestPoint(109, 18, true));
    // (101, 10) is (1, 5) locally, inside the triangle.
    EXPECT_TRUE(shape->hitTestPoint(101, 10, true));
    EXPECT_FALSE(shape->hitTestPoint(1, 2, true));
    // The hidden rectangle at 50 to 60 sits at stage x 150 to 160, so (155, 5) lands on it.
    EXPECT_TRUE(holder->hitTestPoint(155, 5, true)) << "invisible children count, as for getBounds";
}

// A fresh stage for each test; targetAt names the picked object, or "stage" when the stage itself
// takes the point.
class PickTest : public ::testing::Test {
protected:
    std::string targetAt(double x, double y) {
        rt::DisplayObjectPtr target = rt::HitTest::targetAt(*stage, Point(x, y));
        return target == stage ? "stage" : target->name();
    }

    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>();
};

TEST_F(PickTest, TheDeepestInteractiveObjectOnTopWinsAndPlainContentBelongsToItsContainer) {
    auto panel = stage->addChild(spriteWithRect("panel", 0, 0, 200, 200));
    auto button = panel->addChild(spriteWithRect("button", 10, 10, 50, 50));
    auto mirrored = panel->addChild(spriteWithRect("mirrored", 0, 0, 30, 30));
    mirrored->setScaleX(-1);
    mirrored->setX(150);  // covers x from 120 to 150
    auto label = button->addChild(std::make_shared<rt::TextField>());
    label->setName("label");
    label->setBoxSize(20, 10);
    label->setX(30);
    label->setY(30);
    auto cover = panel->addChild(shapeOf(filledRect(100, 20, 60, 60)));  // plain art over part of the mirrored sprite
    cover->setAlpha(0);
    auto hidden = panel->addChild(spriteWithRect("hidden", 0, 0, 200, 200));
    hidden->setVisible(false);

    // (15, 15) falls on button's rectangle inside panel, and (35, 35) falls on the label box
    // spanning 30 to 50.
    EXPECT_EQ(targetAt(15, 15), "button");
    EXPECT_EQ(targetAt(35, 35), "label");
    // (125, 10) lies above the cover, which starts at y 20, so mirrored takes it. At (110, 10)
    // only panel's own rectangle lies under the point.
    EXPECT_EQ(targetAt(125, 10), "mirrored");
    EXPECT_EQ(targetAt(110, 10), "panel");
    EXPECT_EQ(targetAt(125, 25), "panel") << "the transparent shape on top still takes the point";
    EXPECT_EQ(targetAt(300, 300), "stage");

    // Zero alpha does not stop a hit, unlike setting visible to false.
    button->setAlpha(0);
    EXPECT_EQ(targetAt(15, 15), "button");
    button->setVisible(false);
    EXPECT_EQ(targetAt(35, 35), "panel") << "nothing inside an invisible object is hit";
}

TEST_F(PickTest, MouseChildrenFalseTakesTheWholeSubtreeAndMouseEnabledFalseLetsThePointThrough) {
    auto below = stage->addChild(spriteWithRect("below", 0, 0, 100, 100));
    auto levelButton = stage->addChild(spriteWithRect("levelButton", 0, 0, 40, 40));
    auto caption = levelButton->addChild(std::make_shared<rt::TextField>());
    caption->setName("caption");
    caption->setBoxSize(20, 20);
    auto overlay = stage->addChild(spriteWithRect("overlay", 0, 0, 100, 100));
    auto knob = overlay->addChild(spriteWithRect("knob", 60, 60, 10, 10));

    // With mouseEnabled off, overlay's own rectangle no longer takes the point, so at (10, 10) the
    // pick falls to the next object down, levelButton's caption.
    overlay->setMouseEnabled(false);
    EXPECT_EQ(targetAt(10, 10), "caption") << "the overlay's own art lets the point through";
    EXPECT_EQ(targetAt(65, 65), "knob") << "its children still take it";
    // With mouseChildren off, the caption's hit goes to levelButton itself.
    levelButton->setMouseChildren(false);
    EXPECT_EQ(targetAt(10, 10), "levelButton");
    overlay->setMouseChildren(false);
    // With both flags off on overlay, nothing in it takes the point, and levelButton's 0 to 40 box
    // does not reach (65, 65), so below wins.
    EXPECT_EQ(targetAt(65, 65), "below");
    levelButton->setMouseEnabled(false);
    // levelButton now takes nothing, neither itself nor through its children, so below takes the
    // point again.
    EXPECT_EQ(targetAt(10, 10), "below");
    caption->setMouseEnabled(false);
    levelButton->setMouseEnabled(true);
    levelButton->setMouseChildren(true);
    EXPECT_EQ(targetAt(10, 10), "levelButton") << "the caption lets the point through to its button's art";
}

}  // namespace
