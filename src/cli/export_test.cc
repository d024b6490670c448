/*
 * Exports a small data folder as JSON and CSV and compares names, values, units and row counts.
 * The fixture writes three files, and its Read helper loads whatever the folder holds at that
 * moment. Tests that need odd content therefore change a file on disk first and call Read
 * afterwards. The last test needs no folder and checks the text forms of reals and hex directly.
 */
#include "cli/export.h"

#include <gtest/gtest.h>

#include <cfloat>

#include <nlohmann/json.hpp>

#include "common/control_record.h"
#include "common/data_store.h"
#include "common/shared_files.h"
#include "deska/income_statement_files.h"
#include "testing/testing.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;


using Json = nlohmann::ordered_json;

class ExportTest : public ::testing::Test {
 protected:
  ExportTest() : store(dir.path()) {
    ControlRecord ctl;
    // The tests look for three of these: the first, 7, as the run mode, the fifth, -1, as "value
    // 5", and the last, 1, as the printer type.
    ctl.value = {7, 0, 0, 5, -1, 0, 4, 3, 0, 1};
    dir.Put("OPNS.CTR", EncodeControl(ctl));
    IncomeExpense it;
    // Neither 1e-7 nor 0.1 is exact in binary, so these two show whether the shortest text is
    // written.
    it.b = {60000, 0, 1e-7f, 0.1f};
    dir.Put("KVXA2.DAT", EncodeIncomes(it));
    SharedFiles s;
    s.set_inflation_rate(5);
    s.set_balance_sheet_date("10/15/90");
    s.gen1[8] = 0xAB;  // a companion's byte in the reserved field 3
    dir.Put("GEN1.DAT", s.gen1);
  }
  std::vector<DataFile> Read() {
    std::vector<DataFile> files;
    // An EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a value.
    EXPECT_TRUE(IsOk(ReadDataFolder(store, files)));
    return files;
  }
  // Must stay before `store`: members are built in the order declared, and `store` takes its path
  // from `dir`.
  TempDir dir;
  DataStore store;
};

TEST_F(ExportTest, JsonGivesEachFigureByNameWithCodeAndUnit) {
  Json doc = ExportJson(Read());
  std::vector<std::string> files;
  for (auto it = doc.begin(); it != doc.end(); ++it) files.push_back(it.key());
  EXPECT_EQ(files, (std::vector<std::string>{"OPNS.CTR", "KVXA2.DAT", "GEN1.DAT"}));

  EXPECT_EQ(doc["OPNS.CTR"]["value 5"], Json::parse(R"j({"bytes": "8-12", "unit": "whole number", "value": -1})j"));
  EXPECT_EQ(doc["OPNS.CTR"]["printer type"]["value"], 1);
  EXPECT_EQ(doc["KVXA2.DAT"]["your yearly salary"],
            Json::parse(R"j({"bytes": "0-9", "code": "B(1)", "unit": "dollars", "value": 60000.0})j"));
  EXPECT_EQ(doc["GEN1.DAT"]["inflation rate"],
            Json::parse(R"j({"bytes": "0-3", "code": "F(2)", "unit": "percent", "value": 5.0})j"));
  EXPECT_EQ(doc["GEN1.DAT"]["balance sheet date"]["value"], "10/15/90");
  EXPECT_EQ(doc["GEN1.DAT"]["reserved bytes 8-11"],
            Json::parse(R"j({"bytes": "8-11", "unit": "hex", "hex": "AB000000"})j"));
  // A real is written as the shortest text that reads back as that real.
  std::string text = doc.dump();
  EXPECT_NE(text.find(R"j("value":1e-07)j"), std::string::npos);
  // The closing brace in the pattern shows that the digits end there; 0.10000000149011612 would
  // not match.
  EXPECT_NE(text.find(R"j("value":0.1})j"), std::string::npos);
}

TEST_F(ExportTest, CsvHasOneQuotedRowPerField) {
  std::string csv = ExportCsv(Read());
  EXPECT_EQ(csv.rfind("file,field,code,name,value,unit\r\n", 0), 0u);
  for (const char* row : {
           "OPNS.CTR,0-1,,run mode,7,whole number\r\n",
           "KVXA2.DAT,20-29,B(3),yearly investment income,1e-07,dollars\r\n",
           "KVXA2.DAT,30-39,B(4),\"yearly other income (rents, royalties, retirement, social security)\",0.1,"
           "dollars\r\n",
           "GEN1.DAT,8-11,,reserved bytes 8-11,AB000000,hex\r\n",
           "GEN1.DAT,24-33,,balance sheet date,10/15/90,text\r\n",
       })
    EXPECT_NE(csv.find(row), std::string::npos) << row;
  size_t rows = 0;
  for (size_t at = csv.find("\r\n"); at != std::string::npos; at = csv.find("\r\n", at + 2)) ++rows;
  // The header, then ten rows for OPNS.CTR, four for KVXA2.DAT and ten for GEN1.DAT: 25. No row is
  // added for a length or extra bytes, as each file fits its record.
  EXPECT_EQ(rows, 1 + 10 + 4 + 10);
}

