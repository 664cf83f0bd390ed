#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace rt {

// One value of a local store: undefined (an absent key), a Boolean, a 32-bit
// int, a Number or a String, with the conversions the game reads them by.
class StoreValue {
public:
    StoreValue() = default;
    StoreValue(bool value) : value_(value) {}
    StoreValue(std::int32_t value) : value_(value) {}
    StoreValue(double value) : value_(value) {}
    StoreValue(std::string value) : value_(std::move(value)) {}
    StoreValue(const char* value) : value_(std::string(value)) {}

    bool isUndefined() const { return std::holds_alternative<std::monostate>(value_); }
    bool isBool() const { return std::holds_alternative<bool>(value_); }
    bool isInt() const { return std::holds_alternative<std::int32_t>(value_); }
    bool isDouble() const { return std::holds_alternative<double>(value_); }
    bool isString() const { return std::holds_alternative<std::string>(value_); }
    bool isNumber() const { return isInt() || isDouble(); }

    // The stored alternative; reading another alternative throws std::bad_variant_access.
    bool asBool() const { return std::get<bool>(value_); }
    std::int32_t asInt() const { return std::get<std::int32_t>(value_); }
    double asDouble() const { return std::get<double>(value_); }
    const std::string& asString() const { return std::get<std::string>(value_); }

    // Boolean(value): undefined, false, 0, NaN and "" are false.
    bool toBoolean() const;
    // Number(value): undefined is NaN, a Boolean 0 or 1, a String parsed.
    double toNumber() const;
    // int(value): Number(value) truncated and wrapped; NaN gives 0.
    std::int32_t toInt() const;

    // Same alternative and same value; NaN equals NaN and 0 differs from -0,
    // so a value read back from a store compares equal to the one written.
    bool identical(const StoreValue& other) const;

private:
    std::variant<std::monostate, bool, std::int32_t, double, std::string> value_;
};

}  // namespace rt
