/*
 * Reads XML libraries whose <library> root holds <symbol> elements, and builds shared, immutable
 * symbols from them. Loading works in two phases: every source is parsed and its symbols are
 * declared, and only then are they linked, so bases and placed symbols may refer forward or into
 * other files. Linking resolves base chains, reads frames, and refuses nesting cycles or excessive
 * depth. Any problem throws LibraryError naming the file and line. define then registers each
 * symbol in an application domain as a class that instantiates it.
 */
#include "Library.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <new>
#include <optional>
#include <set>
#include <sstream>

#include <pugixml.hpp>

#include "runtime/core/Number.h"
#include "runtime/core/RegularFile.h"
#include "runtime/core/ShownWord.h"
#include "runtime/core/XmlNode.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/ImageDecoder.h"

namespace rt {

// The name appears in messages, and a bitmap's src is resolved against baseDirectory.
struct Library::Source {
    std::string name;
    std::string text;
    std::string baseDirectory;
};

namespace {

// Far above any library the content holds; a larger file is not one of ours.
constexpr std::uintmax_t kLargestFile = 256 << 20;

// Far deeper than any authored content: symbols that place each other, or
// bases of bases, deeper than this would recurse that deep when an instance
// is made, drawn and freed.
constexpr std::size_t kDeepestNesting = 100;

// Elements point into this, so a Document must outlive every Element the linker keeps.
struct Document {
    XmlSourceDocument xml;
    std::string baseDirectory;
};

// One element of a library file, read with checks that name the file and line.
class Element {
public:
    Element(const Document& doc, pugi::xml_node node) : doc_(&doc), node_(node) {}

    std::string name() const { return node_.name(); }
    const Document& document() const { return *doc_; }
    std::string where() const {
        // The line is derived from the node's byte offset in the source text.
        return shownPath(doc_->xml.name) + ":" + std::to_string(doc_->xml.lineAt(node_.offset_debug()));
    }
    [[noreturn]] void fail(const std::string& reason) const { throw LibraryError(where() + ": " + reason); }

