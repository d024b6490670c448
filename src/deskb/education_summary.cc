// The education summary screen and the printed illustration.
#include "deskb/education_summary.h"

#include <array>
#include <initializer_list>
#include <string>

#include "common/format.h"
#include "common/printed_page.h"
#include "common/program.h"
#include "common/text.h"

namespace kovex {

namespace {

// The students' table: a label of 15 characters, a column of 13 for each
// student and one of 12 for the totals (79 characters in all).
constexpr size_t kLabelWidth = 15;
constexpr size_t kStudentWidth = 13;
constexpr const char* kMoney = "   $#,###,###";
constexpr const char* kTotalMoney = "  $#,###,###";


// Ages and years as plain numbers (8, 17.5), right-aligned in a column.
std::string YearsCell(float v) {
  std::string plain = FormatPlain(v);
  size_t first = plain.find_first_not_of(' ');
  plain = plain.substr(first, plain.find_last_not_of(' ') - first + 1);
  return plain.size() < kStudentWidth ? std::string(kStudentWidth - plain.size(), ' ') + plain : " " + plain;
}

// One row of figures: a cell for each student who takes part (blank for one
// who does not), then the total when the row has one. Money takes the
// picture; a row without one shows ages and years.
template <class Value>
void FigureRow(LineWriter& w, const char* label, const EducationPlan& plan, Value value, const char* picture,
               const float* total) {
  std::string line = label;
  std::string blanks;
  for (int s = 0; s < kStudents; ++s) {
    if (!plan.students[s].TakesPart()) {
      blanks += std::string(kStudentWidth, ' ');
      continue;
    }
    line += blanks + (picture ? FormatPicture(value(s), picture) : YearsCell(value(s)));
    blanks.clear();
  }
  if (total) line += blanks + FormatPicture(*total, kTotalMoney);
  w.PrintLine(line);
}

// A row of a computed figure, with its total.
void FundingRow(LineWriter& w, const char* label, const EducationPlan& plan, const EducationFunding& f,
                float StudentFunding::*field) {
  FigureRow(w, label, plan, [&](int s) { return f.student[s].*field; }, kMoney, &(f.total.*field));
}

// A row of an entered figure, without a total.
void StudentRow(LineWriter& w, const char* label, const EducationPlan& plan, float Student::*field,
                const char* picture) {
  FigureRow(w, label, plan, [&](int s) { return plan.students[s].*field; }, picture, nullptr);
}

void HeadingRow(LineWriter& w) {
  std::string line(kLabelWidth, ' ');
  for (int s = 1; s <= kStudents; ++s) line += "    STUDENT " + std::to_string(s);
  line += "       TOTAL";
  w.PrintLine(line);
}

// The names, right-aligned in their columns (by characters, not bytes).
void NameRow(LineWriter& w, const EducationPlan& plan) {
  std::string line = "Name:..........";
  std::string blanks;
  for (const Student& st : plan.students) {
    if (!st.TakesPart() || st.name.empty()) {
      blanks += std::string(kStudentWidth, ' ');
      continue;
    }
    line += blanks + std::string(kStudentWidth - TextColumns(st.name), ' ') + st.name;
    blanks.clear();
  }
  w.PrintLine(line);
}

void FundingRows(LineWriter& w, const EducationPlan& plan, const EducationFunding& f) {
  FigureRow(w, "Years to Go:...", plan, [&](int s) { return f.student[s].years_to_go; }, nullptr, nullptr);
  FundingRow(w, "1st-Year Cost:.", plan, f, &StudentFunding::first_year_cost);
  FundingRow(w, "Total Cost:....", plan, f, &StudentFunding::total_cost);
  FundingRow(w, "Fund Needed:...", plan, f, &StudentFunding::fund_needed);
  FundingRow(w, "Savings Then:..", plan, f, &StudentFunding::savings_then);
  FundingRow(w, "Shortfall:.....", plan, f, &StudentFunding::shortfall);
  FundingRow(w, "Lump Sum Now:..", plan, f, &StudentFunding::lump_sum_now);
  FundingRow(w, "Yearly Savings:", plan, f, &StudentFunding::yearly_savings);
  FundingRow(w, "Monthly Equiv.:", plan, f, &StudentFunding::monthly_savings);
  FundingRow(w, "Fund Today $:..", plan, f, &StudentFunding::fund_today);
}

// Texts, each followed by a figure in its picture, then the end of the line.
struct Piece {
  const char* text;
  float value;
  const char* picture;
};

// Rates ("##.##%") as FormatRate gives them: one of 100 or more a column
// wider.
void Pieces(LineWriter& w, std::initializer_list<Piece> pieces, const char* end = "") {
  for (const Piece& piece : pieces) {
    w.Print(piece.text);
    if (std::string_view(piece.picture) == "##.##%") {
      w.Print(FormatRate(piece.value));
    } else {
      w.Picture(piece.value, piece.picture);
    }
  }
  w.PrintLine(end);
}

// Label, figure with its picture, more text: one line of the page's lower
// half, tabbed to column 10.
void Tabbed(Printer& p, const char* label, float v, const char* picture, const char* after = "") {
  p.Tab(10);
  Pieces(p, {{label, v, picture}}, after);
}

// A line of text alone, tabbed to column 10.
void TabbedText(Printer& p, const char* text) {
  p.Tab(10);
  p.PrintLine(text);
}

}  // namespace

void ShowEducationSummary(Program& program, const EducationPlan& plan, const EducationRates& rates,
                          const EducationFunding& funding) {
  Console& con = program.con;
  program.TitleAndHeading("EDUCATION EXPENSE PLANNING");
  Pieces(con, {{"Yield ", rates.yield, "##.##%"},
               {" Inflation ", rates.inflation, "##.##%"},
               {" Tax ", rates.tax_bracket, "##.##%"},
               {" After-Tax ", rates.after_tax, "##.##%"},
               {" Costs Rising ", plan.cost_inflation, "##.##%"}});
  HeadingRow(con);
  NameRow(con, plan);
  FundingRows(con, plan, funding);
}

void PrintEducationIllustration(Printer& p, const ControlRecord& ctl, const EducationPlan& plan,
                                const EducationRates& rates, const EducationFunding& f) {
  PageStart(p, ctl, "EDUCATION EXPENSE FUNDING ANALYSIS");
  Tabbed(p, "Education Costs Assumed to Rise ", plan.cost_inflation, "##.##%", " a Year");
  Tabbed(p, "Savings Invested at an After-Tax Rate of ", rates.after_tax, "##.##%");
  p.Tab(10);
  Pieces(p,
         {{" (Before-Tax Yield ", rates.yield, "##.##%"},
          {", Tax Bracket ", rates.tax_bracket, "##.##%"},
          {", Inflation ", rates.inflation, "##.##%"}},
         ")");
  p.PrintLine();
  PageRule(p);

  HeadingRow(p);
  NameRow(p, plan);
  p.PrintLine();
  StudentRow(p, "Current Age:...", plan, &Student::current_age, nullptr);
  StudentRow(p, "College Age:...", plan, &Student::college_age, nullptr);
  StudentRow(p, "Years College:.", plan, &Student::years_of_college, nullptr);
  StudentRow(p, "Cost Today/Yr:.", plan, &Student::yearly_cost, kMoney);
  StudentRow(p, "Already Saved:.", plan, &Student::saved, kMoney);
  p.PrintLine();
  FundingRows(p, plan, f);
  p.PrintLine();
  PageRule(p);

  p.PrintLine("    EDUCATION FUNDING REQUIREMENTS                            Amount");
  p.PrintLine("    ------------------------------                         ------------");
  p.PrintLine();
  Tabbed(p, "Total Cost of College, All Students:............ ", f.total.total_cost, "$##,###,###");
  TabbedText(p, " (Costs of Each Year as They Will Be When Paid)");
  p.PrintLine();
  Tabbed(p, "Fund Needed When College Starts:................ ", f.total.fund_needed, "$##,###,###");
  Tabbed(p, " (Still Earning ", rates.after_tax, "##.##%", " After Tax While the Costs are Paid)");
  p.PrintLine();
  Tabbed(p, "The Same Fund in Today's Dollars:............... ", f.total.fund_today, "$##,###,###");
  TabbedText(p, " (Before the Savings Already Set Aside)");
  p.PrintLine();
  Tabbed(p, "Less Savings Already Set Aside, Grown to Then:.. ", f.total.savings_then, "$##,###,###");
  Tabbed(p, "Shortfall to Fund:.............................. ", f.total.shortfall, "$##,###,###");
  p.PrintLine();
  Tabbed(p, "Can be Funded with a Lump-Sum Now of:........... ", f.total.lump_sum_now, "$##,###,###");
  Tabbed(p, " (Based on a ", rates.after_tax, "##.##%", " After-Tax Rate of Growth)");
  p.PrintLine();
  Tabbed(p, "or Yearly Savings Until College Starts of:...... ", f.total.yearly_savings, "$##,###,###");
  Tabbed(p, " (A Monthly Equivalent of:...................... ", f.total.monthly_savings, "$##,###,###", ")");
  p.PrintLine();
  p.PrintLine("    NOTES: Each year's costs are paid as that year of college starts. Yearly");
  p.PrintLine("    savings are made at the end of each year until college starts; a student");
  p.PrintLine("    with less than a year to go needs the lump sum now. A student with no");
  p.PrintLine("    yearly cost takes no part in the plan.");
  PageEnd(p, ctl);
}

}  // namespace kovex
