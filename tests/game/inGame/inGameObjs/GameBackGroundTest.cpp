/*
 * Tests GameBackGround, which streams background tiles for the view from image files. The fixture
 * writes a small grid of one-pixel PNGs under a temporary root named by VELK_GENERATED_DIR, sets
 * level 3 and puts a skin in the world. init queues each cell the view touches in waitLoad and
 * records it in mapidx[h][v]. Each runtime tick finishes one load, which moves the tile to acting
 * beneath everything in the world. update queues newly seen cells and drops tiles that have stayed
 * out of view for 120 updates, and destroy unloads all tiles.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fixtures/DisplayFixtures.h"
#include "fixtures/WorldFixture.h"
#include "game/DataManager.h"
#include "game/inGame/ObjManager.h"
#include "game/inGame/inGameObjs/GameBackGround.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/PngCodec.h"
#include "runtime/platform/Runtime.h"
#include "runtime/system/ScopedEnvironment.h"

// The streamed background over a fixture tile directory for level 3: columns
// 0 to 5 and rows 0 to 3, each tile a 1 × 1 image whose colour names its cell.
namespace {

namespace fs = std::filesystem;
using game::GameBackGround;
using game::TileLoaderPtr;
using rt::Rectangle;
using Cells = std::vector<std::pair<int, int>>;

// Opaque, with the column in bits 8 to 15 and the row in bits 0 to 7, so cell (2, 0) is
// 0xFF000200.
std::uint32_t colourOf(int h, int v) { return 0xFF000000u | static_cast<std::uint32_t>(h << 8 | v); }

Cells cellsOf(const std::vector<TileLoaderPtr>& tiles) {
    Cells cells;
    for (const TileLoaderPtr& tile : tiles) cells.emplace_back(tile->h, tile->v);
    return cells;
}

// Column by column, both ends included.
Cells block(int firstColumn, int lastColumn, int firstRow, int lastRow) {
    Cells cells;
    for (int h = firstColumn; h <= lastColumn; ++h)
        for (int v = firstRow; v <= lastRow; ++v) cells.emplace_back(h, v);
    return cells;
}

class BackgroundTest : public ::testing::Test {
protected:
    BackgroundTest() {
        // Points tile lookup at the temporary root for the fixture's lifetime.
        environment.set("VELK_GENERATED_DIR", root.c_str());
        fs::create_directories(tileFile(0, 0).parent_path());
        for (int h = 0; h <= 5; ++h)
            for (int v = 0; v <= 3; ++v)
                rt::PngCodec::write(rt::BitmapData(1, 1, false, colourOf(h, v)), tileFile(h, v).string());
        // Level 3 selects the map3 directory and file names.
        game::DataManager::lvNum = 3;
        // The skin is the world's only child before any tile arrives.
        world->addChild(skin);
        view(0, 0);
    }
    ~BackgroundTest() override { fs::remove_all(root); }

    fs::path tileFile(int h, int v) const {
        const std::string name = "map3_" + std::to_string(h) + "_" + std::to_string(v) + ".png";
        return root / "bin" / "resource" / "bgbmds" / "map3" / name;
    }
    // An 800 × 480 view, so with 400 × 240 tiles it spans three columns and three rows, its far
    // edges included.
    void view(double x, double y) { objm.screenRect = Rectangle(x, y, 800, 480); }
    std::shared_ptr<GameBackGround> start() {
        auto background = std::make_shared<GameBackGround>();
        background->init(&objm, world);
        return background;
    }
    // Ticks until the queue is empty, at most `limit` ticks.
    void loadQueued(GameBackGround& background, int limit = 40) {
        // One tick completes at most one load, so the limit caps how long this waits.
        for (int tick = 0; tick < limit && !background.waitLoad.empty(); ++tick) runtime.tick();
    }
    void updates(GameBackGround& background, int n) {
        for (int k = 0; k < n; ++k) background.update();
    }
    bool placed(const TileLoaderPtr& tile) const {
        return tile && tile->content() && tile->content()->parent() == world.get();
    }
    // Only the head of the queue listens for its load.
    static void expectOneLoadInFlight(const GameBackGround& background) {
        for (std::size_t i = 0; i < background.waitLoad.size(); ++i)
            EXPECT_EQ(background.waitLoad[i]->contentLoaderInfo()->hasEventListener(rt::Event::COMPLETE), i == 0) << i;
    }

    // The process id keeps test processes running side by side apart.
    fs::path root = fs::path(::testing::TempDir()) / ("velk-tiles-" + std::to_string(::getpid()));
    ScopedEnvironment environment;
    worldtest::ScopedGameState state;
    rt::Runtime runtime;
    game::ObjManager objm;
    rt::MovieClipPtr world = std::make_shared<rt::MovieClip>();
    std::shared_ptr<rt::Sprite> skin = fixtures::spriteWithRect("soldier", 0, 0, 10, 10);
};

TEST_F(BackgroundTest, TheViewCoversTheCellsItTouchesEdgesIncludedAndNothingPastTheGrid) {
    struct Case {
        const char* what;
        double x, y;
        Cells cells;
    };
    const Case cases[] = {
        {"the level's start", 0, 0, block(0, 2, 0, 2)},
        {"on tile boundaries", 400, 240, block(1, 3, 1, 3)},
        {"just short of a boundary", 399.5, 0, block(0, 2, 0, 2)},
        {"the corner of a 2000 x 720 level", 1200, 240, block(3, 5, 1, 3)},
        {"the corner of the grid", 102000, 61200, block(255, 255, 255, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view(c.x, c.y);
        auto background = start();
        EXPECT_EQ(cellsOf(background->waitLoad), c.cells);
        expectOneLoadInFlight(*background);
        // Each queued tile is already indexed by its cell.
        for (const TileLoaderPtr& tile : background->waitLoad) EXPECT_EQ(background->mapidx[tile->h][tile->v], tile);
    }
}

TEST_F(BackgroundTest, TilesLoadOneAtATimeInQueueOrderAndLieBeneathTheWorld) {
    auto background = start();
    for (std::size_t loaded = 1; loaded <= 9; ++loaded) {
        runtime.tick();
        ASSERT_EQ(background->acting.size(), loaded);
        expectOneLoadInFlight(*background);
    }
    EXPECT_TRUE(background->waitLoad.empty());
    EXPECT_EQ(cellsOf(background->acting), block(0, 2, 0, 2));

    // Each new tile went to the bottom: the last one placed lies lowest.
    ASSERT_EQ(world->numChildren(), 10);
    EXPECT_EQ(world->getChildAt(9), skin);
    // Each tile is added at the bottom, so acting[i] sits at index 8 - i and the skin stays on
    // top.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(world->getChildAt(8 - i), background->acting[i]->content()) << i;

    // Column 2, row 0 of level 3 comes from map3/map3_2_0.png and lies at (800, 0).
    const TileLoaderPtr& tile = background->mapidx[2][0];
    ASSERT_TRUE(placed(tile));
    EXPECT_EQ(tile->content()->x(), 800);
    EXPECT_EQ(tile->content()->y(), 0);
    auto image = std::dynamic_pointer_cast<rt::Bitmap>(tile->content());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->bitmapData()->getPixel32(0, 0), colourOf(2, 0));
    // Row 2 lies at 2 × 240 = 480.
    EXPECT_EQ(background->mapidx[1][2]->content()->y(), 480);
}

TEST_F(BackgroundTest, AMissingTileIsSkippedSoTheRestStreamAndIsNotAskedForAgain) {
    fs::remove(tileFile(1, 1));
    std::vector<std::string> lines;
    const auto previous = rt::Trace::setSink([&lines](std::string_view line) { lines.emplace_back(line); });
    auto background = start();
    loadQueued(*background);
    rt::Trace::setSink(previous);

    Cells expected = block(0, 2, 0, 2);
    // The missing cell (1, 1) is skipped, and the others load in their usual order.
    std::erase(expected, std::make_pair(1, 1));
    EXPECT_EQ(cellsOf(background->acting), expected);
    // The failure is traced once, naming the file.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("map3_1_1.png"), std::string::npos) << lines[0];

    background->update();
    EXPECT_TRUE(background->waitLoad.empty());
    // The cell keeps its entry in mapidx, so update does not queue it again.
    EXPECT_TRUE(background->mapidx[1][1]);
}

TEST_F(BackgroundTest, ATileOutOfViewIsDroppedOnThe120thUpdateAndFetchedAgainWhenSeen) {
    auto background = start();
    loadQueued(*background);
    const TileLoaderPtr leaving = background->mapidx[0][1];

    view(400, 0);  // column 0 leaves the view
    updates(*background, 118);
    view(0, 0);
    // The 118 updates out of view are discarded when column 0 comes back into view.
    updates(*background, 1);  // seen again in the 119th: the count starts over
    view(400, 0);
    updates(*background, 119);
    EXPECT_TRUE(placed(leaving));
    // After 119 updates out of view the tile is still placed. The next update drops it.
    EXPECT_EQ(leaving->lc, 119);
    background->update();
    EXPECT_FALSE(placed(leaving));
    EXPECT_EQ(leaving->content(), nullptr);
    // The whole of column 0 leaves mapidx and acting.
    for (int v = 0; v <= 2; ++v) EXPECT_EQ(background->mapidx[0][v], nullptr) << v;
    EXPECT_EQ(cellsOf(background->acting), block(1, 2, 0, 2));

    loadQueued(*background);  // column 3, queued when the view first moved
    view(0, 0);
    background->update();
    EXPECT_EQ(cellsOf(background->waitLoad), block(0, 0, 0, 2));
    loadQueued(*background);
    ASSERT_TRUE(placed(background->mapidx[0][1]));
    // Coming back into view queues a fresh loader, not the dropped one.
    EXPECT_NE(background->mapidx[0][1], leaving);
}

TEST_F(BackgroundTest, WithTheQueueIdleTheFirstMissingCellStartsLoadingAndTheOthersWait) {
    auto background = start();
    loadQueued(*background);
    view(400, 0);
    background->update();
    // Only column 3 is new, and only its first cell listens for its load.
    EXPECT_EQ(cellsOf(background->waitLoad), block(3, 3, 0, 2));
    expectOneLoadInFlight(*background);
}

TEST_F(BackgroundTest, ATileQueuedBeforeTheViewLeftIsPlacedAllTheSameThenDropped) {
    auto background = start();
    view(1200, 0);
    background->update();  // nine more cells queued behind the first nine
    // The view at 1200 touches columns 3 to 5, adding nine cells behind the nine still loading.
    ASSERT_EQ(background->waitLoad.size(), 18u);
    for (int tick = 0; tick < 9; ++tick) runtime.tick();
    EXPECT_EQ(cellsOf(background->acting), block(0, 2, 0, 2));

    updates(*background, 119);
    // Tiles that finish loading after the view has left still count their 120 updates before they
    // are dropped.
    EXPECT_EQ(background->acting.size(), 9u);
    background->update();
    EXPECT_TRUE(background->acting.empty());
}

TEST_F(BackgroundTest, DestroyUnloadsThePlacedTilesAndNoLaterCompletionReachesIt) {
    auto background = start();
    for (int tick = 0; tick < 3; ++tick) runtime.tick();
    ASSERT_EQ(background->acting.size(), 3u);
    const TileLoaderPtr inFlight = background->waitLoad.front();
    const TileLoaderPtr placedTile = background->acting.front();

    // Destroyed with three tiles placed and a load in flight.
    background->destroy();
    EXPECT_TRUE(background->acting.empty());
    EXPECT_EQ(placedTile->content(), nullptr);
    // Only the skin remains in the world.
    EXPECT_EQ(world->numChildren(), 1);
    EXPECT_FALSE(inFlight->contentLoaderInfo()->hasEventListener(rt::Event::COMPLETE));

    // Later ticks place nothing, because the in-flight load has lost its listener.
    for (int tick = 0; tick < 3; ++tick) runtime.tick();
    EXPECT_TRUE(background->acting.empty());
    EXPECT_EQ(inFlight->content(), nullptr);
    EXPECT_EQ(world->numChildren(), 1);

    // A background dropped with a load in flight is not reached either.
    auto dropped = start();
    // Drops the last reference to a background with its first load still in flight.
    dropped.reset();
    EXPECT_NO_THROW(runtime.tick());
    EXPECT_EQ(world->numChildren(), 1);
}

}  // namespace
