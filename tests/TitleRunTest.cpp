#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "content/ContentLibrary.h"
#include "fixtures/GameBinary.h"
#include "fixtures/ScreenStage.h"
#include "game/GameManager.h"
#include "game/SceneName.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/PngCodec.h"
#include "runtime/render/Screenshot.h"

// The shipped screens as the player sees them: the title, its panels and the
// transition in headless runs of the game, the final and story screens made
// in-process. Each picture is checked against the skin drawn on its own, at
// points inside its key children and where its two language pages differ.
namespace {

using Picture = std::shared_ptr<rt::BitmapData>;

Picture pictureOf(const rt::DisplayObject& skin) {
    auto picture = std::make_shared<rt::BitmapData>(800, 480, false, 0);
    picture->draw(skin);
    return picture;
}

rt::DisplayObjectPtr findNamed(const rt::DisplayObjectContainer& parent, const std::string& name) {
    for (int i = 0; i < parent.numChildren(); ++i) {
        rt::DisplayObjectPtr child = parent.getChildAt<rt::DisplayObject>(i);
        if (child->name() == name) return child;
        if (auto container = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child))
            if (auto found = findNamed(*container, name)) return found;
    }
    return nullptr;
}

// A point just inside the top left corner of a named child, past its outline.
rt::Point insideCorner(const rt::MovieClip& skin, const std::string& name) {
    rt::DisplayObjectPtr child = findNamed(skin, name);
    if (!child) throw std::runtime_error(skin.name() + " has no child " + name);
    const rt::Rectangle box = child->getBounds(&skin);
    return rt::Point(box.x + 6, box.y + 6);
}

// The first point, on a 10-pixel grid, where two pictures differ.
std::optional<rt::Point> firstDifference(const rt::BitmapData& a, const rt::BitmapData& b) {
    for (int y = 5; y < 480; y += 10)
        for (int x = 5; x < 800; x += 10)
            if (a.getPixel32(x, y) != b.getPixel32(x, y)) return rt::Point(x, y);
    return std::nullopt;
}

std::uint32_t colourAt(const rt::BitmapData& picture, const rt::Point& p) {
    return picture.getPixel32(static_cast<int>(p.x), static_cast<int>(p.y)) & 0xFFFFFF;
}

void expectSameAt(const rt::BitmapData& shown, const rt::BitmapData& expected, const std::vector<rt::Point>& points,
                  const std::string& what) {
    for (const rt::Point& p : points)
        EXPECT_EQ(colourAt(shown, p), colourAt(expected, p)) << what << " at (" << p.x << ", " << p.y << ")";
}

int editionFrame(const std::string& edition) { return edition == "zh" ? 2 : 1; }

// The shipped title on the edition's page, with its more-games clip on it too.
rt::MovieClipPtr titleOf(const std::string& edition) {
    rt::MovieClipPtr title = content::make("TitleSkin");
    title->gotoAndStop(editionFrame(edition));
    std::dynamic_pointer_cast<rt::MovieClip>(findNamed(*title, "moreGames"))->gotoAndStop(editionFrame(edition));
    return title;
}

// Key points of a skin: inside each named child, and where its other language page differs.
std::vector<rt::Point> keyPoints(const rt::MovieClip& skin, const std::vector<std::string>& names,
                                 const rt::BitmapData& otherPage) {
    std::vector<rt::Point> points;
    for (const std::string& name : names) points.push_back(insideCorner(skin, name));
    std::optional<rt::Point> difference = firstDifference(*pictureOf(skin), otherPage);
    if (difference) points.push_back(*difference);
    return points;
}

class TitleRunTest : public ::testing::TestWithParam<const char*> {
protected:
    TitleRunTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velk-screens-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary directory");
        dir = pattern;
    }
    ~TitleRunTest() override { std::filesystem::remove_all(dir); }

    struct Click {
        int tick;
        rt::Point at;
    };

    // The last picture of a headless run of `frames` ticks with these clicks,
    // each pressed and released in its tick.
    Picture run(int frames, const std::vector<Click>& clicks) {
        const std::filesystem::path input = dir / "input.txt", shot = dir / "shot.png";
        std::ofstream script(input);
        for (const Click& c : clicks)
            for (const char* phase : {"down", "up"})
                script << c.tick << " mouse " << phase << " " << c.at.x << " " << c.at.y << "\n";
        script.close();
        std::filesystem::remove(shot);
        const std::string command = fixtures::gameBinary() + " --headless --lang " + edition() + " --save-dir " +
                                    saves().string() + " --frames " + std::to_string(frames) + " --input " +
                                    input.string() + " --screenshot " + shot.string() + " >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return std::filesystem::exists(shot) ? rt::PngCodec::read(shot.string()) : pictureOf(rt::MovieClip());
    }

    std::string edition() const { return GetParam(); }
    std::filesystem::path saves() const { return dir / "saves"; }
    rt::Point centreOf(const rt::MovieClip& skin, const std::string& name) const {
        const rt::Rectangle box = findNamed(skin, name)->getBounds(&skin);
        return rt::Point(box.x + box.width / 2, box.y + box.height / 2);
    }

    // Level select on the edition's page, at its buttons.
    void expectLevelSelect(const rt::BitmapData& shown) const {
        rt::MovieClipPtr select = content::make("SelectSkin");
        ASSERT_TRUE(select);
        select->gotoAndStop(editionFrame(edition()));
        expectSameAt(shown, *pictureOf(*select), {insideCorner(*select, "backBtn"), insideCorner(*select, "shopBtn")},
                     "level select");
    }

    std::filesystem::path dir;
};

