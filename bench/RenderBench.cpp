// Renders a busy scene into an 800 × 480 framebuffer and compares the time of a
// frame with the time memcpy needs for the same number of pixels.
//   RenderBench [frames]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "runtime/render/Canvas.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 800;
constexpr int kHeight = 480;
constexpr int kSprites = 200;
constexpr int kWarmUpFrames = 20;

struct Sprite {
    rt::BitmapDataPtr image;
    rt::DrawState state;
    double area;  // target pixels it covers
};

struct TextItem {
    rt::TextBlock block;
    rt::DrawState state;
};

struct Scene {
    rt::BitmapDataPtr backdrop;
    std::vector<rt::BitmapDataPtr> tiles;
    std::vector<rt::DrawState> tilePlaces;
    std::vector<std::size_t> tileVisible;  // pixels of each tile on screen
    std::vector<Sprite> sprites;
    std::vector<TextItem> texts;
    double pixelsPerFrame = 0;
};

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

Sprite placeSprite(std::mt19937& random, int index) {
    std::uniform_int_distribution<int> sizes(32, 128);
    std::uniform_real_distribution<double> unit(0, 1);
    int size = sizes(random);
    Sprite sprite{spriteArt(size, 0xFF000000u | static_cast<std::uint32_t>(random() & 0xFFFFFF)), {}, 0.0 + size * size};
    // Kept whole on screen, rotated ones with room for their corners.
    double margin = size * 0.75;
    double x = margin + unit(random) * (kWidth - 2 * margin), y = margin + unit(random) * (kHeight - 2 * margin);
    double rotation = index % 10 == 3 ? unit(random) * 360 : 0;
    double scaleX = index % 4 == 0 ? -1 : 1;
    rt::ColorTransform tint;
    if (index % 10 == 7) tint = rt::ColorTransform(1, 0.4, 0.4, 1, 80, 0, 0, 0);
    // The registration point is the sprite's centre.
    rt::Matrix centre(1, 0, 0, 1, -size / 2.0, -size / 2.0);
    sprite.state = rt::DrawState().child(rt::Matrix::fromTransform(scaleX, 1, rotation, x, y), tint).child(centre);
    return sprite;
}

void addText(Scene& scene, const std::string& text, double size, rt::TextAlign align, double x, double y) {
    rt::TextBlock block;
    block.text = text;
    block.size = size;
    block.color = 0xFFFFFFFF;
    block.align = align;
    block.width = 180;
    block.height = size * 1.6;
    scene.texts.push_back(TextItem{block, rt::DrawState(rt::Matrix(1, 0, 0, 1, x, y))});
    scene.pixelsPerFrame += block.width * block.height;
}

Scene buildScene() {
    Scene scene;
    scene.backdrop = gradient(kWidth, kHeight, 0x20);
    scene.pixelsPerFrame += kWidth * kHeight;
    // A 3 × 3 block of tiles under a camera scrolled to (150, 100).
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            scene.tiles.push_back(gradient(400, 240, static_cast<std::uint32_t>(row * 3 + column) * 20));
            double x = column * 400 - 150, y = row * 240 - 100;
            scene.tilePlaces.emplace_back(rt::Matrix(1, 0, 0, 1, x, y));
            double visibleW = std::min(x + 400, double(kWidth)) - std::max(x, 0.0);
            double visibleH = std::min(y + 240, double(kHeight)) - std::max(y, 0.0);
            scene.tileVisible.push_back(static_cast<std::size_t>(std::max(visibleW, 0.0) * std::max(visibleH, 0.0)));
            scene.pixelsPerFrame += static_cast<double>(scene.tileVisible.back());
        }
    std::mt19937 random(20150924);
    for (int i = 0; i < kSprites; ++i) {
        scene.sprites.push_back(placeSprite(random, i));
        scene.pixelsPerFrame += scene.sprites.back().area;
    }
    addText(scene, "Coins: 12345", 18, rt::TextAlign::Left, 10, 8);
    addText(scene, "Kills: 987", 18, rt::TextAlign::Left, 10, 36);
    addText(scene, "\u221E", 24, rt::TextAlign::Right, 610, 8);
    addText(scene, "HP 100/100", 16, rt::TextAlign::Center, 310, 8);
    addText(scene, "$ 250", 20, rt::TextAlign::Right, 610, 440);
    addText(scene, "Level 3  2:15", 16, rt::TextAlign::Center, 310, 440);
    return scene;
}

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

struct Sample {
    double background;
    double sprites;
    double texts;
    double copyOneBuffer;
    double copyScene;
    double frame() const { return background + sprites + texts; }
};

