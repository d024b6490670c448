// End-to-end runs of `kovex whatif` and `kovex compare`: the built command
// run on data folders prepared with the planner's own file codecs; its
// table, CSV and JSON read back as a user (or a script) would, and the
// folders checked to hold what they held.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <map>
#include <string>
#include <vector>

#include "common/data_store.h"
#include "common/shared_files.h"
#include "deskc/retirement_file.h"
#include "plan/plan_files.h"
#include "plan/plan_results.h"
#include "testing/e2e.h"
#include "testing/plan_fixture.h"
#include "testing/shell.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;
namespace fs = std::filesystem;

// Each test gets a fixture object of its own, so household and work are new temporary folders
// every time and no test sees files that another left.
class WhatIfCommand : public ::testing::Test {
 protected:
  // The command run from the work folder, so that relative folder names are
  // taken from there.
  ShellOutput Kovex(const std::string& args, const fs::path& data) {
    // Both paths are quoted for the shell, but args is joined on as it stands. The tests rely on
    // that to pass several arguments, quotes of their own and even a redirection. The && keeps the
    // command from running in the wrong folder if cd fails.
    const std::string kovex = (e2e::BinDir() / "kovex").string();
    return ShellWithErrors("cd " + ShellQuote(work.path().string()) + " && " + ShellQuote(kovex) + " --data " +
                           ShellQuote(data.string()) + " " + args);
  }
  ShellOutput Kovex(const std::string& args) { return Kovex(args, household.path()); }

  // Every file of a folder, by name.
  static std::map<std::string, Record> Contents(const TempDir& dir) {
    // Comparing two of these maps checks names and bytes together, so a file added, removed or
    // altered shows as a difference.
    std::map<std::string, Record> files;
    for (const auto& e : fs::directory_iterator(dir.path()))
      files[e.path().filename().string()] = dir.Bytes(e.path().filename().string());
    return files;
  }

  TempDir household, work;
};

// Gives the first line with that start, or an empty string if there is none. Since rfind is told
// to look from position 0, it matches only at the head of the line.
std::string LineStarting(const std::string& text, const std::string& start) {
  for (const std::string& line : Lines(text))
    if (line.rfind(start, 0) == 0) return line;
  return "";
}

TEST_F(WhatIfCommand, WithoutChangesTheWhatIfIsThePlanAsSavedAndNothingIsWritten) {
  PutPlanFiles(household.path(), WorkedExampleHousehold());
  const auto before = Contents(household);
  ShellOutput r = Kovex("whatif --json");
  ASSERT_EQ(r.status, 0) << r.err;
  // ordered_json keeps keys in the order of the text. Plain nlohmann::json sorts them, and the
  // check of key order below would then say nothing about the output.
  const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(r.out);
  ASSERT_EQ(doc["cases"].size(), 1u);
  const nlohmann::ordered_json& c = doc["cases"][0];
  EXPECT_EQ(c["name"], "whatif");
  EXPECT_EQ(c["whatif"], doc["saved"]);
  // Every object of results holds every key, in the order of the rows.
  // (the odds only with --odds).
  std::vector<std::string> keys;
  // The rows of unit kShare are the odds, which this run did not ask for, so their keys must be
  // absent.
  for (const ResultRow& row : ResultRows())
    if (row.unit != ResultUnit::kShare) keys.emplace_back(row.key);
  for (const nlohmann::ordered_json* o : {&doc["saved"], &c["whatif"], &c["difference"]}) {
    std::vector<std::string> got;
    for (auto it = o->begin(); it != o->end(); ++it) got.push_back(it.key());
    EXPECT_EQ(got, keys);
  }
  // Null is accepted beside 0 because a result can be a text, such as "no student", with no number
  // to subtract.
  for (const auto& [key, d] : c["difference"].items()) EXPECT_TRUE(d.is_null() || d == 0) << key;
  // JSON carries the unrounded amount, so it is rounded here to the whole dollars that the table
  // shows.
  EXPECT_EQ(std::round(doc["saved"]["additional_insurance"].get<double>()), 596005);
  EXPECT_EQ(doc["saved"]["student_3_lump_sum"], "no student");
  EXPECT_EQ(Contents(household), before);
}

