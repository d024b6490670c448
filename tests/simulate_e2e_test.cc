// End-to-end runs of `kovex simulate`: the built command run from a folder
// of its own, its table, CSV and JSON read back as a user (or a spreadsheet)
// would.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "deskc/deskc_fixture.h"
#include "odds/returns_table.h"
#include "testing/e2e.h"
#include "testing/shell.h"
#include "testing/testing.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;

// Runs the built command through a shell and judges it by what a user receives: exit status,
// standard output, standard error and the files it writes. A test may first put a returns file in
// the work folder, then passes its arguments to Kovex and searches the text, picks cells with
// CsvCell or parses the JSON. This fixture's data folder is left empty, so its runs take their
// figures from --demo, study withdrawals on a returns table alone, or show what happens when
// nothing is planned. SimulateHousehold aims the same command at a folder that can hold a
// retirement file.
class SimulateCommand : public ::testing::Test {
 protected:
  // The arguments reach the shell unquoted, so a caller may add a redirection such as >/dev/full.
  // Because of the cd, relative names like flat.csv or fan.svg are resolved in the work folder and
  // not where the tests were started.
  ShellOutput Kovex(const std::string& args) {
    const std::string kovex = (e2e::BinDir() / "kovex").string();
    return ShellWithErrors("cd " + ShellQuote(work.path().string()) + " && " + ShellQuote(kovex) + " --data " +
                           ShellQuote(data.path().string()) + " simulate " + args);
  }
  // The stream is a temporary, destroyed at the end of the statement, so the text is flushed and
  // the file closed before a command reads it.
  void Put(const std::string& name, const std::string& text) { std::ofstream(work.path() / name) << text; }

  // googletest builds a new fixture object for each test, so neither folder is shared between
  // tests.
  TempDir data, work;
};

// The CSV field `column` of the row that begins with `key`.
std::string CsvCell(const std::string& csv, const std::string& key, int column) {
  // Columns count from 0 over the whole line, and the key may span several fields:
  // "survivors,,historical,takes" fills columns 0 to 3 and its value is column 4. The split is on
  // bare commas and knows nothing of quotes, so no quoted comma may stand at or before the wanted
  // field.
  for (std::string line : Lines(csv)) {
    // The command ends its CSV rows with CR LF; left on, the CR would become part of the last
    // field.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The added comma makes the key end at a field's end, so "1966" cannot match a longer first
    // field that merely begins with it.
    if (line.rfind(key + ",", 0) != 0) continue;
    size_t start = 0;
    // Each step moves just past the next comma: in "1966,no,..." column 1 starts at offset 5. The
    // row must have at least `column` commas, as a failed find gives npos, and npos + 1 wraps to
    // 0.
    for (int c = 0; c < column; ++c) start = line.find(',', start) + 1;
    return line.substr(start, line.find(',', start) - start);
  }
  // An absent row and an empty field look the same to the caller.
  return "";
}

TEST_F(SimulateCommand, WithdrawalStudyReproducesThePublishedRates) {
  // Half stocks, half treasury notes from 1966: 3.67% lasts 30 years drawn
  // at the start of each year, 3.99% at the end.
  ShellOutput start = Kovex("--withdrawal-rate 4 --years 30 --stocks 50 --bonds 50");
  ASSERT_EQ(start.status, 0) << start.err;
  // A 30-year run from 1995 ends in 2024, the last year of the table, and 1928 to 1995 inclusive
  // is 68 start years.
  EXPECT_NE(start.out.find("Start years 1928 to 1995: 68 whose 30 years fit"), std::string::npos) << start.out;
  EXPECT_NE(start.out.find("Worst start year: 1966, where the highest rate that lasts is 3.67%"), std::string::npos)
      << start.out;
  EXPECT_NE(start.out.find("NYU Stern School of Business, data of January 2025"), std::string::npos);
  for (const std::string& line : Lines(start.out)) EXPECT_LE(line.size(), 80u) << line;

  ShellOutput end = Kovex("--withdrawal-rate 4 --years 30 --stocks 50 --bonds 50 --at-year-end --csv");
  ASSERT_EQ(end.status, 0) << end.err;
  // One header line and a row for each of the 68 start years.
  EXPECT_EQ(Lines(end.out).size(), 69u);
  const std::string rate = CsvCell(end.out, "1966", 4);
  // std::stod throws on an empty string, so a missing row has to stop the test here, with the
  // output shown.
  ASSERT_FALSE(rate.empty()) << end.out;
  char shown[16];
  // Rounded to two decimals before comparing, so further digits in the CSV do not matter.
  std::snprintf(shown, sizeof shown, "%.2f", std::stod(rate));
  EXPECT_STREQ(shown, "3.99");
  // A 4% rate is just above the 3.99% that lasts from 1966, hence "no". Column 3 is the last year
  // of the run, 1966 + 30 - 1 = 1995.
  EXPECT_EQ(CsvCell(end.out, "1966", 1), "no");
  EXPECT_EQ(CsvCell(end.out, "1966", 3), "1995");
}

