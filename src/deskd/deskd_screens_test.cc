#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

#include "common/data_store.h"
#include "deskd/capital_needs_entry.h"
#include "deskd/income_protection_entry.h"
#include "deskd/tax_inflation_entry.h"
#include "deskd/capital_needs_files.h"
#include "deskd/income_protection_files.h"
#include "deskd/tax_inflation_files.h"
#include "deskd/deskd_program.h"
#include "deskd/capital_needs_summary.h"
#include "deskd/income_protection_summary.h"
#include "deskd/tax_inflation_summary.h"
#include "deskd/recap_summary.h"
#include "testing/test_device.h"
#include "testing/testing.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;


// How an infinity or a NaN would show in a picture or as a plain number.
bool NonFinite(const std::string& text) {
  for (const char* form : {"%INF", "%-INF", "%NAN", " INF ", "-INF ", " NAN "})
    if (Contains(text, form)) return true;
  return false;
}

ControlRecord Ctl(float mode_flag, float printer_type = 0) {
  ControlRecord c;
  c.mode_flag() = mode_flag;
  c.printer_type() = printer_type;
  return c;
}

// The worked examples: yield 10, inflation 5, tax bracket 25 (r 7.5), an
// emergency fund of $10,000.
DeskdState Worked() {
  DeskdState s;
  s.rates = Rates::Of(10, 5, 25);
  s.capital = {{15000, 150000, 25000, 58071, 0, 6000, 20, 2500, 250000, 80000}};
  s.income = {{6000, 2500, 0, 1200, 800, 3, 20}};
  s.tax = {100000, 10};
  s.shared.set_emergency_fund_amount(10000);
  return s;
}

struct Shown {
  std::string screen;
  std::vector<std::string> printed;
};

// The summary of module `m` and its printed page.
Shown Show(int m, const ControlRecord& ctl, const DeskdState& s) {
  TempDir dir;
  DataStore store(dir.path());
  TestDevice dev;
  Console con(dev);
  DeskdProgram program(con, store);
  program.ctl = ctl;
  Printer& p = con.printer();
  if (m == 7) ShowCapitalNeedsSummary(program, s), PrintCapitalNeeds(p, ctl, s);
  if (m == 8) ShowIncomeProtectionSummary(program, s), PrintIncomeProtection(p, ctl, s);
  if (m == 9) ShowTaxInflationSummary(program, s), PrintTaxInflation(p, ctl, s);
  if (m == 10) {
    Recap r = SampleRecap();
    ShowRecap(program, r);
    PrintRecap(p, ctl, r);
  }
  return {dev.screen(), dev.printed()};
}

// The recap of the figures gathered from `store`.
std::string RecapScreen(DataStore& store, const DeskdState& s) {
  TestDevice dev;
  Console con(dev);
  DeskdProgram program(con, store);
  program.ctl = Ctl(4);
  ShowRecap(program, GatherRecap(store, s));
  return dev.screen();
}

// What every screen and page must keep to: 80 columns (79 on the screen,
// so that no line wraps), no infinity or NaN, a summary that leaves room
// for its option block (six lines) on a screen of 24, and a page of 66
// lines (63 on a laser printer).
void ExpectSound(const Shown& shown, const ControlRecord& ctl, const std::string& what) {
  std::vector<std::string> lines = Lines(shown.screen);
  EXPECT_LE(lines.size(), 18u) << what;
  for (const std::string& l : lines) {
    EXPECT_LE(l.size(), 79u) << what << ": " << l;
    EXPECT_FALSE(NonFinite(l)) << what << ": " << l;
  }
  EXPECT_EQ(shown.printed.size(), Is(ctl.printer_type(), 1) ? 63u : 66u) << what;
  for (const std::string& l : shown.printed) {
    EXPECT_LE(l.size(), 80u) << what << ": " << l;
    EXPECT_FALSE(NonFinite(l)) << what << ": " << l;
  }
}

