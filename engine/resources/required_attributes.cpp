// The required-attributes check of the description readers.
#include "engine/resources/required_attributes.h"

namespace TAV {

const char* firstMissingAttribute(pugi::xml_node element, std::span<const char* const> names) {
    for (const char* name : names) {
        if (!element.attribute(name)) {
            return name;
        }
    }
    return nullptr;
}

}  // namespace TAV