TEST_F(SimulateCommand, StudyOnAReturnsFileOfTheUsers) {
  // Ten flat years: 10% a year lasts exactly ten years, and the output says
  // where its returns came from.
  std::string csv = "year,stocks,corporate_bonds,treasury_bills,treasury_notes,inflation\n";
  // Ten rows, 2000 to 2009, leave room for a single ten-year run. Ten withdrawals of 10% with no
  // growth and no inflation use up exactly 100%, so this is the boundary case: a balance that
  // reaches zero with the last withdrawal still counts as lasting.
  for (int y = 2000; y < 2010; ++y) csv += std::to_string(y) + ",0,0,0,0,0\n";
  Put("flat.csv", csv);
  ShellOutput r = Kovex("--returns flat.csv --withdrawal-rate 10 --years 10 --json");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\"survived\": 1,"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"highest_surviving_rate_percent\": 10.0"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("the file flat.csv (given with --returns)"), std::string::npos);
}

TEST_F(SimulateCommand, WrongInputsGiveTheirStatusAndNoOutput) {
  // The x is the tenth character of the third line, after "1929,1,2,", which is the 3:10 the
  // message must give.
  Put("bad.csv", "year,stocks,corporate_bonds,treasury_bills,treasury_notes,inflation\n1928,1,2,3,4,5\n1929,1,2,x,4,5\n");
  // The statuses tell the kinds of failure apart: 64 for arguments that are wrong or do not fit
  // together, 65 for a file with bad contents, 66 for a file that is not there.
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
    // A refused run must print nothing on standard output, so that a redirected table or JSON is
    // never half a result.
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
}

TEST_F(SimulateCommand, AFailedWriteOfTheOutputIsStatus74) {
  // On Linux /dev/full opens normally and fails each write with "no space left". Buffered output
  // may meet that error only when it is flushed, so the command has to check the stream at its end
  // to report it.
  ShellOutput r = Kovex("--withdrawal-rate 4 --years 30 >/dev/full");
  EXPECT_EQ(r.status, 74);
  EXPECT_NE(r.err.find("cannot write standard output"), std::string::npos) << r.err;
}

// The household's run on a data folder, as `kovex projection` reads it.
class SimulateHousehold : public SimulateCommand {
 protected:
  // Only the --data folder differs from Kovex, which is still inherited and still points at the
  // empty `data`. The work folder stays the current one, so files from Put are found by their bare
  // names here too.
  ShellOutput OnFolder(const std::string& args) {
    const std::string kovex = (e2e::BinDir() / "kovex").string();
    return ShellWithErrors("cd " + ShellQuote(work.path().string()) + " && " + ShellQuote(kovex) + " --data " +
                           ShellQuote(s.dir.path().string()) + " simulate " + args);
  }
  DeskcSession s;
};

TEST_F(SimulateCommand, DemoTableForEightyColumns) {
  ShellOutput r = Kovex("--demo --paths 2000");
  ASSERT_EQ(r.status, 0) << r.err;
  // The horizon is 95 - 55 = 40 years. The last historical start that fits is 1985, whose fortieth
  // year is 2024, which gives the 58 start years looked for below.
  for (const std::string& line : Lines(r.out)) EXPECT_LE(line.size(), 80u) << line;
  for (const char* text :
       {"Age 55, retiring at 62; the savings must last to age 95 (the default", "(from the balance sheet)",
        "ODDS THAT THE SAVINGS LAST TO 95", "AGE THE SAVINGS RUN OUT, AT PERCENTILE",
        "SAVINGS BY AGE, AS PLANNED, MONTE CARLO, IN TODAY'S DOLLARS",
        "(each path deflated by its own inflation, the projection by the plan's 5.00%)",
        "THE 5 WORST HISTORICAL START YEARS, AS PLANNED", "WHAT IT TAKES TO REACH 90% ODDS",
        "Historical: 58 start years, 1928 to 1985, whose 40 years fit",
        "Monte Carlo: 2,000 paths of 40 years", "NYU Stern School of Business, data of January 2025."})
    EXPECT_NE(r.out.find(text), std::string::npos) << text << "\n" << r.out;
  // The projection's own verdicts stand beside the odds: the sample case
  // runs out at 77 as planned.
  bool planned = false;
  // Both texts must stand in one line: the age alone could also turn up in another row of the
  // output.
  for (const std::string& line : Lines(r.out))
    planned |= line.rfind("As planned ", 0) == 0 && line.find("runs out at 77") != std::string::npos;
  EXPECT_TRUE(planned) << r.out;
}

