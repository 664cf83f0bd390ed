/*
 * Tests rt::Library, which turns XML symbol libraries, from a string through parse or from the
 * library files of directories through loadDirectories, into named symbols that make display
 * objects, can be registered in an ApplicationDomain with define, and record the file and line
 * they were declared at. The tests check instance and base relations, the properties of placed
 * children, buttons, and bitmaps decoded through an installable rt::ImageDecoder. Each malformed
 * input tried must throw a LibraryError whose message names the quoted file and line or the
 * reason. Other tests build temporary directories to check a directory or FIFO in place of a
 * library file, escaping of control bytes in file names, and refusal of symbol chains deeper than
 * 100.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "fixtures/FixtureLibrary.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"

namespace {

using rt::Library;
using rt::LibraryError;

TEST(LibraryTest, LoadsEverySymbolOfADirectoryAcrossFiles) {
    const Library& lib = fixtures::library();
    // The fixture directory holds 12 symbols spread over several files; a symbol's location is its
    // quoted file path, a colon and the line it was declared on.
    EXPECT_EQ(lib.size(), 12u);
    auto skin = lib.symbol("Skin");
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->frames.size(), 3u);
    EXPECT_EQ(skin->location, "\"" + fixtures::libraryDirectory() + "/screens.xml\":4");
    EXPECT_EQ(lib.symbol("Nothing"), nullptr);

    // A text child keeps its authored colour, size, alignment, position and box width once made.
    auto tf = fixtures::make<rt::MovieClip>("Skin")->getChildByName<rt::TextField>("tf");
    ASSERT_NE(tf, nullptr);
    EXPECT_EQ(tf->textColor(), 0xFFCC00u);
    EXPECT_EQ(tf->fontSize(), 18);
    EXPECT_EQ(tf->align(), rt::TextField::Align::Center);
    EXPECT_EQ(tf->y(), 30);
    EXPECT_EQ(tf->boxWidth(), 120);
}

TEST(LibraryTest, DefinedSymbolsAreMadeByNameAndTestedAlongTheirDeclaredBases) {
    rt::ApplicationDomain domain;
    fixtures::library().define(domain);
    // display.MovieClip is registered separately so that isInstance can test a symbol against the
    // C++ class it is made from.
    domain.defineClass<rt::MovieClip>("display.MovieClip");

    auto lr = domain.make("Lr");
    auto lr2 = domain.make("Lr2");
    auto steep = domain.make("SteepLr");
    ASSERT_NE(lr, nullptr);
    // Each make call gives a new instance.
    EXPECT_NE(domain.make("Lr"), lr);
    EXPECT_TRUE(domain.isInstance(lr.get(), "Lr"));
    EXPECT_FALSE(domain.isInstance(lr2.get(), "Lr"));  // a sibling symbol
    EXPECT_FALSE(domain.isInstance(lr.get(), "Lr2"));
    // SteepLr declares Lr as its base, so it is an instance of both, while a plain Lr is not a
    // SteepLr.
    EXPECT_TRUE(domain.isInstance(steep.get(), "Lr"));  // its declared base
    EXPECT_TRUE(domain.isInstance(steep.get(), "SteepLr"));
    EXPECT_FALSE(domain.isInstance(lr.get(), "SteepLr"));
    EXPECT_TRUE(domain.isInstance(lr.get(), "display.MovieClip"));  // the C++ class
    EXPECT_FALSE(domain.isInstance(lr.get(), "Nowhere"));

    auto skin = std::dynamic_pointer_cast<rt::MovieClip>(domain.make("Skin"));
    ASSERT_NE(skin, nullptr);
    // Making Skin builds its first frame at once, so the knob child is present without advancing
    // the clip.
    EXPECT_NE(skin->getChildByName("knob"), nullptr);  // frame 1 already built
}

TEST(LibraryTest, SpritesButtonsBitmapsAndExtraProperties) {
    auto buttons = fixtures::make<rt::Sprite>("Buttons");
    ASSERT_NE(buttons, nullptr);
    // Buttons is made as a plain Sprite, not a MovieClip.
    EXPECT_EQ(std::dynamic_pointer_cast<rt::MovieClip>(buttons), nullptr);
    ASSERT_EQ(buttons->numChildren(), 3);
    EXPECT_EQ(buttons->getChildByName("__id17_")->propNumber("num"), 2);
    auto locked = buttons->getChildByName("locked");
    // Extra properties belong to each child alone: one child reads num as 2, while locked has
    // none.
    EXPECT_FALSE(locked->hasProp("num"));
    EXPECT_EQ(locked->scaleX(), -1);
    EXPECT_EQ(locked->x(), 100);

    auto layout = fixtures::make<rt::MovieClip>("Layout");
    auto slope = layout->getChildByName("slope");
    // Rotation and scale read back exactly as written; width and height are checked only after the
    // rotation is cleared.
    EXPECT_EQ(slope->rotation(), 30);  // authored parts read back as written
    EXPECT_EQ(slope->scaleX(), 2);
    slope->setRotation(0);
    EXPECT_EQ(slope->width(), 200);
    EXPECT_EQ(slope->height(), 20);
    auto ledge = layout->getChildByName("ledge");
    EXPECT_EQ(ledge->rotation(), 90);
    // A 90-degree rotation gives the matrix 0, 1, -1, 0 with the translation 50, 60.
    EXPECT_EQ(ledge->transform().matrix(), rt::Matrix(0, 1, -1, 0, 50, 60));

    auto ok = fixtures::make<rt::SimpleButton>("OkBtn");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->width(), 40);
    // The button's width follows its state: 40 up, 44 over, and back to 40 down.
    ok->setState(rt::SimpleButton::State::Over);
    EXPECT_EQ(ok->width(), 44);
    ok->setState(rt::SimpleButton::State::Down);
    EXPECT_EQ(ok->width(), 40);

    // A BitmapData symbol makes the bitmap data itself, not a display object.
    auto bmd = std::dynamic_pointer_cast<rt::BitmapData>(fixtures::library().symbol("ttlBmd")->instantiate());
    ASSERT_NE(bmd, nullptr);
    EXPECT_EQ(bmd->width(), 4);
    EXPECT_EQ(bmd->getPixel32(3, 2), 0xFFFFFFFFu);

    auto tile = fixtures::make<rt::MovieClip>("Tile");
    auto pic = tile->getChildByName<rt::Bitmap>("pic");
    ASSERT_NE(pic, nullptr);
    // Bounds are measured in the coordinate space of the parent Tile.
    EXPECT_EQ(pic->getBounds(tile.get()), rt::Rectangle(5, 6, 8, 4));
    EXPECT_EQ(fixtures::make<rt::MovieClip>("Tile")->getChildByName<rt::Bitmap>("pic")->bitmapData(),
              pic->bitmapData());  // decoded once, shared
}

TEST(LibraryTest, BitmapsAreDecodedRelativeToTheirFileOrFailNamingFileAndPath) {
    {
        // The fake decoder records each path asked of it while in scope; the one bitmap in the
        // fixture is resolved against the directory of its library file.
        fixtures::FakeImageDecoder decoder;
        Library::loadDirectories({fixtures::libraryDirectory()});
        ASSERT_EQ(decoder.paths.size(), 1u);
        EXPECT_EQ(decoder.paths[0], fixtures::libraryDirectory() + "/images/tile.png");
    }
    // install returns the decoder it replaces, restored at the end. With none installed, loading
    // fails naming both the library line and the bitmap path.
    auto previous = rt::ImageDecoder::install(nullptr);
    try {
        Library::loadDirectories({fixtures::libraryDirectory()});
        ADD_FAILURE() << "loaded without a decoder";
    } catch (const LibraryError& e) {
        std::string message = e.what();
        EXPECT_NE(message.find("screens.xml\":47: cannot load the bitmap"), std::string::npos) << message;
        EXPECT_NE(message.find("images/tile.png\": no image decoder is installed"), std::string::npos) << message;
    }
    // A decoder that throws still surfaces as LibraryError, not as the runtime_error it raised.
    rt::ImageDecoder::install([](const std::string&) -> rt::BitmapDataPtr { throw std::runtime_error("bad CRC"); });
    EXPECT_THROW(Library::loadDirectories({fixtures::libraryDirectory()}), LibraryError);
    rt::ImageDecoder::install(previous);
}

TEST(LibraryTest, MalformedLibrariesFailWithFileLineAndReason) {
    struct Case {
        const char* xml;
        const char* message;
    } cases[] = {
        {"<library>\n<symbol class='A'>\n</library>", "\"bad.xml\":3: "},
        {"<things/>", "\"bad.xml\":1: the root element must be <library>"},
        {"<library>\n<symbol/>\n</library>", "\"bad.xml\":2: \"<symbol>\" needs the attribute \"class\""},
        {"<library><symbol class='A'/>\n<symbol class='A'/></library>",
         "\"bad.xml\":2: symbol \"A\" is already declared at \"bad.xml\":1"},
        {"<library><symbol class='A'><frame>\n<place symbol='B'/></frame></symbol></library>",
         "\"bad.xml\":2: unknown symbol \"B\""},
        {"<library><symbol class='A'><frame>\n<rect x='1' width='2' height='3' "
         "colour='#fff'/></frame></symbol></library>",
         "\"bad.xml\":2: \"<rect>\" has no attribute \"colour\""},
        {"<library><symbol class='A'><frame><rect width='2' height='3'\n fill='red'/></frame></symbol></library>",
         "\"bad.xml\":1: fill must be a colour"},
        {"<library><symbol class='A'><frame><place symbol='A' x='zero'/></frame></symbol></library>",
         "x is not a number"},
        {"<library><symbol class='A'><frame><place symbol='B'/></frame></symbol>\n"
         "<symbol class='B'><frame>\n<place symbol='A'/></frame></symbol></library>",
         "\"bad.xml\":3: symbol \"A\" contains itself: \"A\" > \"B\" > \"A\""},
        {"<library><symbol class='A' base='B'/><symbol class='B' base='A'/></library>", "has itself among its bases"},
        {"<library><symbol class='A' base='Widget'/></library>", "unknown base symbol \"Widget\""},
        {"<library><symbol class='A' base='Sprite'><frame/><frame/></symbol></library>", "at most 1 frame"},
        {"<library><symbol class='A'><frame label='x'/><frame label='x'/></symbol></library>",
         "label \"x\" is used twice"},
        {"<library><symbol class='A'><frame><text name='t'/><text name='t'/></frame></symbol></library>",
         "share the name or id \"t\""},
        {"<library><symbol class='A'><frame><place symbol='A' matrix='1 0 0 1 0 0' x='3'/></frame></symbol></library>",
         "matrix cannot be combined with x"},
        {"<library><symbol class='B' base='BitmapData'/></library>", "needs a width and a height"},
        {"<library><symbol class='B' base='BitmapData' width='2' height='2'/><symbol class='A'><frame>"
         "<place symbol='B'/></frame></symbol></library>",
         "\"B\" is a BitmapData symbol"},
        {"<library><symbol class='A'><frame><polygon points='0,0 1,1'/></frame></symbol></library>",
         "at least three x,y pairs"},
    };
    for (const Case& c : cases) {
        try {
            Library::parse(c.xml, "bad.xml");
            ADD_FAILURE() << "accepted: " << c.xml;
        } catch (const LibraryError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // A directory that does not exist is an error, not an empty library.
    EXPECT_THROW(Library::loadDirectories({"/nonexistent/library"}), LibraryError);
}

// A frames file that a failed build or a stray command left as a directory or
// a FIFO is named as the fault; skipped, it would surface only later as an
// unknown symbol. The FIFO is refused without blocking.
TEST(LibraryTest, ADirectoryOrFifoInPlaceOfALibraryFileIsNamedAsTheFault) {
    namespace fs = std::filesystem;
    // mkdtemp fills in the XXXXXX in place, so it writes through pattern.data() and the path is
    // then a new, unique directory.
    std::string pattern = (fs::temp_directory_path() / "velk-library-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern, frames = dir / "frames-soldiers.xml";
    // A valid file beside the impostor, so once each impostor is removed the directory loads
    // normally.
    std::ofstream(dir / "frames-effects.xml") << "<library><symbol class='Spark'/></library>";
    const std::pair<std::function<bool()>, const char*> impostors[] = {
        {[&] { return fs::create_directory(frames); }, "is a directory, not a file"},
        {[&] { return ::mkfifo(frames.c_str(), 0600) == 0; }, "is not a regular file"},
    };
    // Each impostor is made, must stop loading with a message that is exactly the quoted path and
    // the problem, and is removed before the next one.
    for (const auto& [make, problem] : impostors) {
        ASSERT_TRUE(make());
        try {
            Library::loadDirectories({dir.string()});
            ADD_FAILURE() << "loaded past " << problem;
        } catch (const LibraryError& e) {
            EXPECT_EQ(std::string(e.what()), "\"" + frames.string() + "\": " + problem);
        }
        fs::remove(frames);
    }
    // With the impostor gone, the same directory loads and the result has size 1.
    EXPECT_EQ(Library::loadDirectories({dir.string()}).size(), 1u);
    fs::remove_all(dir);
}

// A file name with an escape in it, the library's or a bitmap's, reaches the
// message escaped, where it would otherwise drive the terminal that shows it.
TEST(LibraryTest, FileNamesInMessagesAreShownEscaped) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "velk-library-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    // The file name holds an ESC byte followed by a clear-screen sequence.
    const fs::path dir = pattern, file = dir / "frames-\x1B[2J.xml";
    const std::pair<const char*, const char*> faults[] = {
        {"<library>\n<symbol class='A'>\n</library>", "\":3: "},
        {"<library>\n<symbol class='A'><frame><place symbol='B'/></frame></symbol></library>",
         "\":2: unknown symbol \"B\""},
        {"<library>\n<symbol class='A'><frame><bitmap src='\x1B[2J.png'/></frame></symbol></library>",
         "\":2: cannot load the bitmap: "},
    };
    for (const auto& [xml, fault] : faults) {
        std::ofstream(file) << xml;
        try {
            Library::loadDirectories({dir.string()});
            ADD_FAILURE() << "loaded: " << xml;
        } catch (const LibraryError& e) {
            const std::string message = e.what();
            // rfind at position 0 is a starts-with test: the message must begin with the path
            // written with \x1B as four plain characters, followed by the expected fault.
            EXPECT_EQ(message.rfind("\"" + (dir / "frames-\\x1B[2J.xml").string() + fault, 0), 0u) << message;
            // No raw ESC byte may appear anywhere in the message.
            EXPECT_EQ(message.find('\x1B'), std::string::npos) << message;
        }
    }
    fs::remove_all(dir);
}

// A library of `count` symbols, one a line from line 2, each S<i> tied to
// S<i+1>: as its base, or as an instance placed on its frame.
std::string chainedLibrary(int count, bool byBase) {
    // Symbol i sits on line i + 2; the last symbol has no base and no frame, so it ends the chain.
    std::string xml = "<library>\n";
    for (int i = 0; i < count; ++i) {
        std::string name = "S" + std::to_string(i), next = "S" + std::to_string(i + 1);
        if (i + 1 == count) xml += "<symbol class='" + name + "'/>\n";
        else if (byBase) xml += "<symbol class='" + name + "' base='" + next + "'/>\n";
        else xml += "<symbol class='" + name + "'><frame><place symbol='" + next + "' name='c'/></frame></symbol>\n";
    }
    return xml + "</library>\n";
}

// Symbols nested or derived tens of thousands deep are refused with a clear
// message, without deep recursion; a hundred deep load, and make instances.
TEST(LibraryTest, ChainsOfSymbolsAreRefusedPastAHundredDeepWithoutExhaustingTheStack) {
    for (bool byBase : {false, true}) {
        try {
            Library::parse(chainedLibrary(30000, byBase), "deep.xml");
            ADD_FAILURE() << "a chain 30000 deep was accepted";
        } catch (const LibraryError& e) {
            // Walked from S0, the first symbol found too deep is the 101st from the end.
            EXPECT_EQ(std::string(e.what()), byBase
                                                 ? "\"deep.xml\":29901: symbol \"S29899\" has bases more than 100 deep"
                                                 : "\"deep.xml\":29901: symbol \"S29899\" nests placed symbols "
                                                   "more than 100 deep");
        }
        // A chain of exactly 100 symbols is accepted and S0 can still be made.
        Library hundred = Library::parse(chainedLibrary(100, byBase), "deep.xml");
        EXPECT_EQ(hundred.size(), 100u);
        EXPECT_NE(hundred.symbol("S0")->instantiate(), nullptr);
        if (byBase) {
            // isA follows the declared bases down the whole chain, from S0 to S99.
            EXPECT_TRUE(hundred.symbol("S0")->isA("S99"));
        }
    }
}

}  // namespace
