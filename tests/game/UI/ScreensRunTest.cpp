/*
 * Drives the game's scenes in a headless ScreenTest run and checks them by colour. Each test sets
 * DataManager's statics, opens a scene through GameManager or a tap, and ticks the runtime so the
 * game reacts. It then writes the stage to a PNG and reads the picture back. Helpers sample one
 * pixel inside a named child's bounds, or count the pixels of a text colour inside them, and the
 * results are compared with the skin colours below. Pixels are masked to their low 24 bits, so
 * alpha never counts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ScreenFixture.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/PngCodec.h"
#include "runtime/render/Screenshot.h"

// The screens as a player sees them in a headless run over a prepared save:
// screenshots checked at their key children's pixels. The transition screen
// and the levels are the fixture's stand-ins.
namespace {

using game::DataManager;
using game::GameManager;
using game::SceneName;
using screens::ScreenTest;

// Colours of the shipped skins (content/library).
constexpr std::uint32_t kLockColour = 0x2E3238;
// This is also the colour a hidden child lets through, which is how the cheat bar is checked.
constexpr std::uint32_t kSelectBackground = 0x16202A;
// Indexed by level number minus one; this test reads only the first four, because the prepared
// save opens levels 1 to 4.
constexpr std::uint32_t kLevelPictures[] = {0x3E7A3A, 0x8A7A3A, 0x6A4A2A, 0x3A6A8A, 0x7A3A3A,
                                            0x4A4A7A, 0x2A6A6A, 0x7A5A2A, 0x5A2A5A};
constexpr std::uint32_t kBackColour = 0x2A5A9A;
constexpr std::uint32_t kShopColour = 0xB08A10;
constexpr std::uint32_t kBuyColour = 0x2E7D32;
constexpr std::uint32_t kOwnedColour = 0x7A2020;
constexpr std::uint32_t kPriceColour = 0xF0D060;
constexpr std::uint32_t kNextLevelColour = 0x2E7D32;
constexpr std::uint32_t kAgainColour = 0xC06010;
constexpr std::uint32_t kMoreGamesColour = 0x5A5A66;
constexpr std::uint32_t kPanelColour = 0x1C2A3A;

class ScreensRunTest : public ScreenTest {
protected:
    // The picture goes through a real PNG write and read under the save root, so the checks see
    // the encoded file and not the live framebuffer.
    rt::BitmapDataPtr screenshot(const std::string& name) {
        const std::string path = (saves.root() / (name + ".png")).string();
        rt::Screenshot::write(*runtime->stage(), path);
        return rt::PngCodec::read(path);
    }
    rt::Rectangle boxOf(const std::string& name) {
        auto child = find(name);
        // A missing child fails the expectation but not the test: the empty rectangle lets the
        // caller go on and sample near the origin.
        EXPECT_TRUE(child) << "nothing named " << name << " is shown";
        return child ? child->getBounds(runtime->stage().get()) : rt::Rectangle();
    }
    // The colour just inside the named child's top left corner, clear of its outline and text.
    std::uint32_t colourAt(const rt::BitmapData& shot, const std::string& name) {
        const rt::Rectangle box = boxOf(name);
        // The 8-pixel offset keeps the sample off the outline; a box whose left edge is at 100.7
        // is truncated to 100, so the sample is taken at x 108.
        return shot.getPixel32(static_cast<int>(box.x) + 8, static_cast<int>(box.y) + 8) & 0xFFFFFF;
    }
    // How many pixels of the named text field's box are drawn in its text colour.
    int inkIn(const rt::BitmapData& shot, const std::string& name, std::uint32_t colour) {
        const rt::Rectangle box = boxOf(name);
        int ink = 0;
        // Only exact colour matches count, so a pixel blended toward the background is not ink;
        // the box is truncated to whole pixels, with the right and bottom edges excluded.
        for (int y = static_cast<int>(box.y); y < static_cast<int>(box.bottom()); ++y)
            for (int x = static_cast<int>(box.x); x < static_cast<int>(box.right()); ++x)
                ink += (shot.getPixel32(x, y) & 0xFFFFFF) == colour;
        return ink;
    }
};

TEST_F(ScreensRunTest, LevelSelectAndBothShopPagesOverAPreparedSave) {
    // The save is written with these values, then memory is cleared and the shared objects
    // unloaded, so everything the screens show must come back from disk through readCurrentData.
    DataManager::passNum = 3;
    DataManager::coinNum = 9000;
    DataManager::gunAble = {true, true, false, true, false, false, false};
    DataManager::saveCurrentData();
    DataManager::passNum = 0;
    DataManager::coinNum = 0;
    DataManager::gunAble = {};
    rt::SharedObject::unloadAll();

    DataManager::readCurrentData();  // as the title's continue button does
    // Level select is opened through the transition scene, which is given level select as the
    // screen that comes next.
    GameManager::createScene(SceneName::passPad, std::string(SceneName::gameSelect));
    runtime->tick();
    auto select = screenshot("select");
    for (int n = 1; n <= 9; ++n) {
        // passNum 3 opens levels 1 to 4, the passed ones plus the next; levels 5 to 9 show the
        // lock colour.
        const std::uint32_t expected = n <= 4 ? kLevelPictures[n - 1] : kLockColour;
        // Level buttons are named __id16_ to __id24_ for levels 1 to 9.
        EXPECT_EQ(colourAt(*select, "__id" + std::to_string(15 + n) + "_"), expected) << "level " << n;
    }
    EXPECT_EQ(colourAt(*select, "backBtn"), kBackColour);
    EXPECT_EQ(colourAt(*select, "shopBtn"), kShopColour);
    EXPECT_EQ(colourAt(*select, "cheatBar"), kSelectBackground) << "the developer bar starts hidden";

    tap("shopBtn");
    // Every later sample reads the shop's children, so a shop that is not open after the tap and a
    // tick ends the test.
    runtime->tick();
    ASSERT_TRUE(GameManager::scenes[SceneName::shopPad]);
    auto guns = screenshot("shop-guns");
    // gunAble[3] is true, so gun 4 shows its owned mark; guns 3, 5, 6 and 7 (indices 2, 4, 5 and 6
    // are false) show buy buttons.
    EXPECT_EQ(colourAt(*guns, "sold4"), kOwnedColour);
    for (const char* onSale : {"gunBtn3", "gunBtn5", "gunBtn6", "gunBtn7"}) EXPECT_EQ(colourAt(*guns, onSale), kBuyColour);
    EXPECT_GT(inkIn(*guns, "coinNum", kPriceColour), 20) << "the coins are shown";
    EXPECT_GT(inkIn(*guns, "cost7", kPriceColour), 20) << "the prices are shown";

    tap("pageBtn2");
    auto supplies = screenshot("shop-supplies");
    for (const char* button : {"hlpBtn", "defBtn", "greBtn"}) EXPECT_EQ(colourAt(*supplies, button), kBuyColour);
    for (const char* price : {"hpCost", "dfCost", "grenadeCost"}) EXPECT_GT(inkIn(*supplies, price, kPriceColour), 20);
    // Held amounts are drawn in white, and this only checks that some white is there.
    for (const char* held : {"cntHp", "cntDf", "cntGrenade", "hpAdd"})
        EXPECT_GT(inkIn(*supplies, held, 0xFFFFFF), 0) << held;
    EXPECT_EQ(find("gunBtn3"), nullptr) << "page 1 is gone";
}

TEST_F(ScreensRunTest, WinAndLoseScreensOverLevelOneRaisingTheFlags) {
    DataManager::lvNum = 1;
    GameManager::createLevel();
    runtime->tick();
    DataManager::gameWin = true;
    runtime->tick();
    auto win = screenshot("win");
    EXPECT_EQ(colourAt(*win, "nextBtn"), kNextLevelColour);
    EXPECT_EQ(colourAt(*win, "backBtn"), kBackColour);
    EXPECT_EQ(colourAt(*win, "shopBtn"), kShopColour);
    EXPECT_EQ(colourAt(*win, "moreGameBtn"), kMoreGamesColour);
    // The pixel at (400, 60) lies on the result panel.
    EXPECT_EQ(win->getPixel32(400, 60) & 0xFFFFFF, kPanelColour);
    // The frozen level shows, dimmed, around the panel.
    const std::uint32_t around = win->getPixel32(60, 60) & 0xFFFFFF;
    const std::uint32_t world = screens::StandInLevel::kWorldColour & 0xFFFFFF;
    for (int shift : {16, 8, 0}) {
        const int dimmed = static_cast<int>((world >> shift) & 0xFF) * (255 - 0xA0) / 255;
        EXPECT_NEAR(static_cast<int>((around >> shift) & 0xFF), dimmed, 2) << "channel at bit " << shift;
    }
    // Winning level 1 from a fresh state raises the passed count to 1.
    EXPECT_EQ(DataManager::passNum, 1);

    // Key code 32 on the win screen moves on to level 2; the lose screen that then opens over it
    // offers again but no next.
    key(32);
    EXPECT_EQ(DataManager::lvNum, 2);
    DataManager::gameLose = true;
    runtime->tick();
    auto lose = screenshot("lose");
    EXPECT_EQ(colourAt(*lose, "againBtn"), kAgainColour);
    EXPECT_EQ(colourAt(*lose, "backBtn"), kBackColour);
    EXPECT_EQ(colourAt(*lose, "shopBtn"), kShopColour);
    EXPECT_EQ(find("nextBtn"), nullptr);
}

}  // namespace
