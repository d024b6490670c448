// Entry pages of modules 7, 8 and 9.
#include "deskd/deskd_entry.h"

#include <string>
#include <vector>

#include "common/answers.h"
#include "common/format.h"
#include "common/missing_assumptions.h"
#include "common/module_loop.h"
#include "deskd/deskd_texts.h"

namespace kovex {

namespace {

constexpr size_t kLabelWidth = 62;
constexpr const char* kAmountPicture = "$##,###,###";

struct Item {
  const char* label;  // with its code: "I(1) Final Expenses ..."
  bool count;         // months or years, shown as a plain number
  // A linked item: the shared figure it offers on Return, and its name in
  // the prompt.
  float LinkedFigures::*link;
  const char* link_name;
  float default_value;  // Return gives it while the item is 0 (0: none)
};

Item Amount(const char* label) { return {label, false, nullptr, nullptr, 0}; }
Item Count(const char* label, float default_value = 0) { return {label, true, nullptr, nullptr, default_value}; }
Item LinkedAmount(const char* label, float LinkedFigures::*link, const char* name) {
  return {label, false, link, name, 0};
}

struct Page {
  int module;
  const char* heading;
  const char* help;  // under the heading, or nullptr
  std::vector<Item> items;
  int first;  // the code number of the first item
};

const std::vector<Page>& Pages() {
  static const std::vector<Page> pages = {
      {7, "CAPITAL NEEDS AT DEATH", nullptr,
       {Amount("I(1) Final Expenses (Funeral, Estate, Medical)"),
        LinkedAmount("I(2) Debts to Pay Off", &LinkedFigures::total_liabilities, "Total Liabilities"),
        LinkedAmount("I(3) Emergency Fund", &LinkedFigures::emergency_fund, "Emergency Fund"),
        LinkedAmount("I(4) Education Fund (Today's Dollars)", &LinkedFigures::education_fund, "Education Fund"),
        Amount("I(5) Other Capital Needs")},
       1},
      {7, "INCOME FOR THE FAMILY AND RESOURCES",
       "NOTE: Survivor Benefits for a Parent Usually Stop when Youngest Child is 16",
       {Amount("I(6) Monthly Income the Family Needs (Today's $)"), Count("I(7) Years that Income is Needed"),
        Amount("I(8) Monthly Income Survivors Will Have (Today's $)"), Amount("I(9) Life Insurance in Force"),
        LinkedAmount("I(10) Assets Available", &LinkedFigures::cash_and_investments, "Cash & Investments")},
       6},
      {8, "INCOME WHILE DISABLED (PER MONTH, AFTER TAX)", nullptr,
       {Amount("J(1) Income Needed while Disabled"), Amount("J(2) Group Disability Benefit"),
        Amount("J(3) Individual Disability Policies"), Amount("J(4) Social Security Disability Benefit"),
        Amount("J(5) Other Income that Continues (Spouse, Investments)")},
       1},
      {8, "WAITING PERIOD AND LENGTH OF PROTECTION", nullptr,
       {Count("J(6) Waiting Period in Months", 3), Count("J(7) Years the Protection Must Last")},
       6},
      {9, "AMOUNT INVESTED AND YEARS", nullptr,
       {LinkedAmount("N(1) Amount Invested", &LinkedFigures::cash_and_investments, "Cash & Investments"),
        Count("N(2) Years Invested", 10)},
       1},
  };
  return pages;
}

float& Figure(DeskdState& s, int module, int code) {
  if (module == 7) return s.capital.I(code);
  if (module == 8) return s.income.J(code);
  return code == 1 ? s.tax.amount : s.tax.years;
}

std::string Dollars(float v) {
  std::string s = FormatPicture(v, "#,###,###");
  return "$ " + s.substr(s.find_first_not_of(' '));
}

void AskItem(Console& con, const Item& item, float& value, const LinkedFigures& linked) {
  con.Print(Dotted(item.label, kLabelWidth));
  if (item.count) {
    con.Number(value);
    con.PrintLine();
  } else {
    con.PictureLine(value, kAmountPicture);
  }
  const char* money = item.count ? "" : "$ ";
  const float shared = item.link ? linked.*item.link : 0;
  if (shared != 0) {
    std::string prompt = "     Return for " + std::string(item.link_name) + ": " + Dollars(shared) + ", or New Data";
    ApplyAnswerOrDefault(con.ReadReal(Dotted(prompt, kLabelWidth) + money), shared, value);
  } else if (item.default_value != 0 && value == 0) {
    std::string prompt = "     Input New Data or Press Return for" + FormatPlain(item.default_value);
    prompt.pop_back();  // the plain number's trailing blank
    ApplyAnswerOrDefault(con.ReadReal(Dotted(prompt, kLabelWidth) + money), item.default_value, value);
  } else {
    ApplyAmountAnswer(con.ReadReal(Dotted("     Input New Data or Press Return for Same", kLabelWidth) + money), value);
  }
  con.PrintLine();
}

}  // namespace

void RunDeskdEntry(Console& con, const ControlRecord& ctl, DeskdState& s, int module) {
  const LinkedFigures linked = Linked(s, Demonstration(ctl));
  for (const Page& page : Pages()) {
    if (page.module != module) continue;
    do {
      ModuleTitleLine(con, module, ctl);
      con.Print(page.heading);
      con.Tab(47);
      con.PrintLine("(If Changing Data to 0, Type 1)");
      con.PrintLine(std::string(std::string(page.heading).size(), '-'));
      if (page.help) con.PrintLine(page.help);
      con.PrintLine();
      for (size_t i = 0; i < page.items.size(); ++i)
        AskItem(con, page.items[i], Figure(s, module, page.first + static_cast<int>(i)), linked);
      con.Rule();
    } while (ReeditRequested(con, kAssumptionsConfirmation));
  }
}

}  // namespace kovex