TEST_F(WhatIfCommand, SampleHouseholdRetiringLaterAndSavingMore) {
  // With --demo the figures come from the sample case; the household folder is still empty at this
  // point.
  ShellOutput r = Kovex("whatif --demo retire-at=64 save-more=5000");
  ASSERT_EQ(r.status, 0) << r.err;
  for (const std::string& line : Lines(r.out)) EXPECT_LE(line.size(), 80u) << line;
  EXPECT_TRUE(HasLine(r.out, "whatif: retire-at=64, save-more=5000"));
  EXPECT_TRUE(HasLine(r.out, "                                      Saved            whatif        Difference"));
  EXPECT_TRUE(HasLine(r.out, "  Net worth                      $1,018,200        $1,018,200                $0"));
  EXPECT_TRUE(HasLine(r.out, "  Additional insurance             $924,471          $924,471                $0"));
  EXPECT_TRUE(HasLine(r.out, "  Student 3 lump sum now         no student        no student"));
  // The label and the Saved column end at character 43, so the cut leaves out the two columns that
  // the change moves.
  EXPECT_EQ(LineStarting(r.out, "  Lump sum now").substr(0, 43), "  Lump sum now                      $42,549");

  // The run-out ages agree with the projection of the same figures: of the
  // sample case as it is, and of a folder holding the changed figures.
  ShellOutput demo = Kovex("projection --demo");
  ASSERT_EQ(demo.status, 0) << demo.err;
  PlanFiles changed = DemonstrationPlanFiles();
  RetirementFigures f;
  RetirementFileExtras x;
  // The extras are decoded along with the figures and go back in unchanged, so the folder differs
  // from the sample only in the figures altered here.
  DecodeRetirement(changed.RecordOf(kRetirementFile), f, x);
  // The age is held twice, in use and as entered. Both are set so that the file does not
  // contradict itself.
  f.retirement_age = f.retirement_age_entered = 64;
  // save-more adds to the yearly contribution already there; it does not replace it.
  f.yearly_contribution += 5000;
  changed.files[kRetirementFile.name] = EncodeRetirement(f, x);
  PutPlanFiles(household.path(), changed);
  ShellOutput later = Kovex("projection");
  ASSERT_EQ(later.status, 0) << later.err;
  // Takes the last word of the "As planned" line. If that line is missing the result is an empty
  // string, which then fails the comparison.
  auto age = [](const std::string& projection) {
    const std::string line = LineStarting(projection, "As planned");
    return line.substr(line.rfind(' ') + 1);
  };
  // The label is exactly 20 characters long, and what follows is three words parted by spaces.
  // Were the line missing, substr(20) on an empty string would throw and fail the test.
  std::istringstream line(LineStarting(r.out, "  Savings run out at").substr(20));
  std::string saved, whatif, difference;
  line >> saved >> whatif >> difference;
  EXPECT_EQ(saved, age(demo.out));
  EXPECT_EQ(whatif, age(later.out));
  // The plus sign is written in because retiring later and saving more must make the savings last
  // longer. Saved 85 and what-if 92, for instance, would have to show +7.
  EXPECT_EQ(difference, "+" + std::to_string(std::stoi(whatif) - std::stoi(saved)));
}

// After a session of the retirement module has saved, the what-if's plan as
// saved shows what its summary showed, and the shared files hold what the
// module files give: no note.
TEST_F(WhatIfCommand, AfterASavedSessionTheResultsAreTheSummarys) {
  e2e::Session session;
  session.UseReal("DESKC");
  session.PutControl(StartingControl(4, 6));
  {
    // The store lives only within this block, so it is gone before DESKC works on the same folder.
    DataStore store(session.data());
    ASSERT_TRUE(IsOk(WriteSharedFiles(store, WorkedExampleShared())));
    ASSERT_TRUE(IsOk(store.Write(kRetirementFile.name, EncodeRetirement(WorkedExampleFigures(), {}))));
  }
  // Return saves and shows the subjects menu; Return there leaves.
  const e2e::Result saved = session.RunInput("DESKC", "\n\n");
  ASSERT_EQ(saved.status, 0) << saved.errors;
  ASSERT_TRUE(Contains(saved.screen, "AT RETIREMENT TOTAL TO HAVE:............. $   360,592\n"));
  ASSERT_TRUE(Contains(saved.screen, "Lump-Sum Now to Invest:.................. $    84,888\n"));
  ASSERT_TRUE(Contains(saved.screen, "Yearly Additions Required to Meet Goal:.. $     8,327\n"));
  // Reads the session's own folder, where DESKC has just saved, and not the household folder,
  // which stays empty in this test.
  ShellOutput r = Kovex("whatif", session.data());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(LineStarting(r.out, "  Capital needed").substr(0, 43), "  Capital needed                   $360,592");
  EXPECT_EQ(LineStarting(r.out, "  Lump sum now").substr(0, 43), "  Lump sum now                      $84,888");
  EXPECT_EQ(LineStarting(r.out, "  Yearly additions").substr(0, 43), "  Yearly additions                   $8,327");
  EXPECT_FALSE(Contains(r.out, "Results the shared files hold")) << r.out;
}