TEST(DeskdSummaries, WorkedExamplesToTheDollar) {
  const ControlRecord ctl = Ctl(4);
  const DeskdState s = Worked();
  struct Case {
    int module;
    std::vector<std::string> lines;  // on the screen and, less the layout, on the page
  };
  const Case cases[] = {
      {7,
       {"Family Income Gap of $ 3,500 a Month for 20 Years",
        "   Capital to Provide that Income:................ $   677,934",
        "TOTAL CAPITAL NEEDS:.............................. $   926,005",
        "Life Insurance in Force and Assets Available:..... $   330,000",
        "ADDITIONAL LIFE INSURANCE NEEDED:................. $   596,005",
        "(Rates: Yield 10.00%  Inflation  5.00%  Tax Bracket 25.00%  After-Tax  7.50%)"}},
      {8,
       {"MONTHLY DISABILITY INCOME GAP:.................... $     1,500",
        "Yearly Disability Income Gap:..................... $    18,000",
        "Reserve for a Waiting Period of 3 Months:......... $    15,600",
        "Emergency Fund Set Aside:......................... $    10,000",
        "RESERVE SHORTFALL:................................ $     5,600",
        "Capital to Pay the Gap for 20 Years:.............. $   290,543"}},
      {9,
       {"    10* $   259,374 $   206,103 $   126,529 $    53,271 $    79,574",
        "    30  $ 1,744,940 $   875,496 $   202,570 $   869,445 $   672,926",
        "Real After-Tax Rate of Return (After Inflation):......   2.38%",
        "Break-Even Yield (Keeps Even with Inflation after Tax):   6.67%",
        "What $1,000 of Today Buys after 10 Years:......... $       614"}},
  };
  for (const Case& c : cases) {
    Shown shown = Show(c.module, ctl, s);
    ExpectSound(shown, ctl, "module " + std::to_string(c.module));
    for (const std::string& line : c.lines) EXPECT_TRUE(Contains(shown.screen, line + "\n")) << line;
  }
  // The pages hold the same figures.
  const std::pair<int, const char*> printed[] = {
      {7, "         Capital to Provide that Income for 20 Years:..... $   677,934"},
      {7, "         ADDITIONAL LIFE INSURANCE NEEDED:................ $   596,005"},
      {8, "         Total Benefits and Income that Continue:......... $     4,500"},
      {8, "         RESERVE SHORTFALL:............................... $     5,600"},
      {8, "         Capital to Pay the Gap for 20 Years:............. $   290,543"},
      {9, "       10* $   259,374 $   206,103 $   126,529 $    53,271 $    79,574"},
      {9, "       30  $ 1,744,940 $   875,496 $   202,570 $   869,445 $   672,926"},
      {9, "         Break-Even Yield (Keeps Even with Inflation after Tax):   6.67%"},
      {9, "         What $1,000 of Today Buys after 10 Years:........ $       614"},
  };
  for (const auto& [module, line] : printed) {
    std::vector<std::string> page = Show(module, ctl, s).printed;
    EXPECT_NE(std::find(page.begin(), page.end(), line), page.end()) << line;
  }
}

