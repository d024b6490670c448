// Module 2 entry pages.
#include "deska/income_statement_entry.h"

#include <string>

#include "common/answers.h"
#include "common/module_loop.h"
#include "common/module_registry.h"
#include "deska/page_texts.h"

namespace kovex {

namespace {

constexpr const char* kSamePrompt = "     New Amount or Press Return for Same:... $  ";
constexpr const char* kSameAmountPrompt = "      New Amount or Press Return for Same Amount:..... $  ";
constexpr const char* kAmountPicture = "$#######";

// An entry's position here is also the index given to IncomeExpense::Item, so this table and the
// storage order must change together.
struct Item {
  const char* label;
  const char* prompt;
};

// In page order: B(1) to B(4) (indexes 0 to 3), C(1) to C(18) (4 to 21).
const Item kItems[22] = {
    {"B(1) Your Current Yearly Salary:............ ", kSamePrompt},
    {"B(2) Spouses Current Yearly Salary:......... ", kSamePrompt},
    {"B(3) Current Yearly Investment Income:...... ", kSamePrompt},
    {"B(4) Current Yearly Other Income:........... ", kSamePrompt},
    {"C(1) Current Food Expense:.................. ", kSamePrompt},
    {"C(2) Current Housing Payment:............... ", kSamePrompt},
    {"C(3) Current Real Estate Taxes:............. ", kSamePrompt},
    {"C(4) Current Electric/Gas/Oil Expenses:..... ", kSamePrompt},
    {"C(5) Current Telephone Expenses:............ ", kSamePrompt},
    {"C(6) Current Housing Repairs:............... ", kSamePrompt},
    {"C(7) Current Other Housing Expenses:........ ", kSamePrompt},
    {"C(8) Current Auto Loan Payments:............ ", kSamePrompt},
    {"C(9) Current Gasoline/Oil Expenses:......... ", kSamePrompt},
    {"C(10) Current Repair Expenses:.............. ", kSamePrompt},
    {"C(11) Current Other Transportation Expenses: ", kSamePrompt},
    {"C(12) Current Clothing/Personal Care:....... ", kSamePrompt},
    {"C(13) Current Medical Care Expenses:........ ", kSamePrompt},
    {"C(14) Current Entertainment Expenses:....... ", kSamePrompt},
    {"C(15) Current Savings/Investment:........... ", kSamePrompt},
    {"C(16) Current Social Security Taxes:.................. ",
     "      New Amount or Press Return for Computed Amount:. $  "},
    {"C(17) Current Income Taxes:........................... ", kSameAmountPrompt},
    {"C(18) Current Other Expenses:......................... ", kSameAmountPrompt},
};

// Indexes into kItems of the items that need special handling. C(16) follows the four incomes and
// fifteen expenses, hence 4 + 15 = 19.
constexpr int kB3 = 2, kB4 = 3, kC16 = 19;

constexpr const char* kHousehold = "HOUSEHOLD EXPENSES (PER YEAR)     NOTE: To Change Amount to Zero (0) - Type 1";
constexpr const char* kOther = "OTHER EXPENSES (PER YEAR)         NOTE: To Change Amount to Zero (0) - Type 1";

// The underline length covers the title part of the heading only, not the note after it: "INCOME
// ITEMS (PER YEAR)" has 23 characters.
struct Page {
  const char* heading;
  int underline;
  int first, last;  // item indexes
};

// The ranges include both ends and follow on from each other, so items 0 to 21 are each asked
// once. Moving an item to another page means changing two neighbouring ranges.
const Page kPages[kIncomeEntryPages] = {
    {"INCOME ITEMS (PER YEAR)           NOTE: To Change Amount to Zero (0) - Type 1", 23, 0, 3},
    {kHousehold, 29, 4, 7},
    {kHousehold, 29, 8, 10},
    {"TRANSPORTATION EXPENSES (YEARLY)  NOTE: To Change Amount to Zero (0) - Type 1", 32, 11, 14},
    {kOther, 25, 15, 18},
    {kOther, 25, 19, 21},
};

// Shows one item, reads an answer and applies it through a reference, so the change lands in items
// at once. Return keeps the amount, 1 makes it zero and 5000 replaces it.
void AmountItem(Console& con, IncomeExpense& items, int index) {
  float& value = items.Item(index);
  if (index == kB3 && value == kZeroInvestmentIncome) value = 0;
  con.LabelledLine(kItems[index].label, value, kAmountPicture);
  if (index == kB4) con.PrintLine("     (Rents, Royalties, Retirement, Social Sec)");
  float answer = con.ReadReal(kItems[index].prompt);
  ApplyAmountAnswer(answer, value);
  // Runs after the answer is applied, so a B(3) left at 0 and one just zeroed by typing 1 both end
  // up as the small value.
  if (index == kB3 && value == 0) value = kZeroInvestmentIncome;
  con.PrintLine();
}

// Shows the stored amount and the computed one side by side before asking. With 3600 stored and
// 6628.8 computed, Return stores 6628.8, whereas 0.5 keeps 3600.
void SocialSecurityItem(Console& con, IncomeExpense& items, float computed) {
  float& value = items.Item(kC16);
  con.LabelledLine(kItems[kC16].label, value, kAmountPicture);
  con.LabelledLine("      Social Security Taxes Are Computed as:.......... ", computed, kAmountPicture);
  float answer = con.ReadReal(kItems[kC16].prompt);
  value = ApplySocialSecurityAnswer(value, computed, answer);
  con.PrintLine();
}

}  // namespace

bool IncomeEntryPage(Console& con, const ControlRecord& ctl, IncomeExpense& items, int page) {
  // There is no range check, so page must be 1 to 6. The module keeps to this by starting at 1 and
  // advancing only while below kIncomeEntryPages.
  const Page& p = kPages[page - 1];
  ModuleTitleLine(con, kIncomeStatementModule, ctl);
  con.PrintLine(p.heading);
  con.PrintLine(std::string(static_cast<size_t>(p.underline), '-'));
  con.PrintLine();
  // Page 6 computes the social security tax afresh on every showing.
  float computed = 0;
  // Uses the salaries as they stand now, so a change made on page 1 reaches the offer. Other pages
  // leave computed at 0, since their ranges do not include C(16).
  if (page == kIncomeEntryPages) computed = ComputeSocialSecurity(items.B(1), items.B(2));
  for (int i = p.first; i <= p.last; ++i) {
    if (i == kC16) {
      SocialSecurityItem(con, items, computed);
    } else {
      AmountItem(con, items, i);
    }
  }
  if (page == 1) con.PrintLine();
  con.Rule();
  // The answers are already stored when the confirmation is asked. Asking for the page again does
  // not undo them; the next showing starts from the new amounts.
  return ReeditRequested(con, kConfirmation);
}

}  // namespace kovex
