#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "ContentLibrary.h"
#include "game/geom/Rect.h"
#include "runtime/display/PngCodec.h"

// The level layouts as the level reads them, checked for what play needs:
// one soldier, ground under everything that falls, things that stand resting
// on a surface, a walkable way to each level's trigger, room for each boss,
// and a background tile for every place the camera can show.
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The soldier's jump lifts his feet 120 px; a step up must leave room to spare.
constexpr double kMaxStepUp = 90;
constexpr double kSoldierHalfHeight = 28;
constexpr double kScreenWidth = 800;
constexpr double kScreenHeight = 480;
constexpr double kRouteSample = 4;
// The game turns even unturned terrain through cos and sin, so corners carry rounding.
constexpr double kSlack = 1e-6;

struct Box {
    double hw;
    double hh;
};

// Kinds under gravity fall onto what is below them; the others stay where placed.
const std::map<std::string, Box> kFallingKinds = {
    {"Plr", {12, 28}}, {"Fm", {12, 28}},  {"Rkm", {12, 28}}, {"Sdm", {12, 28}},  {"Frm", {12, 28}},  {"Bfm", {22, 48}},
    {"Smr", {9, 12}},  {"Etk", {58, 32}}, {"Drm", {21, 28}}, {"Drm2", {27, 26}}, {"Itb", {19, 14}},
};
const std::map<std::string, Box> kStandingKinds = {
    {"Trr", {12, 28}}, {"Stm", {24, 28}}, {"Mtm", {12, 24}}, {"Bkr", {45, 37}}, {"Rbs", {15, 15}}, {"Nal", {36, 10}},
};
const std::set<std::string> kFlyingKinds = {"Frb", "Arp"};

struct Marker {
    std::string kind;
    std::string name;
    rt::MovieClipPtr clip;
};

// The top and bottom of a turned rectangle's outline along the vertical line at x.
std::optional<std::pair<double, double>> spanAt(const game::Rect& r, double x) {
    double top = std::numeric_limits<double>::infinity(), bottom = -top;
    for (std::size_t i = 0; i < r.aps.size(); ++i) {
        const game::AngPoint& a = r.aps[i];
        const game::AngPoint& b = r.aps[(i + 1) % r.aps.size()];
        if (x < std::min(a.x, b.x) - kSlack || x > std::max(a.x, b.x) + kSlack) continue;
        const bool upright = std::abs(a.x - b.x) < kSlack;
        const double y = upright ? std::min(a.y, b.y) : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
        top = std::min(top, y);
        bottom = std::max(bottom, upright ? std::max(a.y, b.y) : y);
    }
    if (top > bottom) return std::nullopt;
    return std::make_pair(top, bottom);
}

// A layout clip read as the level reads it.
struct Layout {
    double width = kNaN;
    double height = kNaN;
    std::vector<Marker> markers;
    std::vector<game::Rect> solid;
    std::vector<game::Rect> oneWay;

    explicit Layout(int level) {
        const auto clip = content::make("Body" + std::to_string(level));
        if (!clip) return;
        for (int i = 0; i < clip->numChildren(); ++i) {
            const auto child = clip->getChildAt<rt::MovieClip>(i);
            if (!child || !child->symbol()) continue;
            const std::string& kind = child->symbol()->className;
            if (kind == "br") {
                width = child->x();
                height = child->y();
            }
            if (kind == "Lr" || kind == "Lr2") (kind == "Lr" ? solid : oneWay).push_back(terrainOf(*child));
            markers.push_back({kind, child->name(), child});
        }
    }

    // As the factory makes it: the unturned size about the marker, then the turn.
    static game::Rect terrainOf(rt::MovieClip& marker) {
        const double rotation = marker.rotation();
        marker.setRotation(0);
        game::Rect r(marker.x(), marker.y(), marker.width() * 0.5, marker.height() * 0.5);
        r.setRotation(rotation);
        return r;
    }

    std::vector<const Marker*> of(const std::string& kind) const {
        std::vector<const Marker*> found;
        for (const Marker& m : markers)
            if (m.kind == kind) found.push_back(&m);
        return found;
    }

    // The nearest surface at x at or below y (a pixel of slack), NaN when none.
    double surfaceBelow(double x, double y, bool withOneWay) const {
        double best = kNaN;
        const auto consider = [&](const std::vector<game::Rect>& list) {
            for (const game::Rect& r : list) {
                const auto span = spanAt(r, x);
                if (span && span->first >= y - 1 && (std::isnan(best) || span->first < best)) best = span->first;
            }
        };
        consider(solid);
        if (withOneWay) consider(oneWay);
        return best;
    }

    // The floor the soldier walks on at x: the top of the highest solid rectangle there.
    double floorAt(double x) const { return surfaceBelow(x, -std::numeric_limits<double>::infinity(), false); }

    bool insideSolid(double x, double y) const {
        return std::any_of(solid.begin(), solid.end(), [&](const game::Rect& r) { return r.hitTestPoint(x, y); });
    }

