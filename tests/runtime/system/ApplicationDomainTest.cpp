/*
 * Checks that rt::ApplicationDomain makes objects by registered class name, a new one on each
 * call, and that isInstance follows the C++ inheritance of the registered types, answering false
 * for unknown names and null objects.
 */
#include <gtest/gtest.h>

#include "runtime/system/ApplicationDomain.h"

namespace {

struct Animal : rt::Object {};
struct Dog : Animal {};
struct Cat : Animal {};

TEST(ApplicationDomainTest, MakesByNameAndTestsIsAAlongTheHierarchy) {
    rt::ApplicationDomain domain;
    domain.defineClass<Animal>("zoo.Animal");
    domain.defineClass<Dog>("zoo.Dog");
    domain.defineClass<Cat>("zoo.Cat");

    rt::ObjectPtr a = domain.make("zoo.Dog");
    rt::ObjectPtr b = domain.make("zoo.Dog");
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_TRUE(domain.isInstance(a.get(), "zoo.Dog"));
    EXPECT_TRUE(domain.isInstance(a.get(), "zoo.Animal"));
    EXPECT_FALSE(domain.isInstance(a.get(), "zoo.Cat"));

    EXPECT_FALSE(domain.hasDefinition("zoo.Horse"));
    // An unregistered name makes nothing rather than throwing.
    EXPECT_EQ(domain.make("zoo.Horse"), nullptr);
    EXPECT_FALSE(domain.isInstance(a.get(), "zoo.Horse"));
    EXPECT_FALSE(domain.isInstance(nullptr, "zoo.Dog"));
}

}  // namespace
