/*
 * Tracks the fingers down on the stage in a map from finger to touch id and primary flag. It emits
 * touch inputs and, for the primary finger, matching mouse inputs after them.
 */
#include "TouchPoints.h"

namespace rt {

void TouchPoints::begin(Finger finger, Point at, std::vector<Input>& out) {
    if (isDown(finger)) return;
    // A finger is primary only when it lands while no finger is down. With ids 0 and 2 held,
    // freeId gives 1.
    Touch touch{freeId(), touches_.empty()};
    touches_.emplace(finger, touch);
    emit(touch, Input::Kind::TouchBegin, Input::Kind::MouseDown, at, out);
}

void TouchPoints::move(Finger finger, Point at, std::vector<Input>& out) {
    auto it = touches_.find(finger);
    if (it == touches_.end()) return;
    emit(it->second, Input::Kind::TouchMove, Input::Kind::MouseMove, at, out);
}

void TouchPoints::end(Finger finger, Point at, std::vector<Input>& out) {
    auto it = touches_.find(finger);
    if (it == touches_.end()) return;
    // The touch is copied before erasing, since emit reads it afterwards.
    Touch touch = it->second;
    touches_.erase(it);
    emit(touch, Input::Kind::TouchEnd, Input::Kind::MouseUp, at, out);
}

int TouchPoints::freeId() const {
    // The loop always ends: with n fingers down, some id in 0..n is free.
    for (int id = 0;; ++id) {
        bool used = false;
        for (const auto& [finger, touch] : touches_) used = used || touch.id == id;
        if (!used) return id;
    }
}

void TouchPoints::emit(const Touch& touch, Input::Kind touchKind, Input::Kind mouseKind, Point at,
                       std::vector<Input>& out) {
    out.push_back(Input::pointer(touchKind, at.x, at.y, touch.id));
    if (touch.primary) out.push_back(Input::pointer(mouseKind, at.x, at.y));
}

}  // namespace rt
