// Reading values out of description documents, the same way in every format:
// a missing element or attribute is never an error, it reads as "" or as the
// reader's default. The conversions are our own (locale-independent, no
// hexadecimal), not pugixml's as_int and friends.
#pragma once

#include <cstdint>
#include <string_view>

#include <pugixml.hpp>

namespace TAV {

// Decimal; leading blanks and a sign accepted; stops at the first non-digit;
// no digits give 0 ("12px" -> 12, "0x10" -> 0). Saturates at the int range.
int parseInt(std::string_view text);
// As parseInt, read as an unsigned 32-bit number: "-1" -> 4294967295.
uint32_t parseUnsigned(std::string_view text);
// "." as decimal point, optional exponent, single precision; stops at the
// first character that does not fit ("1,5" -> 1). No number, an infinity,
// NaN or a value out of the float range gives 0.
float parseFloat(std::string_view text);
// True when the first character is one of 1 t T y Y.
bool parseBool(std::string_view text);

// The first child element with exactly this name; an empty node when none.
pugi::xml_node childByName(pugi::xml_node element, std::string_view name);
// The text of the element's first text or CDATA child; "" when none.
std::string_view elementText(pugi::xml_node element);

// Attribute style: "" or the default when the attribute is missing.
std::string_view readText(pugi::xml_attribute attribute);
int readInt(pugi::xml_attribute attribute, int fallback);
uint32_t readUnsigned(pugi::xml_attribute attribute, uint32_t fallback);
float readFloat(pugi::xml_attribute attribute, float fallback);
bool readBool(pugi::xml_attribute attribute, bool fallback);

// Element-text style: the default when the element is missing.
int readInt(pugi::xml_node element, int fallback);
uint32_t readUnsigned(pugi::xml_node element, uint32_t fallback);
float readFloat(pugi::xml_node element, float fallback);
bool readBool(pugi::xml_node element, bool fallback);

}  // namespace TAV
