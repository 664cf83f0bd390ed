#pragma once

#include <cstdint>
#include <string>

#include "DisplayObject.h"

namespace rt {

// A box of text: text, colour, font size and alignment inside a box of
// boxWidth x boxHeight at the origin. width/height write the box, not the scale.
// An input field is edited by the keys it gets while it has the stage's focus
// (the runtime calls typeKey); a dynamic one only by code.
class TextField : public DisplayObject {
public:
    enum class Align { Left, Center, Right };
    enum class Type { Dynamic, Input };

    const std::string& text() const { return text_; }
    void setText(std::string value) { text_ = std::move(value); }
    // 0xRRGGBB
    std::uint32_t textColor() const { return textColor_; }
    void setTextColor(std::uint32_t rgb) { textColor_ = rgb & 0xFFFFFF; }
    double fontSize() const { return fontSize_; }
    void setFontSize(double value) { fontSize_ = value; }
    Align align() const { return align_; }
    void setAlign(Align value) { align_ = value; }
    bool selectable() const { return selectable_; }
    void setSelectable(bool value) { selectable_ = value; }
    Type type() const { return type_; }
    void setType(Type value) { type_ = value; }
    // A key pressed in the field: in an input field a printable character is
    // appended and Backspace removes the last character; anything else, and
    // every key in a dynamic field, leaves the text as it is.
    void typeKey(std::uint32_t keyCode, std::uint32_t charCode);

    double boxWidth() const { return boxWidth_; }
    double boxHeight() const { return boxHeight_; }
    void setBoxSize(double width, double height);
    void setWidth(double value) override;
    void setHeight(double value) override;

protected:
    Rectangle contentBounds(const Matrix& toSpace) const override;

private:
    std::string text_;
    std::uint32_t textColor_ = 0x000000;
    double fontSize_ = 12;
    Align align_ = Align::Left;
    bool selectable_ = true;
    Type type_ = Type::Dynamic;
    double boxWidth_ = 100;
    double boxHeight_ = 100;
};

}  // namespace rt