TEST_F(WhatIfCommand, CasesAreColumnsOfTheirOwn) {
  PutPlanFiles(household.path(), WorkedExampleHousehold());
  ShellOutput r = Kovex("whatif --case lower:yield=8 --case 'sooner:retire-at=60,benefits=1200'");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(HasLine(r.out, "lower: yield=8"));
  EXPECT_TRUE(HasLine(r.out, "sooner: retire-at=60, benefits=1200"));
  // Each case has a table of its own with Saved repeated. Saved ends at column 43 and the next two
  // columns take 18 each, 79 in all, so a second case beside the first would pass 80.
  EXPECT_TRUE(HasLine(r.out, "                                      Saved             lower        Difference"));
  EXPECT_TRUE(HasLine(r.out, "                                      Saved            sooner        Difference"));
  // (1 - 25/100) x 8 = 6.
  EXPECT_TRUE(HasLine(r.out, "  After-tax rate                      7.50%             6.00%            -1.50%"));
  for (const std::string& line : Lines(r.out)) EXPECT_LE(line.size(), 80u) << line;

  // Changes outside any --case form the case called whatif, which comes first even though it is
  // typed last here. Changes do not cross between cases: whatif keeps the saved yield of 10,
  // giving (1 - 30/100) x 10 = 7, while lower keeps the saved tax of 25, giving 6.
  ShellOutput csv = Kovex("whatif --csv --case lower:yield=8 tax=30");
  ASSERT_EQ(csv.status, 0) << csv.err;
  // The CSV ends its lines with CR LF. Splitting at the line feed leaves the carriage return on
  // each line, so the expected texts carry it.
  EXPECT_EQ(Lines(csv.out)[0], "key,label,saved,whatif,whatif difference,lower,lower difference\r");
  EXPECT_EQ(LineStarting(csv.out, "after_tax_rate,"), "after_tax_rate,After-tax rate,7.5,7,-0.5,6,-1.5\r");
  // The 2 taken off are the rows of odds; the 1 added is the heading line.
  EXPECT_EQ(Lines(csv.out).size(), ResultRows().size() - 2 + 1);  // a line per result but the odds
}

// A field named as kovex set names it: by its item code, the nth field of a
// code, or FILE:NAME.
TEST_F(WhatIfCommand, CodeEqualsValueSetsAFieldAsSetNamesIt) {
  // The single quotes are for the shell, which would otherwise trip over the parentheses and split
  // the field name at its spaces.
  ShellOutput r = Kovex("whatif --demo --json 'B(3)=20000' 'GEN1.DAT:before-tax yield rate=6'");
  ASSERT_EQ(r.status, 0) << r.err;
  ShellOutput named = Kovex("whatif --demo --json 'B(3)=20000' yield=6");
  ASSERT_EQ(named.status, 0) << named.err;
  const nlohmann::json doc = nlohmann::json::parse(r.out);
  // Comparing the whole set of results shows that the file's field name and the short name yield
  // reach the same figure.
  EXPECT_EQ(doc["cases"][0]["whatif"], nlohmann::json::parse(named.out)["cases"][0]["whatif"]);
  // 8,000 more investment income a year, all of it left over.
  EXPECT_EQ(doc["cases"][0]["difference"]["yearly_surplus"], 8000);
  EXPECT_EQ(doc["cases"][0]["whatif"]["after_tax_rate"], 3.9);  // (1 - 35/100) x 6

  // The second student's yearly cost: only that student's figures and the
  // totals move.
  ShellOutput tom = Kovex("whatif --demo --json 'G(5)#2=25000'");
  ASSERT_EQ(tom.status, 0) << tom.err;
  const nlohmann::json d = nlohmann::json::parse(tom.out)["cases"][0]["difference"];
  // Exactly 0, with no tolerance: the first student's figures must not be touched at all. For the
  // others only the direction is checked.
  EXPECT_EQ(d["student_1_lump_sum"], 0);
  EXPECT_GT(d["student_2_lump_sum"].get<double>(), 0);
  EXPECT_GT(d["education_yearly_savings"].get<double>(), 0);
}

