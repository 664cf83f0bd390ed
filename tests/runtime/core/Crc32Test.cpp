#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <utility>

#include "runtime/core/Crc32.h"

namespace {

// The check values of CRC-32 as zip and PNG compute it.
TEST(Crc32Test, GivesTheKnownAnswers) {
    const std::pair<std::string_view, std::uint32_t> cases[] = {
        {"", 0x00000000u},
        {"a", 0xE8B7BE43u},
        {"123456789", 0xCBF43926u},
    };
    for (const auto& [bytes, crc] : cases) EXPECT_EQ(rt::crc32(bytes), crc) << bytes;
}

}  // namespace
