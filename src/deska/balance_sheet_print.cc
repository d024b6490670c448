// The two-column balance sheet printout, driven from a table of body lines.
#include "deska/balance_sheet_print.h"

#include <vector>

#include "common/console.h"

namespace kovex {

namespace {

// What a value of the page is taken from.
struct Figures {
  const BalanceSheet& s;
  const BalanceSheetTotals& t;
};
using Value = float (*)(const Figures&);

// One column of a body line: a label and, when `value` is set, a figure
// printed right behind it with the picture.
struct Cell {
  const char* label = nullptr;  // nullptr: the line has no such part
  Value value = nullptr;
  const char* picture = nullptr;
};

struct BodyLine {
  Cell left, right;
};

constexpr const char* kDollar = "$#,###,###";
constexpr const char* kPlain = "#,###,###";

#define ITEM(expr) [](const Figures& f) -> float { return expr; }

const std::vector<BodyLine>& Body() {
  static const std::vector<BodyLine> kBody = {
      {{"Checking Account:......... ", ITEM(f.s.d1), kDollar}, {"     Residence Mortgage:.......", ITEM(f.s.e1), kDollar}},
      {{"Savings Account:..........  ", ITEM(f.s.d2), kPlain}, {"     Other Property Mortgages:. ", ITEM(f.s.e2), kPlain}},
      {{"Money Market Account:.....  ", ITEM(f.s.d3), kPlain}, {"     Insurance Policy Loans:...", ITEM(f.s.e3), kDollar}},
      {{"Certificates of Deposit:..  ", ITEM(f.s.d4), kPlain}, {"                               ----------"}},
      {{"Other Cash Items:.........  ", ITEM(f.s.d5), kPlain},
       {"     Total Mortgage/Ins Items:.", ITEM(f.s.e1 + f.s.e2 + f.s.e3), kDollar}},
      {{"                           ----------"}, {"     ------------------------------------"}},
      {{"Total Cash Assets:........ ", ITEM(f.t.total_cash_assets), kDollar}, {}},
      {{"-------------------------------------"}, {"     ------------------------------------"}},
      {{"Savings & Investments                "}, {"     Installment Loans"}},
      {{"---------------------                "}, {"     -----------------"}},
      {{"Securities:............... ", ITEM(f.s.d6), kDollar}, {"     Motor Vehicle Loans:......", ITEM(f.s.e4), kDollar}},
      {{"Bonds (Corp/Govt):........  ", ITEM(f.s.d7), kPlain}, {"     Bank Loans:............... ", ITEM(f.s.e5), kPlain}},
      {{"Municipal Bonds:..........  ", ITEM(f.s.d8), kPlain}, {"     Other Loans:.............. ", ITEM(f.s.e6), kPlain}},
      {{"Mutual Funds:.............  ", ITEM(f.s.d9), kPlain}, {"                               ----------"}},
      {{"Other Investments:........  ", ITEM(f.s.d10), kPlain},
       {"     Total Installment Loans:..", ITEM(f.t.installment_loans), kDollar}},
      {{"                           ----------"}, {"     ------------------------------------"}},
      {{"Total Savings & Invest:... ", ITEM(f.t.total_investment_assets), kDollar}, {}},
      {{"-------------------------------------"}, {"     ------------------------------------"}},
      {{"Insurance/Pension Assets             "}, {"     Charge/Credit Accounts"}},
      {{"------------------------             "}, {"     ----------------------"}},
      {{"Cash Value of Insurance:.. ", ITEM(f.s.d11), kDollar},
       {"     Charge Account Balances:..", ITEM(f.s.e7), kDollar}},
      {{"Vested Pension/IRA/Keogh:.  ", ITEM(f.s.ira_keogh_pension_assets), kPlain},
       {"     Credit Card Balances:..... ", ITEM(f.s.e8), kPlain}},
      {{"                           ----------"}, {"                               ----------"}},
      {{"Total Insc/Pension Assets: ", ITEM(f.t.insurance_and_pension_assets), kDollar},
       {"     Total Charge/Credit Items:", ITEM(f.s.e7 + f.s.e8), kDollar}},
      {{"-------------------------------------"}, {"     ------------------------------------"}},
      {{"Fixed Assets"}, {}},
      {{"------------                         "}, {"     ------------------------------------"}},
      {{"Principal Residence:...... ", ITEM(f.s.d13), kDollar}, {"     Other Liability Items"}},
      {{"Other Real Property:......  ", ITEM(f.s.d14), kPlain}, {"     ---------------------"}},
      {{"Furnishings:..............  ", ITEM(f.s.d15), kPlain}, {"     Business Loans:...........", ITEM(f.s.e9), kDollar}},
      {{"Motor Vehicles:...........  ", ITEM(f.s.d16), kPlain}, {"     Other Liabilities:........ ", ITEM(f.s.e10), kPlain}},
      {{"Jewelry/Art/Antiques:.....  ", ITEM(f.s.d17), kPlain}, {"                               ----------"}},
      {{"Personal Property:........  ", ITEM(f.s.d18), kPlain},
       {"     Total Other Liabilities:..", ITEM(f.s.e9 + f.s.e10), kDollar}},
      {{"                           ----------"}, {"     --------------------------=========="}},
      {{"Total Fixed Assets:....... ", ITEM(f.t.total_fixed_assets), kDollar},
       {"     TOTAL LIABILITIES:........", ITEM(f.t.total_liabilities), kDollar}},
      {{"-------------------------------------"}, {"     --------------------------=========="}},
      {{"Other Assets"}, {}},
      {{"------------"}, {}},
      {{"Debts Receivable:......... ", ITEM(f.s.d19), kDollar}, {}},
      {{"Business Interests:.......  ", ITEM(f.s.d20), kPlain}, {}},
      {{"Other/Misc:...............  ", ITEM(f.s.d21), kPlain}, {}},
      {{"                           ----------"}, {}},
      {{"Total Other Assets:....... ", ITEM(f.t.total_other_assets), kDollar}, {}},
      {{"---------------------------=========="}, {"     =========-----------------=========="}},
      {{"TOTAL ASSETS:............. ", ITEM(f.t.total_personal_assets), kDollar},
       {"     NET WORTH:................", ITEM(NetWorth(f.t)), kDollar}},
      {{"-------------------------  =========="}, {"     =========-----------------=========="}},
  };
  return kBody;
}

#undef ITEM

void PrintCell(Printer& p, const Cell& c, const Figures& f) {
  if (!c.label) return;
  p.Print(c.label);
  if (c.value) p.Picture(c.value(f), c.picture);
}

}  // namespace

void PrintPersonalBalanceSheet(Printer& p, const BalanceSheet& s, const BalanceSheetTotals& t,
                               const std::string& date) {
  p.Rule();
  p.PrintLine("                            PERSONAL BALANCE SHEET");
  p.PrintLine("                            ----------------------");
  p.Print("                                   ");
  p.PrintLine(date);
  p.PrintLine();
  p.PrintLine("ASSETS                                    LIABILITIES & NET WORTH");
  p.PrintLine("-------------------------------------     ------------------------------------");
  p.PrintLine("Cash Assets                               Mortgage/Insurance Items");
  p.PrintLine("-----------                               ------------------------");
  for (const BodyLine& line : Body()) {
    PrintCell(p, line.left, {s, t});
    PrintCell(p, line.right, {s, t});
    p.PrintLine();
  }
  p.Rule();
  p.EmptyLines(10);
}

}  // namespace kovex
