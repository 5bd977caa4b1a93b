// gCondition: a trophy's condition (a named threshold with a type and a
// comparison) and, in the same shape, the value the game measured. For "=="
// and ">=" the condition answers the quotient measured / threshold, so a
// trophy is won once the measured value reaches the threshold.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace TAV {

inline constexpr int kValueBool = 0;
inline constexpr int kValueFloat = 1;
inline constexpr int kValueInt = 2;
inline constexpr int kValueUint = 3;

inline constexpr int kOperatorGreater = 0;
inline constexpr int kOperatorLess = 1;
inline constexpr int kOperatorEqual = 2;
inline constexpr int kOperatorNotEqual = 3;
inline constexpr int kOperatorAtLeast = 4;
inline constexpr int kOperatorAtMost = 5;

class gCondition {
public:
    // False, leaving the condition unusable, when "value_type", "value" or
    // "operator" is missing; "name" may be.
    bool readXml(pugi::xml_node element);

    // 0 when the names differ; else 0 or 1 for the plain comparisons and the
    // quotient for "==" and ">=". A zero threshold there counts as reached
    // (1) by any measured value of at least 0.
    double evaluate(const gCondition& measured) const;

    static gCondition measuredBool(std::string_view name, bool value);
    static gCondition measuredFloat(std::string_view name, float value);
    static gCondition measuredInt(std::string_view name, int32_t value);
    static gCondition measuredUint(std::string_view name, uint32_t value);

    std::string name;
    bool boolValue = false;
    float floatValue = 0.0f;
    int32_t intValue = 0;
    uint32_t uintValue = 0;
    int valueType = kValueBool;
    int operatorType = kOperatorAtLeast;
};

int valueTypeFromText(std::string_view text);
int operatorFromText(std::string_view text);

}  // namespace TAV
