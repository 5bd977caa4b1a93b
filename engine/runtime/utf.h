// UTF-8 <-> UTF-16 conversion: narrow strings carry UTF-8 (file names, XML),
// wide strings carry UTF-16 (everything displayed).
#pragma once

#include <string>
#include <string_view>

namespace TAV {

// Every ill-formed UTF-8 sequence (stray continuation byte, truncated or
// overlong sequence, surrogate code point, value above U+10FFFF) becomes one
// U+FFFD per maximal invalid subpart; the conversion never fails.
std::u16string utf8ToUtf16(std::string_view text);

// Unpaired surrogates become U+FFFD.
std::string utf16ToUtf8(std::u16string_view text);

}  // namespace TAV