TEST_F(ExportTest, ACsvTextThatASpreadsheetWouldTakeAsAFormulaBeginsWithAnApostrophe) {
  const std::pair<std::string, std::string> cases[] = {
      {"=1+2", "'=1+2"}, {"+1", "'+1"}, {"-1", "'-1"}, {"@SUM", "'@SUM"}, {"10/15/90", "10/15/90"},
      {"a=b", "a=b"},
  };
  // GEN1.DAT is rewritten and read again for each text. Only the first character counts, so "a=b"
  // stays as it is.
  for (const auto& [text, shown] : cases) {
    SharedFiles s;
    s.set_balance_sheet_date(text);
    dir.Put("GEN1.DAT", s.gen1);
    std::vector<DataFile> files = Read();
    EXPECT_NE(ExportCsv(files).find("GEN1.DAT,24-33,,balance sheet date," + shown + ",text\r\n"), std::string::npos)
        << text;
    EXPECT_EQ(ExportJson(files)["GEN1.DAT"]["balance sheet date"]["value"], text) << "JSON carries the text as it is";
  }
}

TEST_F(ExportTest, AFieldWhoseBytesNoValueGivesIsShownAsHexInBothForms) {
  Record a2 = dir.Bytes("KVXA2.DAT");
  // Little-endian 0x7FC00000. The field's other six bytes are still blanks, hence the six 20s in
  // the expected hex.
  a2[0] = 0x00, a2[1] = 0x00, a2[2] = 0xC0, a2[3] = 0x7F;  // NaN
  // Byte 15 is the sixth of the field at 10-19. Its real is still a plain 0, but the changed
  // filler alone is enough to turn the field to hex.
  a2[15] = 'Z';                                           // foreign filler
  dir.Put("KVXA2.DAT", a2);
  std::vector<DataFile> files = Read();
  Json doc = ExportJson(files);
  EXPECT_EQ(doc["KVXA2.DAT"]["your yearly salary"]["hex"], "0000C07F202020202020");
  EXPECT_FALSE(doc["KVXA2.DAT"]["your yearly salary"].contains("value"));
  EXPECT_EQ(doc["KVXA2.DAT"]["spouse's yearly salary"]["hex"], "00000000205A20202020");
  EXPECT_NE(ExportCsv(files).find("KVXA2.DAT,0-9,B(1),your yearly salary,0000C07F202020202020,hex\r\n"),
            std::string::npos);
}

TEST_F(ExportTest, AShortFileReadsAsTheProgramsReadItAndAnUnreadableOneFails) {
  // The four bytes are the real 1.0 and the two blanks its filler, so "food" is complete. The next
  // field lies past the end and reads as zeros, filler included, which is why it shows as hex and
  // not as 0.
  dir.Put("KVXB2.DAT", {0x00, 0x00, 0x80, 0x3F, ' ', ' '});  // C(1) only
  std::vector<DataFile> files = Read();
  ASSERT_EQ(files.size(), 4u);
  // KVXB2.DAT comes third because the files follow the registry's order, not the order they were
  // written in.
  EXPECT_EQ(files[2].record.size(), 108u);
  Json doc = ExportJson(files);
  EXPECT_EQ(doc["KVXB2.DAT"]["food"]["value"], 1.0);
  EXPECT_EQ(doc["KVXB2.DAT"]["housing payment"]["hex"], "000000000000");

  // A folder under a data file's name exists but cannot be read as a file, so it is an error and
  // is not skipped like a missing one.
  std::filesystem::create_directory(dir / "GEN2.DAT");
  std::vector<DataFile> more;
  Status read = ReadDataFolder(store, more);
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error().rfind("Could not read GEN2.DAT: ", 0), 0u) << read.error();
}

TEST(ExportText, RealsAndHex) {
  // Covers both ends of the range, subnormals, and 16777217, which a float can only hold as
  // 16777216.
  for (float v : {0.1f, 1e-7f, -0.0f, FLT_MAX, -FLT_MAX, FLT_TRUE_MIN, 123456.789f, 16777217.0f, 3.0e-39f})
    EXPECT_EQ(std::strtof(RealText(v).c_str(), nullptr), v) << RealText(v);
  EXPECT_EQ(RealText(52000), "52000");
  // The length is passed because the text starts with a zero byte, where a plain C string would
  // end.
  EXPECT_EQ(ToHex(std::string("\x00\x9F z", 4)), "009F207A");
  EXPECT_EQ(FromHex("009f207A"), std::string("\x00\x9F z", 4));
  // In turn: an odd length, a letter past F, a sign, and a leading blank, which also makes the
  // length odd.
  for (const char* bad : {"0", "0G", "+1", " 00"}) EXPECT_EQ(FromHex(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace kovex