    // The first x in [from, to] where the floor is missing or rises by more
    // than a jump can climb; NaN when the way is clear.
    double firstObstacle(double from, double to) const {
        double previous = floorAt(from);
        for (double x = from; x <= to; x += kRouteSample) {
            const double floor = floorAt(x);
            if (std::isnan(floor) || previous - floor > kMaxStepUp) return x;
            previous = floor;
        }
        return kNaN;
    }

    // The floor is one flat surface over [from, to].
    bool flatOver(double from, double to) const {
        const double level = floorAt(from);
        for (double x = from; x <= to; x += kRouteSample)
            if (!(std::abs(floorAt(x) - level) < kSlack)) return false;
        return true;
    }

    // The screen the camera shows when the soldier stands on the floor at x.
    rt::Rectangle screenAt(double x) const {
        const double soldierY = floorAt(x) - kSoldierHalfHeight;
        const double left = std::clamp(x - kScreenWidth / 2, 0.0, std::max(0.0, width - kScreenWidth));
        const double top = std::clamp(soldierY - kScreenHeight / 2, 0.0, std::max(0.0, height - kScreenHeight));
        return rt::Rectangle(left, top, kScreenWidth, kScreenHeight);
    }
};

// What each level asks of its layout: the x the soldier must pass (strictly),
// and for boss levels the point where the boss is made.
struct LevelFacts {
    int level;
    double triggerX;
    std::optional<rt::Point> boss;
};

const std::vector<LevelFacts> kLevels = {
    {1, 4400, rt::Point(4636, 180)}, {2, 7964, rt::Point(8295, 163)}, {3, 6360, std::nullopt},
    {4, 3513, rt::Point(3779, 939)}, {5, 4910, rt::Point(5257, 181)}, {6, 3391, std::nullopt},
    {7, 1702, std::nullopt},         {8, 2840, std::nullopt},         {9, kNaN, rt::Point(850, 317)},
};

void PrintTo(const LevelFacts& facts, std::ostream* out) { *out << "level " << facts.level; }

class LayoutContentTest : public ::testing::TestWithParam<LevelFacts> {
protected:
    const LevelFacts& facts = GetParam();
    Layout layout{facts.level};
};

TEST_P(LayoutContentTest, HasOneSoldierACornerAndEveryMarkerKnown) {
    EXPECT_EQ(layout.of("Plr").size(), 1u);
    ASSERT_EQ(layout.of("br").size(), 1u) << "no corner marker";
    EXPECT_EQ(layout.of("br")[0]->name, "br");
    EXPECT_GT(layout.width, 0);
    EXPECT_GT(layout.height, 0);
    for (const Marker& m : layout.markers) {
        const bool known = kFallingKinds.count(m.kind) || kStandingKinds.count(m.kind) || kFlyingKinds.count(m.kind) ||
                           m.kind == "Lr" || m.kind == "Lr2" || m.kind == "br" || m.kind == "bossPosi";
        EXPECT_TRUE(known) << m.kind;
    }
}

TEST_P(LayoutContentTest, WhatFallsHasGroundBelowAndWhatStandsRestsOnASurface) {
    for (const Marker& m : layout.markers) {
        const double x = m.clip->x(), y = m.clip->y();
        if (auto falling = kFallingKinds.find(m.kind); falling != kFallingKinds.end()) {
            const double feet = y + falling->second.hh;
            const double drop = layout.surfaceBelow(x, feet, true) - feet;
            EXPECT_TRUE(drop >= -1 && drop <= 40) << m.kind << " at " << x << " drops " << drop;
            EXPECT_FALSE(layout.insideSolid(x, y)) << m.kind << " at " << x << " starts inside the ground";
        }
        if (auto standing = kStandingKinds.find(m.kind); standing != kStandingKinds.end()) {
            const double feet = y + standing->second.hh;
            EXPECT_NEAR(layout.surfaceBelow(x, feet, true), feet, 1) << m.kind << " at " << x;
        }
        if (kFlyingKinds.count(m.kind)) {
            EXPECT_FALSE(std::isnan(layout.floorAt(x))) << m.kind << " over no ground";
        }
    }
}

TEST_P(LayoutContentTest, TheSoldierCanWalkAndJumpToTheTrigger) {
    ASSERT_EQ(layout.of("Plr").size(), 1u);
    const double start = layout.of("Plr")[0]->clip->x();
    // Level 9 has no trigger to reach: its whole screen is the fight.
    const double target = std::isnan(facts.triggerX) ? layout.width : facts.triggerX + 1;
    ASSERT_LE(target, layout.width) << "the trigger lies outside the level";
    const double obstacle = layout.firstObstacle(start, target);
    EXPECT_TRUE(std::isnan(obstacle)) << "blocked at x " << obstacle;
}

