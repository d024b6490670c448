// The balance sheet entry pages, all drawn by one routine from a table.
#include "deska/balance_sheet_entry.h"

#include <vector>

#include "common/answers.h"
#include "common/console.h"
#include "common/control_record.h"
#include "common/module_loop.h"
#include "common/module_registry.h"
#include "common/real_math.h"
#include "deska/page_texts.h"

namespace kovex {

namespace {

using Field = float BalanceSheet::*;

// What a page takes besides the item itself, right after it.
enum class Then {
  kNothing,
  kRetirementAssets,  // after the answer is applied, before the blank line
  kVestedInterest,    // after the blank line
};

// One amount on a page. The figure is held as a pointer to a BalanceSheet member, so one loop can
// show and change whichever item the table names.
struct Item {
  const char* label;
  Field field;
  // Rows that give only a label and a field fall back to this, so the side steps appear in the
  // table only where they apply.
  Then then = Then::kNothing;
};

struct Page {
  const char* heading;
  const char* underline;
  // The flag also picks the confirmation text that closes the page.
  bool cash_page;  // the date block first, no blank after the last item
  const char* prompt;
  std::vector<Item> items;
};

constexpr const char* kP6 = "      New Amount or Press Return for Same:.......... $  ";
// One space wider than kP6, because the labels of the insurance page are one character longer
// (D(11), D(12a)) and the amounts should still line up under each other.
constexpr const char* kP7 = "       New Amount or Press Return for Same:.......... $  ";
constexpr const char* kPicture = "$#######";

// The position in this table is the page number that BalanceSheetPage takes, and the items are
// asked in the order they stand here. Reordering the items of page 3 affects the sums taken there.
const std::vector<Page>& Pages() {
  using B = BalanceSheet;
  // Built on the first call and kept, so the references handed out stay valid for the rest of the
  // run.
  static const std::vector<Page> kPages = {
      {"CASH ITEMS BALANCES               NOTE: To Change Amount to Zero (0) - Type 1", "-------------------",
       true, kP6,
       {{"D(1)  Checking Account Balance:..................... ", &B::d1},
        {"D(2)  Savings Account Balance:...................... ", &B::d2},
        {"D(3)  Money Market Account Balance:................. ", &B::d3},
        {"D(4)  Bank Certificates of Deposit:................. ", &B::d4},
        {"D(5)  Other Cash Items:............................. ", &B::d5}}},
      {"INVESTMENT ITEMS                  NOTE: To Change Amount to Zero (0) - Type 1", "----------------", false,
       kP6,
       {{"D(6)  Market Value of Stocks & Securities:.......... ", &B::d6},
        {"D(7)  Market Value of Bonds (Corporate/Government):. ", &B::d7},
        {"D(8)  Market Value of Municipal Bonds:.............. ", &B::d8},
        {"D(9)  Market Value of Mutual Funds:................. ", &B::d9},
        {"D(10) Market Value Other Investments:............... ", &B::d10}}},
      {"INSURANCE/PENSION ITEMS           NOTE: To Change Amount to Zero (0) - Type 1", "-----------------------",
       false, kP7,
       {{"D(11)  Cash Value of Life Insurance:................. ", &B::d11},
        {"D(12a) Market Value of IRA/Keogh Accounts:........... ", &B::d12a},
        {"D(12b) Vested Interest in Pension Accounts:.......... ", &B::d12b, Then::kVestedInterest},
        {"D(12c) Value of Deferred/Retirement Annuities:....... ", &B::d12c, Then::kRetirementAssets}}},
      {"PERSONAL PROPERTY ITEMS           NOTE: To Change Amount to Zero (0) - Type 1", "-----------------------",
       false, kP6,
       {{"D(13) Market Value of Principal Residence:.......... ", &B::d13},
        {"D(14) Market Value of Other Real Property:.......... ", &B::d14},
        {"D(15) Market Value of Furnishings:.................. ", &B::d15},
        {"D(16) Market Value of Motor Vehicles:............... ", &B::d16}}},
      {"MISCELLANEOUS ASSET ITEMS         NOTE: To Change Amount to Zero (0) - Type 1", "-------------------------",
       false, kP6,
       {{"D(17) Value of Jewelry/Art/Antiques:................ ", &B::d17},
        {"D(18) Value of Personal Property:................... ", &B::d18},
        {"D(19) Collectable Debts Receivable:................. ", &B::d19},
        {"D(20) Market Value of Business Interests:........... ", &B::d20},
        {"D(21) Value of Other Assets:........................ ", &B::d21}}},
      {"LIABILITIES INPUT ITEMS           NOTE: To Change Amount to Zero (0) - Type 1", "-----------------------",
       false, kP6,
       {{"E(1)  Principal Residence Mortgage Balance:......... ", &B::e1},
        {"E(2)  Other Real Property Mortgages:................ ", &B::e2},
        {"E(3)  Insurance Policy Loans:....................... ", &B::e3},
        {"E(4)  Motor Vehicle Loans:.......................... ", &B::e4},
        {"E(5)  Bank Loans:................................... ", &B::e5}}},
      {"LIABILITIES INPUT ITEMS           NOTE: To Change Amount to Zero (0) - Type 1", "-----------------------",
       false, kP6,
       {{"E(6)  Other Loans:.................................. ", &B::e6},
        {"E(7)  Revolving Charge Account Balances:............ ", &B::e7},
        {"E(8)  Credit Card Balances:......................... ", &B::e8},
        {"E(9)  Business Loans:............................... ", &B::e9},
        {"E(10) Other Liabilities:............................ ", &B::e10}}},
  };
  return kPages;
}

// Shows the date and asks for a new one. An empty answer keeps the date, "1" blanks it, and other
// text replaces it as typed.
void DateBlock(Console& con, DeskaFigures& f) {
  con.Print("Current As Of Date for Asset Valuation:.................. ");
  con.PrintLine(f.balance_sheet_date);
  // The answer is stored even when it is empty, so date_answer tells what was typed last and not
  // what the date is.
  f.date_answer = con.ReadText("New Date (Use MM/DD/YY) or Press Return for Same:........ ");
  // Return already means "keep", so blanking needs an answer of its own: "10/15/90" followed by
  // "1" leaves an empty date.
  if (f.date_answer == "1") {
    f.balance_sheet_date.clear();
  } else if (!f.date_answer.empty()) {
    f.balance_sheet_date = f.date_answer;
  }
}

}  // namespace

// Answers go straight into f as they are given. A redo therefore shows the amounts just typed, and
// nothing is rolled back.
bool BalanceSheetPage(Console& con, const ControlRecord& ctl, int page, DeskaFigures& f) {
  // The index is not checked here, so the caller must keep page within 0 to 6.
  const Page& p = Pages()[static_cast<size_t>(page)];
  ModuleTitleLine(con, kBalanceSheetModule, ctl);
  con.PrintLine(p.heading);
  con.PrintLine(p.underline);
  if (p.cash_page) DateBlock(con, f);
  con.PrintLine();
  for (size_t i = 0; i < p.items.size(); ++i) {
    const Item& item = p.items[i];
    // A reference into the sheet itself: the line below shows the old amount, and the answer then
    // changes the same storage.
    float& figure = f.balance_sheet.*item.field;
    con.LabelledLine(item.label, figure, kPicture);
    ApplyAmountAnswer(con.ReadReal(p.prompt), figure);
    // D(12c) is the last item of its page, so D(12a) is already up to date when the sum is taken.
    // The sample amounts give 35,000 + 36,000 = 71,000.
    if (item.then == Then::kRetirementAssets) f.retirement_account_assets = RetirementAccountAssets(f.balance_sheet);
    // On the cash page the fifth item has i = 4, and 4 + 1 < 5 is false, so the rule follows it
    // directly. Other pages get a blank line after each item.
    if (!p.cash_page || i + 1 < p.items.size()) con.PrintLine();
    // Copied on each showing, even if the amount was kept, so the pension interest follows D(12b)
    // after a redo as well.
    if (item.then == Then::kVestedInterest) f.vested_pension_interest = f.balance_sheet.d12b;
  }
  con.Rule();
  return ReeditRequested(con, p.cash_page ? kConfirmationBalanceFirstPage : kConfirmation);
}

void EnterBalanceSheet(Console& con, const ControlRecord& ctl, DeskaFigures& f) {
  // Taken from the table, so a page added there is asked without a change here.
  const int pages = static_cast<int>(Pages().size());
  // The inner loop has an empty body because the call does all the work: true shows the same page
  // again, false moves on to the next. An accepted page is not reached again from this loop.
  for (int page = 0; page < pages; ++page)
    while (BalanceSheetPage(con, ctl, page, f)) {
    }
}

}  // namespace kovex
