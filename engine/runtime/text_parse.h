// The text forms of the value types as the XML data files write them:
// compound values are split at single spaces, numbers use "." as the decimal
// point whatever the C locale says. Also the split and path helpers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/hot_spot.h"
#include "engine/runtime/ts_color.h"
#include "engine/runtime/ts_point.h"
#include "engine/runtime/ts_transform.h"
#include "engine/runtime/ts_vector.h"

namespace TAV {

// Cuts the text at each delimiter. Adjacent delimiters give an empty token;
// a delimiter at the very end gives no empty last token; an empty text gives
// none. Without dropping, each token cut at a delimiter ends with it.
std::vector<std::string> split(std::string_view text, char delimiter, bool dropDelimiters = true);

// The data files' number reading: leading blanks and a sign are accepted and
// reading stops at the first character that does not fit, so "12px" is 12
// and "px" is 0. Integers saturate at the int range; floats out of the
// single range become infinite, out of the double range 0.
int readLeadingInt(std::string_view text);
float readLeadingFloat(std::string_view text);

// The compound parsers return the number of space-separated tokens; with too
// few tokens the target keeps its value.
int parseVector2(std::string_view text, TS_VECTOR2& vector);  // x y
int parsePoint(std::string_view text, TS_POINT& point);       // x y, integers
int parseColor(std::string_view text, TS_COLOR& color);       // a r g b, decimal, low byte each

// The whole text as one base-16 number 0xAARRGGBB ("ff444444"; a "0x" prefix
// is accepted, values above 32 bits saturate). Returns 1, or 0 leaving the
// colour unchanged when the text has no hexadecimal digits.
int parseColorHex(std::string_view text, TS_COLOR& color);

// Twelve numbers: position x y z, pivot x y z, rotation x y z, scale x y z.
// The values are reset to the default first, so fewer than twelve tokens
// leave the default; the parent link is kept, since the text cannot name one.
int parseTransform(std::string_view text, TS_TRANSFORM& transform);

// Every "\" becomes "/".
std::string normalisePathSeparators(std::string_view path);

}  // namespace TAV
