#include "MovieClip.h"

#include <algorithm>
#include <stdexcept>

#include "FrameScripts.h"

namespace rt {

namespace {

// Every clip that can move, in the order they were made: the playhead step's walk.
std::vector<MovieClip*>& timelineClips() {
    // Never destroyed: clips kept by statics may die after it at exit.
    static std::vector<MovieClip*>& clips = *new std::vector<MovieClip*>;
    return clips;
}

}  // namespace

MovieClip::MovieClip() = default;

MovieClip::MovieClip(std::shared_ptr<const Symbol> symbol) : timeline_(std::move(symbol)) {
    symbol_ = timeline_;
    if (totalFrames() > 1) timelineClips().push_back(this);
    currentFrame_ = 0;
    enterFrame(1);
}

MovieClip::~MovieClip() {
    if (totalFrames() > 1) std::erase(timelineClips(), this);
    FrameScripts::forget(this);
}

int MovieClip::totalFrames() const {
    return timeline_ ? std::max(1, static_cast<int>(timeline_->frames.size())) : 1;
}

const Symbol::Frame* MovieClip::frame(int number) const {
    if (!timeline_ || number < 1 || number > static_cast<int>(timeline_->frames.size())) return nullptr;
    return &timeline_->frames[number - 1];
}

std::string MovieClip::currentFrameLabel() const {
    const Symbol::Frame* fr = frame(currentFrame_);
    return fr ? fr->label : std::string();
}

int MovieClip::frameOfLabel(std::string_view label) const {
    for (int f = 1; f <= totalFrames(); ++f)
        if (const Symbol::Frame* fr = frame(f); fr && fr->label == label) return f;
    throw std::invalid_argument("frame label \"" + std::string(label) + "\" not found in " +
                                (timeline_ ? timeline_->className : std::string("a MovieClip")));
}

int MovieClip::clamp(int number) const { return std::clamp(number, 1, totalFrames()); }

void MovieClip::gotoAndStop(int number) {
    enterFrame(clamp(number));
    playing_ = false;
}

void MovieClip::gotoAndStop(std::string_view label) { gotoAndStop(frameOfLabel(label)); }

void MovieClip::gotoAndPlay(int number) {
    playing_ = true;
    enterFrame(clamp(number));
}

void MovieClip::gotoAndPlay(std::string_view label) { gotoAndPlay(frameOfLabel(label)); }

void MovieClip::advancePlayheads() {
    struct Entry {
        MovieClip* clip;
        std::weak_ptr<Object> life;
    };
    std::vector<Entry> snapshot;
    for (MovieClip* clip : timelineClips()) snapshot.push_back({clip, clip->weak_from_this()});
    for (const Entry& e : snapshot) {
        // Clips that die during the step leave the list; a clip not held by a shared_ptr is alive while listed.
        auto held = e.life.lock();
        auto& live = timelineClips();
        if (!held && std::find(live.begin(), live.end(), e.clip) == live.end()) continue;
        if (!e.clip->playing_) continue;
        int next = e.clip->currentFrame_ == e.clip->totalFrames() ? 1 : e.clip->currentFrame_ + 1;
        e.clip->enterFrame(next);
    }
}

void MovieClip::enterFrame(int number) {
    const Symbol::Frame* target = frame(number);
    if (number == currentFrame_ || !target) {
        currentFrame_ = number;
        return;
    }
    auto held = weak_from_this().lock();
    currentFrame_ = number;

    std::vector<DisplayObjectPtr> previous;
    int slot = -1;
    for (int i = 0; i < numChildren(); ++i) {
        if (children()[i]->placedBy_ != this) continue;
        if (slot < 0) slot = i;
        previous.push_back(children()[i]);
    }

    // Continuing children first, so the new ones can be slotted around them.
    std::vector<DisplayObjectPtr> placed(target->children.size());
    std::vector<bool> isNew(placed.size(), true);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Symbol::Placement& p = target->children[i];
        std::string key = p.continuityKey();
        if (key.empty()) continue;
        auto match = std::find_if(previous.begin(), previous.end(),
                                  [&](const DisplayObjectPtr& c) { return c && c->placementKey_ == key; });
        if (match == previous.end()) continue;
        placed[i] = std::move(*match);
        isNew[i] = false;
        placed[i]->applyPlacement(p.matrix, p.parts, p.alpha);
    }
    for (const DisplayObjectPtr& gone : previous)
        if (gone && gone->parent() == this) removeChild(gone.get());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (!isNew[i]) continue;
        placed[i] = target->children[i].make();
        insertPlacedChild(placed, i, std::max(slot, 0));
    }

    if (target->stop) playing_ = false;
    if (timeline_ && FrameScripts::has(timeline_->className, number)) FrameScripts::enqueue(this, number);
}

// A new timeline child goes just above the nearest earlier one of its frame
// that is here, else just below the nearest later one, else where the
// previous frame's timeline children began (the bottom when there were none),
// so code children keep their places above or below the timeline's.
void MovieClip::insertPlacedChild(const std::vector<DisplayObjectPtr>& placed, std::size_t i, int slot) {
    auto here = [&](std::size_t j) { return placed[j] && placed[j]->parent() == this; };
    int at = std::min(slot, numChildren());
    std::size_t below = i;
    while (below > 0 && !here(below - 1)) --below;
    std::size_t above = i + 1;
    while (above < placed.size() && !here(above)) ++above;
    if (below > 0) at = getChildIndex(placed[below - 1].get()) + 1;
    else if (above < placed.size()) at = getChildIndex(placed[above].get());
    addChildAt(placed[i], at);
    placed[i]->placedBy_ = this;
}

}  // namespace rt
