/*
 * Streams the level's background tiles around the camera. init and update walk the grid cells
 * under the manager's screenRect and queue each cell that has no tile yet, keeping one file
 * loading at a time. tileLoaded and tileFailed close the finished load through finishedTile and
 * then leaveQueue, which starts the next load. mapidx marks every cell that holds a tile in any
 * state, acting holds the placed tiles and waitLoad holds those still to load. init must run
 * before update, since both read objm.
 */
#include "game/inGame/inGameObjs/GameBackGround.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <utility>

#include "game/DataManager.h"
#include "game/inGame/ObjManager.h"
#include "runtime/content/ContentPaths.h"
#include "runtime/core/Number.h"
#include "runtime/core/Trace.h"
#include "runtime/display/ImageDecodingPolicy.h"
#include "runtime/display/LoaderInfo.h"
#include "runtime/system/ApplicationDomain.h"

namespace game {

namespace {

// Where the tiles lie among the generated content.
constexpr const char* kTileFolder = "bin/resource/bgbmds";

// Turns a world coordinate into a grid index clamped to the grid. With 400-pixel columns, x = 850
// gives 2, any negative x gives 0, and x = 200000 would give 500 but is clamped to 255.
int cellOf(double coordinate, std::int32_t size) {
    return std::clamp(rt::toInt(coordinate / size), 0, GameBackGround::kGridSize - 1);
}

// Detaches the tile's image from its parent, if it has one, before the loader unloads it.
void removeTile(TileLoader& tile) {
    const rt::DisplayObjectPtr& image = tile.content();
    if (image && image->parent()) image->parent()->removeChild(image.get());
    tile.unloadAndStop(true);
}

}  // namespace

GameBackGround::GameBackGround()
    : mapidx(kGridSize, std::vector<TileLoaderPtr>(kGridSize)),
      cntMap("map" + rt::intToString(DataManager::lvNum)),
      lc(false, &rt::ApplicationDomain::currentDomain()) {
    // Images are decoded as they finish loading rather than when first drawn.
    lc.imageDecodingPolicy = std::string(rt::ImageDecodingPolicy::ON_LOAD);
}

template <class Visit>
void GameBackGround::forEachViewCell(Visit visit) const {
    const rt::Rectangle& view = objm->screenRect;
    const int lastColumn = cellOf(view.right(), hsize);
    const int lastRow = cellOf(view.bottom(), vsize);
    for (int h = cellOf(view.left(), hsize); h <= lastColumn; ++h)
        for (int v = cellOf(view.top(), vsize); v <= lastRow; ++v) visit(h, v);
}

void GameBackGround::init(ObjManager* manager, rt::SpritePtr ctn) {
    objm = manager;
    _ctn = std::move(ctn);
    // Only the first queued cell starts loading here; the others wait for its completion.
    forEachViewCell([this](int h, int v) { queueTile(h, v); });
    if (!waitLoad.empty()) loadHead();
}

void GameBackGround::update() {
    // Every placed tile starts the pass marked as leaving; the view walk below clears the mark on
    // those still under it.
    for (auto tile = acting.rbegin(); tile != acting.rend(); ++tile) (*tile)->leaving = true;
    forEachViewCell([this](int h, int v) {
        if (!mapidx[h][v]) {
            queueTile(h, v);
            // A size of 1 means the queue was idle until this tile, so no completion would start
            // it. With a longer queue, the running load's completion reaches it in turn.
            if (waitLoad.size() == 1) loadHead();
        }
        TileLoader& tile = *mapidx[h][v];
        tile.lc = 0;
        tile.leaving = false;
    });
    // Walks backward so that erasing index i leaves the indices still to visit unchanged.
    for (std::size_t i = acting.size(); i-- > 0;) {
        const TileLoaderPtr tile = acting[i];
        // countToDie is asked only of tiles still marked as leaving, that is, out of view on this
        // pass.
        if (!tile->leaving || !tile->countToDie()) continue;
        removeTile(*tile);
        // Emptying the cell lets a later pass queue it again once the view comes back.
        mapidx[tile->h][tile->v] = nullptr;
        acting.erase(acting.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void GameBackGround::tileLoaded(rt::Event& e) {
    const TileLoaderPtr tile = finishedTile(e);
    // An event whose target is not a LoaderInfo, or whose loader is not a TileLoader, leaves the
    // queue untouched.
    if (!tile) return;
    acting.push_back(tile);
    const rt::DisplayObjectPtr& image = tile->content();
    image->setX(tile->h * hsize);
    image->setY(tile->v * vsize);
    // Beneath every skin of the world and every tile placed before it.
    _ctn->addChildAt(image, 0);
    leaveQueue(*tile);
}

void GameBackGround::tileFailed(rt::IOErrorEvent& e) {
    const TileLoaderPtr tile = finishedTile(e);
    if (!tile) return;
    rt::Trace::warn("background tile skipped: " + e.text());
    leaveQueue(*tile);
}

void GameBackGround::destroy() {
    // Only the head of waitLoad is loading; the tiles behind it never started.
    if (!waitLoad.empty()) {
        stopListening(*waitLoad.front()->contentLoaderInfo());
        waitLoad.front()->unloadAndStop(true);
    }
    for (auto tile = acting.rbegin(); tile != acting.rend(); ++tile) removeTile(**tile);
    acting.clear();
}

std::string GameBackGround::tilePath(std::int32_t h, std::int32_t v) const {
    const std::string file = cntMap + "_" + rt::intToString(h) + "_" + rt::intToString(v) + ".png";
    return (std::filesystem::path(rt::ContentPaths::generatedDir()) / kTileFolder / cntMap / file).string();
}

void GameBackGround::queueTile(std::int32_t h, std::int32_t v) {
    auto tile = std::make_shared<TileLoader>();
    tile->h = h;
    tile->v = v;
    waitLoad.push_back(tile);
    mapidx[h][v] = std::move(tile);
}

void GameBackGround::loadHead() {
    TileLoader& head = *waitLoad.front();
    rt::LoaderInfo& info = *head.contentLoaderInfo();
    info.addEventListener(rt::Event::COMPLETE, this, &GameBackGround::tileLoaded);
    info.addEventListener(rt::IOErrorEvent::IO_ERROR, this, &GameBackGround::tileFailed);
    head.load(tilePath(head.h, head.v), lc);
}

void GameBackGround::leaveQueue(const TileLoader& tile) {
    const auto queued = std::find_if(waitLoad.begin(), waitLoad.end(),
                                     [&tile](const TileLoaderPtr& entry) { return entry.get() == &tile; });
    // The tile is looked up by identity rather than popped from the front, and a tile no longer in
    // the queue is simply not erased.
    if (queued != waitLoad.end()) waitLoad.erase(queued);
    // Starting the next load only after the erase keeps at most one load in flight.
    if (!waitLoad.empty()) loadHead();
}

TileLoaderPtr GameBackGround::finishedTile(rt::Event& e) {
    auto* info = e.targetAs<rt::LoaderInfo>();
    if (!info) return nullptr;
    stopListening(*info);
    // The finished load's loader as a TileLoader; null if it is some other kind of loader.
    return std::dynamic_pointer_cast<TileLoader>(info->loader());
}

void GameBackGround::stopListening(rt::LoaderInfo& info) {
    info.removeEventListener(rt::Event::COMPLETE, this, &GameBackGround::tileLoaded);
    info.removeEventListener(rt::IOErrorEvent::IO_ERROR, this, &GameBackGround::tileFailed);
}

}  // namespace game
