/*
 * Tests GetObj's static helpers over an rt::ApplicationDomain: byName makes a new instance of a
 * class registered under a name, byNameAs casts that instance to a requested type, toClass returns
 * the domain's own definition, and fitClass asks whether an object is an instance of a named
 * class. The fixture registers Marker with two sibling subclasses, Lr and Lr2, in a private
 * domain. Unknown names give null or false, and a null or omitted domain both use
 * ApplicationDomain::currentDomain().
 */
#include <gtest/gtest.h>

#include "game/utils/GetObj.h"

namespace {

using game::GetObj;

struct Marker : rt::Object {};
struct Lr : Marker {};
struct Lr2 : Marker {};
// Unrelated is never registered; it serves only as a cast target that an Lr cannot become.
struct Unrelated : rt::Object {};

class GetObjTest : public ::testing::Test {
protected:
    GetObjTest() {
        domain.defineClass<Marker>("Marker");
        domain.defineClass<Lr>("Lr");
        domain.defineClass<Lr2>("Lr2");
    }

    rt::ApplicationDomain domain;
};

TEST_F(GetObjTest, UnknownNamesGiveNullOrFalse) {
    Lr marker;
    EXPECT_EQ(GetObj::byName("Lr3", &domain), nullptr);
    EXPECT_EQ(GetObj::byNameAs<Lr>("Lr3", &domain), nullptr);
    EXPECT_EQ(GetObj::toClass("Lr3", &domain), nullptr);
    EXPECT_FALSE(GetObj::fitClass(&marker, "Lr3", &domain));
    // A null object fits no class, whether the name is unknown or known.
    EXPECT_FALSE(GetObj::fitClass(nullptr, "Lr3", &domain));
    EXPECT_FALSE(GetObj::fitClass(nullptr, "Lr", &domain));
}

TEST_F(GetObjTest, FitClassIsTheIsATestAndSiblingsDoNotFit) {
    auto solid = GetObj::byName("Lr", &domain);
    auto oneWay = GetObj::byName("Lr2", &domain);
    ASSERT_NE(solid, nullptr);
    ASSERT_NE(oneWay, nullptr);
    EXPECT_TRUE(GetObj::fitClass(solid.get(), "Lr", &domain));
    EXPECT_FALSE(GetObj::fitClass(oneWay.get(), "Lr", &domain));
    EXPECT_FALSE(GetObj::fitClass(solid.get(), "Lr2", &domain));
    // fitClass follows the C++ bases: Lr2 is not an Lr, yet it is a Marker.
    EXPECT_TRUE(GetObj::fitClass(oneWay.get(), "Marker", &domain));
}

TEST_F(GetObjTest, EachCallMakesANewInstance) {
    auto first = GetObj::byNameAs<Lr>("Lr", &domain);
    auto second = GetObj::byNameAs<Lr>("Lr", &domain);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    // When the made object is not of the requested type, byNameAs gives null.
    EXPECT_EQ(GetObj::byNameAs<Unrelated>("Lr", &domain), nullptr);
}

TEST_F(GetObjTest, ToClassIsTheDefinitionOfTheDomain) {
    const rt::ClassDefinition* definition = GetObj::toClass("Lr2", &domain);
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition, domain.getDefinition("Lr2"));
}

TEST(GetObjCurrentDomainTest, NullAndOmittedDomainBothUseTheCurrentDomain) {
    // The name is added to the process-wide current domain and removed with undefine at the end,
    // after which byName gives null, so the current domain ends as it began.
    const std::string name = "tests.getObj.CurrentOnly";
    rt::ApplicationDomain& current = rt::ApplicationDomain::currentDomain();
    current.defineClass<Lr>(name);

    auto omitted = GetObj::byName(name);
    auto viaNull = GetObj::byName(name, nullptr);
    EXPECT_NE(omitted, nullptr);
    EXPECT_NE(viaNull, nullptr);
    EXPECT_TRUE(GetObj::fitClass(omitted.get(), name));
    EXPECT_TRUE(GetObj::fitClass(viaNull.get(), name, nullptr));
    EXPECT_EQ(GetObj::toClass(name), GetObj::toClass(name, nullptr));

    current.undefine(name);
    EXPECT_EQ(GetObj::byName(name), nullptr);
}

}  // namespace
