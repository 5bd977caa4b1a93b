// LocalisationTable: reading the workbook and looking texts up.
#include "engine/resources/localisation_table.h"

#include "engine/resources/repository_document.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/utf.h"

namespace TAV {

namespace {

// The cell's text is the text of its first child (the format's data element).
void readCells(pugi::xml_node row, int keyColumn, int valueColumn, LocalisationTable::Entry& entry) {
    // Columns count only element children, from 1, so text or comment nodes between cells do not
    // shift the numbering; the key is the first element cell and the value the second.
    int column = 0;
    for (pugi::xml_node cell : row.children()) {
        if (cell.type() != pugi::node_element) {
            continue;
        }
        ++column;
        if (column == keyColumn) {
            // The cell's text comes from its first child: a row of cells holding "HELLO" and
            // "Hallo" gives key "HELLO" and value "Hallo", and a row with only one cell keeps
            // kNotLoaded as its value.
            entry.key = cell.first_child().text().get();
        } else if (column == valueColumn) {
            entry.value = cell.first_child().text().get();
        }
    }
}

}  // namespace

int LocalisationTable::load(pugi::xml_node document) {
    const pugi::xml_node table = childByName(childByName(childByName(document, "Workbook"), "Worksheet"), "Table");
    // Nothing has been touched yet, so a failed load leaves the previous entries and row count in
    // place.
    if (!table) {
        reportError("Localisation: the workbook has no Workbook/Worksheet/Table");
        return -1;
    }
    std::vector<Entry> entries;
    // The first Row and every element after it is a row.
    for (pugi::xml_node row = childByName(table, "Row"); row; row = row.next_sibling()) {
        if (row.type() != pugi::node_element) {
            continue;
        }
        Entry entry;
        // Row numbers follow insertion order from 1, so the header row is entry 1 and the first
        // text row is entry 2.
        entry.row = static_cast<int>(entries.size()) + 1;
        readCells(row, keyColumn_, valueColumn_, entry);
        entries.push_back(std::move(entry));
    }
    // The new rows replace the old ones only after every row has been read.
    entries_ = std::move(entries);
    rowCount_ = static_cast<int>(entries_.size());
    return 1;
}

int LocalisationTable::load(std::string_view resourceName) {
    // The document's reference is released when this scope ends, including on the early return.
    const RepositoryDocument document(resourceName);
    if (!document.loaded()) {
        reportError("Localisation: cannot read the table \"" + std::string(resourceName) + "\"");
        return -1;
    }
    return load(document.document());
}

std::string LocalisationTable::text(std::string_view key) const {
    // The search is linear, and with duplicate keys the earliest row wins.
    for (const Entry& entry : entries_) {
        if (entry.key == key) {
            return entry.value;
        }
    }
    return std::string(kMissingText);
}

std::u16string LocalisationTable::wideText(std::string_view key) const {
    // The missing-key text is converted too, so a missing key never gives an empty wide string.
    return utf8ToUtf16(text(key));
}

void LocalisationTable::clear() {
    entries_.clear();
    rowCount_ = 0;
}

}  // namespace TAV
