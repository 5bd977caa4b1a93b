// The languages the options window offers: each folder "data/<language>" that
// holds "strings.xml", shown by its own name, in turn.
#pragma once

#include <string>
#include <vector>

namespace game {

// Sorted; empty when the data root cannot be listed.
std::vector<std::string> shippedLanguages();

// The language's name in itself ("Deutsch"); its code when we know no name.
std::u16string languageOwnName(const std::string& language);

// The language after `current` in `languages`, round to the first; `current`
// itself when the list is empty.
std::string nextLanguage(const std::vector<std::string>& languages, const std::string& current);

}  // namespace game