TEST_F(WhatIfCommand, AChangeThatCannotBeMadeIsNamedAndNothingIsPrinted) {
  PutPlanFiles(household.path(), WorkedExampleHousehold());  // current age 45
  // Each text need only occur somewhere in the error output, so some entries leave out the leading
  // command name. The lower limit of 45 in the retirement message is this household's current age.
  // The clash over whatif arises because loose changes already form a case of that name.
  const struct {
    const char* args;
    const char* says;
  } cases[] = {
      {"whatif dividends=5", "kovex whatif: dividends=5: no figure is called dividends"},
      {"whatif yield=six", "kovex whatif: yield=six: six is no number"},
      {"whatif retire-at=40", "kovex whatif: retire-at=40: the retirement age must be from 45 to 100"},
      {"whatif --case a:yield=7,tax=200", "kovex whatif: tax=200: the tax bracket must be from -50 to 100"},
      {"whatif --case a:yield=7 --case a:tax=20", "kovex whatif: --case a: two cases are called a"},
      {"whatif yield=7 --case whatif:tax=20", "two cases are called whatif"},
      {"whatif --case nochange", "kovex whatif: --case nochange: a case is NAME:CHANGE"},
      {"whatif --csv --json", "--csv and --json cannot be given together"},
      {"whatif 'B(9)=1'", "kovex whatif: B(9)=1: no field has the code B(9)"},
      {"whatif 'G(2)=5'", "G(2)=5: G(2) names 4 fields; say which with G(2)#1 to #4"},
      {"whatif 'B(1)=lots'", "B(1)=lots: not a number"},
      {"whatif 'B(1)=1e39'", "B(1)=1e39: not a finite 32-bit real"},
      {"whatif 'GEN1.DAT:no such field=1'", "no field \"no such field\" in GEN1.DAT"},
  };
  for (const auto& c : cases) {
    ShellOutput r = Kovex(c.args);
    // The statuses follow the sysexits convention: 64 for a wrong request, 66 for input that
    // cannot be read, 74 for a failed write.
    EXPECT_EQ(r.status, 64) << c.args;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ": " << r.err;
    EXPECT_EQ(r.out, "") << c.args;
  }
}

TEST_F(WhatIfCommand, StoredResultsThatTheModuleFilesDoNotGiveAreNoted) {
  PlanFiles files = WorkedExampleHousehold();
  SharedFiles shared;
  shared.gen3 = files.RecordOf(kGen3File);
  // Only this stored result is altered. The module files still give $596,005, so the note must
  // show both amounts.
  shared.set_additional_life_insurance(500000);
  files.files[kGen3File.name] = shared.gen3;
  PutPlanFiles(household.path(), files);
  ShellOutput r = Kovex("whatif");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(HasLine(r.out, "Results the shared files hold that the module files do not give:")) << r.out;
  EXPECT_TRUE(HasLine(r.out, "  Additional insurance   GEN3.DAT           $500,000          $596,005")) << r.out;
}

TEST_F(WhatIfCommand, AFileThatCannotBeReadStopsWithItsName) {
  PutPlanFiles(household.path(), WorkedExampleHousehold());
  fs::remove(household / "KVX6.DAT");
  // A folder under the file's name makes reading fail for any user, whereas root would read past
  // permission bits. The file has to be removed first, as the name is taken until then.
  fs::create_directory(household / "KVX6.DAT");
  ShellOutput r = Kovex("whatif");
  EXPECT_EQ(r.status, 66);
  EXPECT_NE(r.err.find("KVX6.DAT"), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "");
}

