/*
 * Checks display container child lists. Adding puts a child on top and takes it from any former
 * parent, and index moves and lookups work. Cycles, strangers and bad indices raise errors.
 * Joining the stage fires ADDED_TO_STAGE once through the whole subtree, parent first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

namespace {

// Makes a parentless Sprite with the given name so that child order can be read by name.
std::shared_ptr<rt::Sprite> named(const char* name) {
    auto s = std::make_shared<rt::Sprite>();
    s->setName(name);
    return s;
}

// Joins the children's names from index 0 upward, so "cab" means c is at index 0.
std::string order(const rt::DisplayObjectContainer& c) {
    std::string out;
    for (const auto& child : c.children()) out += child->name();
    return out;
}

TEST(DisplayObjectContainerTest, AddingPutsOnTopAndReparents) {
    auto box = std::make_shared<rt::Sprite>();
    auto other = std::make_shared<rt::Sprite>();
    auto a = box->addChild(named("a"));
    auto b = box->addChild(named("b"));
    // Index 0 is the bottom of the order, so c goes under a and b.
    box->addChildAt(named("c"), 0);
    EXPECT_EQ(order(*box), "cab");
    box->addChild(a);  // already here: moves to the top
    EXPECT_EQ(order(*box), "cba");
    // Adding b to other first takes it out of box.
    other->addChild(b);
    EXPECT_EQ(order(*box), "ca");
    EXPECT_EQ(b->parent(), other.get());

    box->setChildIndex(a.get(), 0);
    EXPECT_EQ(order(*box), "ac");
    EXPECT_EQ(box->getChildIndex(a.get()), 0);
    EXPECT_EQ(box->getChildByName("c")->name(), "c");
    EXPECT_EQ(box->getChildByName("zz"), nullptr);
    EXPECT_EQ(box->getChildAt<rt::Stage>(0), nullptr);  // not of that class

    auto removed = box->removeChildAt(0);
    EXPECT_EQ(removed, a);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(box->numChildren(), 1);
}

TEST(DisplayObjectContainerTest, ContainsAndErrors) {
    auto root = std::make_shared<rt::Sprite>();
    auto mid = root->addChild(std::make_shared<rt::Sprite>());
    auto leaf = mid->addChild(std::make_shared<rt::Sprite>());
    EXPECT_TRUE(root->contains(leaf.get()));
    EXPECT_TRUE(root->contains(root.get()));
    EXPECT_FALSE(mid->contains(root.get()));

    // Adding an ancestor or the container itself would make a cycle. Only direct children can be
    // removed, so a grandchild is refused. root holds only mid, so indices 2 and 3 are refused.
    EXPECT_THROW(leaf->addChild(root), std::invalid_argument);
    EXPECT_THROW(mid->addChild(mid), std::invalid_argument);
    EXPECT_THROW(root->removeChild(leaf.get()), std::invalid_argument);
    EXPECT_THROW(root->getChildAt(5), std::out_of_range);
    EXPECT_THROW(root->addChildAt(std::make_shared<rt::Sprite>(), 3), std::out_of_range);
    EXPECT_THROW(root->addChildAt(leaf, 2), std::out_of_range);
    EXPECT_EQ(leaf->parent(), mid.get());  // a refused move leaves the child where it was
}

TEST(DisplayObjectContainerTest, JoiningTheStageTellsEveryObjectOfTheSubtree) {
    auto stage = std::make_shared<rt::Stage>();
    auto panel = named("panel");
    auto button = panel->addChild(named("button"));
    std::vector<std::string> log;
    // Each listener logs its own object's name and checks that the event targets that object and
    // that stage is already set when it runs.
    for (auto* o : {static_cast<rt::DisplayObject*>(panel.get()), static_cast<rt::DisplayObject*>(button.get())})
        o->addEventListener(rt::Event::ADDED_TO_STAGE, o, "log", [&log, o](rt::Event& e) {
            log.push_back(o->name());
            EXPECT_EQ(e.target(), o);
            EXPECT_NE(o->stage(), nullptr);
        });
    EXPECT_EQ(panel->stage(), nullptr);
    stage->addChild(panel);
    // The panel hears the event before the button inside it.
    EXPECT_EQ(log, (std::vector<std::string>{"panel", "button"}));
    EXPECT_EQ(button->stage(), stage.get());

    stage->addChild(panel);  // already on the stage: no second event
    EXPECT_EQ(log.size(), 2u);
    stage->removeChild(panel.get());
    EXPECT_EQ(button->stage(), nullptr);
}

}  // namespace

namespace {

// The holder is dropped at the end of the block. Its child, still held here, must then report no
// parent and no stage, and localToGlobal leaves points unchanged.
TEST(DisplayObjectContainerTest, ChildKeptAfterItsContainerDiesHasNoParent) {
    auto stage = std::make_shared<rt::Stage>();
    auto child = std::make_shared<rt::Sprite>();
    {
        auto holder = stage->addChild(std::make_shared<rt::Sprite>());
        holder->addChild(child);
        stage->removeChild(holder.get());
    }
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(child->stage(), nullptr);
    EXPECT_EQ(child->localToGlobal({1, 2}), rt::Point(1, 2));
}

}  // namespace