TEST(DeskdSummaries, DemonstrationSamplesAndSampleHeadings) {
  DeskdState s;
  s.shared.set_emergency_fund_amount(99);  // not used: the sample is $20,000
  s.rates = SampleRates();
  s.capital = SampleCapitalNeeds();
  s.income = SampleIncomeProtection();
  s.tax = SampleTaxInflation();
  const ControlRecord ctl = Ctl(0, 1);
  Shown seven = Show(7, ctl, s);
  EXPECT_TRUE(Contains(seven.screen, "TOTAL CAPITAL NEEDS:.............................. $ 1,347,671\n"));
  EXPECT_TRUE(Contains(seven.screen, "ADDITIONAL LIFE INSURANCE NEEDED:................. $   924,471\n"));
  Shown eight = Show(8, ctl, s);
  EXPECT_TRUE(Contains(eight.screen, "Emergency Fund Set Aside:......................... $    20,000\n"));
  EXPECT_TRUE(Contains(eight.screen, "RESERVE SHORTFALL:................................ $         0\n"));
  EXPECT_TRUE(Contains(eight.screen, "$   315,669\n"));
  Shown nine = Show(9, ctl, s);
  EXPECT_TRUE(Contains(nine.screen, "    10* $   449,236 $   325,120 $   199,596"));
  EXPECT_TRUE(Contains(nine.screen, "  1.43%\n"));
  EXPECT_TRUE(Contains(nine.screen, "  7.69%\n"));
  const char* headings[] = {"SAMPLE CAPITAL NEEDS ANALYSIS", "SAMPLE INCOME PROTECTION ANALYSIS",
                            "SAMPLE TAX AND INFLATION IMPACT", "SAMPLE RECAP OF THE FINANCIAL PLAN"};
  int m = 7;
  for (const char* heading : headings) {
    Shown shown = Show(m, ctl, s);
    ExpectSound(shown, ctl, heading);
    // A laser printer's page starts after four empty lines.
    ASSERT_GT(shown.printed.size(), 5u);
    EXPECT_EQ(shown.printed[3], "");
    EXPECT_TRUE(Contains(shown.printed[5], heading)) << shown.printed[5];
    ++m;
  }
  // Mode flag 1 is regular but not 4: the pages are still headed SAMPLE.
  EXPECT_TRUE(Contains(Show(7, Ctl(1), Worked()).printed[1], "SAMPLE CAPITAL NEEDS ANALYSIS"));
  EXPECT_FALSE(Contains(Show(7, Ctl(4), Worked()).printed[1], "SAMPLE"));
}

TEST(DeskdSummaries, ASurplusIsShownAsASurplus) {
  DeskdState s = Worked();
  s.capital.I(9) = 1000000;
  Shown shown = Show(7, Ctl(4), s);
  EXPECT_TRUE(Contains(shown.screen, "SURPLUS - NO ADDITIONAL INSURANCE NEEDED:......... $   153,995\n"));
  EXPECT_FALSE(Contains(shown.screen, "ADDITIONAL LIFE INSURANCE NEEDED"));
  EXPECT_FALSE(Contains(shown.screen, "-153,995"));
  ExpectSound(shown, Ctl(4), "surplus");
}

TEST(DeskdSummaries, EdgeCasesGiveFiniteSensibleScreensAndPages) {
  struct Case {
    const char* what;
    void (*change)(DeskdState&);
    int module;
    const char* shows;
  };
  const Case cases[] = {
      {"no waiting period", [](DeskdState& s) { s.income.J(6) = 0; }, 8,
       "Reserve for a Waiting Period of 0 Months:......... $         0\n"},
      {"no years of protection", [](DeskdState& s) { s.income.J(7) = 0; }, 8,
       "Capital to Pay the Gap for 0 Years:............... $         0\n"},
      {"no years of family income", [](DeskdState& s) { s.capital.I(7) = 0; }, 7,
       "   Capital to Provide that Income:................ $         0\n"},
      {"no years invested", [](DeskdState& s) { s.tax.years = 0; }, 9,
       "What $1,000 of Today Buys after 0 Years:.......... $     1,000\n"},
      {"tax bracket of 100", [](DeskdState& s) { s.rates = Rates::Of(10, 5, 100); }, 9,
       "Break-Even Yield (Keeps Even with Inflation after Tax):    none\n"},
      {"tax bracket above 100", [](DeskdState& s) { s.rates = Rates::Of(10, 5, 140); }, 9, "   none\n"},
      {"negative yield", [](DeskdState& s) { s.rates = Rates::Of(-5, 5, 25); }, 9, "    10* $    59,874 $    68,235 $    41,890 $    -8,361"},
      {"negative yield, capital needs", [](DeskdState& s) { s.rates = Rates::Of(-5, 5, 25); }, 7, "-3.75%)"},
      {"huge amounts", [](DeskdState& s) { s.capital.item.fill(FLT_MAX); }, 7, "TOTAL CAPITAL NEEDS"},
      {"huge amount invested", [](DeskdState& s) { s.tax = {FLT_MAX, 1e30f}; }, 9, "Break-Even"},
      {"huge: a lost yield", [](DeskdState& s) { s.rates = Rates::Of(-300, -150, 25); }, 8, "RESERVE SHORTFALL"},
  };
  for (const Case& c : cases) {
    DeskdState s = Worked();
    c.change(s);
    Shown shown = Show(c.module, Ctl(4), s);
    EXPECT_TRUE(Contains(shown.screen, c.shows)) << c.what << "\n" << shown.screen;
    // Huge figures may push a line past its columns, behind a "%"; every
    // other line keeps to the screen.
    if (std::string(c.what).rfind("huge", 0) != 0) {
      ExpectSound(shown, Ctl(4), c.what);
    } else {
      EXPECT_FALSE(NonFinite(shown.screen)) << c.what;
      for (const std::string& l : shown.printed) EXPECT_FALSE(NonFinite(l)) << c.what;
      EXPECT_EQ(shown.printed.size(), 66u) << c.what;
    }
  }
}