// The first two runs differ only in the thread count, so unequal bytes would mean that the draws
// or the order of summing depend on scheduling. The third changes only the seed, and shows that
// the equality does not come from a seed that is ignored.
TEST_F(SimulateCommand, TheSameSeedGivesTheSameBytesOnAnyNumberOfThreads) {
  ShellOutput one = Kovex("--demo --json --paths 3000 --seed 42 --threads 1");
  ShellOutput eight = Kovex("--demo --json --paths 3000 --seed 42 --threads 8");
  ShellOutput other = Kovex("--demo --json --paths 3000 --seed 43 --threads 8");
  ASSERT_EQ(one.status, 0) << one.err;
  ASSERT_EQ(eight.status, 0) << eight.err;
  EXPECT_EQ(one.out, eight.out);
  EXPECT_NE(one.out, other.out);
  EXPECT_NE(one.out.find("\"seed\": 42"), std::string::npos);
}

TEST_F(SimulateCommand, ChartCsvAndJson) {
  ShellOutput r = Kovex("--demo --csv --paths 1000 --method montecarlo --svg fan.svg");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> lines = Lines(r.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "section,scenario,method,age,percentile,value\r");
  int lasting = 0;
  for (const std::string& line : lines) {
    // Lines splits at the line feed and leaves the CR, so this checks the CR LF ending of each
    // row.
    EXPECT_EQ(line.back(), '\r');
    lasting += line.rfind("lasting_percent,", 0) == 0;
    EXPECT_EQ(line.find(",historical,"), std::string::npos) << "only Monte Carlo was asked";
  }
  EXPECT_EQ(lasting, 3);
  // The source text itself holds quotes and a comma, so CSV puts the field in quotes and doubles
  // the inner ones.
  EXPECT_EQ(lines.back().rfind("returns_source,,,,,\"A. Damodaran, \"\"Historical Returns", 0), 0u) << lines.back();
  struct stat st {};
  ASSERT_EQ(::stat((work.path() / "fan.svg").c_str(), &st), 0);
  // The chart shows a household's savings, so only its owner may read it. A file created the
  // ordinary way under the common umask of 022 would come out as 0644.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  const std::string svg = (work.path() / "fan.svg").string();
  // The count must be exactly 1, so an id that is missing and one that is used twice both fail.
  for (const char* id : {"band-10-90", "band-25-75", "median", "projection"})
    EXPECT_EQ(Sh("xmllint --xpath 'count(//*[@id=\"" + std::string(id) + "\"])' " + ShellQuote(svg)), "1\n") << id;
  // SVG elements live in a namespace, where a plain //text would match nothing; local-name()
  // compares the name without it.
  const std::string legend = Sh("xmllint --xpath '//*[local-name()=\"text\"]/text()' " + ShellQuote(svg));
  for (const char* text : {"Retirement at 62", "Horizon 95", "To reach the target of 90%", "Returns: A. Damodaran",
                           "Savings (today's dollars)"})
    EXPECT_NE(legend.find(text), std::string::npos) << text << "\n" << legend;

  // Both options replace values the sample run otherwise uses, a horizon of 95 and a target of
  // 90%, so the figures looked for can only come from the arguments.
  ShellOutput j = Kovex("--demo --json --paths 1000 --target 80 --to-age 90");
  ASSERT_EQ(j.status, 0) << j.err;
  for (const char* text : {"\"horizon_age\": 90.0", "\"target_percent\": 80.0", "\"worst_historical_start_years\"",
                           "\"monthly_income_cut\"", "\"savings_today_by_age\"", "\"p90\""})
    EXPECT_NE(j.out.find(text), std::string::npos) << text;
  EXPECT_EQ(j.out.find("NaN"), std::string::npos);
  EXPECT_EQ(j.out.find("null,"), std::string::npos) << "no figure left out";
}

