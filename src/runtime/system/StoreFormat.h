#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "StoreData.h"

namespace rt {

// The text form of a local store, one typed entry a line:
//
//   velkandrost-store 1
//   b played true
//   i passNum 3
//   d hp 3000
//   s note two%20words
//   end 4 79763ff5
//
// Keys and strings are percent-encoded (%, white space and control bytes), so
// any text fits on one line. Numbers are written in their shortest exact form
// ("nan", "inf" and "-0" included) and read back to the same double. The last
// line counts the entries, so a cut-off file is told from a complete one, and
// gives the CRC-32 of every byte before it in eight lowercase hex digits, so
// a flipped bit that still parses ("plazed" for "played") is damage too.
// Stores written before the checksum was kept end with the count alone and
// still read. A key is written once: a file holding one twice is damaged.
class StoreFormat {
public:
    static std::string encode(const StoreData& data);
    // The data, or nothing with `error` saying what is wrong and on which line;
    // `checksummed` tells whether the last line carried the checksum.
    static std::optional<StoreData> decode(std::string_view text, std::string& error, bool& checksummed);
};

}  // namespace rt