    // Any attribute outside names fails, so allow({}) permits none.
    void allow(const std::vector<std::string_view>& names) const {
        for (pugi::xml_attribute a : node_.attributes())
            if (std::find(names.begin(), names.end(), a.name()) == names.end())
                fail(shownWord("<" + name() + ">") + " has no attribute " + shownWord(a.name()));
    }
    bool has(const char* attribute) const { return static_cast<bool>(node_.attribute(attribute)); }
    // A present but empty attribute gives the empty string, not the fallback.
    std::string text(const char* attribute, const std::string& fallback = {}) const {
        return has(attribute) ? node_.attribute(attribute).value() : fallback;
    }
    std::string required(const char* attribute) const {
        // An empty value counts as missing.
        std::string value = text(attribute);
        if (value.empty()) fail(shownWord("<" + name() + ">") + " needs the attribute \"" + attribute + "\"");
        return value;
    }
    double number(const char* attribute, double fallback) const {
        if (!has(attribute)) return fallback;
        double value = parseNumber(text(attribute));
        // Text that does not yield a finite number fails here rather than becoming NaN in a
        // symbol.
        if (!std::isfinite(value))
            fail(std::string(attribute) + " is not a number: " + shownWord(text(attribute)));
        return value;
    }
    std::vector<double> numbers(const char* attribute) const {
        std::string list = text(attribute);
        // Commas and whitespace both separate: "0,0, 10 0" gives 0, 0, 10, 0. A missing attribute
        // gives an empty list.
        std::replace(list.begin(), list.end(), ',', ' ');
        std::istringstream in(list);
        std::vector<double> values;
        for (std::string word; in >> word;) {
            double value = parseNumber(word);
            if (!std::isfinite(value))
                fail(std::string(attribute) + " holds a word that is not a number: " + shownWord(word));
            values.push_back(value);
        }
        return values;
    }
    bool flag(const char* attribute, bool fallback) const {
        if (!has(attribute)) return fallback;
        std::string value = text(attribute);
        // Only the exact lowercase words are accepted, so "True" or "1" fails.
        if (value != "true" && value != "false") fail(std::string(attribute) + " must be true or false");
        return value == "true";
    }
    // "#RRGGBB" (opaque) or "#AARRGGBB", answered as ARGB.
    std::uint32_t colour(const char* attribute) const {
        std::string value = text(attribute);
        bool hex = value.size() > 1 && value[0] == '#' &&
                   value.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!hex || (value.size() != 7 && value.size() != 9))
            fail(std::string(attribute) + " must be a colour #RRGGBB or #AARRGGBB, not " + shownWord(value));
        auto argb = static_cast<std::uint32_t>(std::stoul(value.substr(1), nullptr, 16));
        // Six digits get an opaque alpha: "#FF0000" gives 0xFFFF0000, while "#80FF0000" stays
        // 0x80FF0000.
        return value.size() == 7 ? 0xFF000000u | argb : argb;
    }
    std::string content() const { return node_.child_value(); }
    std::vector<Element> children() const {
        std::vector<Element> out;
        for (pugi::xml_node c : node_.children())
            if (c.type() == pugi::node_element) out.emplace_back(*doc_, c);
        return out;
    }

private:
    const Document* doc_;
    pugi::xml_node node_;
};

// Any other name is looked up among the declared symbols.
std::optional<Symbol::Base> nativeBase(std::string_view name) {
    if (name == "MovieClip") return Symbol::Base::MovieClip;
    if (name == "Sprite") return Symbol::Base::Sprite;
    if (name == "SimpleButton") return Symbol::Base::SimpleButton;
    if (name == "BitmapData") return Symbol::Base::BitmapData;
    return std::nullopt;
}

VectorItem readItem(const Element& e) {
    VectorItem item;
    std::string tag = e.name();
    if (tag == "polygon") {
        e.allow({"points", "fill", "stroke", "strokeWidth"});
        item.kind = VectorItem::Kind::Polygon;
        std::vector<double> xy = e.numbers("points");
        // Six or more numbers in even count: "0,0 10,0 5,8" gives three points.
        if (xy.size() < 6 || xy.size() % 2) e.fail("points must hold at least three x,y pairs");
        for (std::size_t i = 0; i < xy.size(); i += 2) item.points.emplace_back(xy[i], xy[i + 1]);
    } else if (tag == "rect" || tag == "ellipse") {
        e.allow({"x", "y", "width", "height", "fill", "stroke", "strokeWidth"});
        item.kind = tag == "rect" ? VectorItem::Kind::Rectangle : VectorItem::Kind::Ellipse;
        if (!e.has("width") || !e.has("height")) e.fail(shownWord("<" + tag + ">") + " needs width and height");
        // x and y default to 0, but width and height must be written.
        item.box = Rectangle(e.number("x", 0), e.number("y", 0), e.number("width", 0), e.number("height", 0));
    } else {
        e.fail(shownWord("<" + tag + ">") + " is not a shape item (rect, ellipse, polygon)");
    }
    if (e.has("fill")) item.fill = e.colour("fill");
    if (e.has("stroke")) item.stroke = e.colour("stroke");
    // fill and stroke stay at the item's defaults when absent, while the stroke width defaults to
    // 1.
    item.strokeWidth = e.number("strokeWidth", 1);
    return item;
}

Matrix readMatrix(const Element& e) {
    // Without a matrix, the separate parts build one, and each missing part leaves the identity
    // unchanged.
    if (!e.has("matrix"))
        return Matrix::fromTransform(e.number("scaleX", 1), e.number("scaleY", 1), e.number("rotation", 0),
                                     e.number("x", 0), e.number("y", 0));
    // The two ways of writing a transform are exclusive, so a matrix next to any single part
    // fails.
    for (const char* part : {"x", "y", "scaleX", "scaleY", "rotation"})
        if (e.has(part)) e.fail(std::string("matrix cannot be combined with ") + part);
    std::vector<double> m = e.numbers("matrix");
    if (m.size() != 6) e.fail("matrix needs six numbers: a b c d tx ty");
    return Matrix(m[0], m[1], m[2], m[3], m[4], m[5]);
}

TextField::Align readAlign(const Element& e) {
    // Left when absent, and any other word fails.
    std::string value = e.text("align", "left");
    if (value == "left") return TextField::Align::Left;
    if (value == "center") return TextField::Align::Center;
    if (value == "right") return TextField::Align::Right;
    e.fail("align must be left, center or right");
}

TextField::Type readTextType(const Element& e) {
    std::string value = e.text("type", "dynamic");
    if (value == "dynamic") return TextField::Type::Dynamic;
    if (value == "input") return TextField::Type::Input;
    e.fail("type must be dynamic or input");
}

// declare runs once per document, then link runs once over everything declared.
class Linker {
public:
    Linker() = default;
    Linker(const Linker&) = delete;
    Linker& operator=(const Linker&) = delete;
    // A library that failed may hold symbols that place each other: break those cycles.
    ~Linker() {
        if (linked_) return;
        for (auto& [name, d] : declared_) {
            d.symbol->frames.clear();
            d.symbol->baseSymbol.reset();
        }
    }

