// The two-column balance sheet printout, driven from a table of body lines.
#include "deska/balance_sheet_print.h"

#include <vector>

#include "common/console.h"

namespace kovex {

namespace {

// What a value of the page is taken from.
struct Figures {
  // Both members are references, so a Figures object must not outlive the sheet and the totals it
  // was made from. The printing loop makes a new one for each cell.
  const BalanceSheet& s;
  const BalanceSheetTotals& t;
};
using Value = float (*)(const Figures&);

// One column of a body line: a label and, when `value` is set, a figure
// printed right behind it with the picture.
struct Cell {
  const char* label = nullptr;  // nullptr: the line has no such part
  // A plain function pointer, so the table can mix the templates below with the hand-written sums.
  // Null marks a cell that is text only, such as a heading or a line of dashes.
  Value value = nullptr;
  const char* picture = nullptr;
};

// The halves are independent. An empty {} on the right has a null label and prints nothing.
struct BodyLine {
  Cell left, right;
};

// The two pictures differ by one character, and the labels make up for it. A left label before
// kDollar has 27 characters (27 + 10 = 37), one before kPlain has 28 (28 + 9 = 37), so the digits
// line up. On the right it is 31 + 10 and 32 + 9, both 41. Changing a picture means changing the
// labels that go with it.
constexpr const char* kDollar = "$#,###,###";
constexpr const char* kPlain = "#,###,###";

// The figures of the page: an item of the sheet, one of its totals, or a
// sum the page works out itself.
template <float BalanceSheet::*item>
float Item(const Figures& f) {
  return f.s.*item;
}
// Turns a member of the totals into a function of the Value type. The member is a template
// argument, so each table entry is an ordinary function with nothing to carry along.
template <float BalanceSheetTotals::*total>
float Total(const Figures& f) {
  return f.t.*total;
}
// Added up from the items at print time. The samples give 122,000 + 12,000 + 2,000 = 136,000.
float MortgageInsuranceItems(const Figures& f) { return f.s.e1 + f.s.e2 + f.s.e3; }
// With the samples, 1,500 + 3,500 = 5,000.
float ChargeCreditItems(const Figures& f) { return f.s.e7 + f.s.e8; }
// With the samples, 200,000 + 5,000 = 205,000.
float OtherLiabilityItems(const Figures& f) { return f.s.e9 + f.s.e10; }
// Needed because NetWorth takes the totals alone, while a table entry is called with Figures.
float NetWorthOf(const Figures& f) { return NetWorth(f.t); }

// The body from top to bottom, one entry for each printed line. The groups on the left and right
// have different lengths, so a heading on one side may stand beside an amount on the other, and
// adding a line moves both columns.
const std::vector<BodyLine>& Body() {
  // Left-hand texts are padded to 37 characters wherever a right part follows, since the right
  // part simply continues from where the left one ends. "Fixed Assets" has nothing beside it and
  // needs no padding. The line for vested pension, IRA and Keogh prints the stored sum and not
  // D(12a) to D(12c), so it is as current as the last totals step.
  static const std::vector<BodyLine> kBody = {
      {{"Checking Account:......... ", Item<&BalanceSheet::d1>, kDollar}, {"     Residence Mortgage:.......", Item<&BalanceSheet::e1>, kDollar}},
      {{"Savings Account:..........  ", Item<&BalanceSheet::d2>, kPlain}, {"     Other Property Mortgages:. ", Item<&BalanceSheet::e2>, kPlain}},
      {{"Money Market Account:.....  ", Item<&BalanceSheet::d3>, kPlain}, {"     Insurance Policy Loans:...", Item<&BalanceSheet::e3>, kDollar}},
      {{"Certificates of Deposit:..  ", Item<&BalanceSheet::d4>, kPlain}, {"                               ----------"}},
      {{"Other Cash Items:.........  ", Item<&BalanceSheet::d5>, kPlain},
       {"     Total Mortgage/Ins Items:.", MortgageInsuranceItems, kDollar}},
      {{"                           ----------"}, {"     ------------------------------------"}},
      {{"Total Cash Assets:........ ", Total<&BalanceSheetTotals::total_cash_assets>, kDollar}, {}},
      {{"-------------------------------------"}, {"     ------------------------------------"}},
      {{"Savings & Investments                "}, {"     Installment Loans"}},
      {{"---------------------                "}, {"     -----------------"}},
      {{"Securities:............... ", Item<&BalanceSheet::d6>, kDollar}, {"     Motor Vehicle Loans:......", Item<&BalanceSheet::e4>, kDollar}},
      {{"Bonds (Corp/Govt):........  ", Item<&BalanceSheet::d7>, kPlain}, {"     Bank Loans:............... ", Item<&BalanceSheet::e5>, kPlain}},
      {{"Municipal Bonds:..........  ", Item<&BalanceSheet::d8>, kPlain}, {"     Other Loans:.............. ", Item<&BalanceSheet::e6>, kPlain}},
      {{"Mutual Funds:.............  ", Item<&BalanceSheet::d9>, kPlain}, {"                               ----------"}},
      {{"Other Investments:........  ", Item<&BalanceSheet::d10>, kPlain},
       {"     Total Installment Loans:..", Total<&BalanceSheetTotals::installment_loans>, kDollar}},
      {{"                           ----------"}, {"     ------------------------------------"}},
      {{"Total Savings & Invest:... ", Total<&BalanceSheetTotals::total_investment_assets>, kDollar}, {}},
      {{"-------------------------------------"}, {"     ------------------------------------"}},
      {{"Insurance/Pension Assets             "}, {"     Charge/Credit Accounts"}},
      {{"------------------------             "}, {"     ----------------------"}},
      {{"Cash Value of Insurance:.. ", Item<&BalanceSheet::d11>, kDollar},
       {"     Charge Account Balances:..", Item<&BalanceSheet::e7>, kDollar}},
      {{"Vested Pension/IRA/Keogh:.  ", Item<&BalanceSheet::ira_keogh_pension_assets>, kPlain},
       {"     Credit Card Balances:..... ", Item<&BalanceSheet::e8>, kPlain}},
      {{"                           ----------"}, {"                               ----------"}},
      {{"Total Insc/Pension Assets: ", Total<&BalanceSheetTotals::insurance_and_pension_assets>, kDollar},
       {"     Total Charge/Credit Items:", ChargeCreditItems, kDollar}},
      {{"-------------------------------------"}, {"     ------------------------------------"}},
      {{"Fixed Assets"}, {}},
      {{"------------                         "}, {"     ------------------------------------"}},
      {{"Principal Residence:...... ", Item<&BalanceSheet::d13>, kDollar}, {"     Other Liability Items"}},
      {{"Other Real Property:......  ", Item<&BalanceSheet::d14>, kPlain}, {"     ---------------------"}},
      {{"Furnishings:..............  ", Item<&BalanceSheet::d15>, kPlain}, {"     Business Loans:...........", Item<&BalanceSheet::e9>, kDollar}},
      {{"Motor Vehicles:...........  ", Item<&BalanceSheet::d16>, kPlain}, {"     Other Liabilities:........ ", Item<&BalanceSheet::e10>, kPlain}},
      {{"Jewelry/Art/Antiques:.....  ", Item<&BalanceSheet::d17>, kPlain}, {"                               ----------"}},
      {{"Personal Property:........  ", Item<&BalanceSheet::d18>, kPlain},
       {"     Total Other Liabilities:..", OtherLiabilityItems, kDollar}},
      {{"                           ----------"}, {"     --------------------------=========="}},
      {{"Total Fixed Assets:....... ", Total<&BalanceSheetTotals::total_fixed_assets>, kDollar},
       {"     TOTAL LIABILITIES:........", Total<&BalanceSheetTotals::total_liabilities>, kDollar}},
      {{"-------------------------------------"}, {"     --------------------------=========="}},
      {{"Other Assets"}, {}},
      {{"------------"}, {}},
      {{"Debts Receivable:......... ", Item<&BalanceSheet::d19>, kDollar}, {}},
      {{"Business Interests:.......  ", Item<&BalanceSheet::d20>, kPlain}, {}},
      {{"Other/Misc:...............  ", Item<&BalanceSheet::d21>, kPlain}, {}},
      {{"                           ----------"}, {}},
      {{"Total Other Assets:....... ", Total<&BalanceSheetTotals::total_other_assets>, kDollar}, {}},
      {{"---------------------------=========="}, {"     =========-----------------=========="}},
      {{"TOTAL ASSETS:............. ", Total<&BalanceSheetTotals::total_personal_assets>, kDollar},
       {"     NET WORTH:................", NetWorthOf, kDollar}},
      {{"-------------------------  =========="}, {"     =========-----------------=========="}},
  };
  return kBody;
}

// Leaves the line open, so the right cell can follow the left one; the caller ends the line.
void PrintCell(Printer& p, const Cell& c, const Figures& f) {
  if (!c.label) return;
  p.Print(c.label);
  // The picture is used only together with a value, which is why text cells can leave it null.
  if (c.value) p.Picture(c.value(f), c.picture);
}

}  // namespace

// Items come from s and most totals from t, and nothing here checks that they belong together. The
// caller has to pass totals worked out from the same sheet, or the columns will not add up on
// paper.
void PrintPersonalBalanceSheet(Printer& p, const BalanceSheet& s, const BalanceSheetTotals& t,
                               const std::string& date) {
  p.Rule();
  p.PrintLine("                            PERSONAL BALANCE SHEET");
  p.PrintLine("                            ----------------------");
  // Printed without a line end, so the date lands on this same line, below the heading.
  p.Print("                                   ");
  p.PrintLine(date);
  p.PrintLine();
  // The right-hand headings start after 37 characters and five spaces, which matches the five
  // leading spaces of the right labels in the body.
  p.PrintLine("ASSETS                                    LIABILITIES & NET WORTH");
  p.PrintLine("-------------------------------------     ------------------------------------");
  // The first heading of each column is printed here, so the table starts directly with the first
  // amounts.
  p.PrintLine("Cash Assets                               Mortgage/Insurance Items");
  p.PrintLine("-----------                               ------------------------");
  for (const BodyLine& line : Body()) {
    // The left cell must go first, because the position of the right one depends on its width.
    PrintCell(p, line.left, {s, t});
    PrintCell(p, line.right, {s, t});
    // Ends the line even when the right cell printed nothing.
    p.PrintLine();
  }
  p.Rule();
  // Fills up the page: 9 lines down to the first group headings, 46 body lines, the closing rule
  // and these 10 make 66, counting a rule as one line. A line added to the body has to be taken
  // off here to keep the length.
  p.EmptyLines(10);
}

}  // namespace kovex
