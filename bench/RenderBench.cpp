// Renders a busy stage into the 800 × 480 framebuffer with StageRenderer and
// compares the time of a frame with memcpy of as many pixels and with SDL's
// software renderer drawing the same scene.
//   RenderBench [frames]
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "SdlStageRenderer.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/render/Canvas.h"
#include "runtime/render/StageRenderer.h"

namespace {

using Clock = std::chrono::steady_clock;

// With the 800 × 480 stage, kFramePixels is 384,000.
constexpr int kWidth = rt::Stage::WIDTH;
constexpr int kHeight = rt::Stage::HEIGHT;
constexpr std::size_t kFramePixels = static_cast<std::size_t>(kWidth) * kHeight;
constexpr int kSprites = 200;
// These frames are measured and then thrown away, before the kept samples.
constexpr int kWarmUpFrames = 20;

// kCategories comes last, so it equals the number of categories (7). kCategoryNames follows the
// same order.
enum Category { Background, Plain, Mirrored, Rotated, TintedByMultipliers, TintedWithOffsets, Text, kCategories };
constexpr const char* kCategoryNames[kCategories] = {
    "backdrop+tiles", "plain sprites", "mirrored", "rotated", "tint: multipliers+alpha", "tint: with offsets",
    "text fields"};

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// memcpy of as many pixels as a frame draws into a framebuffer-sized buffer,
// in runs as large as the scene's draws.
class PixelCopier {
public:
    // A run copies pixels from source, reading from its start.
    struct Run {
        const std::uint32_t* source;
        std::size_t pixels;
    };

    explicit PixelCopier(std::vector<Run> runs) : runs_(std::move(runs)), target_(kFramePixels, 0) {}

    // An offset that would run past the frame restarts at 0. For example, offset 380,000 with a
    // run of 10,000 would reach 390,000, above 384,000, so the copy goes to 0. The full-screen
    // backdrop run exactly fits from 0.
    double timeOne() {
        auto start = Clock::now();
        std::size_t offset = 0;
        for (const Run& run : runs_) {
            if (offset + run.pixels > kFramePixels) offset = 0;
            std::memcpy(target_.data() + offset, run.source, run.pixels * sizeof(std::uint32_t));
            offset += run.pixels;
        }
        double seconds = secondsSince(start);
        checksum_ += target_[checksum_ % kFramePixels];  // keeps the copies observable
        return seconds;
    }

private:
    std::vector<Run> runs_;
    std::vector<std::uint32_t> target_;
    std::size_t checksum_ = 0;
};

// categories, copyRuns and the stage's children are parallel: index i of each refers to the same
// child. pixels sums the areas per category.
struct Scene {
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>();
    std::vector<Category> categories;  // of each stage child
    std::array<double, kCategories> pixels{};
    std::vector<PixelCopier::Run> copyRuns;  // each child's pixels, out of its own bitmap

    // The run length is the area truncated to whole pixels, while pixels keeps the area as a
    // double.
    void add(const rt::DisplayObjectPtr& object, Category category, const std::uint32_t* source, double area) {
        stage->addChild(object);
        categories.push_back(category);
        pixels[category] += area;
        copyRuns.push_back({source, static_cast<std::size_t>(area)});
    }

    double totalPixels() const {
        double sum = 0;
        for (double p : pixels) sum += p;
        return sum;
    }

    // Depends on the stage's children being in the order of categories. This holds while add is
    // the only way children are added.
    void show(auto isShown) {
        for (std::size_t i = 0; i < categories.size(); ++i) stage->children()[i]->setVisible(isShown(categories[i]));
    }

