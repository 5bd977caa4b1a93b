// LocalisationTable: every display text of the game, looked up by key. Read
// from an XML spreadsheet workbook (Workbook / Worksheet / Table / Row /
// cells): the first worksheet's rows, column 1 the key, column 2 the text.
// Cells count by position only, so a row must write out both cells.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace TAV {

class LocalisationTable {
public:
    // Shown for a key no row holds, so that missing translations stand out.
    static constexpr std::string_view kMissingText = "etwas";
    // A cell the row does not have.
    static constexpr std::string_view kNotLoaded = "Value not loaded";

    struct Entry {
        int row = 0;  // from 1; the sheet's header row is an entry too
        std::string key{kNotLoaded};
        std::string value{kNotLoaded};
    };

    // Replaces the entries with the workbook's rows: 1, or -1 (and the table
    // unchanged) when the document has no Workbook / Worksheet / Table.
    int load(pugi::xml_node document);
    // The same from a repository document (such as "strings.xml"), whose
    // reference is released again; -1 when it cannot be had.
    int load(std::string_view resourceName);

    // The value of the first row whose key matches exactly, else "etwas".
    std::string text(std::string_view key) const;
    std::u16string wideText(std::string_view key) const;

    void clear();
    int rowCount() const { return rowCount_; }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
    int rowCount_ = 0;
    int keyColumn_ = 1;
    int valueColumn_ = 2;
};

}  // namespace TAV
