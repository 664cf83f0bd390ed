#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ContentLibrary.h"
#include "runtime/display/TextField.h"
#include "runtime/render/DisplayRenderer.h"
#include "runtime/render/Font.h"
#include "runtime/render/TextLayout.h"

// Every text of the library fits its field as the renderer lays it out: the
// renderer cuts whatever passes the field's box.
namespace {

using Texts = std::vector<std::string>;

// The file the texts are measured with: the one VELK_FONT names, else the
// first place that has DejaVu Sans. It is not replaced by the next when it
// cannot be loaded, as the game's font is: the check would then measure
// another font than the one asked for.
const std::string& fontPath() {
    static const std::string path = [] {
        const std::vector<std::string> paths = rt::Font::defaultPaths();
        return paths.empty() ? std::string("DejaVuSans.ttf (found nowhere)") : paths.front();
    }();
    return path;
}

rt::Font& font() {
    static rt::Font loaded(fontPath());
    return loaded;
}

// Without its font every text would measure empty and fit.
class TextFitContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(font().isLoaded()) << "the font " << fontPath() << " could not be loaded: no text can be measured";
    }
};

// Why the field's text is cut where it is drawn; empty when it all shows.
// Lines keep the gutters from both sides; the lines, from the top gutter to
// the last one's descent, stay inside the box's height.
std::string overflow(const rt::TextField& field) {
    const rt::TextBlock block = rt::DisplayRenderer::textBlockOf(field);
    const rt::TextLayout layout(font(), block);
    const double room = block.width - 2 * rt::TextLayout::kGutter;
    if (layout.textWidth() > room)
        return "\"" + block.text + "\" is " + std::to_string(layout.textWidth()) + " wide in a field with room for " +
               std::to_string(room);
    const double height = rt::TextLayout::kGutter + layout.textHeight();
    if (height > block.height)
        return "\"" + block.text + "\" is " + std::to_string(height) + " high in a field " +
               std::to_string(block.height) + " high";
    return {};
}

// Each text field of every frame of every symbol, made as a frame makes it.
void forEachField(const rt::Library& library,
                  const std::function<void(const std::string& where, const std::string& name, rt::TextField&)>& visit) {
    for (const std::string& className : library.classNames()) {
        const auto symbol = library.symbol(className);
        for (std::size_t f = 0; f < symbol->frames.size(); ++f)
            for (const rt::Symbol::Placement& p : symbol->frames[f].children) {
                if (p.kind != rt::Symbol::Placement::Kind::Text) continue;
                auto field = std::dynamic_pointer_cast<rt::TextField>(p.make());
                if (!field) continue;
                const std::string where = className + " frame " + std::to_string(f + 1) + " (" + symbol->location + ")";
                visit(where, p.name, *field);
            }
    }
}

Texts misfits(const rt::Library& library) {
    Texts found;
    forEachField(library, [&](const std::string& where, const std::string&, rt::TextField& field) {
        if (std::string why = overflow(field); !why.empty()) found.push_back(where + ": " + why);
    });
    return found;
}

std::string joined(const Texts& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

TEST_F(TextFitContentTest, TheCheckFindsATextTooWideAndLinesTooManyForTheirField) {
    const rt::Library small = rt::Library::parse(R"(<library>
      <symbol class="Fits"><frame><text x="0" y="0" width="80" height="24" size="16">Loaded</text></frame></symbol>
      <symbol class="TooWide"><frame/><frame>
        <text width="80" height="24" size="16">The buttons on the rig</text></frame></symbol>
      <symbol class="TooShort"><frame><text width="200" height="24" size="16">one&#10;two</text></frame></symbol>
    </library>)",
                                                 "small.xml");
    const Texts found = misfits(small);
    ASSERT_EQ(found.size(), 2u) << joined(found);
    EXPECT_EQ(found[0].rfind("TooShort frame 1 (\"small.xml\":", 0), 0u) << found[0];
    EXPECT_NE(found[0].find("high"), std::string::npos) << found[0];
    EXPECT_EQ(found[1].rfind("TooWide frame 2 (\"small.xml\":", 0), 0u) << found[1];
    EXPECT_NE(found[1].find("wide"), std::string::npos) << found[1];
}

TEST_F(TextFitContentTest, EveryTextOfEveryFrameOfEverySymbolFitsItsField) {
    const Texts found = misfits(content::library());
    EXPECT_TRUE(found.empty()) << joined(found);
}

// The widest texts the game writes into fields: coins and kills at their caps,
// ammunition of three digits each, prices no dearer than the coin cap, the
// level number and the amounts the shop shows.
const std::map<std::string, Texts> kLargestWritten = {
    {"lvNum", {"9"}},          {"bulletNum", {"999/999", "∞"}}, {"tBulletNum", {"999"}},  {"coinNum", {"99999"}},
    {"killNum", {"9999"}},     {"cnum", {"9999"}},              {"cost3", {"$:99999"}},   {"cost4", {"$:99999"}},
    {"cost5", {"$:99999"}},    {"cost6", {"$:99999"}},          {"cost7", {"$:99999"}},   {"hpCost", {"$99999"}},
    {"dfCost", {"$99999"}},    {"grenadeCost", {"$99999"}},     {"hpAdd", {"9999"}},      {"dfAdd", {"9999"}},
    {"grenadeAdd", {"9999"}},  {"cntHp", {"99999"}},            {"cntDf", {"9999"}},      {"cntGrenade", {"999"}},
};

TEST_F(TextFitContentTest, TheFieldsTheGameWritesFitTheLargestTextsItWrites) {
    Texts found;
    std::set<std::string> met;
    forEachField(content::library(), [&](const std::string& where, const std::string& name, rt::TextField& field) {
        const auto written = kLargestWritten.find(name);
        if (written == kLargestWritten.end()) return;
        met.insert(name);
        for (const std::string& text : written->second) {
            field.setText(text);
            if (std::string why = overflow(field); !why.empty()) found.push_back(where + " " + name + ": " + why);
        }
    });
    EXPECT_TRUE(found.empty()) << joined(found);
    for (const auto& [name, texts] : kLargestWritten) EXPECT_TRUE(met.count(name)) << "no field named " << name;
}

}  // namespace
