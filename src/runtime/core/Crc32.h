#pragma once

#include <cstdint>
#include <string_view>

namespace rt {

// CRC-32 with the polynomial of zip and PNG: every one-bit flip and every
// burst of up to 32 bits changes it.
std::uint32_t crc32(std::string_view bytes);

}  // namespace rt
