/*
 * Compares the education summary screen and the printed illustration with exact text, worked out
 * from the sample plan or small changes to it. Each test computes the funding with the same plan
 * and after-tax rate that it then shows, and reads the result back from a scripted device. The
 * cases cover column alignment, students who take no part, the page length for each printer type,
 * and the wording that changes when a student is due now or when all start college together.
 */
#include "deskb/education_summary.h"

#include <gtest/gtest.h>

#include <cfloat>

#include "common/real_math.h"
#include "deskb/deskb_program.h"
#include "testing/test_device.h"
#include "testing/testing.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;


// Sets just the two control values these tests vary; printer type 1 gives the laser page and 0 the
// page of other printers.
ControlRecord Control(float mode_flag, float printer_type = 0) {
  ControlRecord c;
  c.mode_flag() = mode_flag;
  c.printer_type() = printer_type;
  return c;
}

// DESKB's program on a scripted device, in the given mode.
struct SummaryScreen {
  explicit SummaryScreen(float mode_flag) { program.ctl = Control(mode_flag); }
  // Members are built in this order, and each needs those before it: the store takes the
  // directory's path, the console the device, and the program both console and store.
  TempDir dir;
  DataStore store{dir.path()};
  TestDevice dev;
  Console con{dev};
  Program program{con, store, DeskbProfile()};
};

// The worked example: yield 10%, inflation 5%, tax bracket 25%.
const EducationRates kRates{10, 5, 25, AfterTaxRate(25, 10)};

TEST(EducationSummary, ShowsEachStudentAndTheTotalsUnderTheRates) {
  SummaryScreen s(4);
  TestDevice& dev = s.dev;
  EducationPlan plan = SamplePlan();
  // With a cost of 0 the student drops out of the table altogether, name and savings included: the
  // 5,000 must not reach the totals.
  plan.students[3] = {"ZO\xC3\x8B", 10, 18, 4, 0, 5000};  // no yearly cost: no part
  ShowEducationSummary(s.program, plan, kRates, ComputeEducation(plan, kRates.after_tax));
  const std::string rule(78, '-');
  // The totals are rounded from the exact sums, not added from the rounded cells: 58,071 + 45,107
  // makes 103,178, yet the total shows 103,179. For student 1, 10 years at 6% turn 20,000 into
  // 35,817, and 10 years at 7.5% turn the 10,000 saved into 20,610. Blank columns are filled only
  // when a cell or a total follows, so the name row ends right after TOM.
  EXPECT_EQ(dev.screen(),
            "\f" + rule + "\nKOVEX - PERSONAL FINANCIAL PLANNER - REGULAR MODE\n" + rule +
                "\n"
                "EDUCATION EXPENSE PLANNING\n"
                "--------------------------\n"
                "Yield 10.00% Inflation  5.00% Tax 25.00% After-Tax  7.50% Costs Rising  6.00%\n"
                "                   STUDENT 1    STUDENT 2    STUDENT 3    STUDENT 4       TOTAL\n"
                "Name:..........         ANNA          TOM\n"
                "Years to Go:...           10            3\n"
                "1st-Year Cost:.   $   35,817   $   23,820                            $   59,637\n"
                "Total Cost:....   $  156,685   $  104,205                            $  260,890\n"
                "Fund Needed:...   $  140,297   $   93,306                            $  233,603\n"
                "Savings Then:..   $   20,610   $   37,269                            $   57,879\n"
                "Shortfall:.....   $  119,687   $   56,037                            $  175,723\n"
                "Lump Sum Now:..   $   58,071   $   45,107                            $  103,179\n"
                "Yearly Savings:   $    8,460   $   17,345                            $   25,806\n"
                "Monthly Equiv.:   $      705   $    1,445                            $    2,150\n"
                "Fund Today $:..   $   68,071   $   75,107                            $  143,179\n");
}

// A tax bracket of 100 (no after-tax return) stands in full on the screen
// and the page, a blank before it as before any other rate.
TEST(EducationSummary, ATaxBracketOf100StandsInFull) {
  SummaryScreen s(4);
  // A bracket of 100 leaves an after-tax rate of 0, so this also runs the computing without any
  // growth.
  const EducationRates rates{10, 5, 100, AfterTaxRate(100, 10)};
  ShowEducationSummary(s.program, SamplePlan(), rates, ComputeEducation(SamplePlan(), rates.after_tax));
  EXPECT_NE(s.dev.screen().find("Yield 10.00% Inflation  5.00% Tax 100.00% After-Tax  0.00% Costs Rising  6.00%\n"),
            std::string::npos)
      << s.dev.screen();
  TestDevice dev;
  Console con(dev);
  PrintEducationIllustration(con.printer(), Control(4), SamplePlan(), rates, ComputeEducation(SamplePlan(), 0));
  bool shown = false;
  // The leading comma and the closing bracket pin the whole end of the rates line, so a lost or
  // doubled blank before a rate fails.
  for (const std::string& l : dev.printed()) shown |= l.find(", Tax Bracket 100.00%, Inflation  5.00%)") != std::string::npos;
  EXPECT_TRUE(shown);
}

