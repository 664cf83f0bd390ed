#pragma once

#include <string>

#include "BitmapData.h"
#include "DisplayObject.h"

namespace rt {

// Shows a BitmapData with its top-left corner at the origin. Several bitmaps
// may share one BitmapData. Without data (or with disposed data) it is empty.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(BitmapDataPtr bitmapData = nullptr, std::string pixelSnapping = "auto", bool smoothing = false)
        : bitmapData_(std::move(bitmapData)), pixelSnapping_(std::move(pixelSnapping)), smoothing_(smoothing) {}

    const BitmapDataPtr& bitmapData() const { return bitmapData_; }
    void setBitmapData(BitmapDataPtr data) { bitmapData_ = std::move(data); }
    const std::string& pixelSnapping() const { return pixelSnapping_; }
    void setPixelSnapping(std::string value) { pixelSnapping_ = std::move(value); }
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool value) { smoothing_ = value; }

protected:
    Rectangle contentBounds(const Matrix& toSpace) const override;

private:
    BitmapDataPtr bitmapData_;
    std::string pixelSnapping_;
    bool smoothing_;
};

}  // namespace rt