// The odds are those kovex simulate gives by its defaults, for the plan as
// saved and, under a change, for a folder that holds the changed figures.
TEST_F(WhatIfCommand, TheOddsAreTheSimulationsByItsDefaults) {
  // The shared files holding the balance sheet's balances, as its save puts
  // them there (the simulation takes them from there).
  PlanFiles files = WorkedExampleHousehold();
  SharedFiles shared;
  shared.gen2 = files.RecordOf(kGen2File);
  shared.set_total_cash_assets(5000);
  shared.set_retirement_account_assets(20000);
  shared.set_vested_pension_interest(30000);
  files.files[kGen2File.name] = shared.gen2;
  PutPlanFiles(household.path(), files);
  ShellOutput r = Kovex("whatif --odds --json retire-at=67");
  ASSERT_EQ(r.status, 0) << r.err;
  const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(r.out);
  // Runs the simulation afresh on whatever household holds at the time of the call, so the same
  // lambda serves before and after the folder is changed. It uses EXPECT because ASSERT cannot be
  // used in a function that returns a value.
  auto simulated = [&](const std::string& method) {
    ShellOutput s = Kovex("simulate --json");
    EXPECT_EQ(s.status, 0) << s.err;
    return nlohmann::json::parse(s.out)["scenarios"][0][method]["lasting_percent"].get<double>();
  };
  const double historical = simulated("historical"), monte_carlo = simulated("monte_carlo");
  EXPECT_NEAR(doc["saved"]["odds_historical"].get<double>(), historical, 1e-4);
  // Two separate runs can agree this closely only if the Monte Carlo draws repeat from run to run.
  EXPECT_NEAR(doc["saved"]["odds_monte_carlo"].get<double>(), monte_carlo, 1e-4);

  PlanFiles later = files;
  RetirementFigures f;
  RetirementFileExtras x;
  DecodeRetirement(later.RecordOf(kRetirementFile), f, x);
  f.retirement_age = f.retirement_age_entered = 67;
  later.files[kRetirementFile.name] = EncodeRetirement(f, x);
  // This overwrites the saved plan, so it must come after the comparisons with the saved odds. The
  // what-if results in doc were parsed earlier and are not affected.
  PutPlanFiles(household.path(), later);
  EXPECT_NEAR(doc["cases"][0]["whatif"]["odds_monte_carlo"].get<double>(), simulated("monte_carlo"), 1e-4);
  // Makes sure the change has an effect, so that the match above is not merely the saved odds
  // repeated.
  EXPECT_NE(doc["cases"][0]["whatif"]["odds_monte_carlo"], doc["saved"]["odds_monte_carlo"]);

  // Without --odds the outputs hold no odds.
  ShellOutput plain = Kovex("whatif --json");
  ASSERT_EQ(plain.status, 0) << plain.err;
  EXPECT_FALSE(nlohmann::json::parse(plain.out)["saved"].contains("odds_monte_carlo"));
}

TEST_F(WhatIfCommand, OutputThatCannotBeWrittenIsStatus74) {
  // Every write to /dev/full fails as if the disk were full. Only standard output is redirected,
  // so the message still arrives on standard error.
  for (const char* args : {"whatif --demo", "compare ."}) {
    ShellOutput r = Kovex(std::string(args) + " > /dev/full");
    EXPECT_EQ(r.status, 74) << args;
    EXPECT_NE(r.err.find("cannot write standard output"), std::string::npos) << r.err;
  }
}

TEST_F(WhatIfCommand, CompareGivesAColumnPerFolder) {
  fs::create_directories(work / "smiths");
  fs::create_directories(work / "sample");
  PutPlanFiles(work / "smiths", WorkedExampleHousehold());
  PutPlanFiles(work / "sample", DemonstrationPlanFiles());
  fs::create_directories(work / "empty");
  // The slash after empty must not reach the heading. A folder without plan files is no error: its
  // results read "not yet planned".
  ShellOutput r = Kovex("compare smiths sample empty/");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(HasLine(r.out, "                                     smiths            sample             empty"));
  EXPECT_TRUE(HasLine(r.out, "  Net worth                         $45,000        $1,018,200   not yet planned"));
  EXPECT_TRUE(HasLine(r.out, "  Additional insurance             $596,005          $924,471   not yet planned"));
  for (const std::string& line : Lines(r.out)) EXPECT_LE(line.size(), 80u) << line;

  // Two folders of one name are headed by their paths.
  fs::create_directories(work / "a" / "plan");
  fs::create_directories(work / "b" / "plan");
  ShellOutput same = Kovex("compare --csv a/plan b/plan");
  ASSERT_EQ(same.status, 0) << same.err;
  // Both folders end in plan, which would give two equal headings, so the paths appear as they
  // were typed.
  EXPECT_EQ(Lines(same.out)[0], "key,label,a/plan,b/plan\r");

  ShellOutput json = Kovex("compare --json smiths sample");
  ASSERT_EQ(json.status, 0) << json.err;
  const nlohmann::json doc = nlohmann::json::parse(json.out);
  ASSERT_EQ(doc["folders"].size(), 2u);
  EXPECT_EQ(doc["folders"][0]["name"], "smiths");
  // JSON gives the plain number, where the table has $1,018,200.
  EXPECT_EQ(doc["folders"][1]["results"]["net_worth"], 1018200);

  // Unlike an empty folder, one that does not exist stops the command, and nothing is printed even
  // for smiths, which can be read.
  ShellOutput missing = Kovex("compare smiths nowhere");
  EXPECT_EQ(missing.status, 66);
  EXPECT_NE(missing.err.find("nowhere"), std::string::npos) << missing.err;
  EXPECT_EQ(missing.out, "");
}

}  // namespace
}  // namespace kovex
