// A named repository: the records of one folder or zip archive under the
// resources directory, as loaded by TC_REPOSITORY::loadRepository.
#pragma once

#include <map>
#include <string>

#include "engine/runtime/resource_record.h"

namespace TAV {

// Ordered by name; std::less<> lets string_views look names up without a copy.
using RecordMap = std::map<std::string, ResourceRecord, std::less<>>;

struct NamedRepository {
    std::string name;  // its path, exactly as passed when loading
    std::string password;
    RecordMap records;
    bool releaseMark = false;  // removed by a collection once its records are gone
};

}  // namespace TAV