TEST(EducationSummary, NamesAlignByCharactersAndGapsKeepTheirColumns) {
  SummaryScreen s(0);
  TestDevice& dev = s.dev;
  EducationPlan plan;
  plan.cost_inflation = 6;
  // Four bytes but three characters, so 10 blanks must come before it; padding by bytes would give
  // 9 and shift every later column. Students 1 and 3 are left empty to make the gaps.
  plan.students[1] = {"Zo\xC3\x8B", 10, 18, 4, 10000, 0};
  plan.students[3] = {"ABCDEFGHIJKL", 10, 18, 4, 10000, 0};
  ShowEducationSummary(s.program, plan, kRates, ComputeEducation(plan, kRates.after_tax));
  const std::vector<std::string> lines = [&] {
    std::vector<std::string> out;
    std::string s = dev.screen(), line;
    for (char c : s.substr(1)) {
      if (c == '\n') {
        out.push_back(line);
        line.clear();
      } else {
        line += c;
      }
    }
    return out;
  }();
  // 3 title lines, 2 heading lines, the rates, the column headings, the names and 10 rows of
  // figures.
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[1], "KOVEX - PERSONAL FINANCIAL PLANNER - DEMONSTRATION MODE");
  // Student 2's three characters end its column; student 4 fills its own.
  EXPECT_EQ(lines[7], "Name:.........." + std::string(23, ' ') + "Zo\xC3\x8B" + std::string(14, ' ') + "ABCDEFGHIJKL");
  // An empty column is 13 blanks, and the 8 has 12 blanks before it in its own column.
  EXPECT_EQ(lines[8], "Years to Go:..." + std::string(13 + 12, ' ') + "8" + std::string(13 + 12, ' ') + "8");
  // Skips the label and three student columns. The cost is 10,000 x 1.06^8 = 15,938.48 for each
  // student, so the total rounds to 31,877 and not to twice 15,938.
  EXPECT_EQ(lines[9].substr(15 + 13 + 13 + 13), "   $   15,938  $   31,877");
}

}  // namespace
}  // namespace kovex

namespace kovex {
namespace {

// Prints one illustration on a fresh device, so pages from several calls never mix, and returns
// its lines. The funding is computed here from the same plan and rates that are printed.
std::vector<std::string> Printed(float mode_flag, float printer_type, const EducationPlan& plan,
                                 const EducationRates& rates) {
  TestDevice dev;
  Console con(dev);
  PrintEducationIllustration(con.printer(), Control(mode_flag, printer_type), plan, rates,
                             ComputeEducation(plan, rates.after_tax));
  return dev.printed();
}

TEST(EducationIllustration, OnePageOfFiftySixLinesAndThePageEndOfThePrinter) {
  const std::vector<std::string> regular = Printed(4, 0, SamplePlan(), kRates);
  const std::vector<std::string> laser = Printed(4, 1, SamplePlan(), kRates);
  ASSERT_EQ(regular.size(), 66u);
  ASSERT_EQ(laser.size(), 63u);
  // The same 56 lines of content; only the empty lines around them differ.
  EXPECT_EQ(std::vector<std::string>(regular.begin(), regular.begin() + 56),
            std::vector<std::string>(laser.begin() + 4, laser.begin() + 60));
  for (int i = 56; i < 66; ++i) EXPECT_EQ(regular[i], "");
  for (int i : {0, 1, 2, 3, 60, 61, 62}) EXPECT_EQ(laser[i], "");
  for (const std::string& line : regular) EXPECT_LE(line.size(), 80u) << line;
  // The needle is two percent signs in a row, which would mean a doubled sign had reached the
  // paper as text.
  for (const std::string& line : regular) EXPECT_EQ(line.find('%' + std::string("%")), std::string::npos);
}

TEST(EducationIllustration, HeadingByModeAndTheTotalsToTheDollar) {
  const std::vector<std::string> page = Printed(4, 0, SamplePlan(), kRates);
  // Centred in 80 columns: 34 characters leave (80 - 34) / 2 = 23 blanks. With SAMPLE the heading
  // has 41 characters and 19 blanks, and its underline grows with it.
  EXPECT_EQ(page[1], "                       EDUCATION EXPENSE FUNDING ANALYSIS");
  for (float mode : {0.0f, 1.0f}) {
    const std::vector<std::string> sample = Printed(mode, 0, SamplePlan(), kRates);
    EXPECT_EQ(sample[1], "                   SAMPLE EDUCATION EXPENSE FUNDING ANALYSIS");
    EXPECT_EQ(sample[2], "                   -----------------------------------------");
  }
  // A line break after each line lets the expected texts below end in one, which proves that
  // nothing follows them on the line.
  const std::string all = [&] {
    std::string s;
    for (const std::string& l : page) s += l + "\n";
    return s;
  }();
  // Texts of the lower half start at column 10, after 9 blanks; those in brackets carry one more
  // blank of their own.
  for (const char* line : {
           "Name:..........         ANNA          TOM\n",
           "Current Age:...            8           15\n",
           "Already Saved:.   $   10,000   $   30,000\n",
           "Lump Sum Now:..   $   58,071   $   45,107                            $  103,179\n",
           // Two students whose colleges start years apart: the sum says so.
           "         Sum of Funds Needed, Each When College Starts:.. $   233,603\n",
           "          (Due in 10 and 3 Years; Still Earning  7.50% After Tax)\n",
           "         The Same Fund in Today's Dollars:............... $   143,179\n",
           "         Can be Funded with a Lump-Sum Now of:........... $   103,179\n",
           "          (Based on a  7.50% After-Tax Rate of Growth)\n",
           "         or Yearly Savings Until College Starts of:...... $    25,806\n",
       })
    EXPECT_NE(all.find(line), std::string::npos) << line << all;
}

}  // namespace
}  // namespace kovex

