#pragma once

#include <cstdint>

namespace rt {

// One piece of input from a backend or a test, queued until the next tick.
// Pointer positions are in stage coordinates (800 x 480), never window pixels.
struct Input {
    enum class Kind { KeyDown, KeyUp, MouseDown, MouseUp, MouseMove, TouchBegin, TouchMove, TouchEnd, Activate, Deactivate };

    Kind kind = Kind::KeyDown;
    std::uint32_t keyCode = 0;
    std::uint32_t charCode = 0;
    bool shiftKey = false;
    bool altKey = false;
    double stageX = 0;
    double stageY = 0;
    int touchPointID = 0;

    static Input key(Kind kind, std::uint32_t keyCode, std::uint32_t charCode = 0, bool shiftKey = false,
                     bool altKey = false) {
        Input in;
        in.kind = kind;
        in.keyCode = keyCode;
        in.charCode = charCode;
        in.shiftKey = shiftKey;
        in.altKey = altKey;
        return in;
    }
    static Input pointer(Kind kind, double stageX, double stageY, int touchPointID = 0) {
        Input in;
        in.kind = kind;
        in.stageX = stageX;
        in.stageY = stageY;
        in.touchPointID = touchPointID;
        return in;
    }
    static Input activation(bool active) {
        Input in;
        in.kind = active ? Kind::Activate : Kind::Deactivate;
        return in;
    }

    bool isKey() const { return kind == Kind::KeyDown || kind == Kind::KeyUp; }
    bool isPointer() const { return !isKey() && kind != Kind::Activate && kind != Kind::Deactivate; }
};

}  // namespace rt