// The rates stand in their columns for every bracket up to 100, the
// design's own case of no after-tax return, on the screen and the page.
TEST(DeskdSummaries, RatesLinesHoldATaxBracketOf100) {
  struct Case {
    float tax;
    const char* screen;
    const char* page;
  };
  const Case cases[] = {
      {25, "(Rates: Yield 10.00%  Inflation  5.00%  Tax Bracket 25.00%  After-Tax  7.50%)\n",
       "                  Marginal Tax Bracket 25.00%   After-Tax Rate  7.50%)\n"},
      {100, "(Rates: Yield 10.00%  Inflation  5.00%  Tax Bracket 100.00%  After-Tax  0.00%)\n",
       "                  Marginal Tax Bracket 100.00%   After-Tax Rate  0.00%)\n"},
  };
  for (const Case& c : cases) {
    for (int module : {7, 8, 9}) {
      DeskdState s = Worked();
      s.rates = Rates::Of(10, 5, c.tax);
      Shown shown = Show(module, Ctl(4), s);
      EXPECT_TRUE(Contains(shown.screen, c.screen)) << c.tax << " module " << module << "\n" << shown.screen;
      bool on_page = false;
      for (const std::string& l : shown.printed) on_page |= l + "\n" == c.page;
      EXPECT_TRUE(on_page) << c.tax << " module " << module;
    }
  }
}

TEST(DeskdSummaries, ChosenYearsAddARowAndThePageKeepsItsLength) {
  DeskdState s = Worked();
  s.tax.years = 7.5f;
  Shown shown = Show(9, Ctl(4), s);
  EXPECT_TRUE(Contains(shown.screen, "\n   7.5* $"));
  EXPECT_TRUE(Contains(shown.screen, "\n    10  $"));
  ExpectSound(shown, Ctl(4), "six rows");
}

// Runs module `m`'s entry pages with the answers given.
std::string Enter(DeskdState& s, int m, const std::vector<std::string>& answers, bool demonstration = false) {
  TestDevice dev(answers);
  Console con(dev);
  const ControlRecord ctl = Ctl(demonstration ? 0 : 4);
  if (m == 7) RunCapitalNeedsEntry(con, ctl, s);
  if (m == 8) RunIncomeProtectionEntry(con, ctl, s);
  if (m == 9) RunTaxInflationEntry(con, ctl, s);
  EXPECT_EQ(dev.answers_left(), 0u);
  return dev.screen();
}

