/*
 * Drives the education entry pages with scripted answers and checks the plan they leave behind and
 * the screens they draw. A test device holds the answers in the order the prompts consume them, a
 * console reads from it, and RunEducationEntry changes the plan in place. Because answers are
 * matched to prompts by position alone, one prompt more or less shifts everything after it, so the
 * page tests also check that no answers are left over. Name handling is tested directly, without a
 * console.
 */
#include "deskb/education_entry.h"

#include <gtest/gtest.h>

#include "testing/test_device.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;


ControlRecord Regular() {
  ControlRecord c;
  c.mode_flag() = 4;
  return c;
}

// Every page accepted with Return after its answers.
std::vector<std::string> Pages(std::vector<std::vector<std::string>> pages) {
  std::vector<std::string> out;
  for (auto& p : pages) {
    out.insert(out.end(), p.begin(), p.end());
    out.push_back("");
  }
  return out;
}

// One Return for the name and one for each of the five figures; Pages adds the seventh, for the
// confirmation. The figures still change where a default is offered: an empty student comes out
// with college age 18 and 4 years.
const std::vector<std::string> kUntouched = {"", "", "", "", "", ""};

TEST(EducationEntry, TheWorkedExampleTypedFromNothing) {
  TestDevice dev(Pages({{""},  // Return offers 6
                        {"ANNA", "8", "", "", "20000", "10000"},
                        {"TOM", "15", "", "", "20,000", "$30000"},
                        kUntouched,
                        kUntouched}));
  Console con(dev);
  EducationPlan plan;
  RunEducationEntry(con, Regular(), plan);
  EXPECT_EQ(dev.answers_left(), 0u);
  // The sample plan doubles as the expected result, so the typed 20,000 and $30000 must be read as
  // plain 20000 and 30000, and Return must have supplied 6, 18 and 4.
  EducationPlan expected = SamplePlan();
  // Return gave the empty students their defaults too; with no yearly cost
  // they take no part.
  expected.students[2] = expected.students[3] = {"", 0, 18, 4, 0, 0};
  EXPECT_EQ(plan, expected);
  const std::vector<std::string> screens = dev.Screens();
  ASSERT_EQ(screens.size(), 5u);
  EXPECT_NE(screens[0].find("KOVEX - EDUCATION EXPENSE PLANNING - REGULAR MODE\n"), std::string::npos);
  EXPECT_NE(screens[0].find("     Input New Rate or Press Return for 6%:............... % \n"), std::string::npos);
  EXPECT_NE(screens[1].find("STUDENT #1 "), std::string::npos);
  EXPECT_NE(screens[4].find("STUDENT #4 "), std::string::npos);
  EXPECT_NE(screens[1].find("     Input New Data or Press Return for 18:..."), std::string::npos);
}