    int count(Category category) const {
        return static_cast<int>(std::count(categories.begin(), categories.end(), category));
    }
};

// Opaque. Red ramps with x, green with y, and blue is the low byte of seed; x = 400 of 800, for
// example, gives red 127.
rt::BitmapDataPtr gradient(int width, int height, std::uint32_t seed) {
    auto bitmap = std::make_shared<rt::BitmapData>(width, height, false, 0);
    std::uint32_t* pixels = bitmap->pixels();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[y * width + x] = 0xFF000000u | ((x * 255 / width) << 16) | ((y * 255 / height) << 8) | (seed & 0xFF);
    return bitmap;
}

// Sprite art as the game has it: a body, a head and a weapon, drawn once,
// surrounded by transparent pixels.
rt::BitmapDataPtr spriteArt(int size, std::uint32_t color) {
    // Transparent art. The weapon's fill has alpha 0xC0, so part of the sprite is translucent as
    // well as its surround.
    auto bitmap = std::make_shared<rt::BitmapData>(size, size, true, 0);
    rt::Canvas canvas(*bitmap);
    double s = size;
    rt::VectorItem body;
    body.kind = rt::VectorItem::Kind::Ellipse;
    body.box = rt::Rectangle(s * 0.2, s * 0.3, s * 0.6, s * 0.65);
    body.fill = color;
    body.stroke = 0xFF101010;
    body.strokeWidth = 2;
    rt::VectorItem head;
    head.kind = rt::VectorItem::Kind::Ellipse;
    head.box = rt::Rectangle(s * 0.35, s * 0.05, s * 0.3, s * 0.3);
    head.fill = 0xFFE0B090;
    rt::VectorItem weapon;
    weapon.kind = rt::VectorItem::Kind::Polygon;
    weapon.points = {{s * 0.5, s * 0.5}, {s * 0.98, s * 0.45}, {s * 0.98, s * 0.58}, {s * 0.5, s * 0.62}};
    weapon.fill = 0xC0404040;
    for (const rt::VectorItem* item : {&body, &head, &weapon}) canvas.drawVector(*item, rt::DrawState());
    return bitmap;
}

// No multiple of 4 ends in 3 or 7, so the tests never overlap. Index 7 gives multipliers (7/10 =
// 0, even), 17 gives offsets, 27 multipliers again.
Category spriteCategory(int index) {
    if (index % 4 == 0) return Mirrored;
    if (index % 10 == 3) return Rotated;
    if (index % 10 == 7) return (index / 10) % 2 == 0 ? TintedByMultipliers : TintedWithOffsets;
    return Plain;
}

void addSprite(Scene& scene, std::mt19937& random, int index) {
    std::uniform_int_distribution<int> sizes(32, 128);
    std::uniform_real_distribution<double> unit(0, 1);
    int size = sizes(random);
    auto image = spriteArt(size, 0xFF000000u | static_cast<std::uint32_t>(random() & 0xFFFFFF));
    // Kept whole on screen, rotated ones with room for their corners.
    double margin = size * 0.75;
    // A square turned by any angle reaches at most about 0.71·size from its centre, so a margin of
    // 0.75·size keeps it on screen. Size 100, for example, puts x in [75, 725].
    double x = margin + unit(random) * (kWidth - 2 * margin), y = margin + unit(random) * (kHeight - 2 * margin);
    Category category = spriteCategory(index);
    auto sprite = std::make_shared<rt::Bitmap>(image);
    if (category == Mirrored) sprite->setScaleX(-1);
    if (category == Rotated) sprite->setRotation(unit(random) * 360);
    if (category == TintedByMultipliers) sprite->transform().setColorTransform(rt::ColorTransform(0.5, 0.8, 1, 0.75));
    if (category == TintedWithOffsets) sprite->transform().setColorTransform(rt::ColorTransform(1, 0.4, 0.4, 1, 80));
    // Centred on (x, y), turning about its centre.
    rt::Point half = sprite->matrix().deltaTransformPoint(rt::Point(size / 2.0, size / 2.0));
    sprite->setX(x - half.x);
    sprite->setY(y - half.y);
    // The whole square is counted, transparent corners included.
    scene.add(sprite, category, image->pixels(), double(size) * size);
}

void addText(Scene& scene, const std::string& text, double size, rt::TextField::Align align, double x, double y) {
    auto field = std::make_shared<rt::TextField>();
    field->setText(text);
    field->setFontSize(size);
    field->setTextColor(0xFFFFFF);
    field->setAlign(align);
    field->setBoxSize(180, size * 1.6);
    field->setX(x);
    field->setY(y);
    // Copied out of the backdrop: glyphs have no bitmap of their own.
    const std::uint32_t* backdrop = scene.copyRuns.front().source;
    scene.add(field, Text, backdrop, field->boxWidth() * field->boxHeight());
}

// The backdrop has to be added first: addText takes the first copy run as its source.
Scene buildScene() {
    Scene scene;
    auto backdrop = gradient(kWidth, kHeight, 0x20);
    scene.add(std::make_shared<rt::Bitmap>(backdrop), Background, backdrop->pixels(), kFramePixels);
    // A 3 × 3 block of tiles under a camera scrolled to (150, 100).
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            auto image = gradient(400, 240, static_cast<std::uint32_t>(row * 3 + column) * 20);
            auto tile = std::make_shared<rt::Bitmap>(image);
            // Tiles start at x −150, 250 and 650, which are visible for 250, 400 and 150 px, and
            // at y −100, 140 and 380, which are visible for 140, 240 and 100 px. Together they
            // cover exactly one 800 × 480 screen.
            double x = column * 400 - 150, y = row * 240 - 100;
            tile->setX(x);
            tile->setY(y);
            double visibleW = std::min(x + 400, double(kWidth)) - std::max(x, 0.0);
            double visibleH = std::min(y + 240, double(kHeight)) - std::max(y, 0.0);
            scene.add(tile, Background, image->pixels(), std::max(visibleW, 0.0) * std::max(visibleH, 0.0));
        }
    // A fixed seed makes every run build the same scene.
    std::mt19937 random(20150924);
    for (int i = 0; i < kSprites; ++i) addSprite(scene, random, i);
    using Align = rt::TextField::Align;
    addText(scene, "Coins: 12345", 18, Align::Left, 10, 8);
    addText(scene, "Kills: 987", 18, Align::Left, 10, 36);
    addText(scene, "\u221E", 24, Align::Right, 610, 8);
    addText(scene, "HP 100/100", 16, Align::Center, 310, 8);
    addText(scene, "$ 250", 20, Align::Right, 610, 440);
    addText(scene, "Level 3  2:15", 16, Align::Center, 310, 440);
    return scene;
}