TEST(DeskdEntry, LinkedItemsOfferTheSharedFigureOnReturn) {
  DeskdState s;
  s.capital = {{15000, 150000, 25000, 58071, 0, 6000, 20, 2500, 250000, 80000}};
  s.shared.set_total_liabilities(422000);
  s.shared.set_emergency_fund_amount(20000);
  // No education fund in the shared files: I(4) is a plain amount.
  s.shared.set_cash_and_investment_assets(173200);
  // Page 1: Return takes the liabilities, 1 sets the emergency fund to 0,
  // Return keeps I(4) and I(5); accepted. Page 2: 0.5 keeps I(10) although
  // it is linked; accepted.
  std::string screen = Enter(s, 7, {"", "", "1", "", "", "", "", "", "", "", "0.5", ""});
  EXPECT_TRUE(Contains(screen, "I(2) Debts to Pay Off:....................................... $   150,000\n"
                          "     Return for Total Liabilities: $ 422,000, or New Data:... $ \n"));
  EXPECT_TRUE(Contains(screen, "I(4) Education Fund (Today's Dollars):....................... $    58,071\n"
                          "     Input New Data or Press Return for Same:................ $ \n"));
  EXPECT_TRUE(Contains(screen, "     Return for Cash & Investments: $ 173,200, or New Data:.. $ 0.5\n"));
  EXPECT_TRUE(Contains(screen, "NOTE: Survivor Benefits for a Parent Usually Stop when Youngest Child is 16"));
  EXPECT_EQ(s.capital.I(2), 422000);
  EXPECT_EQ(s.capital.I(3), 0);
  EXPECT_EQ(s.capital.I(4), 58071);
  EXPECT_EQ(s.capital.I(10), 80000);
  for (const std::string& l : Lines(screen)) EXPECT_LE(l.size(), 79u) << l;
}

TEST(DeskdEntry, AnswerRulesDefaultsAndReedit) {
  DeskdState s;
  s.income = {{6000, 2500, 0, 1200, 800, 0, 20}};
  // Page 1: 7000 replaces J(1); REEDIT shows the page again with 7,000 as
  // the current value, then accepted. Page 2: Return gives J(6) its 3 (it
  // was 0), Return keeps J(7).
  std::string screen = Enter(s, 8, {"7000", "", "", "", "", "1", "", "", "", "", "", "", "", "", ""});
  EXPECT_EQ(s.income.J(1), 7000);
  EXPECT_TRUE(Contains(screen, "CORRECT=PRESS RETURN - REEDIT=TYPE 1 AND PRESS RETURN  1\n\f"));
  EXPECT_TRUE(Contains(screen, "J(1) Income Needed while Disabled:........................... $     7,000\n"
                          "     Input New Data or Press Return for Same:................ $ \n"));
  EXPECT_TRUE(Contains(screen, "J(6) Waiting Period in Months:...............................  0 \n"
                          "     Input New Data or Press Return for 3:................... \n"));
  EXPECT_EQ(s.income.J(6), 3);
  EXPECT_EQ(s.income.J(7), 20);
  // A page of amounts and a page of counts, each saying its rule.
  EXPECT_TRUE(Contains(screen, "INCOME WHILE DISABLED (PER MONTH, AFTER TAX)  (If Changing Data to 0, Type 1)\n"
                               "--------------------------------------------\n"));
  EXPECT_TRUE(Contains(screen, "WAITING PERIOD AND LENGTH OF PROTECTION       (To Clear, Type 0)\n"
                               "---------------------------------------\n"));
  // Counts: a typed 1 is one month; the years are cut to whole ones.
  screen = Enter(s, 8, {"", "", "", "", "", "", "1", "12.5", "1", "", "", ""});
  EXPECT_EQ(s.income.J(6), 1);
  EXPECT_EQ(s.income.J(7), 12);
  EXPECT_TRUE(Contains(screen, "J(7) Years the Protection Must Last:.........................  12 \n"));
  // 0 clears; Return keeps, and offers the default again once it is 0.
  screen = Enter(s, 8, {"", "", "", "", "", "", "0", "", "1", "", "", ""});
  EXPECT_EQ(s.income.J(6), 3);
  EXPECT_EQ(s.income.J(7), 12);
  EXPECT_TRUE(Contains(screen, "J(6) Waiting Period in Months:...............................  0 \n"
                               "     Input New Data or Press Return for 3:................... \n"));
  // A fraction of a month is kept.
  Enter(s, 8, {"", "", "", "", "", "", "1.5", "", ""});
  EXPECT_EQ(s.income.J(6), 1.5f);

  s.tax = {0, 0};
  screen = Enter(s, 9, {"", "", ""});
  EXPECT_EQ(s.tax.amount, 0);  // no shared figure: Return keeps 0
  EXPECT_EQ(s.tax.years, 10);
  EXPECT_TRUE(Contains(screen, "KOVEX - TAX & INFLATION IMPACT - REGULAR MODE\n"));
  EXPECT_TRUE(Contains(screen, "CORRECT=PRESS RETURN - REEDIT=TYPE 1 AND PRESS RETURN  "));
  // An amount beside a count: both rules, one on each line.
  EXPECT_TRUE(Contains(screen, "AMOUNT INVESTED AND YEARS                     (If Changing Data to 0, Type 1)\n"
                               "-------------------------                     (Years, Months: To Clear, Type 0)\n"));
  screen = Enter(s, 9, {"1", "1", ""});
  EXPECT_EQ(s.tax.amount, 0);  // the amount rule: 1 sets 0
  EXPECT_EQ(s.tax.years, 1);   // the count rule: 1 year
}

