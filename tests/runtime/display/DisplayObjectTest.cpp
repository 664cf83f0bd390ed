/*
 * Checks DisplayObject geometry. Rotation reads back folded into (-180, 180]. A matrix set whole
 * is split back into scale and rotation, with a mirror read as negative scaleX. Width and height
 * read the bounds in the parent's space, and writing them changes scale. getBounds, localToGlobal
 * and globalToLocal compose the chain of matrices. Buttons measure by their shown state, and extra
 * named properties read as text or number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"

namespace {

using rt::Matrix;
using rt::Point;
using rt::Rectangle;

// Builds a Shape holding one rectangle filled opaque black, so its bounds equal the given box.
std::shared_ptr<rt::Shape> rectShape(double x, double y, double w, double h) {
    auto shape = std::make_shared<rt::Shape>();
    rt::VectorItem item;
    item.box = Rectangle(x, y, w, h);
    item.fill = 0xFF000000;
    shape->addItem(item);
    return shape;
}

// Compares within 1e-9, since rotated bounds come out of trigonometry.
void expectRect(const Rectangle& r, double x, double y, double w, double h) {
    EXPECT_NEAR(r.x, x, 1e-9);
    EXPECT_NEAR(r.y, y, 1e-9);
    EXPECT_NEAR(r.width, w, 1e-9);
    EXPECT_NEAR(r.height, h, 1e-9);
}

// Reads fold into (-180, 180]: 190 reads -170, 725.5 less two full turns is 5.5, and -180 reads as
// 180.
TEST(DisplayObjectTest, RotationReadsBackNormalisedAndTheRestAsSet) {
    struct Case {
        double set, read;
    } cases[] = {{0, 0}, {90, 90}, {180, 180}, {-180, 180}, {190, -170}, {270, -90}, {-270, 90}, {540, 180}, {725.5, 5.5}};
    rt::Sprite s;
    for (const Case& c : cases) {
        s.setRotation(c.set);
        EXPECT_DOUBLE_EQ(s.rotation(), c.read) << c.set;
    }
    // The other properties read back exactly as written, with no rounding.
    s.setX(0.1);
    s.setScaleX(-0.3);
    s.setAlpha(0.123);
    EXPECT_EQ(s.x(), 0.1);
    EXPECT_EQ(s.scaleX(), -0.3);
    EXPECT_EQ(s.alpha(), 0.123);
}

TEST(DisplayObjectTest, AMatrixSetWholeReadsAMirrorAsNegativeScaleX) {
    rt::Sprite flipped;
    // A mirror matrix reads as scaleX -1 with no rotation, rather than as a half turn with scaleY
    // -1.
    flipped.transform().setMatrix(Matrix(-1, 0, 0, 1, 30, 40));
    EXPECT_EQ(flipped.scaleX(), -1);
    EXPECT_EQ(flipped.scaleY(), 1);
    EXPECT_EQ(flipped.rotation(), 0);
    EXPECT_EQ(flipped.x(), 30);

    rt::Sprite source, copy;
    source.setScaleX(-2);
    source.setScaleY(0.5);
    source.setRotation(30);
    source.setX(7);
    // A matrix copied whole must split into the same scales and rotation that built it.
    copy.transform().setMatrix(source.transform().matrix());
    EXPECT_NEAR(copy.scaleX(), -2, 1e-12);
    EXPECT_NEAR(copy.scaleY(), 0.5, 1e-12);
    EXPECT_NEAR(copy.rotation(), 30, 1e-12);
    EXPECT_EQ(copy.transform().matrix(), source.transform().matrix());
}

TEST(DisplayObjectTest, WidthAndHeightReadTheParentSpaceBoundsAndWritingRescales) {
    auto shape = rectShape(-10, -5, 20, 10);
    EXPECT_EQ(shape->width(), 20);
    // The box is 20 wide, so a width of 50 needs scaleX 2.5.
    shape->setWidth(50);
    EXPECT_DOUBLE_EQ(shape->scaleX(), 2.5);
    EXPECT_DOUBLE_EQ(shape->width(), 50);
    shape->setHeight(5);
    EXPECT_DOUBLE_EQ(shape->scaleY(), 0.5);

    // Rotated: the new width is met exactly, the rotation and scaleY are kept.
    auto turned = rectShape(0, 0, 100, 20);
    turned->setRotation(30);
    turned->setWidth(120);
    EXPECT_NEAR(turned->width(), 120, 1e-9);
    EXPECT_EQ(turned->rotation(), 30);
    EXPECT_EQ(turned->scaleY(), 1);

    auto mirrored = rectShape(0, 0, 10, 10);
    mirrored->setScaleX(-1);
    // The sign of the scale is kept: a 10-wide mirrored shape set to width 30 gets scaleX -3.
    mirrored->setWidth(30);
    EXPECT_EQ(mirrored->scaleX(), -3);

    rt::Sprite empty;
    empty.setWidth(100);  // nothing to scale
    EXPECT_EQ(empty.scaleX(), 1);
}

TEST(DisplayObjectTest, LocalToGlobalThroughAMirroredRotatedMovedChain) {
    auto root = std::make_shared<rt::Sprite>();
    auto mirror = root->addChild(std::make_shared<rt::Sprite>());
    auto turned = mirror->addChild(std::make_shared<rt::Sprite>());
    root->setX(100);
    root->setY(50);
    mirror->setScaleX(-1);
    turned->setRotation(90);
    turned->setScaleX(2);
    turned->setX(10);

    // (1, 0): scaled to (2, 0), turned to (0, 2), moved to (10, 2), mirrored to (-10, 2), moved to (90, 52).
    Point p = turned->localToGlobal(Point(1, 0));
    EXPECT_NEAR(p.x, 90, 1e-12);
    EXPECT_NEAR(p.y, 52, 1e-12);
    Point back = turned->globalToLocal(p);
    EXPECT_NEAR(back.x, 1, 1e-12);
    EXPECT_NEAR(back.y, 0, 1e-12);
}

TEST(DisplayObjectTest, BoundsAreExactForShapesBitmapsAndTextThroughNestedMatrices) {
    auto holder = std::make_shared<rt::Sprite>();
    auto clip = holder->addChild(std::make_shared<rt::Sprite>());
    auto art = clip->addChild(rectShape(-10.5, -20.4, 30.2, 40));
    Rectangle b = clip->getBounds(holder.get());
    EXPECT_EQ(b, Rectangle(-10.5, -20.4, 30.2, 40));
    EXPECT_EQ(std::ceil(b.width), 31);
    EXPECT_EQ(std::ceil(b.height), 40);

    clip->setScaleX(2);
    clip->setX(3);
    // With scaleX 2 and x 3, the left edge -10.5 maps to -21 + 3 = -18, and the width 30.2 doubles
    // to 60.4.
    EXPECT_EQ(clip->getBounds(holder.get()), Rectangle(-18, -20.4, 60.4, 40));
    // Passing nullptr gives the shape's bounds in its own space, untouched by clip's scale.
    EXPECT_EQ(art->getBounds(nullptr), Rectangle(-10.5, -20.4, 30.2, 40));

    auto bitmap = std::make_shared<rt::Bitmap>();
    EXPECT_EQ(bitmap->getBounds(nullptr), Rectangle());
    bitmap->setBitmapData(std::make_shared<rt::BitmapData>(16, 8));
    // A negative scaleY flips the bitmap, yet height still reads a positive 8.
    bitmap->setScaleY(-1);
    EXPECT_EQ(bitmap->width(), 16);
    EXPECT_EQ(bitmap->height(), 8);
    bitmap->bitmapData()->dispose();
    // After its data is disposed, the bitmap measures as empty.
    EXPECT_EQ(bitmap->width(), 0);

    auto text = std::make_shared<rt::TextField>();
    text->setBoxSize(120, 24);
    text->setX(5);
    EXPECT_EQ(text->getBounds(holder.get()), Rectangle(5, 0, 120, 24));
    text->setWidth(60);  // a text field's width is its box
    EXPECT_EQ(text->boxWidth(), 60);
    EXPECT_EQ(text->scaleX(), 1);

    // A rotated shape measures by its transformed corners; hidden children count.
    auto turned = holder->addChild(rectShape(0, 0, 10, 20));
    turned->setRotation(90);
    turned->setVisible(false);
    // Turning by 90 maps (x, y) to (-y, x), so the 10 by 20 box lies at x -20 to 0 and y 0 to 10.
    expectRect(turned->getBounds(holder.get()), -20, 0, 20, 10);
}

TEST(DisplayObjectTest, GetBoundsInAnotherSpace) {
    auto root = std::make_shared<rt::Sprite>();
    auto a = root->addChild(std::make_shared<rt::Sprite>());
    auto b = root->addChild(std::make_shared<rt::Sprite>());
    auto art = a->addChild(rectShape(0, 0, 10, 10));
    a->setX(100);
    b->setX(40);
    b->setScaleX(0.5);
    b->setScaleY(0.5);
    // In b's space a's square at x 100..110 lies at (100 - 40) * 2 = 120..140.
    expectRect(a->getBounds(b.get()), 120, 0, 20, 20);
    expectRect(art->getBounds(root.get()), 100, 0, 10, 10);
    // Measured in its own space, root holds only a's square, since b has no content.
    expectRect(root->getBounds(root.get()), 100, 0, 10, 10);
    // A sprite with nothing in it measures as an all-zero rectangle.
    EXPECT_EQ(b->getBounds(root.get()), Rectangle());
}

TEST(DisplayObjectTest, AButtonMeasuresByItsShownState) {
    auto up = rectShape(0, 0, 40, 20);
    auto down = rectShape(0, 0, 44, 22);
    // The button is built with no over state.
    rt::SimpleButton button(up, nullptr, down);
    EXPECT_EQ(button.width(), 40);
    button.setState(rt::SimpleButton::State::Over);  // no over state: shows up
    EXPECT_EQ(button.currentStateObject(), up);
    button.setState(rt::SimpleButton::State::Down);
    EXPECT_EQ(button.width(), 44);
    // With no hit state given, hitTestState reads as the up state.
    EXPECT_EQ(button.hitTestState(), up);
}

TEST(DisplayObjectTest, ExtraPropertiesReadAsTextOrNumber) {
    rt::Sprite button;
    EXPECT_FALSE(button.hasProp("num"));
    // A missing property reads as NaN as a number and as empty text.
    EXPECT_TRUE(std::isnan(button.propNumber("num")));
    button.setProp("num", "7");
    // The text "7" reads as the number 7, and the number 3.0 reads as the text "3".
    button.setProp("itid", 3.0);
    EXPECT_EQ(button.propNumber("num"), 7);
    EXPECT_EQ(button.prop("itid"), "3");
    EXPECT_EQ(button.prop("missing"), "");
}

}  // namespace