// The title is up once every image is made, one per frame; clicks start a few frames later.
int firstClickTick() { return content::make("ImgCtn")->numChildren() + 3; }

TEST_P(TitleRunTest, TheTitleItsPanelsAndTheTransitionToLevelSelect) {
    const int t = firstClickTick();
    rt::MovieClipPtr title = titleOf(edition());
    const Picture otherPage = pictureOf(*titleOf(edition() == "zh" ? "en" : "zh"));
    auto shownTitle = [&](const char* pad) {
        rt::MovieClipPtr skin = titleOf(edition());
        if (pad) skin->getChildByName<rt::MovieClip>(pad)->setY(0);
        return skin;
    };

    const Picture opened = run(t, {});
    expectSameAt(*opened, *pictureOf(*title),
                 keyPoints(*title, {"startBtn", "continueBtn", "helpBtn", "moreGameBtn", "moreGames"}, *otherPage),
                 "title");

    rt::MovieClipPtr help = shownTitle("helpBar");
    expectSameAt(*run(t + 1, {{t, centreOf(*title, "helpBtn")}}), *pictureOf(*help),
                 keyPoints(*help, {"hbackBtn", "startBtn"}, *otherPage), "help");

    rt::MovieClipPtr warning = shownTitle("warningPad");
    const std::vector<rt::Point> warningPoints = keyPoints(*warning, {"yesBtn", "noBtn", "startBtn"}, *otherPage);
    const std::vector<Click> newGame{{t, centreOf(*title, "startBtn")}, {t + 2, centreOf(*warning, "yesBtn")}};
    expectSameAt(*run(t + 1, {newGame[0]}), *pictureOf(*warning), warningPoints, "warning");
    // The save directory holds the running game's lock file from the start.
    const std::filesystem::path store = saves() / "Velkandrost_2015_09_24_4.store";
    EXPECT_FALSE(std::filesystem::exists(store)) << "nothing is saved before the new game is confirmed";

    // The click's own frame shows the warning frozen under the transition's clear first frame.
    expectSameAt(*run(t + 3, newGame), *pictureOf(*warning), warningPoints, "transition, frame 0");
    EXPECT_TRUE(std::filesystem::exists(store)) << "the new game is saved";

    rt::MovieClipPtr pass = content::make("PassSkin");
    const Picture levelSelect = run(t + 3 + pass->totalFrames(), newGame);
    const int midWay = 3;
    pass->gotoAndStop(midWay + 1);
    Picture fading = pictureOf(rt::MovieClip());
    fading->draw(*std::make_shared<rt::Bitmap>(levelSelect));
    fading->draw(*pass);
    expectSameAt(*run(t + 3 + midWay, newGame), *fading, warningPoints, "transition, mid-way");
    expectLevelSelect(*levelSelect);
}

TEST_P(TitleRunTest, TheFinalAndStoryScreensMadeInProcess) {
    content::ShippedClasses shipped({"FinalPadSkin", "StorySkin"});
    fixtures::ScreenStage stage;
    fixtures::ScreenStage::setEdition(edition().c_str());
    auto screenshot = [&] {
        stage.tick();
        const std::string shot = (dir / "shot.png").string();
        rt::Screenshot::write(*stage.runtime.stage(), shot);
        return rt::PngCodec::read(shot);
    };

    game::GameManager::createScene(game::SceneName::finalPad);
    rt::MovieClipPtr final = content::make("FinalPadSkin");
    rt::MovieClipPtr otherPage = content::make("FinalPadSkin");
    final->gotoAndStop(editionFrame(edition()));
    otherPage->gotoAndStop(3 - editionFrame(edition()));
    const std::vector<rt::Point> finalPoints = keyPoints(*final, {"backBtn", "moreGameBtn"}, *pictureOf(*otherPage));
    expectSameAt(*screenshot(), *pictureOf(*final), finalPoints, "final");
    game::GameManager::distoryScene(game::SceneName::finalPad);

    game::GameManager::createScene(game::SceneName::storyPad);
    rt::MovieClipPtr story = content::make("StorySkin");
    expectSameAt(*screenshot(), *pictureOf(*story), {insideCorner(*story, "snextBtn"), rt::Point(10, 10)}, "story");
}

INSTANTIATE_TEST_SUITE_P(Editions, TitleRunTest, ::testing::Values("en", "zh"));

}  // namespace