TEST(EducationEntry, ReeditShowsTheNewFiguresAndReturnOffersDefaultsOnlyWhileZero) {
  EducationPlan plan = SamplePlan();
  TestDevice dev({"7.5", "1",  // G(0) 7.5, then re-edit
                  "", "",      // kept, accepted
                  // ANNA: age 1, college age kept, 2.5 years (cut to 2), cost
                  // kept, a fraction below 1 keeps the amount saved; re-edit
                  "", "1", "", "2.5", "", "0.5", "1",
                  // again: 0 clears the age and the years, 1 the cost; re-edit
                  "", "0", "", "0", "1", "", "1",
                  // and again: the years at 0 now offer 4; accepted
                  "", "", "", "", "", "", ""});
  // Students 2 to 4, each page accepted at once.
  for (int i = 0; i < 3; ++i)
    for (const std::string& a : Pages({kUntouched})) dev.Answer(a);
  Console con(dev);
  RunEducationEntry(con, Regular(), plan);
  EXPECT_EQ(dev.answers_left(), 0u);
  EXPECT_EQ(plan.cost_inflation, 7.5f);
  // The last pass was all Returns: the years at 0 took the default 4, while the age and the cost,
  // which have no default, stayed 0.
  EXPECT_EQ(plan.students[0], (Student{"ANNA", 0, 18, 4, 0, 10000}));
  EXPECT_EQ(plan.students[1], SamplePlan().students[1]);
  const std::vector<std::string> screens = dev.Screens();
  // Two showings of the rate page, three of ANNA's and one for each of the other three students.
  ASSERT_EQ(screens.size(), 8u);
  EXPECT_NE(screens[1].find("G(0) Education Cost Inflation Rate:...................... %  7.50\n"
                            "     Input New Rate or Press Return for Same:............. % "),
            std::string::npos);
  // The rate page holds an amount alone, a student page both kinds.
  EXPECT_NE(screens[0].find("\nDATA INPUT                  (If Changing Data to 0, Type 1 and Press Return)\n"),
            std::string::npos);
  // The note starts at column min(29, 77 - length): the 48-character note above lands on 29, this
  // 64-character one on 13, two blanks after the heading.
  EXPECT_NE(screens[2].find("\nDATA INPUT  (Amounts: to Change to 0, Type 1; Ages, Years: To Clear, Type 0)\n"),
            std::string::npos);
  // An age typed as 1 is stored as 1; only at an amount does 1 mean 0, as the cost on the next
  // showing confirms.
  EXPECT_NE(screens[3].find("G(2) Current Age:.........................................  1 \n"
                            "     Input New Data or Press Return for Same:............. "),
            std::string::npos);
  EXPECT_NE(screens[3].find("G(4) Years of College Remaining:..........................  2 \n"),
            std::string::npos);
  EXPECT_NE(screens[4].find("G(4) Years of College Remaining:..........................  0 \n"
                            "     Input New Data or Press Return for 4:................ "),
            std::string::npos);
  EXPECT_NE(screens[4].find("G(5) Yearly Cost Today (Tuition, Room & Board):........... $         0\n"),
            std::string::npos);
}

TEST(EducationEntry, TextAtANumberPromptIsAskedAgain) {
  EducationPlan plan;
  // A rejected answer uses up an entry but the same prompt returns, so each word is followed by
  // its number.
  std::vector<std::string> answers = {"six", "6", ""};
  for (const std::string& a : Pages({{"ANNA", "eight", "8", "", "", "20000", ""}})) answers.push_back(a);
  for (int i = 0; i < 3; ++i)
    for (const std::string& a : Pages({kUntouched})) answers.push_back(a);
  TestDevice dev(answers);
  Console con(dev);
  RunEducationEntry(con, Regular(), plan);
  EXPECT_EQ(dev.answers_left(), 0u);
  EXPECT_EQ(plan.cost_inflation, 6);
  EXPECT_EQ(plan.students[0], (Student{"ANNA", 8, 18, 4, 20000, 0}));
  EXPECT_NE(dev.screen().find("% six\n?Redo from start\n     Input New Rate"), std::string::npos);
  EXPECT_NE(dev.screen().find("eight\n?Redo from start\n     Input New Data"), std::string::npos);
}

TEST(EducationEntry, NamesArePrintableAndAtMostTwelveBytes) {
  const struct {
    std::string before, answer, after;
  } cases[] = {
      {"ANNA", "", "ANNA"},                                  // Return keeps
      {"ANNA", " ", ""},                                     // a blank clears
      {"ANNA", "BARTHOLOMEW THE THIRD", "BARTHOLOMEW"},      // cut at 12 bytes, trailing blank dropped
      {"", "\xC3\x89LODIE-\xC3\x89L\xC3\x89NA", "\xC3\x89LODIE-\xC3\x89L"},  // 11 bytes: never half a character
      {"", "A\x1b[2JB\x7f\xC2\x9B", "A[2JB"},                // no control characters
  };
  for (const auto& c : cases) {
    std::string name = c.before;
    // In the accented case É takes two bytes: 11 are used after the L, and another É would need
    // 13, so it is dropped whole.
    ApplyNameAnswer(c.answer, name);
    EXPECT_EQ(name, c.after) << c.answer;
  }
}

}  // namespace
}  // namespace kovex
