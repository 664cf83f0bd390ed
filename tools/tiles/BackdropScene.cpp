/*
 * Paints a level's backdrop as a Sprite of vector shapes, drawn in the order added so later
 * children cover earlier ones. The sky is a stack of colour bands and each hill range is one
 * polygon from summed sines. Each solid terrain piece becomes a shape with a top edge strip, plus
 * stone courses if unturned. Each one-way plank gets a lighter top.
 */
#include "tiles/BackdropScene.h"

#include <cmath>
#include <vector>

#include "runtime/display/Shape.h"

namespace contentgen {

namespace {

constexpr int kSkyBands = 16;
constexpr double kHillStep = 40;
constexpr double kEdgeThickness = 6;
// Courses of stone on unturned ground: rows of this height, joints this far apart.
constexpr double kCourseHeight = 24;
constexpr double kJointSpacing = 60;
constexpr double kSeam = 2;

rt::VectorItem rect(double x, double y, double w, double h, Colour fill) {
    rt::VectorItem item;
    item.box = rt::Rectangle(x, y, w, h);
    item.fill = fill.value();
    return item;
}

rt::VectorItem polygon(std::vector<rt::Point> points, Colour fill) {
    rt::VectorItem item;
    item.kind = rt::VectorItem::Kind::Polygon;
    item.points = std::move(points);
    item.fill = fill.value();
    return item;
}

std::shared_ptr<rt::Shape> sky(const TileTheme& theme, double width, double height) {
    auto shape = std::make_shared<rt::Shape>();
    const double band = height / kSkyBands;
    for (int i = 0; i < kSkyBands; ++i)
        shape->addItem(rect(0, i * band, width, band + 1, theme.skyTop.mix(theme.skyBottom, i / (kSkyBands - 1.0))));
    return shape;
}

// A ridge of hills around `base`, closed down to the bottom of the level.
std::shared_ptr<rt::Shape> hills(Colour colour, double width, double height, double base, double amplitude,
                                 double phase) {
    // The outline starts and ends at the bottom, one step beyond each side, with ridge points
    // every 40 units between. The two sines' weights add to 1, so the ridge stays within base ±
    // amplitude.
    std::vector<rt::Point> outline{{-kHillStep, height}};
    for (double x = -kHillStep; x <= width + kHillStep; x += kHillStep) {
        const double wave = 0.6 * std::sin(x / 310 + phase) + 0.4 * std::sin(x / 127 + 2 * phase);
        outline.emplace_back(x, base + amplitude * wave);
    }
    outline.emplace_back(width + kHillStep, height);
    auto shape = std::make_shared<rt::Shape>();
    shape->addItem(polygon(std::move(outline), colour));
    return shape;
}

// Courses of stone inside an unturned piece, under its top edge.
void addCourses(rt::Shape& shape, const TerrainPiece& piece, Colour seam) {
    // Assumes an unturned piece, where corners 0 and 1 share the top and corner 3 lies straight
    // below corner 0.
    const double left = piece.corners[0].x, right = piece.corners[1].x;
    const double top = piece.corners[0].y + kEdgeThickness, bottom = piece.corners[3].y;
    int row = 0;
    // Seams start one course below the top edge strip. Each course's vertical joints sit 60 apart,
    // with odd rows shifted 30 to stagger them.
    for (double y = top + kCourseHeight; y < bottom; y += kCourseHeight, ++row) {
        shape.addItem(rect(left, y, right - left, kSeam, seam));
        const double offset = (row % 2) * kJointSpacing / 2;
        for (double x = left + kJointSpacing - offset; x < right; x += kJointSpacing)
            shape.addItem(rect(x, y - kCourseHeight, kSeam, kCourseHeight, seam));
    }
}

// The strip along the top side, from the top corners toward the bottom ones.
rt::VectorItem topEdge(const TerrainPiece& piece, Colour colour) {
    const auto& c = piece.corners;
    const double depth = std::hypot(c[3].x - c[0].x, c[3].y - c[0].y);
    // t is the fraction of the side that is 6 units long. A piece shallower than that gets t = 1,
    // all edge, and a zero-depth piece gets t = 0.
    const double t = depth > 0 ? std::min(1.0, kEdgeThickness / depth) : 0;
    const auto along = [t](rt::Point from, rt::Point to) {
        return rt::Point(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
    };
    return polygon({c[0], c[1], along(c[1], c[2]), along(c[0], c[3])}, colour);
}

std::shared_ptr<rt::Shape> terrainShape(const TerrainPiece& piece, const TileTheme& theme) {
    auto shape = std::make_shared<rt::Shape>();
    const std::vector<rt::Point> outline(piece.corners.begin(), piece.corners.end());
    if (piece.oneWay) {
        shape->addItem(polygon(outline, theme.plank));
        shape->addItem(topEdge(piece, theme.plank.shade(1.3)));
        return shape;
    }
    shape->addItem(polygon(outline, theme.ground));
    // Turned pieces get no courses, since addCourses draws them axis-aligned.
    if (!piece.turned) addCourses(*shape, piece, theme.ground.shade(0.8));
    shape->addItem(topEdge(piece, theme.groundEdge));
    return shape;
}

}  // namespace

std::shared_ptr<rt::Sprite> BackdropScene::build(const LevelTerrain& terrain, const TileTheme& theme, double width,
                                                 double height, int seed) {
    auto scene = std::make_shared<rt::Sprite>();
    scene->addChild(sky(theme, width, height));
    // The hills stand on the level's lower part, whatever the grid's size.
    scene->addChild(hills(theme.farHills, width, height, terrain.height * 0.62, 40, seed * 1.7));
    // The near range sits lower, at 0.76 of the terrain height, with smaller swings of 26.
    // Different seed multipliers and an offset keep the two ridges out of step.
    scene->addChild(hills(theme.nearHills, width, height, terrain.height * 0.76, 26, seed * 2.3 + 1));
    // Solid ground first, so planks in front of it show whole.
    for (bool oneWay : {false, true})
        for (const TerrainPiece& piece : terrain.pieces)
            if (piece.oneWay == oneWay) scene->addChild(terrainShape(piece, theme));
    return scene;
}

}  // namespace contentgen
