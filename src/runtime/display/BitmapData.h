#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "runtime/core/Object.h"
#include "runtime/geom/ColorTransform.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Rectangle.h"

namespace rt {

class DisplayObject;

class DisposedBitmapError : public std::logic_error {
public:
    DisposedBitmapError() : std::logic_error("BitmapData used after dispose()") {}
};

// 32-bit ARGB pixels. The API speaks straight (unpremultiplied) ARGB as the
// platform does; storage is premultiplied, which keeps blending cheap.
// An opaque bitmap (transparent = false) keeps every alpha at 0xFF.
// Any use after dispose() throws DisposedBitmapError.
class BitmapData : public Object {
public:
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0xFFFFFFFF);

    int width() const;
    int height() const;
    bool transparent() const { return transparent_; }
    Rectangle rect() const;

    // Outside the bitmap reads 0 and writes are ignored.
    std::uint32_t getPixel32(int x, int y) const;
    void setPixel32(int x, int y, std::uint32_t argb);
    void fillRect(const Rectangle& area, std::uint32_t argb);
    // Draws the source's subtree in the source's own coordinates, placed by
    // `matrix` (the source's own transform is not applied), optionally tinted
    // and clipped to `clipRect` (in this bitmap's pixels). The renderer
    // defines it (render/DisplayRenderer.cpp): display/ draws nothing itself.
    void draw(const DisplayObject& source, const Matrix& matrix = Matrix(),
              const ColorTransform* colorTransform = nullptr, const Rectangle* clipRect = nullptr);

    void dispose();
    bool disposed() const { return disposed_; }

    // Premultiplied pixels, row-major, width() per row: for the rasteriser.
    std::uint32_t* pixels();
    const std::uint32_t* pixels() const;

    static std::uint32_t premultiply(std::uint32_t argb);
    static std::uint32_t unpremultiply(std::uint32_t premultiplied);

private:
    void checkAlive() const;
    std::uint32_t stored(std::uint32_t argb) const;

    int width_;
    int height_;
    bool transparent_;
    bool disposed_ = false;
    std::vector<std::uint32_t> pixels_;
};

using BitmapDataPtr = std::shared_ptr<BitmapData>;

}  // namespace rt