// Years saved with a fraction before they were cut where typed are cut as
// they are read, so that "for 12.5 Years" no longer stands over 12 years'
// capital. The waiting period keeps its fraction.
TEST(DeskdState, YearsReadWholeMonthsAsSaved) {
  TempDir dir;
  DataStore store(dir.path());
  ASSERT_TRUE(IsOk(store.Write(kCapitalNeedsFile.name, EncodeCapitalNeeds({{0, 0, 0, 0, 0, 6000, 12.5f, 2500, 0, 0}}))));
  ASSERT_TRUE(IsOk(store.Write(kIncomeProtectionFile.name, EncodeIncomeProtection({{6000, 0, 0, 0, 0, 2.5f, 20.9f}}))));
  ASSERT_TRUE(IsOk(store.Write(kTaxInflationFile.name, EncodeTaxInflation({100000, 7.5f}))));
  DeskdState s;
  LoadDeskd(store, s);
  EXPECT_EQ(s.capital.I(7), 12);
  EXPECT_EQ(s.income.J(6), 2.5f);
  EXPECT_EQ(s.income.J(7), 20);
  EXPECT_EQ(s.tax.years, 7);
  s.rates = Rates::Of(10, 5, 25);
  EXPECT_TRUE(Contains(Show(7, Ctl(4), s).screen, " a Month for 12 Years")) << Show(7, Ctl(4), s).screen;
}

TEST(DeskdEntry, DemonstrationOffersTheSampleSharedFigures) {
  DeskdState s;
  s.shared.set_cash_and_investment_assets(5);  // the samples stand in for the files
  std::string screen = Enter(s, 9, {"", "", ""}, true);
  EXPECT_TRUE(Contains(screen, "KOVEX - TAX & INFLATION IMPACT - DEMONSTRATION MODE\n"));
  EXPECT_TRUE(Contains(screen, "Return for Cash & Investments: $ 173,200"));
  EXPECT_EQ(s.tax.amount, 173200);
}

TEST(DeskdRecap, DemonstrationShowsEverySample) {
  Shown shown = Show(10, Ctl(0), DeskdState{});
  ExpectSound(shown, Ctl(0), "recap");
  const char* expected[] = {
      " 2. INCOME/EXPENSE  Yearly Income:... $   113,000 Yearly Expenses:. $   101,000\n"
      "                    Left Over:....... $    12,000\n",
      " 3. BALANCE SHEET   Total Assets:.... $ 1,440,200 Liabilities:..... $   422,000\n"
      "                    Net Worth:....... $ 1,018,200\n",
      " 4. ASSUMPTIONS     Yield 10.00% Inflation  5.00% Tax 35.00% After-Tax  6.50%\n"
      "                    Emergency Fund:.. $    20,000\n",
      " 5. EDUCATION       Lump Sum Now:.... $   114,111 Yearly Savings:.. $    27,398\n",
      " 6. RETIREMENT      Total to Have:... $    66,120 Lump Sum Now:.... $    42,549\n"
      "                    Yearly Additions: $     7,758\n",
      " 7. LIFE INSURANCE  Additional Life Insurance Needed:... $   924,471\n",
      " 8. DISABILITY      Monthly Disability Income Gap:...... $     1,500\n",
      " 9. TAX & INFLATION Real After-Tax Rate of Return:......       1.43%\n",
  };
  for (const char* e : expected) EXPECT_TRUE(Contains(shown.screen, e)) << e;
}