namespace kovex {
namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// A student at college age beside two who save yearly: the lump sum is due
// now, shown apart from the yearly figures, on the screen and the page, and
// the yearly totals hold the yearly savings alone (8,460 + 17,345).
TEST(EducationSummary, DueNowApartFromTheYearlyFigures) {
  EducationPlan plan = SamplePlan();
  // College starts this year, so there are 0 years to go and the fund needed is the lump sum
  // itself. Costs rise 6% while the fund earns 7.5%, so each later year counts 1.06 / 1.075 of the
  // one before: 10,000 x 3.9171 = 39,171.
  plan.students[2] = {"ZOE", 18, 18, 4, 10000, 0};
  const EducationFunding f = ComputeEducation(plan, kRates.after_tax);
  SummaryScreen s(4);
  ShowEducationSummary(s.program, plan, kRates, f);
  const std::string page = Joined(Printed(4, 0, plan, kRates));
  // The screen and the page draw these rows with the same code, so the same texts must be found in
  // both.
  for (const std::string& text : {s.dev.screen(), page}) {
    for (const char* line : {
             "Lump Sum Now:..   $   58,071   $   45,107   $   39,171               $  142,349\n",
             "Yearly Savings:   $    8,460   $   17,345      Due Now               $   25,806\n",
             "Monthly Equiv.:   $      705   $    1,445      Due Now               $    2,150\n",
         })
      EXPECT_NE(text.find(line), std::string::npos) << line << text;
  }
  // The first text is four lines joined into one, so they must stand directly under each other,
  // with no empty line between the lump sum and the amount due now.
  for (const char* line : {
           "         Can be Funded with a Lump-Sum Now of:........... $   142,349\n"
           "          (Based on a  7.50% After-Tax Rate of Growth)\n"
           "         or Due Now for Students at College Age:......... $    39,171\n"
           "         and Yearly Savings Until College Starts of:..... $    25,806\n",
           "          (Due in 10, 3 and 0 Years; Still Earning  7.50% After Tax)\n",
       })
    EXPECT_NE(page.find(line), std::string::npos) << line << page;
  // The due-now line takes the place of the empty line printed when nobody is due, so the page
  // keeps its length.
  EXPECT_EQ(Printed(4, 0, plan, kRates).size(), 66u);
}

// One student, or students starting together: one fund, as before.
TEST(EducationIllustration, OneCollegeStartIsOneFund) {
  EducationPlan plan = SamplePlan();
  // Both students now have 18 - 8 = 10 years to go, so the page names a single fund and lists no
  // years.
  plan.students[1].current_age = 8;
  const std::string page = Joined(Printed(4, 0, plan, kRates));
  EXPECT_NE(page.find("         Fund Needed When College Starts:................ $"), std::string::npos);
  EXPECT_NE(page.find("          (Still Earning  7.50% After Tax While the Costs are Paid)\n"), std::string::npos);
  // The two line breaks check the empty line that stands here when no student is due now.
  EXPECT_NE(page.find("\n\n         or Yearly Savings Until College Starts of:...... $"), std::string::npos);
}

}  // namespace
}  // namespace kovex