TEST_F(SimulateHousehold, ReadsTheDataFolderAndChangesNothing) {
  s.PutWorkedExample();
  ShellOutput r = OnFolder("--paths 500");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Age 45, retiring at 65;"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("60.0% stocks, 40.0% bonds, 0.0% cash (60/40 for want of a balance sheet)"),
            std::string::npos);
  // The file is compared with a fresh encoding of the same figures, so even a rewrite that changed
  // a single byte would show.
  EXPECT_EQ(s.dir.Bytes("KVX6.DAT"), EncodeRetirement(WorkedExampleFigures(), {}));
}

TEST_F(SimulateHousehold, WrongInputsGiveTheirStatusAndNoOutput) {
  // This has to run before PutWorkedExample, while the folder has no retirement file. The cases
  // after it need the file there, or they would not reach the error they are about.
  ShellOutput none = OnFolder("");
  EXPECT_EQ(none.status, 66);
  EXPECT_NE(none.err.find("KVX6.DAT is missing"), std::string::npos) << none.err;
  s.PutWorkedExample();
  // The row has five of the six fields and is 12 characters long, so the missing inflation value
  // is reported at column 13.
  Put("bad.csv", "year,stocks,corporate_bonds,treasury_bills,treasury_notes,inflation\n1928,1,2,3,4\n");
  struct Case {
    std::string args;
    int status;
    std::string says;
  } cases[] = {
      {"--to-age 44", 64, "--to-age 44"},
      {"--paths 0", 64, "--paths: 0 is outside"},
      {"--paths many", 64, "--paths: \"many\" is not a number"},
      {"--stocks -5 --bonds 105", 64, "--stocks: -5 is outside"},
      {"--cash x", 64, "--cash: \"x\" is not a number"},
      {"--stocks 70 --bonds 20", 64, "must add up to 100"},
      {"--block 0", 64, "--block"},
      {"--seed -1", 64, "--seed"},
      {"--threads 0", 64, "--threads"},
      {"--target 101", 64, "--target"},
      {"--fee 1e3", 64, "--fee"},
      {"--method both", 64, "--method"},
      {"--returns bad.csv", 65, "bad.csv:2:13: missing value of \"inflation\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    // Each case also asks for a chart, to prove that a refused run leaves no file behind.
    ShellOutput r = OnFolder(c.args + " --svg chart.svg");
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(work.path() / "chart.svg"));
  }
  ShellOutput full = OnFolder("--paths 100 >/dev/full");
  EXPECT_EQ(full.status, 74);
  EXPECT_NE(full.err.find("cannot write standard output"), std::string::npos);
}

// The whole household on years that all earn the plan's own 10% and hold
// its 5% inflation (the sample household: tax bracket 35%, after tax 6.5%):
// every plan holds on every path, with nothing short, and what it takes is
// the modules' own figure to the next whole dollar: module 5's yearly
// savings of $9,151.24 and $18,246.26, module 7's insurance of $924,471.
TEST_F(SimulateCommand, HouseholdOnThePlansOwnRatesHoldsEveryPlan) {
  std::string csv = std::string(odds::kReturnsHeader) + "\n";
  // Sixty identical years: whichever start year or random draw is taken, each path sees the same
  // returns, so the 10th percentile equals the plan and 300 paths are plenty.
  for (int y = 1950; y < 2010; ++y) csv += std::to_string(y) + ",10,10,10,10,5\n";
  Put("plan.csv", csv);
  ShellOutput r = Kovex("--household --demo --returns plan.csv --stocks 100 --paths 300 --csv");
  ASSERT_EQ(r.status, 0) << r.err;
  struct Cell {
    const char* key;
    const char* value;
  } cells[] = {
      {"education,1 ANNA,historical,paid_percent", "100.00"},
      {"education,1 ANNA,monte_carlo,shortfall_p10", "0.00"},
      {"education,1 ANNA,historical,takes", "9152.00"},
      {"education,2 TOM,monte_carlo,takes", "18247.00"},
      {"education,all students,historical,paid_percent", "100.00"},
      {"survivors,,historical,paid_percent", "100.00"},
      {"survivors,,monte_carlo,run_out_year_p10", "lasts"},
      {"disability,,monte_carlo,paid_percent", "100.00"},
      {"disability,,,reserve_shortfall", "0.00"},
  };
  // Each key covers columns 0 to 3, with empty fields kept as bare commas, so the value is column
  // 4. The amounts are rounded up: $9,151.24 becomes 9152 and $18,246.26 becomes 18247.
  for (const Cell& c : cells) EXPECT_EQ(CsvCell(r.out, c.key, 4), c.value) << c.key << "\n" << r.out;
  const double insurance = std::stod(CsvCell(r.out, "survivors,,historical,takes", 4));
  // $924,471 is itself a figure shown in whole dollars. Depending on the cents behind it, rounding
  // up gives 924,471 or 924,472, so both are accepted.
  EXPECT_GE(insurance, 924471);
  EXPECT_LE(insurance, 924472);
  // The source under every block.
  size_t sources = 0;
  for (const std::string& line : Lines(r.out)) sources += line.find(",returns,") != std::string::npos;
  // One source row for each of the retirement, education, survivors and disability blocks.
  EXPECT_EQ(sources, 4u);
}

