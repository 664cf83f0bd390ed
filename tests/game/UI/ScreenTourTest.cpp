#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "BuildPaths.h"
#include "fixtures/GameBinary.h"
#include "fixtures/autoplay/PilotedGame.h"
#include "game/CastData.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/PngCodec.h"
#include "runtime/render/Screenshot.h"
#include "runtime/render/StageRenderer.h"

// A seeded headless run through every screen as a player meets them, from
// start-up: the title and its new-game warning, level select, level 1 won by
// the autopilot, the win screen, the shop and a purchase, level 2 lost by a
// soldier who stands and takes fire, the lose screen, a restart, the return to
// level select; then a second start over the same save, by the title's
// continue. Each screen is written to <build>/tour/NN-name.png for a person to
// look at, and its key children are checked to be drawn in that picture.
namespace {

namespace fs = std::filesystem;
using autoplay::Keys;
using autoplay::PilotedGame;
using fixtures::ShippedGame;
using game::SceneName;
using Match = PilotedGame::Match;

// The seed whose level 1 the autopilot is known to win.
constexpr std::uint64_t kSeed = 21;
// Far beyond what winning level 1 or dying in level 2 takes.
constexpr std::uint64_t kTickLimit = 20000;
// A child is drawn when hiding it changes at least this many of its pixels:
// a digit of a small text field changes more.
constexpr int kDrawnPixels = 20;

const fs::path kTourDir = fs::path(VELK_BINARY_DIR) / "tour";

// Pictures of the screens of one game, and what its children add to them.
class Camera {
public:
    explicit Camera(PilotedGame& run) : run(run) {}

    // Writes the stage to the tour folder, as the executable's --screenshot
    // does, and reads the picture back.
    rt::BitmapDataPtr shoot(const std::string& name) {
        const fs::path path = kTourDir / name;
        rt::Screenshot::write(*run.game.runtime.stage(), path.string());
        std::cout << "tour screen: " << path.string() << "\n";
        return rt::PngCodec::read(path.string());
    }

    // How many pixels of the first shown child that matches differ in `shot`
    // from the same stage drawn without it; 0 when none is shown.
    int drawn(const rt::BitmapData& shot, const Match& which) const {
        rt::DisplayObjectPtr child = PilotedGame::shown(which);
        if (!child) return 0;
        child->setVisible(false);
        rt::StageRenderer without;
        without.render(*run.game.runtime.stage());
        child->setVisible(true);
        return differing(shot, without.framebuffer(), boxOf(*child));
    }

    // Where the named child shown now lies on the stage; empty when none is shown.
    rt::Rectangle boxOf(const std::string& name) const {
        rt::DisplayObjectPtr child = PilotedGame::shown(PilotedGame::named(name));
        return child ? boxOf(*child) : rt::Rectangle();
    }

    // How many pixels within `box` differ between two pictures.
    static int differing(const rt::BitmapData& a, const rt::BitmapData& b, const rt::Rectangle& box) {
        const int left = std::max(0, static_cast<int>(box.x)), top = std::max(0, static_cast<int>(box.y));
        const int right = std::min(a.width(), static_cast<int>(box.right()) + 1);
        const int bottom = std::min(a.height(), static_cast<int>(box.bottom()) + 1);
        int changed = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                changed += (a.getPixel32(x, y) & 0xFFFFFF) != (b.getPixel32(x, y) & 0xFFFFFF);
        return changed;
    }

    void expectDrawn(const rt::BitmapData& shot, const std::string& screen, std::initializer_list<const char*> names) {
        for (const char* name : names)
            EXPECT_GE(drawn(shot, PilotedGame::named(name)), kDrawnPixels) << name << " is not drawn on " << screen;
    }

    // Level select: the levels up to `open` show their pictures, the rest their locks.
    void expectLevelsOpenTo(const rt::BitmapData& shot, int open) {
        for (int n = 1; n <= game::DataManager::totalLvNum; ++n) {
            const int lock = drawn(shot, PilotedGame::levelButton(n));
            if (n <= open) {
                EXPECT_EQ(lock, 0) << "level " << n << " is locked";
            } else {
                EXPECT_GE(lock, kDrawnPixels) << "level " << n << " is open";
            }
        }
    }

private:
    rt::Rectangle boxOf(const rt::DisplayObject& child) const {
        return child.getBounds(run.game.runtime.stage().get());
    }

