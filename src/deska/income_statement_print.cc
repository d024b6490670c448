// The printed income and expense statement.
#include "deska/income_statement_print.h"

#include <string>

#include "common/real_math.h"

namespace kovex {

namespace {

constexpr const char* kRule = "           -------------------------------------------------------";
constexpr const char* kDots = "           .......................................................";
// The dashes stand under columns 43 to 51, where "$ " and a seven-place amount end up, and under
// the share from column 58. A change to the label width or the tab in Amount must be matched here.
constexpr const char* kSubRule = "                                          ---------      ------";

struct AmountLine {
  // Carries its own "$ " or blanks up to the amount, because the expense picture has no dollar
  // sign.
  const char* label;
  int item;  // C(n)
};

// Label from column 1, amount "###,###", tab to 58, share "###.#%".
void Amount(Printer& p, const char* label, float value, float base) {
  p.Print(label);
  p.Picture(value, "###,###");
  p.Tab(58);
  p.PictureLine(PercentOf(value, base), "###.#%");
}

// A group of expenses under its underlined heading; with a total label, a
// rule, the group's total and a dotted line follow its items.
void Group(Printer& p, const IncomeExpense& it, float base, const std::string& heading,
           std::initializer_list<AmountLine> lines, const char* total_label = nullptr, float total = 0) {
  p.Tab(12);
  p.PrintLine(heading);
  p.Tab(12);
  p.PrintLine(std::string(heading.size(), '-'));
  // The items are numbered from 1, as C(n) is.
  for (const AmountLine& l : lines) Amount(p, l.label, it.C(l.item), base);
  // Without a total label the group ends after its last item, and the caller draws the line that
  // closes it.
  if (!total_label) return;
  p.PrintLine(kSubRule);
  Amount(p, total_label, total, base);
  p.PrintLine(kDots);
}

}  // namespace

// The product is rounded to a float before the division, so the result can differ in its last
// digits from one worked out in double throughout. 60,000 of 113,000 gives 6,000,000 / 113,000 =
// 53.097, printed as 53.1%. The base is not checked here; PrintIncomeStatement replaces a zero
// before it calls.
float PercentOf(float value, float percent_base) {
  float hundredfold = StoreReal(D(value) * 100);
  return StoreReal(D(hundredfold) / D(percent_base));
}

// Takes every total from t and adds up no items itself, so t must already match the items when the
// page is printed.
void PrintIncomeStatement(Printer& p, const IncomeExpense& it, const IncomeTotals& t) {
  float base = t.total_yearly_income;
  // Only an income of exactly 0 is replaced, and only as the divisor: the total lines still print
  // the 0. An item of 0 then has a share of 0.0%, while one of 5 comes to 500 / 0.000001, or
  // 500,000,000%.
  if (base == 0) base = 0.000001f;

  p.PrintLine(kRule);
  p.PrintLine("                    PERSONAL INCOME AND EXPENSE STATEMENT");
  p.PrintLine("                    -------------------------------------");
  p.PrintLine("           INCOME ITEMS                     Amount     % of Income");
  p.PrintLine("           ------------                   ----------   -----------");
  const char* const income_labels[4] = {"Your Yearly Salary Income:.. ", "Spouse's Yearly Salary:..... ",
                                        "Yearly Investment Income:... ", "Total Yearly Other Income:.. "};
  for (int n = 1; n <= 4; ++n) {
    p.Tab(14);
    p.Print(income_labels[n - 1]);
    p.Picture(it.B(n), "$#,###,###");
    p.Tab(58);
    p.PictureLine(PercentOf(it.B(n), base), "###.#%");
    // The blank line separates the items; after the fourth the rule follows at once.
    if (n < 4) p.PrintLine();
  }
  p.PrintLine("           ------------------------------ ----------     ------");
  p.Tab(12);
  p.Print("TOTAL YEARLY INCOME:.......... ");
  p.Picture(t.total_yearly_income, "$#,###,###");
  p.Tab(58);
  // Printed as a fixed 100, so it stands at 100.0% even when the income is 0 and the items above
  // show 0.0%.
  p.PictureLine(100, "###.#%");
  p.PrintLine("                                          ==========     ======");
  p.PrintLine(kRule);

  p.PrintLine("           EXPENSE ITEMS                    Amount     % of Income");
  p.PrintLine("           -------------                  ---------    -----------");
  // C(1) belongs to no group, so its dotted line is drawn here rather than by Group.
  Amount(p, "             Food Expense:............... $ ", it.C(1), base);
  p.PrintLine(kDots);

  Group(p, it, base, "Housing Expenses",
        {{"             Housing Payment:............ $ ", 2},
         {"             Real Estate Taxes:..........   ", 3},
         {"             Electric/Gas/Oil:...........   ", 4},
         {"             Telephone:..................   ", 5},
         {"             Repairs & Maintenance:......   ", 6},
         {"             Other Housing:..............   ", 7}},
        "                  Total Housing:......... $ ", t.total_housing);
  Group(p, it, base, "Transportation Expenses",
        {{"             Motor Vehicle Payment:...... $ ", 8},
         {"             Gasoline/Oil:...............   ", 9},
         {"             Repair/Maintenance:.........   ", 10},
         {"             Other Transportation:.......   ", 11}},
        "                  Total Transportation:.. $ ", t.total_transportation);
  // With C(12) to C(18) here, the page has listed all 18 expenses once each. No total label is
  // passed, so the full rule below closes the group.
  Group(p, it, base, "Other Expenses",
        {{"             Clothing/Personal:.......... $ ", 12},
         {"             Medical Care:............... $ ", 13},
         {"             Entertainment/Gifts:........ $ ", 14},
         {"             Savings/Investments:........ $ ", 15},
         {"             Social Security Tax:........ $ ", 16},
         {"             Income Taxes:............... $ ", 17},
         {"             Miscellaneous Expenses:..... $ ", 18}});
  p.PrintLine(kRule);

  Amount(p, "           TOTAL EXPENSES:............... $ ", t.total_yearly_expenses, base);
  p.PrintLine("                                          =========      ======");
  // Income less expenses, negative for a shortage: 113,000 - 101,000 = 12,000, and 10,000 - 12,000
  // = -2,000.
  const float undistributed = Undistributed(t);
  Amount(p, "           UNDISTRIBUTED/-SHORTAGE:...... $ ", undistributed, base);
  p.PrintLine(kSubRule);
  // The income once more, as the sum of the two lines above: 101,000 + 12,000 = 113,000.
  p.Print("                                          $ ");
  p.Picture(t.total_yearly_income, "###,###");
  p.Tab(58);
  p.PrintLine("100.0%");
  p.PrintLine("                                          =========      ======");
  p.PrintLine(kRule);
  // Fills the 57 lines printed so far up to a page of 66.
  p.EmptyLines(9);
}

}  // namespace kovex
