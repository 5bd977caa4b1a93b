// ResourceList: the data folders and archives "resource_list.xml" adds to the
// repository, and the language folder, remembered so that they can be
// removed again at shutdown.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

class ResourceList {
public:
    // Removes what an earlier read added, then loads every entry with a
    // "value" ("" is the main repository) and the folder "data/<language>".
    // -1 when the list document or the language folder is missing.
    int read(std::string_view resourceName, const std::string& language, const std::string& password);
    // Removes every remembered repository, then the language folder's.
    void remove();

    const std::vector<std::string>& loaded() const { return loaded_; }

private:
    void loadEntries(std::string_view resourceName, const std::string& password, bool& found);

    std::vector<std::string> loaded_;
    std::string languageFolder_;
};

}  // namespace game
