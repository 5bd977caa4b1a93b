// Reading the string tables and writing the workbooks.
#include "tools/bake/strings_workbook.h"

#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <sstream>
#include <utility>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

namespace {

// Every other language's keys are compared with this table's.
constexpr const char* kReferenceLanguage = "en";
constexpr const char* kSpreadsheetNamespace = "urn:schemas-microsoft-com:office:spreadsheet";

using StringTable = std::vector<std::pair<std::string, std::string>>;

// Only backslash followed by 'n' becomes a line break; any other backslash, including one at the
// very end, is copied as is.
std::string unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Appends to `table` in file order. Everything after the first tab, further tabs included, is the
// text; the key before it must be non-empty.
bool readTable(const fs::path& file, StringTable& table, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return false;
    }
    std::string line;
    // Skipped blank and '#' lines still advance `number`, so the reported line matches the file.
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#')
            continue;
        const size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0) {
            error = file.string() + ":" + std::to_string(number) + ": expected key<TAB>text";
            return false;
        }
        table.emplace_back(line.substr(0, tab), unescape(line.substr(tab + 1)));
    }
    return true;
}

// Each row holds two string cells, key then text; pugixml escapes the text when saving.
void addRow(pugi::xml_node table, const std::string& key, const std::string& text) {
    pugi::xml_node row = table.append_child("Row");
    for (const std::string* cell : {&key, &text}) {
        pugi::xml_node data = row.append_child("Cell").append_child("Data");
        data.append_attribute("ss:Type") = "String";
        data.text() = cell->c_str();
    }
}

// A header row "key"/"text" comes first, then the entries in table order, duplicates included.
std::string workbookText(const StringTable& strings) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node workbook = document.append_child("Workbook");
    // The default namespace and the "ss" prefix are the same, so ss:Type and ss:Name resolve in
    // the spreadsheet namespace.
    workbook.append_attribute("xmlns") = kSpreadsheetNamespace;
    workbook.append_attribute("xmlns:ss") = kSpreadsheetNamespace;
    pugi::xml_node sheet = workbook.append_child("Worksheet");
    sheet.append_attribute("ss:Name") = "strings";
    pugi::xml_node table = sheet.append_child("Table");
    addRow(table, "key", "text");
    for (const auto& [key, text] : strings)
        addRow(table, key, text);
    std::ostringstream out;
    document.save(out, " ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

// The code points of UTF-8 text (the tables are checked by eye and by the
// engine's reader; a stray byte only adds a character to the fonts).
void collectCharacters(const StringTable& strings, std::set<char32_t>& characters) {
    for (const auto& entry : strings) {
        const std::string& text = entry.second;
        for (size_t i = 0; i < text.size();) {
            const auto lead = static_cast<unsigned char>(text[i]);
            // Length from the lead byte. Example "é" = C3 A9: C3 gives length 2, C3 & (0x7F >> 2 =
            // 0x1F) = 0x03, then (0x03 << 6) | (A9 & 0x3F = 0x29) = 0xE9.
            const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            char32_t code = length == 1 ? lead : lead & (0x7F >> length);
            // The i + k bound stops at the end of the text for a cut-off sequence; `i` then passes
            // the end and the outer loop ends.
            for (int k = 1; k < length && i + k < text.size(); ++k) {
                code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
            }
            characters.insert(code);
            i += length;
        }
    }
}

// Each key counts +1 in English and −1 in the other language, so a nonzero count means missing on
// one side or repeated a different number of times; the first such key in sorted order is
// reported, empty when both match.
std::string keyDifference(const StringTable& reference, const StringTable& other, const std::string& language) {
    std::map<std::string, int> counts;
    for (const auto& entry : reference)
        counts[entry.first] += 1;
    for (const auto& entry : other)
        counts[entry.first] -= 1;
    for (const auto& [key, count] : counts) {
        if (count != 0)
            return "language \"" + language + "\" and \"en\" differ in key \"" + key + "\"";
    }
    return {};
}

}  // namespace

bool bakeStrings(ResourceTree& tree, const fs::path& stringsFolder, std::set<char32_t>& characters,
                 std::string& error) {
    std::map<std::string, StringTable> languages;
    std::error_code ec;
    for (fs::directory_iterator it(stringsFolder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() != ".tsv")
            continue;
        // The language is the file stem ("fr.tsv" gives "fr"); operator[] creates its table before
        // reading into it.
        if (!readTable(it->path(), languages[it->path().stem().string()], error))
            return false;
    }
    if (ec) {
        error = "cannot list " + stringsFolder.string() + ": " + ec.message();
        return false;
    }
    if (!languages.contains(kReferenceLanguage)) {
        error = "no English string table in " + stringsFolder.string();
        return false;
    }
    // Languages go in sorted name order; English is compared with itself, which always passes, and
    // still gets its workbook and characters.
    for (const auto& [language, strings] : languages) {
        // On success `error` is reset to empty each time, so it is empty after this function
        // returns true.
        error = keyDifference(languages[kReferenceLanguage], strings, language);
        if (!error.empty())
            return false;
        collectCharacters(strings, characters);
        tree.addText("data/" + language + "/strings.xml", workbookText(strings));
    }
    return true;
}

}  // namespace bake