    void declare(const Document& doc);
    std::map<std::string, std::shared_ptr<const Symbol>, std::less<>> link();

private:
    // How far a walk over symbols has come: bases are resolved and nesting
    // checked once per symbol, so a long chain costs its length, not its square.
    enum class Visit { unseen, open, done };

    struct Declared;
    struct Use {
        Declared* placed;
        Element element;
    };
    struct Declared {
        std::shared_ptr<Symbol> symbol;
        Element element;
        std::vector<Use> uses;  // placed symbols, for the containment check
        Visit baseVisit = Visit::unseen;
        std::size_t baseDepth = 0;  // symbols in its chain of bases, itself included
        Visit nestVisit = Visit::unseen;
        std::size_t nestDepth = 0;  // symbols nested in an instance, itself included
    };

    void resolveBase(Declared& d);
    void readFrames(Declared& d);
    Symbol::Placement readPlacement(Declared& owner, const Element& e);
    void readCommon(const Element& e, Symbol::Placement& p, bool itemChildren);
    BitmapDataPtr bitmap(const Element& e);
    void checkNesting(Declared& outermost);

    std::map<std::string, Declared, std::less<>> declared_;
    std::map<std::string, BitmapDataPtr> bitmaps_;
    bool linked_ = false;
};

void Linker::declare(const Document& doc) {
    Element root(doc, doc.xml.document_element());
    if (root.name() != "library") root.fail("the root element must be <library>");
    root.allow({});
    for (const Element& e : root.children()) {
        if (e.name() != "symbol")
            e.fail("<library> holds only <symbol> elements, not " + shownWord("<" + e.name() + ">"));
        e.allow({"class", "base", "width", "height"});
        std::string name = e.required("class");
        // Names are shared across all files, so a second declaration anywhere fails and names the
        // first one's place.
        auto [it, added] = declared_.try_emplace(name, Declared{std::make_shared<Symbol>(), e, {}});
        if (!added) e.fail("symbol " + shownWord(name) + " is already declared at " + it->second.element.where());
        it->second.symbol->className = name;
        // Name and location are set now, so that later errors can name any symbol.
        it->second.symbol->location = e.where();
    }
}

// Walks the chain of bases up to a native base or a symbol already resolved,
// then gives each symbol on the way its native base and depth.
void Linker::resolveBase(Declared& d) {
    std::vector<Declared*> chain;
    Declared* at = &d;
    // The walk stops at a symbol already finished or at one still open on this walk; open means it
    // has looped back into its own chain.
    while (at->baseVisit == Visit::unseen) {
        at->baseVisit = Visit::open;
        chain.push_back(at);
        std::string baseName = at->element.text("base", "MovieClip");
        if (auto native = nativeBase(baseName)) {
            at->symbol->base = *native;
            at->baseDepth = 1;
            at->baseVisit = Visit::done;
            // A symbol with a native base is finished on the spot, so it leaves the chain.
            chain.pop_back();
            break;
        }
        auto found = declared_.find(baseName);
        if (found == declared_.end()) at->element.fail("unknown base symbol " + shownWord(baseName));
        // The link is made before the target is resolved, and the cycle check below catches a
        // loop.
        at->symbol->baseSymbol = found->second.symbol;
        at = &found->second;
    }
    if (at->baseVisit == Visit::open)
        at->element.fail("symbol " + shownWord(at->symbol->className) + " has itself among its bases");
    // Finished from the end nearest the root, so each symbol takes one more than its base: for A
    // based on B, B based on MovieClip, B gets depth 1 and A gets 2, both MovieClip.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        Declared& derived = **it;
        derived.symbol->base = at->symbol->base;
        derived.baseDepth = at->baseDepth + 1;
        derived.baseVisit = Visit::done;
        if (derived.baseDepth > kDeepestNesting)
            derived.element.fail("symbol " + shownWord(derived.symbol->className) + " has bases more than " +
                                 std::to_string(kDeepestNesting) + " deep");
        at = &derived;
    }
}

