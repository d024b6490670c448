// The retirement data entry screens.
#include "deskc/retirement_entry.h"

#include <string>

#include "common/answers.h"
#include "common/module_loop.h"
#include "common/module_registry.h"

namespace kovex {

namespace {

// Leads the user through six retirement screens in a fixed order and writes the answers into the
// figures of RetirementState. Each screen is a loop that shows the present values, takes new ones
// and repeats until the user confirms, so a repeated screen starts from what was just entered. The
// order matters: the ages give the years to go, the income screen runs the projection that also
// loads the cash, IRA and pension balances, and the later screens display or grow from those. The
// closing calculation is not run here.
constexpr const char* kSame = "     Input New Data or Press Return for Same:.......  ";
constexpr const char* kSameAmount = "      Input New Data or Press Return for Same:................. $ ";
constexpr const char* kSameRate = "      Input New Rate or Press Return for Same:................. % ";
constexpr const char* kReenter = "Press Return To Continue & Reenter Data:......   ";

void DataInputHeader(Console& con, const ControlRecord& ctl) {
  ModuleTitleLine(con, kRetirementModule, ctl);
  // Pressing Return reads as 0, so a typed 0 cannot be told from keeping the old value; hence the
  // advice about entering 1.
  con.PrintLine("DATA INPUT                  (If Changing Data to 0, Type 1 and Press Return)");
  con.PrintLine("----------");
}

// Dashed rule and the confirmation prompt; true when the screen is repeated.
bool Reedit(Console& con) {
  con.Rule();
  return ReeditRequested(con, kRetirementConfirmation);
}

// A labelled figure with its picture, then the prompt and the amount rule.
// Returns the answer as typed.
float AskAmount(Console& con, const char* label, float& figure, const char* picture, const char* prompt) {
  con.LabelledLine(label, figure, picture);
  float answer = con.ReadReal(prompt);
  // The figure is a reference into the caller's state, so the change takes effect at once and
  // shows if the screen is repeated.
  ApplyAmountAnswer(answer, figure);
  return answer;
}

// Repeats until the current age is below the retirement age and the user confirms. Rejected ages
// stay in the figures and are offered as the present values on the next pass.
void Ages(Console& con, const ControlRecord& ctl, RetirementState& s) {
  RetirementFigures& f = s.fig;
  for (;;) {
    DataInputHeader(con, ctl);
    con.PrintLine();
    con.Print("H(1) Your Current Age is:........................... ");
    con.Number(f.current_age);
    con.PrintLine();
    // The answer as typed is kept apart from the age it leads to; each pass overwrites it.
    s.file.current_age_answer = con.ReadReal(kSame);
    ApplyAmountAnswer(s.file.current_age_answer, f.current_age);
    con.PrintLine();
    con.Print("H(2) Age You Desire to Retire:...................... ");
    con.Number(f.retirement_age);
    con.PrintLine();
    ApplyAmountAnswer(con.ReadReal(kSame), f.retirement_age);
    // Equal ages are refused too, since they leave no years to go. Written as a negated less-than,
    // the test also refuses a NaN.
    if (!(f.current_age < f.retirement_age)) {
      con.PrintLine();
      con.PrintLine();
      con.PrintLine("*** NOTE: Your Current Age must be LESS THAN the Desired Retirement Age.");
      con.PrintLine();
      con.PrintLine();
      con.Rule();
      // Serves as a pause; whatever is typed is dropped.
      con.ReadReal(kReenter);
      continue;
    }
    // Set only once the ages have passed the test, so the entered retirement age and the years to
    // go come from a valid pair.
    f.retirement_age_entered = f.retirement_age;
    // The subtraction is done in double and rounded once. Ages with decimals can still fall a hair
    // short: 40.28 - 20.28 gives 19.999998, which is why whole years are later counted from a
    // rounded span.
    f.years_to_go = StoreReal(static_cast<double>(f.retirement_age) - f.current_age);
    con.PrintLine();
    if (!Reedit(con)) return;
  }
}

void AverageNote(Console& con, const ControlRecord& ctl) {
  DataInputHeader(con, ctl);
  con.PrintLine();
  con.PrintLine("   NOTE: Age for Average MUST be MORE THAN Current Retirement Age.");
  con.PrintLine();
  con.PrintLine();
  con.Rule();
  con.ReadReal(kReenter);
  // The header is printed again because the caller resumes at the projection note, not at the top
  // of its screen.
  DataInputHeader(con, ctl);
}

// Uses two loops: the outer one repeats the whole screen, while the inner one repeats only the
// projection and the question about a future age when that age is refused.
void DesiredIncome(Console& con, const ControlRecord& ctl, RetirementState& s) {
  RetirementFigures& f = s.fig;
  for (;;) {
    DataInputHeader(con, ctl);
    con.PrintLine();
    con.PrintLine("H(3) Desired RETIREMENT INCOME Per Month:");
    AskAmount(con, "     Current Desired Monthly Retirement Income:....... $", f.desired_income, "######",
              "     Input New Data or Press Return for Same:......... $ ");
    f.average_to_age = 0;
    // Needed on each pass, after the income is entered. AverageProjection overwrites the required
    // income, and this puts back the plain figure before it is shown. It also sets the current
    // cash, IRA and pension balances that the last two screens display.
    IncomeProjection(f);
    for (;;) {
      con.PrintLine();
      con.Print("NOTE: Based on Retirement age (");
      con.Picture(f.retirement_age, "###");
      con.Print(") and Inflation Rate of ");
      con.Picture(f.inflation, "##.##%");
      con.PrintLine("  the Projected");
      con.Print("      Required Income at Retirement in ");
      con.Picture(f.years_to_go, "###");
      con.Print(" years will be ");
      con.Picture(f.income_required, "$###,###");
      con.PrintLine(" per month.");
      con.PrintLine("      This figure does not account for any inflation during retirement. As");
      con.PrintLine("      a suggestion, you have the option to use an average figure for the");
      con.PrintLine("      amount and a future amount say at age 85. To do this input the age");
      con.PrintLine("      at which you want the average based or Just Press Return to not use.");
      con.PrintLine();
      con.PrintLine("     FUTURE AGE TO USE WITH RETIREMENT AGE FOR AVERAGE");
      con.Print("     To ByPass - Just Return, To Use - Must be MORE THAN ");
      con.Picture(f.retirement_age, "###");
      f.average_to_age = con.ReadReal(":... ");
      // Return leaves the future age at 0, which stands for no average, and the plain projection
      // is kept.
      if (f.average_to_age == 0) {
        con.PrintLine();
        break;
      }
      if (f.average_to_age < f.retirement_age) {
        AverageNote(con, ctl);
        // Goes back before AverageProjection is reached, so the projection shown again is still
        // the plain one.
        continue;
      }
      AverageProjection(f);
      con.PrintLine();
      // For 3000 a month at 5%, ages 45 and 65 and a future age of 85, this shows the need at 75,
      // $ 12,966, in place of $  7,960.
      con.LabelledLine("      New Adjusted Monthly Required Income at Retirement will be ", f.income_required, "$###,###");
      break;
    }
    if (!Reedit(con)) return;
    f.average_to_age = 0;
  }
}

// Screens 3 and 4 differ only in their texts and figures.
struct BenefitScreen {
  const char* intro[2];  // under the header (screen 4 only)
  const char* label;
  const char* picture;
  const char* prompt;
  const char* notes[3];
  const char* rate_label;
  const char* rate_prompt;
  // Also sets the length of the dashed line printed under it.
  const char* result_heading;
  const char* adjusted_label;
  bool empty_line_before_confirmation;
};

// Text for guidance only; no calculation reads these amounts. Each last column is the sum of the
// two before it, such as 944 + 472 = 1416, so a change to one figure has to be carried across by
// hand.
const char* const kBenefitsTable[] = {
    "          Approximate Social Security Retirement Benefits Table",
    "----------------------------------------------------------------------------",
    "           Monthly benefit @ 65 -  Worker  +  Spouse  =  Both",
    "           --------------------    ------     ------     ------",
    "                  MAXIMUM ........ $  944  +  $  472   = $ 1416",
    "                  AVERAGE ........ $  753  +  $  376   = $ 1129",
    "                  MINIMUM ........ $  562  +  $  281   = $  843",
    "(No Retirement Benefits before Age 62 and Reduced Benefits between 62 & 65.)",
    "----------------------------------------------------------------------------",
};

// The values are matched to the fields of BenefitScreen by position, so a field added or moved
// there must be moved here and in kOtherBenefits as well.
const BenefitScreen kSocialSecurity = {
    {nullptr, nullptr},
    "H(4)  CURRENT Est Monthly Social Security Benefits:... ",
    "$#####",
    "      Input New Data or Press Return for Same:........    ",
    {"      NOTE: Table Amounts of Monthly Benefits are Approximate Amounts in",
     "            TODAYS Dollars. If you want to show an amount increased by a",
     "            percentage per year until retirement, enter that percentage."},
    "      CURRENT Expected Yearly Rate of Increase for Benefits:.. % ",
    "      Input New Rate or Press Return for Same:................ %  ",
    "Results of Computations on Social Security Benefit Increase:",
    "   Adjusted Monthly Social Security Benefits at Retirement:... ",
    false,
};

const BenefitScreen kOtherBenefits = {
    {"Monthly Other Retirement Benefits are Fixed Amounts from your employment",
     "(Defined Benefit Plans) , Fixed Annuities and/or other Fixed Monthly Plans."},
    "H(5)  CURRENT Monthly Other Retirement Benefits:...... ",
    "$######",
    "      Input New Data or Press Return for Same:........    ",
    {"      NOTE: If Benefit Amount is Amount at Retirement, just Press Return.",
     "            If Benefit Amount needs to be adjusted, input percentage amount",
     "            of yearly increase until retirement."},
    "      CURRENT Yearly Rate of Increase for Benefits:... % ",
    "      Input New Rate or Press Return for Same:........    ",
    "Results of Computations on Other Retirement Benefits Increase:",
    "   Adjusted Other Monthly Fixed Benefits at Retirement:....... ",
    true,
};

// Runs either benefit screen from its texts. The benefit, rate and adjusted amount are references
// to the caller's figures; the years are passed by value and must be settled before the call.
void Benefit(Console& con, const ControlRecord& ctl, const BenefitScreen& t, float& benefit, float& rate,
             float& adjusted, float years) {
  // An empty introduction is what marks the Social Security screen. A further screen without one
  // would be shown the benefits table too.
  const bool social_security = t.intro[0] == nullptr;
  for (;;) {
    DataInputHeader(con, ctl);
    if (social_security) {
      for (const char* line : kBenefitsTable) con.PrintLine(line);
    } else {
      con.PrintLine(t.intro[0]);
      con.PrintLine(t.intro[1]);
      con.PrintLine();
    }
    AskAmount(con, t.label, benefit, t.picture, t.prompt);
    con.PrintLine();
    for (const char* line : t.notes) con.PrintLine(line);
    if (!social_security) con.PrintLine();
    AskAmount(con, t.rate_label, rate, "##.##", t.rate_prompt);
    // A rate of 0 means there is no increase to show, so the results are skipped and the adjusted
    // amount is not written here; ComputeRetirement sets it later.
    if (rate != 0) {
      // Grows from the entered benefit, not from the last adjusted amount, so repeating the screen
      // does not compound the increase. For example, 1000 at 3% over 20 years gives 1806.
      adjusted = GrownBenefit(rate, years, benefit);
      ModuleTitleLine(con, kRetirementModule, ctl);
      std::string heading = t.result_heading;
      con.PrintLine(heading);
      con.PrintLine(std::string(heading.size(), '-'));
      con.PrintLine();
      con.LabelledLine("   Based on Computation of BASE RATE Amount:.................. ", benefit, "$######");
      con.PrintLine();
      con.LabelledLine(t.adjusted_label, adjusted, "$######");
      con.PrintLine();
      con.LabelledLine("   Adjusted for Yearly Increase in Benefits of:...  ", rate, "##.##%");
      con.PrintLine();
    }
    if (t.empty_line_before_confirmation) con.PrintLine();
    if (!Reedit(con)) return;
  }
}

void CashAndIra(Console& con, const ControlRecord& ctl, RetirementState& s) {
  RetirementFigures& f = s.fig;
  for (;;) {
    DataInputHeader(con, ctl);
    con.PrintLine("CURRENT Cash & Investments noted in Assets (Module#3)");
    // The balance comes from the asset figures by way of IncomeProjection and cannot be changed
    // here; only the part reserved for retirement is asked for.
    con.LabelledLine("           (In addition to IRA/Keogh, Pension & Annuities):.... ", f.current_cash, "$########");
    con.LabelledLine("      Amount Reserved for Retirement Fund:..................... ", f.reserved_cash, "$########");
    // Return works differently here: it reserves all the current cash instead of keeping the
    // amount shown. On a repeated screen, an amount typed earlier therefore has to be typed again.
    ApplyAnswerOrDefault(con.ReadReal("      Input New Data or Return for ALL CURRRENT Cash & Invst:.. $ "),
                         f.current_cash, f.reserved_cash);
    con.PrintLine();
    con.PrintLine("H(6)  Amount each year you plan to contribute for retirement");
    AskAmount(con, "           (In addition to IRA/Keogh, Pension & Annuities):.... ", f.yearly_contribution,
              "$########", kSameAmount);
    con.PrintLine(std::string(78, '.'));
    // For display only, like the cash balance above; the two questions that follow set the yearly
    // additions and the rate.
    con.LabelledLine("CURRENT Amount of IRA/Keogh & Annuities in Assets (Module#3):.. ", f.ira_balance, "$########");
    con.PrintLine();
    AskAmount(con, "H(7)  Yearly Additions planned for IRA/Keogh & Annuities:...... ", f.ira_additions, "$########",
              kSameAmount);
    con.PrintLine();
    AskAmount(con, "H(8)  CURRENT Return on IRA/Keogh & Annuity Accounts:.......... % ", f.ira_rate, "##.##",
              kSameRate);
    con.PrintLine();
    if (!Reedit(con)) return;
  }
}

void PensionAndSale(Console& con, const ControlRecord& ctl, RetirementState& s) {
  RetirementFigures& f = s.fig;
  for (;;) {
    DataInputHeader(con, ctl);
    con.PrintLine();
    con.LabelledLine("CURRENT Balance of Pension Accounts Noted in Assets (Module#3): ", f.pension_balance, "$########");
    con.PrintLine();
    AskAmount(con, "H(9)  Yearly Additions Expected for Pension Accounts:.......... ", f.pension_additions,
              "$########", kSameAmount);
    con.PrintLine();
    AskAmount(con, "H(10) CURRENT Return on Pension Accounts:...................... % ", f.pension_rate, "##.##",
              kSameRate);
    con.PrintLine(std::string(78, '.'));
    con.PrintLine();
    // Keeps the typed answer as well as the resulting figure, as the first screen does for the
    // current age. A repeated screen replaces it, so the answer of the last pass stays.
    s.sale_of_assets_answer = AskAmount(con, "H(11) Sale of Assets at Retirement (Home,Business, etc):....... ",
                                        f.sale_of_assets, "$########", kSameAmount);
    con.PrintLine();
    if (!Reedit(con)) return;
  }
}

}  // namespace

// A screen returns only when it is confirmed, and there is no way back to an earlier one; changing
// the ages after that takes another run through the screens.
void RunRetirementEntry(Console& con, const ControlRecord& ctl, RetirementState& s) {
  RetirementFigures& f = s.fig;
  Ages(con, ctl, s);
  DesiredIncome(con, ctl, s);
  // The years to go are read here, after both earlier screens have set them. Calling this sooner
  // would grow the benefit over an old span.
  Benefit(con, ctl, kSocialSecurity, f.social_security, f.social_security_rate, f.social_security_adjusted,
          f.years_to_go);
  Benefit(con, ctl, kOtherBenefits, f.other_benefit, f.other_benefit_rate, f.other_benefit_adjusted, f.years_to_go);
  CashAndIra(con, ctl, s);
  PensionAndSale(con, ctl, s);
}

}  // namespace kovex
