// End-to-end runs of `kovex simulate`: the built command run from a folder
// of its own, its table, CSV and JSON read back as a user (or a spreadsheet)
// would.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "testing/e2e.h"
#include "testing/shell.h"
#include "testing/testing.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;

class SimulateCommand : public ::testing::Test {
 protected:
  ShellOutput Kovex(const std::string& args) {
    const std::string kovex = (e2e::BinDir() / "kovex").string();
    return ShellWithErrors("cd " + ShellQuote(work.path().string()) + " && " + ShellQuote(kovex) + " --data " +
                           ShellQuote(data.path().string()) + " simulate " + args);
  }
  void Put(const std::string& name, const std::string& text) { std::ofstream(work.path() / name) << text; }

  TempDir data, work;
};

// The CSV field `column` of the row that begins with `key`.
std::string CsvCell(const std::string& csv, const std::string& key, int column) {
  for (std::string line : Lines(csv)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind(key + ",", 0) != 0) continue;
    size_t start = 0;
    for (int c = 0; c < column; ++c) start = line.find(',', start) + 1;
    return line.substr(start, line.find(',', start) - start);
  }
  return "";
}

TEST_F(SimulateCommand, WithdrawalStudyReproducesThePublishedRates) {
  // Half stocks, half treasury notes from 1966: 3.67% lasts 30 years drawn
  // at the start of each year, 3.99% at the end.
  ShellOutput start = Kovex("--withdrawal-rate 4 --years 30 --stocks 50 --bonds 50");
  ASSERT_EQ(start.status, 0) << start.err;
  EXPECT_NE(start.out.find("Start years 1928 to 1995: 68 whose 30 years fit"), std::string::npos) << start.out;
  EXPECT_NE(start.out.find("Worst start year: 1966, where the highest rate that lasts is 3.67%"), std::string::npos)
      << start.out;
  EXPECT_NE(start.out.find("NYU Stern School of Business, data of January 2025"), std::string::npos);
  for (const std::string& line : Lines(start.out)) EXPECT_LE(line.size(), 80u) << line;

  ShellOutput end = Kovex("--withdrawal-rate 4 --years 30 --stocks 50 --bonds 50 --at-year-end --csv");
  ASSERT_EQ(end.status, 0) << end.err;
  EXPECT_EQ(Lines(end.out).size(), 69u);
  const std::string rate = CsvCell(end.out, "1966", 4);
  ASSERT_FALSE(rate.empty()) << end.out;
  char shown[16];
  std::snprintf(shown, sizeof shown, "%.2f", std::stod(rate));
  EXPECT_STREQ(shown, "3.99");
  EXPECT_EQ(CsvCell(end.out, "1966", 1), "no");
  EXPECT_EQ(CsvCell(end.out, "1966", 3), "1995");
}

TEST_F(SimulateCommand, StudyOnAReturnsFileOfTheUsers) {
  // Ten flat years: 10% a year lasts exactly ten years, and the output says
  // where its returns came from.
  std::string csv = "year,stocks,corporate_bonds,treasury_bills,treasury_notes,inflation\n";
  for (int y = 2000; y < 2010; ++y) csv += std::to_string(y) + ",0,0,0,0,0\n";
  Put("flat.csv", csv);
  ShellOutput r = Kovex("--returns flat.csv --withdrawal-rate 10 --years 10 --json");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\"survived\": 1,"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"highest_surviving_rate_percent\": 10.0"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("the file flat.csv (given with --returns)"), std::string::npos);
}

TEST_F(SimulateCommand, WrongInputsGiveTheirStatusAndNoOutput) {
  Put("bad.csv", "year,stocks,corporate_bonds,treasury_bills,treasury_notes,inflation\n1928,1,2,3,4,5\n1929,1,2,x,4,5\n");
  struct Case {
    std::string args;
    int status;
    std::string says;
  } cases[] = {
      {"--returns bad.csv --withdrawal-rate 4 --years 30", 65, "bad.csv:3:10: the treasury_bills value \"x\""},
      {"--returns missing.csv --withdrawal-rate 4 --years 30", 66, "missing.csv"},
      {"--withdrawal-rate four --years 30", 64, "--withdrawal-rate: \"four\" is not a number"},
      {"--withdrawal-rate 4 --years 0", 64, "--years: 0 is outside"},
      {"--withdrawal-rate 4 --years 2.5", 64, "--years: 2.5 is not a whole number"},
      {"--withdrawal-rate 4", 64, "needs --years"},
      {"--withdrawal-rate 4 --years 30 --stocks -1 --bonds 101", 64, "--stocks: -1 is outside"},
      {"--withdrawal-rate 4 --years 30 --stocks 60 --bonds 30", 64, "must add up to 100"},
      {"--withdrawal-rate 4 --years 30 --csv --json", 64, "--csv and --json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    ShellOutput r = Kovex(c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
}

TEST_F(SimulateCommand, AFailedWriteOfTheOutputIsStatus74) {
  ShellOutput r = Kovex("--withdrawal-rate 4 --years 30 >/dev/full");
  EXPECT_EQ(r.status, 74);
  EXPECT_NE(r.err.find("cannot write the output"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace kovex
