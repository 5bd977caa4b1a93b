// The display texts: one readable table per language (assets/strings/LANG.tsv,
// "key<TAB>text" lines, "#" comments, "\n" for a line break) baked into the
// XML spreadsheet workbook "strings.xml" of the language folder "data/LANG".
#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "tools/bake/resource_tree.h"

namespace bake {

// Every language must have exactly the keys of English ("en"). `characters`
// receives every character the texts use.
bool bakeStrings(ResourceTree& tree, const std::filesystem::path& stringsFolder, std::set<char32_t>& characters,
                 std::string& error);

}  // namespace bake
