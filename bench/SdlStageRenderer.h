#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

// The stage's direct children drawn by SDL's own software renderer into an
// 800 × 480 ARGB8888 surface, for comparison with ours. Bitmaps become
// textures of the same pixels (straight alpha, as SDL blends), placed with
// SDL_RenderCopyExF: flips for negative scales, rotation about the centre,
// colour and alpha mod for the colour transform. SDL has no colour offsets and
// no text: offsets are left out, and text fields are textures pre-rendered by
// our renderer.
class SdlStageRenderer {
public:
    explicit SdlStageRenderer(const rt::Stage& stage) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);  // headless
        if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, rt::Stage::WIDTH, rt::Stage::HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (!renderer_) throw std::runtime_error(SDL_GetError());
        for (const rt::DisplayObjectPtr& child : stage.children()) add(*child);
    }

    ~SdlStageRenderer() {
        for (const Item& item : items_) SDL_DestroyTexture(item.texture);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        SDL_Quit();
    }

    SdlStageRenderer(const SdlStageRenderer&) = delete;
    SdlStageRenderer& operator=(const SdlStageRenderer&) = delete;

    void render() {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0xFF);
        SDL_RenderClear(renderer_);
        for (const Item& item : items_) {
            SDL_SetTextureColorMod(item.texture, item.mod[0], item.mod[1], item.mod[2]);
            SDL_SetTextureAlphaMod(item.texture, item.mod[3]);
            SDL_RenderCopyExF(renderer_, item.texture, nullptr, &item.place, item.angle, nullptr, item.flip);
        }
        SDL_RenderFlush(renderer_);
    }

    // 0xRRGGBB of the last frame.
    std::uint32_t rgbAt(int x, int y) const {
        const auto* bytes = static_cast<const std::uint8_t*>(surface_->pixels);
        const auto* row = reinterpret_cast<const std::uint32_t*>(bytes + static_cast<std::ptrdiff_t>(y) * surface_->pitch);
        return row[x] & 0xFFFFFF;
    }

    // Some colour transform had offsets, which SDL cannot draw.
    bool leftOutOffsets() const { return leftOutOffsets_; }

private:
    struct Item {
        SDL_Texture* texture;
        SDL_FRect place;  // before rotation
        double angle;
        SDL_RendererFlip flip;
        std::uint8_t mod[4];  // red, green, blue, alpha
    };

    static std::uint8_t toMod(double multiplier) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(multiplier, 0.0, 1.0) * 255));
    }

    void add(const rt::DisplayObject& object) {
        if (!object.visible()) return;
        if (auto* bitmap = dynamic_cast<const rt::Bitmap*>(&object)) {
            if (bitmap->bitmapData()) addImage(object, *bitmap->bitmapData());
        } else if (auto* field = dynamic_cast<const rt::TextField*>(&object)) {
            addText(*field);
        }
    }

    // A field's box drawn by our renderer at its origin, on transparent pixels.
    void addText(const rt::TextField& field) {
        auto side = [](double length) { return static_cast<int>(std::ceil(length)); };
        rt::BitmapData image(side(field.boxWidth()), side(field.boxHeight()), true, 0);
        image.draw(field);
        addImage(field, image);
    }

    void addImage(const rt::DisplayObject& object, const rt::BitmapData& image) {
        const rt::ColorTransform& color = object.colorTransform();
        leftOutOffsets_ |=
            color.redOffset != 0 || color.greenOffset != 0 || color.blueOffset != 0 || color.alphaOffset != 0;
        double width = image.width() * std::fabs(object.scaleX()), height = image.height() * std::fabs(object.scaleY());
        rt::Point centre = object.matrix().transformPoint(rt::Point(image.width() / 2.0, image.height() / 2.0));
        Item item{textureOf(image), {}, object.rotation(), object.scaleX() < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE,
                  {toMod(color.redMultiplier), toMod(color.greenMultiplier), toMod(color.blueMultiplier),
                   toMod(color.alphaMultiplier)}};
        item.place = SDL_FRect{static_cast<float>(centre.x - width / 2), static_cast<float>(centre.y - height / 2),
                               static_cast<float>(width), static_cast<float>(height)};
        if (object.scaleY() < 0) item.flip = static_cast<SDL_RendererFlip>(item.flip | SDL_FLIP_VERTICAL);
        // Opaque pixels at full alpha are copied, as any SDL program would ask.
        bool opaque = !image.transparent() && item.mod[3] == 0xFF;
        SDL_SetTextureBlendMode(item.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        items_.push_back(item);
    }

    SDL_Texture* textureOf(const rt::BitmapData& image) {
        std::vector<std::uint32_t> straight;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) straight.push_back(image.getPixel32(x, y));
        SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                 image.width(), image.height());
        if (!texture) throw std::runtime_error(SDL_GetError());
        SDL_UpdateTexture(texture, nullptr, straight.data(), image.width() * 4);
        return texture;
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<Item> items_;
    bool leftOutOffsets_ = false;
};