void renderFrame(const Scene& scene, rt::Canvas& canvas, Sample& sample) {
    auto start = Clock::now();
    canvas.drawBitmap(*scene.backdrop, rt::DrawState());
    for (std::size_t i = 0; i < scene.tiles.size(); ++i) canvas.drawBitmap(*scene.tiles[i], scene.tilePlaces[i]);
    sample.background = secondsSince(start);
    start = Clock::now();
    for (const Sprite& sprite : scene.sprites) canvas.drawBitmap(*sprite.image, sprite.state);
    sample.sprites = secondsSince(start);
    start = Clock::now();
    for (const TextItem& text : scene.texts) canvas.drawText(text.block, text.state);
    sample.texts = secondsSince(start);
}

// memcpy of as many pixels as a frame draws, into a framebuffer-sized buffer,
// in runs as large as the scene's draws. The runs come either all from one
// buffer, which stays in cache, or each from the scene bitmap it stands for.
class PixelCopier {
public:
    struct Run {
        const std::uint32_t* source;
        std::size_t pixels;
    };

    explicit PixelCopier(std::vector<Run> runs) : runs_(std::move(runs)), target_(kFramePixels, 0) {}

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

    static constexpr std::size_t kFramePixels = static_cast<std::size_t>(kWidth) * kHeight;

private:
    std::vector<Run> runs_;
    std::vector<std::uint32_t> target_;
    std::size_t checksum_ = 0;
};

std::vector<PixelCopier::Run> sceneRuns(const Scene& scene) {
    std::vector<PixelCopier::Run> runs;
    const std::uint32_t* backdrop = scene.backdrop->pixels();
    runs.push_back({backdrop, PixelCopier::kFramePixels});
    for (std::size_t i = 0; i < scene.tiles.size(); ++i) runs.push_back({scene.tiles[i]->pixels(), scene.tileVisible[i]});
    for (const Sprite& sprite : scene.sprites) runs.push_back({sprite.image->pixels(), static_cast<std::size_t>(sprite.area)});
    for (const TextItem& text : scene.texts)
        runs.push_back({backdrop, static_cast<std::size_t>(text.block.width * text.block.height)});
    return runs;
}

std::vector<PixelCopier::Run> oneBufferRuns(const std::vector<PixelCopier::Run>& scene,
                                            const std::vector<std::uint32_t>& buffer) {
    std::vector<PixelCopier::Run> runs;
    for (const PixelCopier::Run& run : scene) runs.push_back({buffer.data(), run.pixels});
    return runs;
}

double median(const std::vector<Sample>& samples, double (*field)(const Sample&)) {
    std::vector<double> values;
    for (const Sample& s : samples) values.push_back(field(s));
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    Scene scene = buildScene();
    rt::BitmapData framebuffer(kWidth, kHeight, false, 0xFF000000);
    rt::Canvas canvas(framebuffer);
    std::vector<PixelCopier::Run> runs = sceneRuns(scene);
    std::vector<std::uint32_t> hotBuffer(PixelCopier::kFramePixels, 0xFF336699u);
    PixelCopier fromScene(runs), fromOneBuffer(oneBufferRuns(runs, hotBuffer));
    // Frames and copies alternate, so both see the same machine load.
    std::vector<Sample> samples(static_cast<std::size_t>(frames));
    for (int f = -kWarmUpFrames; f < frames; ++f) {
        Sample sample{};
        renderFrame(scene, canvas, sample);
        sample.copyOneBuffer = fromOneBuffer.timeOne();
        sample.copyScene = fromScene.timeOne();
        if (f >= 0) samples[static_cast<std::size_t>(f)] = sample;
    }
    double frame = median(samples, [](const Sample& s) { return s.frame(); });
    double copyOneBuffer = median(samples, [](const Sample& s) { return s.copyOneBuffer; });
    double copyScene = median(samples, [](const Sample& s) { return s.copyScene; });

    std::printf("scene: 800x480 backdrop, 9 tiles 400x240, %d sprites (1/4 mirrored, 1/10 rotated, 1/10 tinted), %zu texts\n",
                kSprites, scene.texts.size());
    std::printf("pixels drawn per frame: %.0f (%.2f screens); medians of %d frames\n", scene.pixelsPerFrame,
                scene.pixelsPerFrame / (kWidth * kHeight), frames);
    std::printf("frame:   %8.3f ms  (backdrop+tiles %.3f, sprites %.3f, texts %.3f)\n", frame * 1e3,
                median(samples, [](const Sample& s) { return s.background; }) * 1e3,
                median(samples, [](const Sample& s) { return s.sprites; }) * 1e3,
                median(samples, [](const Sample& s) { return s.texts; }) * 1e3);
    std::printf("memcpy of the same number of pixels, run by run:\n");
    std::printf("  from the scene's own bitmaps: %8.3f ms  ratio %5.2f\n", copyScene * 1e3, frame / copyScene);
    std::printf("  all from one cached buffer:   %8.3f ms  ratio %5.2f\n", copyOneBuffer * 1e3, frame / copyOneBuffer);
    return 0;
}
