// The economic assumptions entry pages, each a list of lines and items.
#include "deska/economic_assumptions_entry.h"

#include <string>
#include <vector>

#include "common/answers.h"
#include "common/console.h"
#include "common/control_record.h"
#include "common/module_loop.h"
#include "common/module_registry.h"
#include "deska/page_texts.h"

namespace kovex {

namespace {

// A rate item: F(1), F(2) or F(3).
struct Rate {
  const char* line;
  const char* picture;
  const char* prompt;
  // In percent, stored when the prompt is answered with Return.
  float default_rate;
  // Selects the member of the record that the item edits, so one RateStep serves F(1), F(2) and
  // F(3).
  float EconomicAssumptions::*figure;
};

// The default 8 is repeated in the prompt and in the advice on the first page; a change to one
// needs the others changed too.
const Rate kYield = {"F(1)  CURRENT Before Tax Yield Rate:......................% ", "##.##",
                     "      NEW CURRENT RATE (Press Return for 8%, 1 for 0%)....%  ", 8,
                     &EconomicAssumptions::before_tax_yield_rate};
const Rate kInflation = {"F(2)  CURRENT Annual Inflation Rate:......................% ", "##.##",
                         "      NEW CURRENT RATE (Press Return for 5%, 1 for 0%)....%  ", 5,
                         &EconomicAssumptions::inflation_rate};
// This picture has three places before the point, since a bracket of 100 can be entered and has to
// fit.
const Rate kTaxBracket = {"F(3)  CURRENT Marginal Tax Bracket:.......................%", "###.##",
                          "      NEW Tax Bracket (Press Return for 25%, 1 for 0%):...% ", 25,
                          &EconomicAssumptions::marginal_tax_bracket};

// One step of a page: a text line, a rate item, the guideline line or the
// emergency fund item.
struct Step {
  enum Kind { kText, kRate, kGuideline, kFund } kind;
  // Printed for kText and used as the label for kGuideline; the rate and fund steps leave it empty
  // and bring their own wording.
  std::string text;
  // Must be set for kRate, as the page loop dereferences it without a check. It points at the
  // constants above, which live as long as the program.
  const Rate* rate = nullptr;
};

Step Text(std::string t) { return {Step::kText, std::move(t)}; }
Step Blank() { return Text(""); }
Step RateItem(const Rate& r) { return {Step::kRate, "", &r}; }

// The table is built on the first call and shared afterwards. Its order is the order on screen and
// also the order in which answers are read, so moving an item changes the sequence a user, or a
// scripted test, has to type.
const std::vector<std::vector<Step>>& Pages() {
  const std::string underscores(78, '_');
  static const std::vector<std::vector<Step>> kPages = {
      {
          Blank(),
          Text("Enter the interest rate which you assume your taxable investments can earn,"),
          Text("on average, between now and your retirement. In the absence of a preference,"),
          Text("suggest using a 8% before-tax investment yield."),
          Blank(),
          RateItem(kYield),
          Blank(),
          Text(std::string(78, '.')),
          Blank(),
          Text("Enter the average annual rate of inflation you anticipate between now and your"),
          Text("retirement. (As a guide, historically inflation has been around 3 percentage"),
          Text("points less than the investment yield rate.). In the absence of a preference,"),
          Text("suggest using a 5% inflation rate."),
          Blank(),
          RateItem(kInflation),
          Blank(),
      },
      {
          Text("Using the following table as a guide, estimate and enter your assumed Marginal"),
          Text("Tax Rate. That is, the proportion of every additional dollar of taxable income"),
          Text("you earn that will be paid out in income taxes (Federal and State).  In the"),
          Text("absence of any preference, suggest using a 25% Marginal Tax Rate."),
          Text(underscores),
          Text("EXAMPLE: MARGINAL TAX RATES-FEDERAL ONLY (Add in State Bracket, if applicable)"),
          Text("    (based on taxable income after adjustments, deductions and exemptions)"),
          Text(underscores),
          Text("  Married Filing Joint    *          Single           *    Head of Household"),
          Text("  --------------------    *    -------------------    *   -------------------"),
          Text("  $       -34,000= 15%    *    $       -20,350=15%    *   $      -27,300= 15%"),
          Text("    34,001-82,150= 28%    *      20,351-49,300=28%    *    27,301-70,450= 28%"),
          Text("    82,150 +=..... 31%    *      49,300+=..... 31%    *    70,450 +=....  31%"),
          Text(underscores),
          Text("(1991 Tables)"),
          Blank(),
          Blank(),
          RateItem(kTaxBracket),
      },
      {
          Blank(),
          Text("Enter the amount you feel comfortable with for an emergency fund in case of"),
          Text("of unforseen financial situtions. Normal financial planning guidelines are"),
          Text("at least 3 months expenses. You can consider cash type credit lines to"),
          Text("reduce this requirement."),
          Blank(),
          {Step::kGuideline, "      Computed 3 months expenses from Module #2 are:..... "},
          Blank(),
          {Step::kFund, ""},
          Blank(),
          Blank(),
      },
  };
  return kPages;
}

// Shows the stored rate, then lets the answer replace it through the member pointer. With kYield,
// Return stores 8 even if 12 was typed on an earlier showing of the page, because Return means the
// default and not the current value.
void RateStep(Console& con, const Rate& r, EconomicAssumptions& econ) {
  // A reference, so the answer lands directly in the record; there is no working copy to drop if
  // the page is redone.
  float& rate = econ.*r.figure;
  con.LabelledLine(r.line, rate, r.picture);
  ApplyAnswerOrDefault(con.ReadReal(r.prompt), r.default_rate, rate);
}

void FundStep(Console& con, EconomicAssumptions& econ, float guideline) {
  con.LabelledLine("F(4)  CURRENT Emergency Fund Requirements:................$", econ.emergency_fund_amount, "#######");
  float answer = con.ReadReal("      NEW Requirement (Press Return for 3xEXP, 1 for 0):..$ ");
  ApplyEmergencyFundAnswer(answer, guideline, econ.emergency_fund_amount);
}

}  // namespace

// With a guideline of 9000, an answer of 30000 gives 30000, 1.5 gives 1.5, 0.5 or -5 gives 9000,
// and 1 gives 0. The old amount is never kept, unlike a rate, which an answer of 0.5 leaves alone.
void ApplyEmergencyFundAnswer(float answer, float guideline, float& amount) {
  if (answer > 1) {
    amount = answer;
    return;
  }
  // Covers everything up to and including 1; the next line then turns the exact 1 into 0, so the
  // order of the two matters.
  amount = guideline;
  if (Is(answer, 1)) amount = 0;
}

// Runs one page from title to confirmation. Answers are stored as they are read, before the
// confirmation, so a redo starts from the new values and not from those the page first showed.
bool EconomicAssumptionsPage(Console& con, const ControlRecord& ctl, int page, EconomicAssumptions& econ,
                             float guideline) {
  ModuleTitleLine(con, kEconomicAssumptionsModule, ctl);
  // The index is not checked, so page has to stay within 0 to 2.
  for (const Step& s : Pages()[static_cast<size_t>(page)]) {
    switch (s.kind) {
      case Step::kText:
        con.PrintLine(s.text);
        break;
      case Step::kRate:
        RateStep(con, *s.rate, econ);
        break;
      case Step::kGuideline:
        con.LabelledLine(s.text, guideline, "$#######");
        break;
      case Step::kFund:
        FundStep(con, econ, guideline);
        break;
    }
  }
  con.Rule();
  return ReeditRequested(con, kConfirmation);
}

void EnterEconomicAssumptions(Console& con, const ControlRecord& ctl, EconomicAssumptions& econ, float guideline) {
  // The bound 3 must equal the number of pages in the table. The inner loop has an empty body
  // because showing the page again is the work of its condition.
  for (int page = 0; page < 3; ++page)
    while (EconomicAssumptionsPage(con, ctl, page, econ, guideline)) {
    }
}

}  // namespace kovex