TEST_P(LayoutContentTest, TanksAreOnTheFloorAndFarFromTheBossTrigger) {
    for (const Marker* tank : layout.of("Etk")) {
        if (facts.boss) {
            EXPECT_LT(tank->clip->x(), facts.triggerX - 1000) << "a tank could still lock the boss's screen";
        }
        const double feet = tank->clip->y() + kFallingKinds.at("Etk").hh;
        EXPECT_NEAR(layout.floorAt(tank->clip->x()), feet, 40) << "a tank off the soldier's floor";
    }
}

TEST_P(LayoutContentTest, BunkersAreUnturnedAndFaceLeftOrRight) {
    for (const Marker* bunker : layout.of("Bkr")) {
        EXPECT_EQ(bunker->clip->rotation(), 0);
        EXPECT_EQ(std::abs(bunker->clip->scaleX()), 1);
        EXPECT_EQ(bunker->clip->scaleY(), 1);
    }
}

TEST_P(LayoutContentTest, ItemCratesCarryTheirItemsExactly) {
    const std::map<int, std::map<std::string, int>> kGiven = {
        {1, {{"__id0_", 1}, {"__id1_", 1}, {"__id2_", 7}}}, {2, {{"__id3_", 3}, {"__id4_", 7}}},
        {3, {{"__id6_", 7}}}, {4, {{"__id9_", 7}}}, {5, {{"__id12_", 7}}},
    };
    std::map<std::string, int> found;
    for (const Marker* crate : layout.of("Itb")) {
        const double itid = crate->clip->propNumber("itid");
        if (!std::isnan(itid)) found[crate->name] = static_cast<int>(itid);
    }
    const auto given = kGiven.find(facts.level);
    const std::map<std::string, int> expected = given == kGiven.end() ? std::map<std::string, int>() : given->second;
    EXPECT_EQ(found, expected);
}

// Every tile the view can reach: its right and bottom edges count even on a
// tile boundary, and level 3's arena reaches down to y 485.
TEST_P(LayoutContentTest, EveryPlaceTheCameraCanShowHasItsBackgroundTile) {
    const double right = std::max(layout.width, kScreenWidth);
    const double bottom = std::max({layout.height, kScreenHeight, facts.level == 3 ? 485.0 : 0.0});
    const int columns = static_cast<int>(right / 400) + 1, rows = static_cast<int>(bottom / 240) + 1;
    const std::string level = std::to_string(facts.level);
    const auto folder =
        std::filesystem::path(rt::ContentPaths::generatedDir()) / "bin/resource/bgbmds" / ("map" + level);
    const auto tile = [&](int h, int v) {
        return folder / ("map" + level + "_" + std::to_string(h) + "_" + std::to_string(v) + ".png");
    };
    for (int h = 0; h < columns; ++h)
        for (int v = 0; v < rows; ++v) EXPECT_TRUE(std::filesystem::is_regular_file(tile(h, v))) << tile(h, v);
    const auto last = rt::PngCodec::read(tile(columns - 1, rows - 1).string());
    EXPECT_EQ(last->width(), 400);
    EXPECT_EQ(last->height(), 240);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LayoutContentTest, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// The screens the boss fights are fought on.
TEST(BossArenaTest, TheScreenLockedAtEachBossTriggerHoldsTheBossOnFlatGround) {
    struct Fight {
        int level;
        double exitX;  // where the boss walks off to after its death, inside the screen
        bool grounded;  // the boss falls and walks
    };
    const Fight fights[] = {{1, 4667, true}, {2, 8340, true}, {4, 3900, false}, {5, 5257, false}};
    for (const Fight& fight : fights) {
        const LevelFacts& facts = kLevels[fight.level - 1];
        const Layout layout(fight.level);
        const rt::Rectangle screen = layout.screenAt(facts.triggerX + 1);
        SCOPED_TRACE("level " + std::to_string(fight.level));
        EXPECT_TRUE(screen.containsPoint(*facts.boss));
        EXPECT_GE(screen.right(), fight.exitX);
        if (fight.grounded) {
            EXPECT_TRUE(layout.flatOver(screen.left(), screen.right()));
        }
    }
}

TEST(BossArenaTest, TheLevel3ArenaHasAFloorInsideIt) {
    const Layout layout(3);
    EXPECT_TRUE(layout.flatOver(6030, 6830));
    EXPECT_GT(layout.floorAt(6718), 25 + 48) << "the heavy soldiers drop onto it";
    EXPECT_LE(layout.floorAt(6718), 485 - 20) << "the floor shows in the arena";
}

TEST(BossArenaTest, Level9IsOneScreenWithGroundUnderEveryPointTheBossUses) {
    const Layout layout(9);
    EXPECT_EQ(layout.width, 800);
    EXPECT_EQ(layout.height, 480);
    EXPECT_TRUE(layout.flatOver(0, 900)) << "no wall and no gap where the boss walks in";
    EXPECT_GE(layout.floorAt(850), 317 + 55) << "the boss is made above the floor";
    EXPECT_LT(layout.of("Plr")[0]->clip->x(), 400) << "the soldier starts on the left";
}

}  // namespace