TEST_F(SimulateCommand, HouseholdWithoutTheModulesFilesSaysNotYetPlanned) {
  // Without --demo the command reads the empty data folder. A household run treats the absent
  // files as plans not yet made and ends with 0, where the plain retirement run ends with 66.
  ShellOutput r = Kovex("--household --paths 100 --svg odds.svg");
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char* block : {"Module 5: not yet planned.", "Module 6: not yet planned.", "Module 7: not yet planned.",
                            "Module 8: not yet planned."})
    EXPECT_NE(r.out.find(block), std::string::npos) << block << "\n" << r.out;
  size_t sources = 0;
  for (const std::string& line : Lines(r.out)) {
    EXPECT_LE(line.size(), 80u) << line;
    sources += line.rfind("Returns: ", 0) == 0;
  }
  EXPECT_EQ(sources, 4u);
  std::ifstream in(work.path() / "odds.svg");
  const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // xmllint prints nothing for a good file, so the echo after && turns its success into text that
  // can be compared.
  EXPECT_EQ(Sh("xmllint --noout " + ShellQuote((work.path() / "odds.svg").string()) + " && echo well-formed"),
            "well-formed\n");
  for (const char* panel : {"panel-retirement", "panel-education", "panel-survivors", "panel-disability"})
    EXPECT_NE(svg.find(panel), std::string::npos) << panel;
  EXPECT_NE(svg.find("Not yet planned"), std::string::npos);
}

TEST_F(SimulateCommand, HouseholdJsonNamesEveryFigureAndTheSameSeedGivesTheSameBytes) {
  ShellOutput one = Kovex("--household --demo --paths 500 --seed 7 --threads 1 --json");
  ShellOutput four = Kovex("--household --demo --paths 500 --seed 7 --threads 4 --json");
  ASSERT_EQ(one.status, 0) << one.err;
  EXPECT_EQ(one.out, four.out);
  // parse throws on malformed text, so this line also checks that the output is valid JSON. The
  // document is const: operator[] cannot add a key and requires it to exist, so the presence of a
  // key is asked with contains.
  const nlohmann::ordered_json j = nlohmann::ordered_json::parse(one.out);
  for (const char* block : {"retirement", "education", "survivors", "disability"})
    EXPECT_TRUE(j[block].contains("returns")) << block;
  const auto& anna = j["education"]["students"][0];
  EXPECT_EQ(anna["name"], "ANNA");
  for (const char* key : {"paths", "paid", "paid_percent", "shortfall_p10_today_dollars",
                          "shortfall_p50_today_dollars", "takes"})
    EXPECT_TRUE(anna["odds"]["monte_carlo"].contains(key)) << key;
  EXPECT_TRUE(j["survivors"]["odds"]["historical"].contains("insurance_takes"));
  EXPECT_TRUE(j["survivors"]["odds"]["historical"].contains("run_out_year_p10"));
  EXPECT_FLOAT_EQ(j["disability"]["waiting_reserve"].get<float>(), 15600);
  // --education lump follows the lump sum now.
  ShellOutput lump = Kovex("--household --demo --paths 100 --education lump");
  // The default run plans yearly savings; this one must show the single amount to put aside today.
  ASSERT_EQ(lump.status, 0) << lump.err;
  EXPECT_NE(lump.out.find("lump sum now $65,787"), std::string::npos) << lump.out;
}

}  // namespace
}  // namespace kovex
