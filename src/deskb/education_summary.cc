// The education summary screen and the printed illustration.
#include "deskb/education_summary.h"

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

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
  const std::string plain = FormatPlainTrimmed(v);
  return plain.size() < kStudentWidth ? std::string(kStudentWidth - plain.size(), ' ') + plain : " " + plain;
}

// The cell of a student's yearly figure when the lump sum is due now.
constexpr const char* kDueNowCell = "      Due Now";

// One row of figures: a cell for each student who takes part (blank for one
// who does not), then the total when the row has one. Money takes the
// picture; a row without one shows ages and years. A student whose cell
// `due_now` marks shows it as due now in place of a figure.
template <class Value>
void FigureRow(LineWriter& w, const char* label, const EducationPlan& plan, Value value, const char* picture,
               const float* total, const EducationFunding* due_now = nullptr) {
  std::string line = label;
  std::string blanks;
  for (int s = 0; s < kStudents; ++s) {
    if (!plan.students[s].TakesPart()) {
      blanks += std::string(kStudentWidth, ' ');
      continue;
    }
    const bool due = due_now && due_now->student[s].DueNow();
    line += blanks + (due ? kDueNowCell : picture ? FormatPicture(value(s), picture) : YearsCell(value(s)));
    blanks.clear();
  }
  if (total) line += blanks + FormatPicture(*total, kTotalMoney);
  w.PrintLine(line);
}

// A row of a computed figure, with its total; a yearly figure (`yearly`) of
// a student due now says so.
void FundingRow(LineWriter& w, const char* label, const EducationPlan& plan, const EducationFunding& f,
                float StudentFunding::*field, bool yearly = false) {
  FigureRow(w, label, plan, [&](int s) { return f.student[s].*field; }, kMoney, &(f.total.*field),
            yearly ? &f : nullptr);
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
  FundingRow(w, "Yearly Savings:", plan, f, &StudentFunding::yearly_savings, true);
  FundingRow(w, "Monthly Equiv.:", plan, f, &StudentFunding::monthly_savings, true);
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

// The years to go of the students who take part ("10 and 3"), when they are
// not all the same; else empty.
std::string YearsApart(const EducationPlan& plan, const EducationFunding& f) {
  std::vector<std::string> years;
  bool differ = false;
  for (int s = 0; s < kStudents; ++s) {
    if (!plan.students[s].TakesPart()) continue;
    const std::string plain = FormatPlainTrimmed(f.student[s].years_to_go);
    differ |= !years.empty() && plain != years.front();
    years.push_back(plain);
  }
  if (!differ) return "";
  std::string text = years.front();
  for (size_t i = 1; i < years.size(); ++i) text += (i + 1 == years.size() ? " and " : ", ") + years[i];
  return text;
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
  if (const std::string years = YearsApart(plan, f); !years.empty()) {
    // Funds that fall due in different years, added.
    Tabbed(p, "Sum of Funds Needed, Each When College Starts:.. ", f.total.fund_needed, "$##,###,###");
    Tabbed(p, (" (Due in " + years + " Years; Still Earning ").c_str(), rates.after_tax, "##.##%", " After Tax)");
  } else {
    Tabbed(p, "Fund Needed When College Starts:................ ", f.total.fund_needed, "$##,###,###");
    Tabbed(p, " (Still Earning ", rates.after_tax, "##.##%", " After Tax While the Costs are Paid)");
  }
  p.PrintLine();
  Tabbed(p, "The Same Fund in Today's Dollars:............... ", f.total.fund_today, "$##,###,###");
  TabbedText(p, " (Before the Savings Already Set Aside)");
  p.PrintLine();
  Tabbed(p, "Less Savings Already Set Aside, Grown to Then:.. ", f.total.savings_then, "$##,###,###");
  Tabbed(p, "Shortfall to Fund:.............................. ", f.total.shortfall, "$##,###,###");
  p.PrintLine();
  Tabbed(p, "Can be Funded with a Lump-Sum Now of:........... ", f.total.lump_sum_now, "$##,###,###");
  Tabbed(p, " (Based on a ", rates.after_tax, "##.##%", " After-Tax Rate of Growth)");
  if (f.total.due_now != 0) {
    // Students at college age have no year left to save in.
    Tabbed(p, "or Due Now for Students at College Age:......... ", f.total.due_now, "$##,###,###");
    Tabbed(p, "and Yearly Savings Until College Starts of:..... ", f.total.yearly_savings, "$##,###,###");
  } else {
    p.PrintLine();
    Tabbed(p, "or Yearly Savings Until College Starts of:...... ", f.total.yearly_savings, "$##,###,###");
  }
  Tabbed(p, " (A Monthly Equivalent of:...................... ", f.total.monthly_savings, "$##,###,###", ")");
  p.PrintLine();
  p.PrintLine("    NOTES: Each year's costs are paid as that year of college starts. Yearly");
  p.PrintLine("    savings are made at the end of each year until college starts; a student");
  p.PrintLine("    with less than a year to go needs the lump sum now. A student with no");
  p.PrintLine("    yearly cost takes no part in the plan.");
  PageEnd(p, ctl);
}

}  // namespace kovex
