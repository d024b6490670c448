// The recap's screen and printed page.
#include "deskd/recap_summary.h"

#include <string>

#include "common/module_registry.h"
#include "deskd/deskd_texts.h"

namespace kovex {

namespace {

// Indexed by module number, so places 0 and 1 are null and Entry may only be called for modules
// from 2 up. The longest name, " 9. TAX & INFLATION", has 19 characters and so ends before the
// figures start at column 21.
constexpr const char* kModuleNames[kLastRecapped + 1] = {
    nullptr,           nullptr,          " 2. INCOME/EXPENSE", " 3. BALANCE SHEET", " 4. ASSUMPTIONS",
    " 5. EDUCATION",   " 6. RETIREMENT", " 7. LIFE INSURANCE", " 8. DISABILITY",    " 9. TAX & INFLATION",
};

// The columns of the figures: two to a line, each a dotted label and a
// figure, the module's name before them.
constexpr int kFirstColumn = 21;
constexpr int kSecondColumn = 51;
constexpr size_t kItemWidth = 18;

// Leaves the line open, so a second item can follow on it; the caller ends the line.
void Item(LineWriter& out, int column, std::string_view label, float v, const char* picture = kDollarPicture) {
  out.Tab(column);
  out.Print(Dotted(label, kItemWidth));
  out.Picture(v, picture);
}

// Wider, one to a line.
void WideItem(LineWriter& out, std::string_view label, float v, const char* picture = kDollarPicture) {
  out.Tab(kFirstColumn);
  // The label is dotted out to 51 - 21 + 18 - 11 = 37 characters, room for the longest one used
  // here, the 33 of "Surplus, No More Insurance Needed".
  out.LabelledLine(Dotted(label, kSecondColumn - kFirstColumn + kItemWidth - 11), v, picture);
}

void Rates4(LineWriter& out, const Rates& rates) {
  out.Tab(kFirstColumn);
  RateFigures(out, rates, {"Yield ", " Inflation ", " Tax ", " After-Tax "}, "");
}

// One module's entry: its name, then its figures or why there are none.
// Returns the number of lines it took.
int Entry(LineWriter& out, int m, const Recap& r) {
  out.Print(kModuleNames[m]);
  // Looked at before the planned flag, so a module whose file is there but cannot be read is
  // reported with the file's name and not as "not yet planned".
  if (const char* file = r.unreadable[static_cast<size_t>(m)]) {
    out.Tab(kFirstColumn);
    out.PrintLine(std::string(file) + " cannot be read");
    return 1;
  }
  if (!r.planned[static_cast<size_t>(m)]) {
    out.Tab(kFirstColumn);
    out.PrintLine("not yet planned");
    return 1;
  }
  // Two figures on a line, and a third on the next.
  auto three = [&](const char* l1, float v1, const char* l2, float v2, const char* l3, float v3) {
    Item(out, kFirstColumn, l1, v1);
    Item(out, kSecondColumn, l2, v2);
    out.PrintLine();
    Item(out, kFirstColumn, l3, v3);
    out.PrintLine();
    return 2;
  };
  // Each case must return exactly the number of lines it ended, because PrintRecap fills up the
  // page from the sum. A case that prints one more line and keeps its old count pushes the foot of
  // the page down.
  switch (m) {
    case kIncomeStatementModule:
      return three("Yearly Income", r.yearly_income, "Yearly Expenses", r.yearly_expenses, "Left Over",
                   r.left_over);
    case kBalanceSheetModule:
      return three("Total Assets", r.total_assets, "Liabilities", r.total_liabilities, "Net Worth", r.net_worth);
    case kEconomicAssumptionsModule:
      // The rates have to take one whole line by themselves: the fund then starts at the first
      // column of the next, and the case counts two.
      Rates4(out, r.rates);
      Item(out, kFirstColumn, "Emergency Fund", r.emergency_fund);
      out.PrintLine();
      return 2;
    case kEducationModule:
      Item(out, kFirstColumn, "Lump Sum Now", r.education_lump_sum);
      Item(out, kSecondColumn, "Yearly Savings", r.education_yearly_savings);
      out.PrintLine();
      return 1;
    case kRetirementModule:
      if (r.retired) {
        out.Tab(kFirstColumn);
        out.PrintLine("bypassed (retired)");
        return 1;
      }
      return three("Total to Have", r.total_to_have, "Lump Sum Now", r.lump_sum_now, "Yearly Additions",
                   r.yearly_additions);
    case kCapitalNeedsModule:
      // Only one of the two figures is shown. A surplus of exactly 0 goes to the other branch and
      // prints the additional insurance.
      if (r.insurance_surplus > 0) {
        WideItem(out, "Surplus, No More Insurance Needed", r.insurance_surplus);
      } else {
        WideItem(out, "Additional Life Insurance Needed", r.additional_insurance);
      }
      return 1;
    case kIncomeProtectionModule:
      WideItem(out, "Monthly Disability Income Gap", r.disability_gap);
      return 1;
    // Takes any number without a case above, so another module added to the recap needs its own
    // case or it would print the real rate.
    default:  // kTaxInflationModule
      WideItem(out, "Real After-Tax Rate of Return", r.real_rate, "    ###.##%");
      return 1;
  }
}

}  // namespace

void ShowRecap(Program& program, const Recap& r) {
  program.TitleAndHeading(ModuleSubject(10));
  // The line count that Entry returns matters only to the printed page and is dropped here.
  for (int m = kFirstRecapped; m <= kLastRecapped; ++m) Entry(program.con, m, r);
}

void PrintRecap(Printer& p, const ControlRecord& ctl, const Recap& r) {
  PageStart(p, ctl, "RECAP OF THE FINANCIAL PLAN");
  p.PrintLine("         The Results of Each Planning Module as Last Saved");
  p.PrintLine();
  PageRule(p);
  // The subtitle, the blank line and the rule. What PageStart prints is not in this count.
  int lines = 3;
  for (int m = kFirstRecapped; m <= kLastRecapped; ++m) {
    p.PrintLine();
    // One blank line before each entry, plus the entry's own lines.
    lines += 1 + Entry(p, m, r);
  }
  p.PrintLine();
  PageRule(p);
  lines += 2;
  p.PrintLine("          Rates are those of the Economic Assumptions (Module 4); a module");
  p.PrintLine("          not yet planned has no data file in the data folder yet.");
  lines += 2;
  // With all eight modules planned and the client not retired, the entries take 12 lines and their
  // blanks 8, so lines is 3 + 20 + 2 + 2 = 27 and the rest of the body is left empty.
  p.EmptyLines(kPageBodyLines - lines);
  PageEnd(p, ctl);
}

}  // namespace kovex