// Relies on resolveBase having run, since the native base decides which rules apply.
void Linker::readFrames(Declared& d) {
    Symbol& s = *d.symbol;
    std::vector<Element> frames = d.element.children();
    if (s.base == Symbol::Base::BitmapData) {
        if (!frames.empty()) d.element.fail("a BitmapData symbol has no frames");
        s.bitmapWidth = toInt(d.element.number("width", 0));
        s.bitmapHeight = toInt(d.element.number("height", 0));
        // Both dimensions must be written and be at least 1.
        if (s.bitmapWidth < 1 || s.bitmapHeight < 1) d.element.fail("a BitmapData symbol needs a width and a height of at least 1");
        return;
    }
    if (d.element.has("width") || d.element.has("height")) d.element.fail("only BitmapData symbols take width and height");
    // A Sprite takes one frame, a SimpleButton four and a MovieClip any number. The message below
    // therefore names only the first two.
    std::size_t maxFrames = s.base == Symbol::Base::Sprite ? 1 : s.base == Symbol::Base::SimpleButton ? 4 : SIZE_MAX;
    if (frames.size() > maxFrames)
        d.element.fail("a " + std::string(s.base == Symbol::Base::Sprite ? "Sprite" : "SimpleButton") +
                       " symbol has at most " + std::to_string(maxFrames) + " frame(s)");
    std::set<std::string> labels;
    for (const Element& f : frames) {
        if (f.name() != "frame") f.fail("<symbol> holds only <frame> elements, not " + shownWord("<" + f.name() + ">"));
        f.allow({"label", "stop"});
        Symbol::Frame frame;
        frame.label = f.text("label");
        frame.stop = f.flag("stop", false);
        // Labels must be unique within a symbol, and unlabelled frames are not counted.
        if (!frame.label.empty() && !labels.insert(frame.label).second)
            f.fail("the label " + shownWord(frame.label) + " is used twice in " + shownWord(s.className));
        std::set<std::string> keys;
        for (const Element& c : f.children()) {
            frame.children.push_back(readPlacement(d, c));
            std::string key = frame.children.back().continuityKey();
            // Children with an empty key are exempt. The message shows the key from after its
            // first '#'.
            if (!key.empty() && !keys.insert(key).second)
                c.fail("two children of one frame share the name or id " + shownWord(key.substr(key.find('#') + 1)));
        }
        s.frames.push_back(std::move(frame));
    }
    // A symbol written with no frames still gets one empty frame.
    if (s.frames.empty()) s.frames.emplace_back();
}

