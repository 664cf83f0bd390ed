#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "BitmapData.h"
#include "DisplayObject.h"
#include "Sprite.h"
#include "TextField.h"
#include "VectorItem.h"

namespace rt {

// A library symbol: a class of authored content. The content loader builds
// symbols; display objects made from one keep it (DisplayObject::symbol()).
class Symbol : public std::enable_shared_from_this<Symbol> {
public:
    // The runtime class an instance is made of.
    enum class Base { MovieClip, Sprite, SimpleButton, BitmapData };

    struct Text {
        double width = 100;
        double height = 100;
        double fontSize = 12;
        std::uint32_t color = 0x000000;
        TextField::Align align = TextField::Align::Left;
        TextField::Type type = TextField::Type::Dynamic;
        bool selectable = true;
        std::string text;
    };

    // One child of a frame.
    struct Placement {
        enum class Kind { Instance, Shape, Text, Bitmap };

        Kind kind = Kind::Instance;
        std::string name;  // empty: the object gets an automatic name
        std::string id;    // continuity key of an unnamed child
        Matrix matrix;
        // scaleX, scaleY and rotation when the matrix was authored from them.
        std::optional<DisplayObject::ScaleRotation> parts;
        double alpha = 1;
        bool visible = true;
        std::map<std::string, std::string> props;
        std::shared_ptr<const Symbol> symbol;  // Instance
        std::vector<VectorItem> items;         // Shape
        Text text;                             // Text
        BitmapDataPtr bitmap;                  // Bitmap
        bool smoothing = false;                // Bitmap

        // Equal keys on two frames make one continuing object; empty never continues.
        std::string continuityKey() const;
        DisplayObjectPtr make() const;
    };

    struct Frame {
        std::string label;
        bool stop = false;
        std::vector<Placement> children;
    };

    std::string className;
    Base base = Base::MovieClip;
    std::shared_ptr<const Symbol> baseSymbol;  // the declared base when it is a symbol
    std::vector<Frame> frames;                 // at least one, except for BitmapData symbols
    int bitmapWidth = 0;                       // BitmapData symbols
    int bitmapHeight = 0;
    std::string location;  // "file:line" where it was declared

    // True for this symbol's class name and for each declared base symbol's.
    bool isA(std::string_view name) const;
    // A new instance with frame 1 built (a BitmapData for BitmapData symbols).
    ObjectPtr instantiate() const;
private:
    // A Sprite holding a frame's children: a Sprite symbol's instance or a button state.
    std::shared_ptr<Sprite> spriteOf(std::size_t frameIndex) const;
};

}  // namespace rt
