#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/App.h"
#include "runtime/content/Library.h"
#include "runtime/core/Trace.h"
#include "runtime/system/Capabilities.h"

namespace {

using game::App;

class AppTest : public ::testing::Test {
protected:
    ~AppTest() override {
        rt::Capabilities::reset();
        App::resetInstance();
    }

    static std::shared_ptr<App> appFor(const std::string& language) {
        rt::Capabilities::setLanguage(language);
        auto app = std::make_shared<App>();
        app->initData();
        return app;
    }
};

TEST_F(AppTest, TheEditionIsChineseWheneverTheLanguageContainsZh) {
    for (auto [language, version] : {std::pair{"zh-CN", "zh"}, {"zh-TW", "zh"}, {"en", "en"}, {"ja", "en"},
                                     {"pt", "en"}}) {
        EXPECT_EQ(appFor(language)->version(), version) << language;
    }
}

TEST_F(AppTest, TheInstanceIsMadeOnceFromTheDeviceLanguage) {
    rt::Capabilities::setLanguage("zh-CN");
    App::resetInstance();
    App& app = App::instance();
    EXPECT_EQ(app.version(), App::ZH);
    rt::Capabilities::setLanguage("en");
    EXPECT_EQ(&App::instance(), &app);
    EXPECT_EQ(App::instance().version(), App::ZH);
}

struct TwoFrame {
    const char* language;
    int from;
    int to;
    const char* traced;
};

TEST_F(AppTest, TwoFrameSendsLabelledFramesToTheEditionsLabelAndOthersByNumber) {
    const rt::Library art = rt::Library::parse(R"(
<library>
  <symbol class="Skin">
    <frame label="en"/>
    <frame label="zh"/>
    <frame/>
  </symbol>
</library>)",
                                               "skins.xml");
    for (const TwoFrame& t : {TwoFrame{"zh-CN", 1, 2, "en"}, TwoFrame{"en", 1, 1, "en"},
                              TwoFrame{"zh-CN", 2, 2, "zh"}, TwoFrame{"en", 2, 1, "zh"},
                              TwoFrame{"zh-CN", 3, 1, "null"}, TwoFrame{"en", 3, 2, "null"}}) {
        SCOPED_TRACE(std::string(t.language) + " from frame " + std::to_string(t.from));
        auto skin = std::dynamic_pointer_cast<rt::MovieClip>(art.symbol("Skin")->instantiate());
        skin->gotoAndStop(t.from);
        std::vector<std::string> traced;
        rt::Trace::Sink previous = rt::Trace::setSink([&](std::string_view line) { traced.emplace_back(line); });
        appFor(t.language)->twoFrame(*skin);
        rt::Trace::setSink(previous);
        EXPECT_EQ(skin->currentFrame(), t.to);
        EXPECT_EQ(traced, std::vector<std::string>{t.traced});
    }
}

}  // namespace