void Linker::readCommon(const Element& e, Symbol::Placement& p, bool itemChildren) {
    p.name = e.text("name");
    p.id = e.text("id");
    p.matrix = readMatrix(e);
    // The separate parts are kept only when they built the matrix.
    if (!e.has("matrix")) p.parts = {e.number("scaleX", 1), e.number("scaleY", 1), e.number("rotation", 0)};
    p.alpha = e.number("alpha", 1);
    p.visible = e.flag("visible", true);
    for (const Element& c : e.children()) {
        if (c.name() == "prop") {
            c.allow({"name", "value"});
            // A repeated prop name keeps the last value.
            p.props[c.required("name")] = c.text("value");
        } else if (itemChildren) {
            p.items.push_back(readItem(c));
        } else {
            c.fail(shownWord("<" + e.name() + ">") + " holds only <prop> elements, not " +
                   shownWord("<" + c.name() + ">"));
        }
    }
}

BitmapDataPtr Linker::bitmap(const Element& e) {
    std::string src = e.required("src");
    // The path is normalised against the library file's folder, so "a/../b.png" and "b.png" share
    // one decoded bitmap within a load.
    std::string path = (std::filesystem::path(e.document().baseDirectory) / src).lexically_normal().string();
    auto cached = bitmaps_.find(path);
    if (cached != bitmaps_.end()) return cached->second;
    try {
        return bitmaps_[path] = ImageDecoder::decode(path);
    } catch (const std::exception& error) {
        // A decoding failure becomes a LibraryError at this element.
        e.fail(std::string("cannot load the bitmap: ") + error.what());
    }
}

// The attributes of every placed child, and those of one kind besides.
std::vector<std::string_view> placementAttributes(std::vector<std::string_view> own) {
    own.insert(own.end(), {"name", "id", "x", "y", "scaleX", "scaleY", "rotation", "matrix", "alpha", "visible"});
    return own;
}

Symbol::Placement Linker::readPlacement(Declared& owner, const Element& e) {
    Symbol::Placement p;
    std::string tag = e.name();
    // A bare drawn item becomes a shape placement of that one item. Its attributes are the item's
    // own, so it takes no name, id or transform.
    if (tag == "rect" || tag == "ellipse" || tag == "polygon") {
        p.kind = Symbol::Placement::Kind::Shape;
        p.items.push_back(readItem(e));
    } else if (tag == "shape") {
        e.allow(placementAttributes({}));
        p.kind = Symbol::Placement::Kind::Shape;
        readCommon(e, p, true);
    } else if (tag == "text") {
        e.allow(placementAttributes({"width", "height", "size", "color", "align", "type", "selectable"}));
        p.kind = Symbol::Placement::Kind::Text;
        readCommon(e, p, false);
        p.text.width = e.number("width", 100);
        p.text.height = e.number("height", 100);
        p.text.fontSize = e.number("size", 12);
        // The alpha byte is dropped: "#80FF0000" gives 0xFF0000. An absent colour is 0.
        p.text.color = e.has("color") ? e.colour("color") & 0xFFFFFFu : 0;
        p.text.align = readAlign(e);
        p.text.type = readTextType(e);
        p.text.selectable = e.flag("selectable", true);
        p.text.text = e.content();
    } else if (tag == "bitmap") {
        e.allow(placementAttributes({"src", "smoothing"}));
        p.kind = Symbol::Placement::Kind::Bitmap;
        readCommon(e, p, false);
        p.smoothing = e.flag("smoothing", false);
        p.bitmap = bitmap(e);
    } else if (tag == "place") {
        e.allow(placementAttributes({"symbol"}));
        p.kind = Symbol::Placement::Kind::Instance;
        readCommon(e, p, false);
        std::string target = e.required("symbol");
        auto found = declared_.find(target);
        if (found == declared_.end()) e.fail("unknown symbol " + shownWord(target));
        // This test relies on every base already being resolved before any frames are read.
        if (found->second.symbol->base == Symbol::Base::BitmapData)
            e.fail(shownWord(target) + " is a BitmapData symbol: show it through a <bitmap>");
        p.symbol = found->second.symbol;
        // The use is kept so that checkNesting can follow it.
        owner.uses.push_back({&found->second, e});
    } else {
        e.fail(shownWord("<" + tag + ">") +
               " is not a frame child (rect, ellipse, polygon, shape, text, bitmap, place)");
    }
    return p;
}

