#include "testing/walks.h"

namespace kovex::testing::e2e {

void Add(std::vector<std::string>& to, std::initializer_list<const char*> answers) {
  for (const char* a : answers) to.push_back(a);
}
void Returns(std::vector<std::string>& to, int n) { to.insert(to.end(), n, ""); }

namespace {

struct WalkPrints {
  bool laser = false;         // the printer type set first
  bool deska_pages = false;   // modules 2, 3 and 4 print their pages
  bool module8_page = true;
};

std::vector<std::string> Walk(const WalkPrints& prints) {
  std::vector<std::string> a;
  if (prints.laser) Add(a, {"3", "2", ""});  // KOVEX's utilities: laser printer, back
  auto print_deska = [&] {
    if (prints.deska_pages) Add(a, {"2", ""});
  };
  Add(a, {"1", "1"});  // KOVEX: regular mode; KOVEXM: total analysis
  // Module 2: enter the four incomes and the food expense, the rest as it is
  // (Return at C(16) takes the computed social security tax).
  Add(a, {"1", "60000", "32000", "12000", "9000", ""});
  Add(a, {"6000"});
  Returns(a, 3 + 1 + 3 + 1 + 4 + 1 + 4 + 1 + 3 + 1);
  print_deska();
  Add(a, {""});  // save, on to module 3
  // Module 3: the date, checking account and stocks; the rest as it is.
  Add(a, {"1", "10/15/90", "50000"});
  Returns(a, 4 + 1);
  Add(a, {"30000"});
  Returns(a, 4 + 1 + 4 + 1 + 4 + 1 + 5 + 1 + 5 + 1 + 5 + 1);
  print_deska();
  Add(a, {""});  // save, on to module 4
  // Module 4: Return everywhere gives 8%, 5%, 25% and the guideline.
  Add(a, {"1"});
  Returns(a, 7);
  print_deska();
  Add(a, {""});  // save, on to DESKB
  // DESKB: one student at 6% cost inflation, the other three as they are;
  // Return saves and goes on to DESKC.
  Add(a, {"1", "", "", "ANNA", "8", "", "", "20000", "10000", ""});
  Returns(a, 3 * 7);
  Add(a, {""});
  // DESKC: past the set-up screen into entry; Return at the reserved amount
  // takes all cash and investments of module 3.
  Add(a, {"", "1", "45", "65", "", "3000", "", "", "1000", "", "", "500", "", "", "", "2000", "", "8", "", "", "",
          "", ""});
  Add(a, {"2", ""});  // print the analysis
  Add(a, {""});       // save, on to DESKD
  // Module 7: final expenses, debts and the emergency fund, Return at I(4)
  // takes the education fund of module 5; then the family's income, and
  // Return at I(10) takes the cash and investments of module 3.
  Add(a, {"1", "15000", "150000", "25000", "", "", "", "6000", "20", "2500", "250000", "", ""});
  Add(a, {""});  // save, on to module 8
  // Module 8: Return at J(6) gives a waiting period of 3 months.
  Add(a, {"1", "6000", "2500", "", "1200", "800", "", "", "20", ""});
  if (prints.module8_page) Add(a, {"2", ""});  // print its page
  Add(a, {""});       // save, on to module 9
  Add(a, {"1", "", "", ""});  // module 9: the cash and investments, 10 years
  Add(a, {""});       // save, on to the recap
  Add(a, {""});       // the recap: back to KOVEX through KOVEXM
  Add(a, {"4"});      // leave
  return a;
}

}  // namespace

std::vector<std::string> RegularWalk() { return Walk({}); }

std::vector<std::string> PrintingWalk() { return Walk({.laser = true, .deska_pages = true, .module8_page = false}); }

}  // namespace kovex::testing::e2e
