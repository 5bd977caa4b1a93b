// The localisation table: reading the workbook and looking texts up.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "engine/resources/localisation_table.h"
#include "tests/engine/resources/resource_fixture.h"

namespace TAV::testing {
namespace {

constexpr const char* kWorkbook = R"(<?xml version="1.0"?>
<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet">
 <Worksheet Name="Texts">
  <Table>
   <Column Width="80"/>
   <Row><Cell><Data>key</Data></Cell><Cell><Data>text</Data></Cell></Row>
   <Row><Cell><Data>key1</Data></Cell><Cell><Data>Hello</Data></Cell></Row>
   <Row><Cell><Data>lonely</Data></Cell></Row>
   <Row><Cell><Data>key1</Data></Cell><Cell><Data>Second</Data></Cell></Row>
   <Row><Cell><Data>umlaut</Data></Cell><Cell><Data>Grüße €</Data></Cell><Cell><Data>note</Data></Cell></Row>
   <Row><Cell><Data>empty</Data></Cell><Cell><Data/></Cell></Row>
  </Table>
 </Worksheet>
 <Worksheet Name="Ignored">
  <Table><Row><Cell><Data>other</Data></Cell><Cell><Data>sheet</Data></Cell></Row></Table>
 </Worksheet>
</Workbook>)";

class LocalisationTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(document.load_string(kWorkbook));
        ASSERT_EQ(table.load(document), 1);
    }
    pugi::xml_document document;
    LocalisationTable table;
};

TEST_F(LocalisationTableTest, LooksUpTheFirstExactKey) {
    const struct {
        const char* key;
        const char* expected;
    } cases[] = {
        {"key1", "Hello"}, {"Key1", "etwas"},  {"key", "text"}, {"lonely", "Value not loaded"},
        {"empty", ""},     {"other", "etwas"}, {"", "etwas"},   {"umlaut", "Grüße €"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(table.text(c.key), c.expected) << c.key;
    }
}

TEST_F(LocalisationTableTest, CountsEveryRowOfTheFirstSheetIncludingTheHeader) {
    EXPECT_EQ(table.rowCount(), 6);
    ASSERT_EQ(table.entries().size(), 6u);
    EXPECT_EQ(table.entries().front().row, 1);
    EXPECT_EQ(table.entries().back().row, 6);
}

TEST_F(LocalisationTableTest, WideTextIsUtf16) {
    EXPECT_EQ(table.wideText("umlaut"), u"Grüße €");
    EXPECT_EQ(table.wideText("missing"), u"etwas");
}

TEST_F(LocalisationTableTest, ClearedTableAnswersEtwas) {
    table.clear();
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_EQ(table.text("key1"), "etwas");
}

TEST_F(LocalisationTableTest, DocumentWithoutATableFailsAndKeepsTheEntries) {
    for (const char* text : {"<Workbook><Worksheet/></Workbook>", "<Other/>",
                             "<workbook><Worksheet><Table/>"
                             "</Worksheet></workbook>"}) {
        pugi::xml_document other;
        ASSERT_TRUE(other.load_string(text));
        EXPECT_EQ(table.load(other), -1) << text;
        EXPECT_EQ(table.text("key1"), "Hello");
    }
}

TEST_F(LocalisationTableTest, EmptyTableAnswersEtwasForEveryKey) {
    pugi::xml_document empty;
    ASSERT_TRUE(empty.load_string("<Workbook><Worksheet><Table/></Worksheet></Workbook>"));
    EXPECT_EQ(table.load(empty), 1);
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_EQ(table.text("key1"), "etwas");
}

using LocalisationFromRepositoryTest = testing::ResourceTest;

TEST_F(LocalisationFromRepositoryTest, LoadsByResourceNameAndGivesTheDocumentBack) {
    writeFile("strings.xml", kWorkbook);
    ASSERT_EQ(repository.loadRepository(""), 1);
    LocalisationTable table;
    EXPECT_EQ(table.load("strings.xml"), 1);
    EXPECT_EQ(table.text("key1"), "Hello");
    EXPECT_EQ(repository.findRecord("strings.xml")->references, 0);
    EXPECT_EQ(table.load("missing.xml"), -1);
}

}  // namespace
}  // namespace TAV::testing
