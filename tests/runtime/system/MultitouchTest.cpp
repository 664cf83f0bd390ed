/*
 * Checks rt::Multitouch's shared state: touch support starts off and is set by the backend, the
 * input mode starts as "gesture", and reset restores both.
 */
#include <gtest/gtest.h>

#include "runtime/system/Multitouch.h"

namespace {

using rt::Multitouch;

TEST(MultitouchTest, SupportIsSetByTheBackendAndTheModeTakesOnlyTheThreeValues) {
    Multitouch::reset();
    EXPECT_FALSE(Multitouch::supportsTouchEvents());
    EXPECT_EQ(Multitouch::inputMode(), "gesture");
    Multitouch::setSupportsTouchEvents(true);
    EXPECT_TRUE(Multitouch::supportsTouchEvents());

    Multitouch::setInputMode(Multitouch::TOUCH_POINT);
    EXPECT_EQ(Multitouch::inputMode(), "touchPoint");
    // Values other than the mode strings, such as the constant's name or an empty string, are
    // ignored and leave "touchPoint" set.
    Multitouch::setInputMode("TOUCH_POINT");
    Multitouch::setInputMode("");
    EXPECT_EQ(Multitouch::inputMode(), "touchPoint");
    Multitouch::setInputMode(Multitouch::NONE);
    EXPECT_EQ(Multitouch::inputMode(), "none");

    Multitouch::reset();
    EXPECT_FALSE(Multitouch::supportsTouchEvents());
    EXPECT_EQ(Multitouch::inputMode(), "gesture");
}

}  // namespace