    PilotedGame& run;
};

// A field of the shop's price table.
int shopPrice(const char* field) { return game::CastData::ins().other[field].toInt(); }

int savedInt(const fs::path& saves, const char* key) { return PilotedGame::saved(saves, key).toInt(); }

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The executable's last frame after replaying `input` from the same seed for
// `frames` ticks, over a save directory of its own under `root`.
std::string replayedScreen(const fs::path& root, const std::string& input, std::uint64_t frames) {
    const fs::path script = root / "tour-input.txt", shot = root / "tour-replay.png";
    std::ofstream(script) << input;
    const std::string command = fixtures::gameBinary() + " --headless --seed " + std::to_string(kSeed) + " --lang " +
                                PilotedGame::kLanguage + " --save-dir " + (root / "replay-saves").string() +
                                " --frames " + std::to_string(frames) + " --input " + script.string() +
                                " --screenshot " + shot.string() + " >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return bytesOf(shot);
}

// Holds no key until the lose screen opens: the soldier stands and takes fire.
bool standUntilLost(PilotedGame& run) {
    while (run.game.runtime.tickCount() < kTickLimit && !ShippedGame::isOpen(SceneName::losePad)) {
        run.hands.hold(Keys{});
        run.game.runtime.tick();
    }
    return ShippedGame::isOpen(SceneName::losePad);
}

// The first start: a new game, level 1 won, the shop, level 2 lost, a restart
// and the return to level select. Leaves the save in `keptSave`.
void playFirstStart(const fs::path& keptSave) {
    PilotedGame run(kSeed);
    Camera camera(run);
    const fs::path saves = run.game.saves.saves();

    ASSERT_TRUE(run.game.reachTitle()) << "the title never opened";
    auto title = camera.shoot("01-title.png");
    camera.expectDrawn(*title, "the title", {"startBtn", "continueBtn", "helpBtn"});

    ASSERT_TRUE(run.clickOn(PilotedGame::named("startBtn")));
    auto warning = camera.shoot("02-new-game-warning.png");
    camera.expectDrawn(*warning, "the new-game warning", {"warningPad", "yesBtn", "noBtn"});

    ASSERT_TRUE(run.clickOn(PilotedGame::named("yesBtn")));
    ASSERT_TRUE(run.tickUntilShown(SceneName::gameSelect)) << "level select did not open";
    auto select = camera.shoot("03-level-select.png");
    camera.expectDrawn(*select, "level select", {"backBtn", "shopBtn"});
    camera.expectLevelsOpenTo(*select, 1);

    ASSERT_TRUE(run.clickOn(PilotedGame::levelButton(1)));
    ASSERT_TRUE(run.tickUntilShown(SceneName::ctrlPad)) << "level 1 did not start";
    auto level1 = camera.shoot("04-level-1.png");
    camera.expectDrawn(*level1, "level 1", {"hpStick", "lvNum", "coinNum", "restartBtn", "returnBtn", "vkInfo"});

    ASSERT_TRUE(run.play(kTickLimit).won) << "the autopilot did not win level 1";
    const std::uint64_t winTick = run.game.runtime.tickCount();
    auto win = camera.shoot("05-win.png");
    camera.expectDrawn(*win, "the win screen", {"nextBtn", "backBtn", "shopBtn"});
    EXPECT_EQ(savedInt(saves, "passNum"), 1);

    ASSERT_TRUE(run.clickOn(PilotedGame::named("shopBtn")));
    ASSERT_TRUE(run.tickUntilShown(SceneName::shopPad)) << "the shop did not open from the win screen";
    auto guns = camera.shoot("06-shop-guns.png");
    camera.expectDrawn(*guns, "the shop", {"coinNum", "pageBtn1", "pageBtn2", "backBtn", "nextBtn", "gunBtn3"});

    ASSERT_TRUE(run.clickOn(PilotedGame::named("pageBtn2")));
    auto supplies = camera.shoot("07-shop-supplies.png");
    camera.expectDrawn(*supplies, "the shop's supplies", {"hlpBtn", "hpCost", "cntHp"});
    const int coinsWon = savedInt(saves, "coinNum");
    const double hpBefore = PilotedGame::saved(saves, "hp").toNumber();
    ASSERT_GE(coinsWon, shopPrice("buyHpCost")) << "level 1 does not pay for health";

    ASSERT_TRUE(run.clickOn(PilotedGame::named("hlpBtn")));
    auto bought = camera.shoot("08-shop-bought.png");
    for (const char* shown : {"coinNum", "cntHp"})
        EXPECT_GT(Camera::differing(*supplies, *bought, camera.boxOf(shown)), 0) << shown << " did not change";

    ASSERT_TRUE(run.clickOn(PilotedGame::named("nextBtn")));
    ASSERT_TRUE(run.tickUntilShown(SceneName::ctrlPad)) << "the shop did not start the next level";
    EXPECT_EQ(savedInt(saves, "coinNum"), coinsWon - shopPrice("buyHpCost")) << "the purchase is not paid in the save";
    EXPECT_EQ(PilotedGame::saved(saves, "hp").toNumber(), hpBefore + shopPrice("buyHpAdd"))
        << "the health bought is not saved";
    auto level2 = camera.shoot("09-level-2.png");
    camera.expectDrawn(*level2, "level 2", {"hpStick", "lvNum", "coinNum"});

    ASSERT_TRUE(standUntilLost(run)) << "the soldier standing in level 2 never died";
    const std::uint64_t loseTick = run.game.runtime.tickCount();
    auto lose = camera.shoot("10-lose.png");
    camera.expectDrawn(*lose, "the lose screen", {"againBtn", "backBtn", "shopBtn"});
    EXPECT_FALSE(PilotedGame::shown(PilotedGame::named("nextBtn"))) << "a lost level offers the next";

    ASSERT_TRUE(run.clickOn(PilotedGame::named("againBtn")));
    ASSERT_TRUE(run.tickUntilShown(SceneName::ctrlPad)) << "the level did not restart";
    auto restarted = camera.shoot("11-level-2-again.png");
    camera.expectDrawn(*restarted, "the restarted level 2", {"hpStick", "returnBtn"});

    ASSERT_TRUE(run.clickOn(PilotedGame::named("returnBtn")));
    ASSERT_TRUE(run.tickUntilShown(SceneName::gameSelect)) << "the return did not open level select";
    EXPECT_FALSE(game::GameManager::level) << "the level is still running";
    auto back = camera.shoot("12-level-select-again.png");
    camera.expectLevelsOpenTo(*back, 2);

    // Same seed, same input, same pictures: the executable replays the run.
    const fs::path root = run.game.saves.root();
    EXPECT_EQ(replayedScreen(root, run.hands.script(), winTick), bytesOf(kTourDir / "05-win.png"))
        << "the replay's win screen differs";
    EXPECT_EQ(replayedScreen(root, run.hands.script(), loseTick), bytesOf(kTourDir / "10-lose.png"))
        << "the replay's lose screen differs";

    fs::copy(saves, keptSave, fs::copy_options::recursive);
}

// The second start, over the first one's save: continue opens level select
// with level 2 open, and the shop shows the health held after the purchase.
void continueOver(const fs::path& keptSave) {
    PilotedGame run(kSeed);
    Camera camera(run);
    fs::copy(keptSave, run.game.saves.saves(), fs::copy_options::recursive);
    rt::SharedObject::unloadAll();

    ASSERT_TRUE(run.game.reachTitle()) << "the title never opened";
    auto title = camera.shoot("13-title-again.png");
    camera.expectDrawn(*title, "the second title", {"continueBtn"});

    ASSERT_TRUE(run.clickOn(PilotedGame::named("continueBtn")));
    ASSERT_TRUE(run.tickUntilShown(SceneName::gameSelect)) << "continue did not open level select";
    auto select = camera.shoot("14-level-select-continued.png");
    camera.expectLevelsOpenTo(*select, 2);

    ASSERT_TRUE(run.clickOn(PilotedGame::named("shopBtn")));
    ASSERT_TRUE(run.tickUntilShown(SceneName::shopPad)) << "the shop did not open from level select";
    ASSERT_TRUE(run.clickOn(PilotedGame::named("pageBtn2")));
    auto supplies = camera.shoot("15-shop-continued.png");
    EXPECT_EQ(Camera::differing(*supplies, *rt::PngCodec::read((kTourDir / "08-shop-bought.png").string()),
                                camera.boxOf("cntHp")),
              0)
        << "the shop does not show the health held after the purchase";
}

TEST(ScreenTourTest, EveryScreenFromANewGameToAContinuedOne) {
    fs::remove_all(kTourDir);
    fs::create_directories(kTourDir);
    const fs::path keptSave = kTourDir / "save";
    playFirstStart(keptSave);
    if (HasFatalFailure()) return;
    continueOver(keptSave);
}

}  // namespace
