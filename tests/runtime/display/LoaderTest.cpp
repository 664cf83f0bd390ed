/*
 * Exercises Loader against a live Runtime. A load only queues work, and the result arrives on a
 * later runtime.tick(), after the stage's enterFrame: either COMPLETE with a Bitmap child, or
 * IO_ERROR naming the path, both dispatched through the loader's LoaderInfo. The fixture writes
 * one file for each case and keeps a single log that the stage listener and every loader's
 * listeners append to, so tests can assert the exact order of deliveries. Further cases check that
 * unloading, reloading or destroying a loader drops its pending result, and that loading with no
 * current Runtime throws.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Loader.h"
#include "runtime/display/PngCodec.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/IOErrorEvent.h"
#include "runtime/platform/Runtime.h"

namespace {

using rt::Event;
using rt::IOErrorEvent;
using rt::Loader;

namespace fs = std::filesystem;

// A temporary folder with a 3 x 2 PNG tile, a file that is no PNG, a
// directory and a FIFO, and a runtime whose ticks log what loaders deliver.
class LoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(::testing::TempDir()) / ("velk-loader-" + std::to_string(::getpid()));
        fs::create_directories(dir / "folder.png");
        rt::BitmapData tile(3, 2, true, 0xFF3366CC);
        tile.setPixel32(2, 1, 0x80FF0000);
        rt::PngCodec::write(tile, path("tile.png"));
        std::FILE* junk = std::fopen(path("junk.png").c_str(), "wb");
        std::fputs("not a picture", junk);
        std::fclose(junk);
        // A fatal ASSERT in SetUp makes gtest skip the test body, so no case runs without its
        // FIFO.
        ASSERT_EQ(::mkfifo(path("pipe.png").c_str(), 0600), 0);
        runtime.stage()->addEventListener(Event::ENTER_FRAME, runtime.stage().get(), "tick",
                                          [this](Event&) { log.push_back("enterFrame"); });
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string path(const std::string& name) const { return (dir / name).string(); }

    // The COMPLETE entry is "complete <loader name>" and the error entry is "ioError <event
    // text>". The name is reached back through LoaderInfo::loader(), so that link must be live
    // when COMPLETE fires.
    std::shared_ptr<Loader> listeningLoader() {
        auto loader = std::make_shared<Loader>();
        auto info = loader->contentLoaderInfo();
        info->addEventListener(Event::COMPLETE, loader.get(), "done", [this](Event& e) {
            log.push_back("complete " + e.targetAs<rt::LoaderInfo>()->loader()->name());
        });
        info->addEventListener(IOErrorEvent::IO_ERROR, loader.get(), "failed",
                               [this](IOErrorEvent& e) { log.push_back("ioError " + e.text()); });
        return loader;
    }

    fs::path dir;
    rt::Runtime runtime;
    std::vector<std::string> log;
};

// Nothing is synchronous: the log and content() stay empty after load, and the tick logs its frame
// event before the completion.
TEST_F(LoaderTest, ALoadedImageArrivesOnceAfterTheNextTicksFrameEventAsABitmapChild) {
    auto loader = listeningLoader();
    loader->setName("tile");
    loader->load(path("tile.png"));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(loader->content(), nullptr);
    runtime.tick();
    EXPECT_EQ(log, (std::vector<std::string>{"enterFrame", "complete tile"}));
    auto bitmap = std::dynamic_pointer_cast<rt::Bitmap>(loader->content());
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->parent(), loader.get());
    EXPECT_EQ(bitmap->bitmapData()->getPixel32(0, 0), 0xFF3366CCu);
    EXPECT_EQ(bitmap->bitmapData()->getPixel32(2, 1), 0x80FF0000u);
    EXPECT_EQ(loader->contentLoaderInfo()->loader(), loader);

    auto world = std::make_shared<rt::Sprite>();
    world->addChildAt(loader->content(), 0);  // placed elsewhere, then dropped as the game does
    world->removeChild(bitmap.get());
    // The bitmap was moved to another parent and removed there, but content() still reports it
    // until the unload. The unload clears it, and the next tick logs only its frame event, so a
    // finished load is never delivered a second time.
    loader->unloadAndStop(true);
    EXPECT_EQ(loader->content(), nullptr);
    EXPECT_EQ(loader->numChildren(), 0);
    runtime.tick();
    EXPECT_EQ(log, (std::vector<std::string>{"enterFrame", "complete tile", "enterFrame"}));
}

TEST_F(LoaderTest, MissingBrokenAndNonRegularFilesGiveAnIoErrorNamingTheFile) {
    // Four different failures (missing, undecodable, a directory and a FIFO) must each give
    // exactly one ioError that contains the full path.
    for (const std::string name : {"absent.png", "junk.png", "folder.png", "pipe.png"}) {
        auto loader = listeningLoader();
        loader->load(path(name));
        // Nothing from this load is lost here, because delivery waits for the tick; the clear only
        // drops the previous iteration's entries.
        log.clear();
        runtime.tick();
        ASSERT_EQ(log.size(), 2u) << name;
        // rfind at position 0 checks that the entry starts with "ioError ".
        EXPECT_EQ(log[1].rfind("ioError ", 0), 0u) << log[1];
        EXPECT_NE(log[1].find(path(name)), std::string::npos) << log[1];
        EXPECT_EQ(loader->content(), nullptr);
    }
}

// Three loaders are left with pending loads, and one tick must report only the second request of
// the reloaded loader. The absent.png error from its first request is dropped along with
// everything else.
TEST_F(LoaderTest, NothingIsDeliveredAfterUnloadReloadOrTheLoadersDeath) {
    auto unloaded = listeningLoader();
    unloaded->setName("unloaded");
    unloaded->load(path("tile.png"));
    unloaded->unloadAndStop();
    auto reloaded = listeningLoader();
    reloaded->setName("reloaded");
    reloaded->load(path("absent.png"));
    reloaded->load(path("tile.png"));
    auto dropped = listeningLoader();
    dropped->load(path("tile.png"));
    // The weak pointer expiring on reset shows that neither the listeners nor the pending load
    // hold a strong reference, so the loader is gone before its load resolves.
    std::weak_ptr<Loader> watch = dropped;
    dropped.reset();
    EXPECT_TRUE(watch.expired());

    runtime.tick();
    EXPECT_EQ(log, (std::vector<std::string>{"enterFrame", "complete reloaded"}));
    EXPECT_EQ(unloaded->content(), nullptr);
}

// No Runtime object exists in this test, so Runtime::current() is null and load throws logic_error
// instead of queueing anything.
TEST(LoaderWithoutRuntimeTest, LoadingIsAClearErrorAndADeadLoaderIsNotReachedThroughItsInfo) {
    ASSERT_EQ(rt::Runtime::current(), nullptr);
    auto loader = std::make_shared<Loader>();
    EXPECT_THROW(loader->load("tile.png"), std::logic_error);
    auto info = loader->contentLoaderInfo();
    loader.reset();
    // The LoaderInfo outlives its loader and then reports null, so its back-link does not keep the
    // loader alive.
    EXPECT_EQ(info->loader(), nullptr);
}

}  // namespace
