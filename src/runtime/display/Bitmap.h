#pragma once

#include <string>

#include "BitmapData.h"
#include "DisplayObject.h"

namespace rt {

// Shows a BitmapData with its top-left corner at the origin. Several bitmaps
// may share one BitmapData. Without data (or with disposed data) it is empty.
class Bitmap : public DisplayObject {
public:
    // Pixel snapping changes nothing: pixels are drawn where they fall.
    explicit Bitmap(BitmapDataPtr bitmapData = nullptr, const std::string& /*pixelSnapping*/ = "auto",
                    bool smoothing = false)
        : bitmapData_(std::move(bitmapData)), smoothing_(smoothing) {}

    const BitmapDataPtr& bitmapData() const { return bitmapData_; }
    void setBitmapData(BitmapDataPtr data) { bitmapData_ = std::move(data); }
    bool smoothing() const { return smoothing_; }

protected:
    Rectangle contentBounds(const Matrix& toSpace) const override;

private:
    BitmapDataPtr bitmapData_;
    bool smoothing_;
};

}  // namespace rt