// Same run lengths, but every run reads from the start of one buffer, which stays in cache across
// runs.
std::vector<PixelCopier::Run> oneBufferRuns(const std::vector<PixelCopier::Run>& scene,
                                            const std::vector<std::uint32_t>& buffer) {
    std::vector<PixelCopier::Run> runs;
    for (const PixelCopier::Run& run : scene) runs.push_back({buffer.data(), run.pixels});
    return runs;
}

struct Sample {
    double ours;
    double sdl;
    double copyScene;
    double copyOneBuffer;
    double emptyStage;  // every child hidden: the clear and the walk
    std::array<double, kCategories> only;  // only that category shown
};

// Uses nth_element at index n/2, which for an even n is the upper of the two middle values; 300
// samples give index 150. At least one sample is required, which main's minimum of one frame
// provides.
double median(const std::vector<Sample>& samples, auto field) {
    std::vector<double> values;
    for (const Sample& s : samples) values.push_back(field(s));
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

template <typename Draw>
double timed(Draw draw) {
    auto start = Clock::now();
    draw();
    return secondsSince(start);
}

// The share of pixels whose colour channels all lie within `tolerance` of SDL's.
double shareWithin(const rt::BitmapData& ours, const SdlStageRenderer& sdl, int tolerance) {
    // Compares the three lowest bytes, blue, green and red in ARGB, and ignores alpha. The result
    // is a fraction from 0 to 1.
    std::size_t close = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            std::uint32_t a = ours.getPixel32(x, y), b = sdl.rgbAt(x, y);
            bool near = true;
            for (int shift : {0, 8, 16})
                near = near && std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) <= tolerance;
            close += near;
        }
    return double(close) / kFramePixels;
}

// One sample a frame: every figure is taken in turn, so all of them see the
// same machine load. The breakdown frames come first, the whole frame after.
class Measurement {
public:
    // The SDL renderer takes its textures from the stage here and skips hidden children. So this
    // has to be built before any show() hides children. hotBuffer_ is declared before
    // fromOneBuffer_, so it already exists when oneBufferRuns takes its data pointer.
    explicit Measurement(Scene& scene)
        : scene_(scene), sdl_(*scene.stage), hotBuffer_(kFramePixels, 0xFF336699u), fromScene_(scene.copyRuns),
          fromOneBuffer_(oneBufferRuns(scene.copyRuns, hotBuffer_)) {}

    std::vector<Sample> run(int frames) {
        std::vector<Sample> samples;
        // Frames with a negative index are warm-up and are not kept.
        for (int f = -kWarmUpFrames; f < frames; ++f) {
            Sample sample = one();
            if (f >= 0) samples.push_back(sample);
        }
        return samples;
    }

    // Both renderers' last frames agree this well, as a check that SDL draws the same scene.
    double agreement() {
        // one() ends with every child shown, so this frame draws the full scene, as the SDL one
        // does.
        renderer_.render(*scene_.stage);
        sdl_.render();
        return shareWithin(renderer_.framebuffer(), sdl_, 16);
    }