// A depth-first walk over the placed symbols with a stack of its own, so that
// a long chain cannot exhaust the call stack before its depth is refused.
void Linker::checkNesting(Declared& outermost) {
    struct Step {
        Declared* symbol;
        std::size_t nextUse = 0;
    };
    // A symbol already checked from an earlier outermost is skipped.
    if (outermost.nestVisit != Visit::unseen) return;
    std::vector<Step> path{{&outermost}};
    outermost.nestVisit = Visit::open;
    while (!path.empty()) {
        Step& step = path.back();
        Declared& d = *step.symbol;
        if (step.nextUse < d.uses.size()) {
            const Use& use = d.uses[step.nextUse++];
            // An open symbol is on the current path. For A placing B and B placing A, the message
            // reads "A > B > A".
            if (use.placed->nestVisit == Visit::open) {
                std::string cycle;
                auto first = std::find_if(path.begin(), path.end(), [&](const Step& s) { return s.symbol == use.placed; });
                for (auto it = first; it != path.end(); ++it) cycle += shownWord(it->symbol->symbol->className) + " > ";
                use.element.fail("symbol " + shownWord(use.placed->symbol->className) + " contains itself: " + cycle +
                                 shownWord(use.placed->symbol->className));
            }
            // A finished symbol is not entered again, because its depth is already known.
            if (use.placed->nestVisit == Visit::unseen) {
                use.placed->nestVisit = Visit::open;
                path.push_back({use.placed});
            }
            continue;
        }
        // Every used symbol is finished by now, so depth is one more than the deepest: if C places
        // nothing, B places C, and A places B and C, then the depths are 1, 2 and 3.
        d.nestDepth = 1;
        for (const Use& use : d.uses) d.nestDepth = std::max(d.nestDepth, use.placed->nestDepth + 1);
        if (d.nestDepth > kDeepestNesting)
            d.element.fail("symbol " + shownWord(d.symbol->className) + " nests placed symbols more than " +
                           std::to_string(kDeepestNesting) + " deep");
        d.nestVisit = Visit::done;
        path.pop_back();
    }
}

std::map<std::string, std::shared_ptr<const Symbol>, std::less<>> Linker::link() {
    // Bases come first, because readFrames and the BitmapData check on placements both read them,
    // and nesting comes last because the uses are gathered while frames are read.
    for (auto& [name, d] : declared_) resolveBase(d);
    for (auto& [name, d] : declared_) {
        try {
            readFrames(d);
        } catch (const std::bad_alloc&) {
            // Running out of memory on one symbol is reported at that symbol's place.
            d.element.fail("out of memory");
        }
    }
    for (auto& [name, d] : declared_) checkNesting(d);
    std::map<std::string, std::shared_ptr<const Symbol>, std::less<>> symbols;
    for (const auto& [name, d] : declared_) symbols.emplace(name, d.symbol);
    // From here the destructor leaves the links intact for the returned symbols.
    linked_ = true;
    return symbols;
}

[[noreturn]] void outOfMemory(const std::string& file) { throw LibraryError(shownPath(file) + ": out of memory"); }

std::string readFile(const std::string& path) {
    try {
        std::string problem;
        std::optional<std::string> text = RegularFile::read(path, kLargestFile, problem);
        // Whatever RegularFile refuses is reported with its reason, prefixed by the path.
        if (!text) throw LibraryError(shownPath(path) + ": " + problem);
        return std::move(*text);
    } catch (const std::bad_alloc&) {
        outOfMemory(path);
    }
}

}  // namespace