TEST(DeskdRecap, GathersWhatIsPlannedFromTheDataFolder) {
  TempDir dir;
  DataStore store(dir.path());
  DeskdState s;
  // Nothing saved yet: every line says so.
  const std::string none = RecapScreen(store, s);
  for (const char* name : {" 2. INCOME/EXPENSE", " 3. BALANCE SHEET", " 4. ASSUMPTIONS", " 5. EDUCATION",
                           " 6. RETIREMENT", " 7. LIFE INSURANCE", " 8. DISABILITY", " 9. TAX & INFLATION"})
    EXPECT_TRUE(Contains(none, std::string(name) + std::string(20 - std::string(name).size(), ' ') +
                                      "not yet planned\n"))
        << name;

  // Module 3 and module 6 (bypassed) and module 7 (a surplus) saved.
  ASSERT_TRUE(IsOk(store.Write("KVXA3.DAT", Record(120, ' '))));
  ASSERT_TRUE(IsOk(store.Write("KVX6.DAT", Record(108, ' '))));
  ASSERT_TRUE(IsOk(store.Write(kCapitalNeedsFile.name, EncodeCapitalNeeds({{15000, 150000, 25000, 58071, 0, 6000, 20, 2500, 1000000, 80000}}))));
  s.capital = {};  // figures entered but not saved do not count
  ASSERT_TRUE(IsOk(store.Write(kIncomeProtectionFile.name, EncodeIncomeProtection({}))));
  s.rates = Rates::Of(10, 5, 25);
  s.shared.set_total_personal_assets(500000);
  s.shared.set_total_liabilities(600000);
  s.shared.set_retirement_bypass_answer(1);
  Recap r = GatherRecap(store, s);
  EXPECT_TRUE(r.planned[3] && r.planned[4] && r.planned[6] && r.planned[7] && r.planned[8]);
  EXPECT_FALSE(r.planned[2] || r.planned[5] || r.planned[9]);
  const std::string screen = RecapScreen(store, s);
  EXPECT_TRUE(Contains(screen, "Net Worth:....... $  -100,000\n"));
  EXPECT_TRUE(Contains(screen, " 6. RETIREMENT      bypassed (retired)\n"));
  EXPECT_TRUE(Contains(screen, " 7. LIFE INSURANCE  Surplus, No More Insurance Needed:.. $   153,995\n"));
  // Planned, with a result of 0, shows 0.
  EXPECT_TRUE(Contains(screen, " 8. DISABILITY      Monthly Disability Income Gap:...... $         0\n"));
  EXPECT_TRUE(Contains(screen, " 9. TAX & INFLATION  not yet planned\n") ||
              Contains(screen, " 9. TAX & INFLATION not yet planned\n"));

  // A module file that stands there but cannot be read (a folder by that
  // name) is neither planned with zeros nor not yet planned: it says so.
  std::filesystem::create_directory(dir.path() / "KVX5.DAT");
  r = GatherRecap(store, s);
  EXPECT_FALSE(r.planned[5]);
  const std::string unreadable = RecapScreen(store, s);
  EXPECT_TRUE(Contains(unreadable, " 5. EDUCATION       KVX5.DAT cannot be read\n")) << unreadable;
}

}  // namespace
}  // namespace kovex
