// The education entry pages.
#include "deskb/education_entry.h"

#include <algorithm>
#include <string_view>

#include "common/answers.h"
#include "common/missing_assumptions.h"
#include "common/module_loop.h"
#include "common/text.h"
#include "deskb/education_file.h"

namespace kovex {

namespace {

// The page's note says its answer rules.
void DataInputHeader(Console& con, const ControlRecord& ctl, const char* note) {
  ModuleTitleLine(con, kEducationModule, ctl);
  con.Print("DATA INPUT");
  // At column 29, or as far left as a longer note needs to end by column 76.
  con.Tab(std::min(29, 77 - static_cast<int>(std::string_view(note).size())));
  con.PrintLine(note);
  con.PrintLine("----------");
  con.PrintLine();
}

// Dashed rule and the confirmation prompt; true when the page is repeated.
bool Reedit(Console& con) {
  con.Rule();
  // The family's confirmation prompt, as at the foot of the economic
  // assumptions screen.
  return ReeditRequested(con, kAssumptionsConfirmation);
}

// A figure of the student pages: its label, whether it is an amount (else an
// age or a count, `whole` when a count of whole years), and the default that
// Return gives while it is 0 (none when 0).
struct Item {
  const char* label;
  float Student::*figure;
  bool money;
  float default_value;
  const char* default_prompt;  // the prompt while the default is offered
  bool whole = false;
};

constexpr const char* kSame = "     Input New Data or Press Return for Same:............. ";
constexpr const char* kSameAmount = "     Input New Amount or Press Return for Same:........... $ ";

const Item kItems[] = {
    {"G(2) Current Age:......................................... ", &Student::current_age, false, 0, nullptr},
    {"G(3) Age When College Starts:............................. ", &Student::college_age, false, 18,
     "     Input New Data or Press Return for 18:............... "},
    {"G(4) Years of College Remaining:.......................... ", &Student::years_of_college, false, 4,
     "     Input New Data or Press Return for 4:................ ", true},
    {"G(5) Yearly Cost Today (Tuition, Room & Board):........... $", &Student::yearly_cost, true, 0, nullptr},
    {"G(6) Amount Already Saved for this Student:............... $", &Student::saved, true, 0, nullptr},
};

void AskItem(Console& con, const Item& item, Student& st) {
  float& figure = st.*item.figure;
  con.Print(item.label);
  if (item.money) {
    con.PictureLine(figure, "##,###,###");
  } else {
    con.Number(figure);
    con.PrintLine();
  }
  const bool offers_default = item.default_value != 0 && figure == 0;
  const char* prompt = offers_default ? item.default_prompt : item.money ? kSameAmount : kSame;
  if (item.money) {
    ApplyAnswerOrDefaultWhileZero(con.ReadReal(prompt), item.default_value, figure);
  } else {
    ApplyCountAnswer(con.ReadRealOrReturn(prompt), item.default_value, item.whole, figure);
  }
}

void CostInflationPage(Console& con, const ControlRecord& ctl, EducationPlan& plan) {
  do {
    DataInputHeader(con, ctl, kAmountsNote);
    con.PrintLine("Enter the yearly rate at which you expect the costs of college (tuition, room");
    con.PrintLine("and board) to rise, for all students. In the absence of a preference, suggest");
    con.PrintLine("using a 6% education cost inflation rate.");
    con.PrintLine();
    con.Print("G(0) Education Cost Inflation Rate:...................... % ");
    con.PictureLine(plan.cost_inflation, "##.##");
    const char* prompt = plan.cost_inflation == 0 ? "     Input New Rate or Press Return for 6%:............... % "
                                                  : "     Input New Rate or Press Return for Same:............. % ";
    ApplyAnswerOrDefaultWhileZero(con.ReadReal(prompt), 6, plan.cost_inflation);
    con.PrintLine();
  } while (Reedit(con));
}

void StudentPage(Console& con, const ControlRecord& ctl, int number, Student& st) {
  do {
    DataInputHeader(con, ctl, kAmountsAndCountsNote);
    con.PrintLine("STUDENT #" + std::to_string(number) +
                  "        (A Yearly Cost of 0 Leaves this Student Out of the Plan)");
    con.PrintLine();
    con.PrintLine("G(1) Student's Name:...................................... " + st.name);
    ApplyNameAnswer(con.ReadText("     New Name (Return for Same, a Blank to Clear):........ "), st.name);
    for (const Item& item : kItems) AskItem(con, item, st);
    con.PrintLine();
  } while (Reedit(con));
}

}  // namespace

void ApplyNameAnswer(const std::string& answer, std::string& name) {
  if (answer.empty()) return;
  name = PrintableText(answer, kNameBytes);
}

void RunEducationEntry(Console& con, const ControlRecord& ctl, EducationPlan& plan) {
  CostInflationPage(con, ctl, plan);
  for (int s = 0; s < kStudents; ++s) StudentPage(con, ctl, s + 1, plan.students[s]);
}

}  // namespace kovex
