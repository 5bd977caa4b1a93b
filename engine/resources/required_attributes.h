// The check a description reader makes before reading a record whose
// attributes are all required: which one, if any, the element lacks.
#pragma once

#include <span>

#include <pugixml.hpp>

namespace TAV {

// The first of `names` that the element has no attribute of; null when it has
// them all. An attribute with an empty value is there; an empty node has none.
const char* firstMissingAttribute(pugi::xml_node element, std::span<const char* const> names);

}  // namespace TAV