    bool sdlLeftOutOffsets() const { return sdl_.leftOutOffsets(); }

private:
    Sample one() {
        Sample sample{};
        auto render = [this] { renderer_.render(*scene_.stage); };
        // Each category is drawn alone; every other child is hidden.
        for (int c = 0; c < kCategories; ++c) {
            scene_.show([c](Category k) { return k == c; });
            sample.only[c] = timed(render);
        }
        // The stage with everything hidden is the baseline that printBreakdown subtracts.
        scene_.show([](Category) { return false; });
        sample.emptyStage = timed(render);
        // Restores all children before the full-frame figures; agreement depends on this.
        scene_.show([](Category) { return true; });
        sample.ours = timed(render);
        sample.sdl = timed([this] { sdl_.render(); });
        sample.copyScene = fromScene_.timeOne();
        sample.copyOneBuffer = fromOneBuffer_.timeOne();
        return sample;
    }

    // A reference: the Scene has to outlive the Measurement.
    Scene& scene_;
    rt::StageRenderer renderer_;
    SdlStageRenderer sdl_;
    std::vector<std::uint32_t> hotBuffer_;
    PixelCopier fromScene_, fromOneBuffer_;
};

void printScene(const Scene& scene, int frames) {
    std::printf("scene: 800x480 opaque backdrop, 9 tiles 400x240, %d sprites of 32..128 px (1/4 mirrored,\n"
                "       1/10 rotated, 1/10 tinted: half by multipliers and alpha, half with colour offsets),\n"
                "       %d text fields\n",
                kSprites, scene.count(Text));
    std::printf("pixels drawn per frame: %.0f (%.2f screens); medians of %d frames\n", scene.totalPixels(),
                scene.totalPixels() / kFramePixels, frames);
}

void printTimes(const std::vector<Sample>& samples, Measurement& measurement) {
    double ours = median(samples, [](const Sample& s) { return s.ours; });
    double sdl = median(samples, [](const Sample& s) { return s.sdl; });
    double copyScene = median(samples, [](const Sample& s) { return s.copyScene; });
    double copyOneBuffer = median(samples, [](const Sample& s) { return s.copyOneBuffer; });
    std::printf("ours, StageRenderer::render:  %7.3f ms\n", ours * 1e3);
    std::printf("memcpy of as many pixels, run by run out of the scene's own bitmaps into a framebuffer:\n"
                "                              %7.3f ms   ratio ours/memcpy %5.2f\n",
                copyScene * 1e3, ours / copyScene);
    std::printf("  (the same runs all out of one cached buffer: %.3f ms, ratio %.2f; not the one aimed at)\n",
                copyOneBuffer * 1e3, ours / copyOneBuffer);
    std::printf("SDL software renderer:        %7.3f ms   ours/SDL %5.2f\n", sdl * 1e3, ours / sdl);
    // agreement() is evaluated as an argument here, so it renders one more frame with each
    // renderer.
    std::printf("  (SDL has no text: its text fields are textures pre-rendered by ours%s;\n"
                "   its frame is within 16 per channel of ours on %.1f%% of the pixels, the rest\n"
                "   mostly edges a pixel apart%s)\n",
                measurement.sdlLeftOutOffsets() ? "; colour offsets left out" : "", 100 * measurement.agreement(),
                measurement.sdlLeftOutOffsets() ? " and sprites without their offsets" : "");
}

void printBreakdown(const std::vector<Sample>& samples, const Scene& scene) {
    double emptyStage = median(samples, [](const Sample& s) { return s.emptyStage; });
    std::printf("breakdown, the stage with one category shown less the stage with none (%.3f ms: clear and walk):\n",
                emptyStage * 1e3);
    for (int c = 0; c < kCategories; ++c) {
        // The difference of two medians. For example, 0.5 ms over 100,000 px is 5 ns/px.
        double seconds = median(samples, [c](const Sample& s) { return s.only[c]; }) - emptyStage;
        std::printf("  %-24s %7.3f ms  %5.2f ns/px  (%.0f px)\n", kCategoryNames[c], seconds * 1e3,
                    seconds * 1e9 / scene.pixels[c], scene.pixels[c]);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // A zero, negative or non-numeric argument becomes 1.
    int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    Scene scene = buildScene();
    Measurement measurement(scene);
    std::vector<Sample> samples = measurement.run(frames);
    printScene(scene, frames);
    printTimes(samples, measurement);
    printBreakdown(samples, scene);
    return 0;
}