Library Library::load(const std::vector<Source>& sources) {
    // Declared before the linker, so the linker and its Elements are destroyed first.
    std::vector<std::unique_ptr<Document>> documents;
    Linker linker;
    for (const Source& source : sources) {
        try {
            auto doc = std::make_unique<Document>();
            doc->xml.name = source.name;
            doc->xml.text = source.text;
            doc->baseDirectory = source.baseDirectory;
            pugi::xml_parse_result parsed = doc->xml.load_buffer(doc->xml.text.data(), doc->xml.text.size());
            // A parse error is reported with the line of its offset in the source.
            if (!parsed)
                throw LibraryError(shownPath(source.name) + ":" + std::to_string(doc->xml.lineAt(parsed.offset)) +
                                   ": " + parsed.description());
            // A document with no root element fails here before declare reads it.
            if (!doc->xml.document_element()) throw LibraryError(shownPath(source.name) + ":1: no root element");
            // The document is kept only after it is declared, so it lives until linking ends.
            linker.declare(*doc);
            documents.push_back(std::move(doc));
        } catch (const std::bad_alloc&) {
            outOfMemory(source.name);
        }
    }
    Library library;
    library.symbols_ = linker.link();
    return library;
}

Library Library::parse(std::string_view text, const std::string& sourceName, const std::string& baseDirectory) {
    return load({Source{sourceName, std::string(text), baseDirectory}});
}

Library Library::loadFiles(const std::vector<std::string>& files) {
    std::vector<Source> sources;
    for (const std::string& file : files)
        sources.push_back({file, readFile(file), std::filesystem::path(file).parent_path().string()});
    return load(sources);
}

Library Library::loadDirectories(const std::vector<std::string>& directories) {
    std::vector<std::string> files;
    for (const std::string& directory : directories) {
        std::error_code error;
        std::vector<std::string> found;
        // Whatever is named *.xml is read, so a directory or a FIFO in a
        // library file's place is named as the fault, not skipped unseen.
        for (const auto& entry : std::filesystem::directory_iterator(directory, error))
            if (entry.path().extension() == ".xml") found.push_back(entry.path().string());
        // A directory that cannot be opened fails the whole load instead of giving no symbols.
        if (error)
            throw LibraryError(shownPath(directory) + ": cannot be read as a library directory (" + error.message() +
                               ")");
        // Files are sorted within each directory, and directories keep the given order, so the
        // declaration order and the place named in a duplicate error do not change from run to
        // run.
        std::sort(found.begin(), found.end());
        files.insert(files.end(), found.begin(), found.end());
    }
    return loadFiles(files);
}

std::shared_ptr<const Symbol> Library::symbol(std::string_view className) const {
    auto it = symbols_.find(className);
    return it == symbols_.end() ? nullptr : it->second;
}

std::vector<std::string> Library::classNames() const {
    std::vector<std::string> names;
    names.reserve(symbols_.size());
    for (const auto& entry : symbols_) names.push_back(entry.first);
    return names;
}

ClassDefinition Library::definitionOf(const std::string& name, const std::shared_ptr<const Symbol>& symbol) {
    // The factory and the test each capture their own copy of the symbol or name.
    return ClassDefinition{[symbol] { return symbol->instantiate(); },
                           [name](const Object& object) {
                               auto* d = dynamic_cast<const DisplayObject*>(&object);
                               // The test is true only for display objects made from a symbol that
                               // isA the name, and false for any other object.
                               return d && d->symbol() && d->symbol()->isA(name);
                           }};
}

void Library::define(ApplicationDomain& domain) const {
    for (const auto& [name, symbol] : symbols_) domain.define(name, definitionOf(name, symbol));
}

bool Library::define(ApplicationDomain& domain, std::string_view className) const {
    auto found = symbols_.find(className);
    // An unknown class leaves the domain untouched and gives false.
    if (found == symbols_.end()) return false;
    domain.define(found->first, definitionOf(found->first, found->second));
    return true;
}

}  // namespace rt
