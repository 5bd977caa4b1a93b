// Reading trophy conditions and evaluating them against measured values.
#include "engine/player/g_condition.h"

#include "engine/resources/xml_values.h"

namespace TAV {

namespace {

// Equal flags count as fully reached (1) and unequal ones as not reached at all (0), since a flag
// has no share in between.
double reachedShare(bool measured, bool threshold) {
    return measured == threshold ? 1.0 : 0.0;
}

// A zero threshold would divide by zero; anything at or above it reaches it.
double reachedShare(float measured, float threshold) {
    if (threshold == 0.0f) {
        return measured >= 0.0f ? 1.0 : 0.0;
    }
    // Otherwise the plain share: measured 3 against threshold 4 gives 0.75, and 6 against 4 gives
    // 1.5, so a value above 1 means passed.
    return static_cast<double>(measured) / static_cast<double>(threshold);
}

// Integer division truncates before the conversion, so the share moves in whole steps: 7 against
// 10 gives 0, and 25 against 10 gives 2.
double reachedShare(int32_t measured, int32_t threshold) {
    if (threshold == 0) {
        return measured >= 0 ? 1.0 : 0.0;
    }
    // Wide, so that the lowest int divided by -1 cannot overflow.
    return static_cast<double>(static_cast<int64_t>(measured) / threshold);
}

// An unsigned value is never below 0, so a zero threshold is always reached; otherwise the
// quotient is truncated as for int, so 5 against 2 gives 2.
double reachedShare(uint32_t measured, uint32_t threshold) {
    if (threshold == 0) {
        return 1.0;
    }
    return static_cast<double>(measured / threshold);
}

// The four strict or inverse comparisons answer 0 or 1; "==", ">=" and any other operator number
// fall through to the share of the threshold reached.
template <typename Value>
double compare(Value measured, Value threshold, int operatorType) {
    switch (operatorType) {
        case kOperatorGreater:
            return measured > threshold ? 1.0 : 0.0;
        case kOperatorLess:
            return measured < threshold ? 1.0 : 0.0;
        case kOperatorNotEqual:
            return measured != threshold ? 1.0 : 0.0;
        case kOperatorAtMost:
            return measured <= threshold ? 1.0 : 0.0;
        default:
            return reachedShare(measured, threshold);
    }
}

// The four measured-value factories differ only in the field they fill.
template <typename Value>
gCondition measuredValue(std::string_view name, int valueType, Value gCondition::*field, Value value) {
    // Only the chosen field is set; the other three keep their defaults (false or 0), and the
    // operator stays at its default.
    gCondition measured;
    measured.name = name;
    measured.valueType = valueType;
    measured.*field = value;
    return measured;
}

}  // namespace

// Any text that matches none of the names is read as bool.
int valueTypeFromText(std::string_view text) {
    if (text == "int")
        return kValueInt;
    if (text == "float")
        return kValueFloat;
    if (text == "uint")
        return kValueUint;
    return kValueBool;
}

// Any unknown operator text is read as ">=".
int operatorFromText(std::string_view text) {
    if (text == ">")
        return kOperatorGreater;
    if (text == "<")
        return kOperatorLess;
    if (text == "==")
        return kOperatorEqual;
    if (text == "!=")
        return kOperatorNotEqual;
    if (text == "<=")
        return kOperatorAtMost;
    return kOperatorAtLeast;
}

bool gCondition::readXml(pugi::xml_node element) {
    const pugi::xml_attribute type = element.attribute("value_type");
    const pugi::xml_attribute value = element.attribute("value");
    const pugi::xml_attribute comparison = element.attribute("operator");
    if (!type || !value || !comparison) {
        return false;
    }
    name = readText(element.attribute("name"));
    valueType = valueTypeFromText(readText(type));
    operatorType = operatorFromText(readText(comparison));
    const std::string_view text = readText(value);
    // Only the field of the declared type is parsed; the other three are reset, so a condition
    // read again keeps no value from its earlier type.
    boolValue = valueType == kValueBool && parseBool(text);
    floatValue = valueType == kValueFloat ? parseFloat(text) : 0.0f;
    intValue = valueType == kValueInt ? parseInt(text) : 0;
    uintValue = valueType == kValueUint ? parseUnsigned(text) : 0;
    return true;
}

// The condition's own type picks the field on both sides, so a measured value made for another
// type is compared through a field it left at false or 0.
double gCondition::evaluate(const gCondition& measured) const {
    if (measured.name != name) {
        return 0.0;
    }
    switch (valueType) {
        case kValueFloat:
            return compare(measured.floatValue, floatValue, operatorType);
        case kValueInt:
            return compare(measured.intValue, intValue, operatorType);
        case kValueUint:
            return compare(measured.uintValue, uintValue, operatorType);
        default:
            return compare(measured.boolValue, boolValue, operatorType);
    }
}

gCondition gCondition::measuredBool(std::string_view name, bool value) {
    return measuredValue(name, kValueBool, &gCondition::boolValue, value);
}

gCondition gCondition::measuredFloat(std::string_view name, float value) {
    return measuredValue(name, kValueFloat, &gCondition::floatValue, value);
}

gCondition gCondition::measuredInt(std::string_view name, int32_t value) {
    return measuredValue(name, kValueInt, &gCondition::intValue, value);
}

gCondition gCondition::measuredUint(std::string_view name, uint32_t value) {
    return measuredValue(name, kValueUint, &gCondition::uintValue, value);
}

}  // namespace TAV
