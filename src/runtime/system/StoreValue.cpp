/*
 * Converts a store value by the alternative it holds, and compares two values so that a double
 * read back from a file matches the one written.
 */
#include "StoreValue.h"

#include <cmath>

#include "runtime/core/Number.h"

namespace rt {

bool StoreValue::toBoolean() const {
    if (isBool()) return asBool();
    if (isInt()) return asInt() != 0;
    // NaN != 0 is true, so NaN is tested separately to read as false.
    if (isDouble()) return asDouble() != 0 && !std::isnan(asDouble());
    if (isString()) return !asString().empty();
    return false;
}

double StoreValue::toNumber() const {
    if (isBool()) return asBool() ? 1 : 0;
    if (isInt()) return asInt();
    if (isDouble()) return asDouble();
    if (isString()) return parseNumber(asString());
    return std::nan("");
}

std::int32_t StoreValue::toInt() const { return rt::toInt(toNumber()); }

bool StoreValue::identical(const StoreValue& other) const {
    if (isDouble() && other.isDouble()) {
        double a = asDouble(), b = other.asDouble();
        if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
        return a == b && std::signbit(a) == std::signbit(b);
    }
    // Variant equality compares the alternative first, so int 3 and double 3 differ.
    return value_ == other.value_;
}

}  // namespace rt
