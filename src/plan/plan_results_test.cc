/*
 * Evaluates whole households held in memory and checks their headline figures, the texts that
 * stand in for missing figures, and the list of stored results that differ. The tests start from
 * the demonstration files, the worked example or an empty plan. To reach a special case they
 * decode or build one record, change a field, put the encoded record back under its file name and
 * evaluate again. No test passes a returns table, so the odds rows never get a figure here.
 */
#include "plan/plan_results.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/shared_files.h"
#include "deska/balance_sheet_files.h"
#include "deska/income_statement_files.h"
#include "deskb/education_file.h"
#include "deskc/retirement_file.h"
#include "deskd/capital_needs_files.h"
#include "deskd/income_protection_files.h"
#include "deskd/tax_inflation_files.h"
#include "testing/plan_fixture.h"

namespace kovex {
namespace {

using testing::WorkedExampleHousehold;

// A figure to the dollar, or a rate to the hundredth, as the screens show it.
struct Expected {
  const char* key;
  // The way the number is written sets how closely it is checked; see the step in ExpectFigures.
  double value;
};

void ExpectFigures(const PlanResults& r, std::initializer_list<Expected> table) {
  for (const Expected& e : table) {
    const PlanFigure& f = r.Get(e.key);
    // Stops before an empty value is read. The assertion returns from this helper only: the rest
    // of the table goes unchecked, but the calling test continues.
    ASSERT_TRUE(f.value) << e.key << " says " << f.text;
    // A fractional number below 100 is compared in hundredths, everything else in whole units. So
    // 6.5 is checked as 650 hundredths, while 1000 / 1.05^10, about 613.91, is not below 100 and
    // is checked as 614.
    const double step = std::fabs(e.value) < 100 && e.value != std::round(e.value) ? 0.01 : 1;
    EXPECT_EQ(std::round(*f.value / step), std::round(e.value / step)) << e.key << " is " << *f.value;
  }
}

// The sample household's figures as the demonstration screens show them.
TEST(PlanResultsTest, SampleHouseholdGivesTheDemonstrationFigures) {
  // Comparing is switched off, so the list of differences at the end must be empty whatever the
  // shared records hold.
  const PlanResults r = EvaluatePlan(DemonstrationPlanFiles(), {.compare_stored = false});
  ExpectFigures(r, {{"yearly_surplus", 12000},  // 113,000 less 101,000
                    {"net_worth", 1018200},
                    {"emergency_fund", 20000},
                    {"after_tax_rate", 6.5},
                    {"student_1_lump_sum", 65787},
                    {"student_1_yearly_savings", 9151},
                    {"student_2_lump_sum", 48325},
                    {"student_2_yearly_savings", 18246},
                    {"education_lump_sum", 114111},
                    {"education_yearly_savings", 27398},
                    // The summary shows its stored sample, 66,120; worked out
                    // from the sample figures the capital is 66,120.70.
                    {"retirement_capital", 66121},
                    {"retirement_lump_sum", 42549},
                    {"retirement_yearly_additions", 7758},
                    {"additional_insurance", 924471},
                    {"disability_monthly_gap", 1500},
                    {"disability_capital", 315669},
                    {"real_rate", 1.43},
                    {"thousand_buys", 1000 / std::pow(1.05, 10)}});
  // The sample plan has two students taking part; the remaining places must give the reason and
  // not a figure of 0.
  EXPECT_EQ(r.Get("student_3_lump_sum"), PlanFigure::Not(kNoStudent));
  EXPECT_EQ(r.Get("student_4_yearly_savings"), PlanFigure::Not(kNoStudent));
  // Saving more, or investing the lump sum now, makes the savings last at
  // least as long as the plan does.
  const PlanFigure& planned = r.Get("run_out_age_as_planned");
  // An assertion and not an expectation, because the lines below read the value.
  ASSERT_TRUE(planned.value);
  EXPECT_GT(*planned.value, 62);
  for (const char* key : {"run_out_age_yearly_additions", "run_out_age_lump_sum"}) {
    ASSERT_TRUE(r.Get(key).value) << key;
    // Stricter than lasting as long: with either remedy the savings must run out at a later age.
    // They must also still run out, since savings that last would give a "beyond" text and fail
    // the assertion above.
    EXPECT_GT(*r.Get(key).value, *planned.value) << key;
  }
  EXPECT_TRUE(r.differences.empty());
}

TEST(PlanResultsTest, WorkedExamplesComeOutToTheDollar) {
  const PlanResults r = EvaluatePlan(WorkedExampleHousehold());
  ExpectFigures(r, {{"yearly_surplus", 54000 - 32500},
                    {"net_worth", 55000 - 10000},
                    {"emergency_fund", 10000},
                    {"after_tax_rate", 7.5},
                    {"student_1_lump_sum", 58071},
                    {"student_1_yearly_savings", 8460},
                    {"student_2_lump_sum", 45107},
                    {"student_2_yearly_savings", 17345},
                    {"education_lump_sum", 103179},
                    {"education_yearly_savings", 25806},
                    // With the balance sheet's IRA 20,000 and pension 30,000,
                    // not the shared files' 999.
                    {"retirement_capital", 360592},
                    {"retirement_lump_sum", 84888},
                    {"retirement_yearly_additions", 8327},
                    {"additional_insurance", 596005},
                    {"disability_monthly_gap", 1500},
                    {"disability_capital", 290543},
                    {"real_rate", 2.38},
                    {"thousand_buys", 614}});
}

// Years saved with a fraction (before years were cut where typed) count
// whole here as on the module's screen: 12.5 years of income is 12 years'
// capital, 7.5 years invested is 7.
TEST(PlanResultsTest, YearsSavedWithAFractionCountWhole) {
  PlanFiles whole = WorkedExampleHousehold();
  PlanFiles fraction = whole;
  // The items are decoded from the household's own files, so that the two plans differ in the
  // three year counts and in nothing else.
  CapitalNeedsItems capital = DecodeCapitalNeeds(whole.RecordOf(kCapitalNeedsFile));
  IncomeProtectionItems income = DecodeIncomeProtection(whole.RecordOf(kIncomeProtectionFile));
  TaxInflationItems tax = DecodeTaxInflation(whole.RecordOf(kTaxInflationFile));
  // The added parts stay under a year, so cutting gives the first count back. The 0.75 below would
  // also show up rounding to the nearest year, which would turn 7.75 into 8.
  capital.I(7) += 0.5f;
  income.J(7) += 0.75f;
  tax.years += 0.5f;
  fraction.files[kCapitalNeedsFile.name] = EncodeCapitalNeeds(capital);
  fraction.files[kIncomeProtectionFile.name] = EncodeIncomeProtection(income);
  fraction.files[kTaxInflationFile.name] = EncodeTaxInflation(tax);
  const PlanResults a = EvaluatePlan(whole), b = EvaluatePlan(fraction);
  // PlanFigure compares the float exactly, so even a difference far below a cent fails here.
  for (const char* key : {"additional_insurance", "disability_capital", "real_rate", "thousand_buys"})
    EXPECT_EQ(a.Get(key), b.Get(key)) << key;
}

TEST(PlanResultsTest, AModuleWithoutItsFiguresIsNotYetPlanned) {
  const PlanResults empty = EvaluatePlan(PlanFiles{});
  // The loop below indexes the figures and the rows together, so their sizes have to agree first.
  ASSERT_EQ(empty.figures.size(), ResultRows().size());
  for (size_t i = 0; i < empty.figures.size(); ++i)
    EXPECT_EQ(empty.figures[i], PlanFigure::Not(kNotYetPlanned)) << ResultRows()[i].key;
  EXPECT_TRUE(empty.differences.empty());

  // Retirement figures never entered (current age 0), and bypassed.
  PlanFiles files = WorkedExampleHousehold();
  // Default figures leave the current age at 0, which ends the module step before anything is
  // computed.
  files.files[kRetirementFile.name] = EncodeRetirement(RetirementFigures{}, {});
  EXPECT_EQ(EvaluatePlan(files).Get("retirement_capital"), PlanFigure::Not(kNotYetPlanned));
  SharedFiles shared;
  // The household's own record is loaded before the answer is set, so the other shared fields,
  // such as the rates, keep their values.
  shared.gen1 = files.RecordOf(kGen1File);
  shared.set_retirement_bypass_answer(1);
  files.files[kGen1File.name] = shared.gen1;
  const PlanResults bypassed = EvaluatePlan(files);
  for (const char* key : {"retirement_capital", "retirement_yearly_additions", "run_out_age_lump_sum"})
    EXPECT_EQ(bypassed.Get(key), PlanFigure::Not(kBypassed)) << key;
  // The bypass belongs to retirement planning alone; the other modules must still give their
  // figures.
  EXPECT_TRUE(bypassed.Get("additional_insurance").value);
}

TEST(PlanResultsTest, AShortfallThatNoRateFundsIsSaidSo) {
  PlanFiles files = WorkedExampleHousehold();
  SharedFiles shared;
  shared.gen1 = files.RecordOf(kGen1File);
  // At a bracket of 100 percent tax takes the whole yield, so savings earn nothing after tax and
  // no amount can be worked out to fund the shortfall.
  shared.set_marginal_tax_bracket(100);  // an after-tax rate of 0
  files.files[kGen1File.name] = shared.gen1;
  const PlanResults r = EvaluatePlan(files);
  EXPECT_EQ(r.Get("retirement_capital"), PlanFigure::Not(kNotFundable));
  EXPECT_EQ(r.Get("retirement_lump_sum"), PlanFigure::Not(kNotFundable));
  // No yearly additions or lump sum can fund it either.
  EXPECT_EQ(r.Get("run_out_age_yearly_additions"), PlanFigure::Not(kNotFundable));
  EXPECT_EQ(r.Get("run_out_age_lump_sum"), PlanFigure::Not(kNotFundable));
  // The plan as it stands needs no remedy, so its run-out age is still known when the shortfall
  // cannot be funded.
  EXPECT_TRUE(r.Get("run_out_age_as_planned").value) << r.Get("run_out_age_as_planned").text;
}

TEST(PlanResultsTest, APlanPastItsRetirementAgeHasNoSavingYears) {
  PlanFiles files = WorkedExampleHousehold();
  RetirementFigures f = testing::WorkedExampleFigures();
  // One year past retirement leaves no years in which additions could be made; only that scenario
  // loses its figure.
  f.current_age = 66;  // retiring at 65
  files.files[kRetirementFile.name] = EncodeRetirement(f, {});
  const PlanResults r = EvaluatePlan(files);
  EXPECT_EQ(r.Get("run_out_age_yearly_additions"), PlanFigure::Not(kNoSavingYears));
  // Both outcomes are accepted, as the point is only that this scenario is still projected.
  EXPECT_TRUE(r.Get("run_out_age_as_planned").value || r.Get("run_out_age_as_planned").text.starts_with("beyond"));
}

TEST(PlanResultsTest, StoredResultsThatDifferFromTheModuleFilesAreNamed) {
  PlanFiles files = WorkedExampleHousehold();
  SharedFiles shared;
  shared.gen1 = files.RecordOf(kGen1File);
  shared.gen2 = files.RecordOf(kGen2File);
  shared.gen3 = files.RecordOf(kGen3File);
  // Module 2's totals as saved; module 7's result from older figures; the
  // others as the module files give them, to the cent.
  shared.set_total_yearly_income(54000);
  shared.set_total_yearly_expenses(32500);
  shared.set_total_personal_assets(55000);
  shared.set_total_liabilities(10000);
  // Evaluated before the shared records are put back, only to learn the figures that are then
  // stored as if a module had saved them.
  const PlanResults first = EvaluatePlan(files);
  shared.set_education_lump_sum_now(first.Get("education_lump_sum").value.value());
  // The extra 0.004 is less than half a cent, so the comparison in cents must not report it.
  shared.set_education_yearly_savings(first.Get("education_yearly_savings").value.value() + 0.004f);
  shared.set_retirement_total_to_have(first.Get("retirement_capital").value.value());
  shared.set_lump_sum_to_invest_now(first.Get("retirement_lump_sum").value.value());
  shared.set_yearly_additions_required(first.Get("retirement_yearly_additions").value.value());
  // The one stored result that is really out of date: the module's own file gives 596,005.
  shared.set_additional_life_insurance(500000);
  shared.set_disability_income_gap(1500);
  // The first shared record was not changed, so only the second and third go back into the
  // household.
  files.files[kGen2File.name] = shared.gen2;
  files.files[kGen3File.name] = shared.gen3;

  const PlanResults r = EvaluatePlan(files);
  // Checked with an assertion, since the lines below read the first entry.
  ASSERT_EQ(r.differences.size(), 1u);
  EXPECT_EQ(r.differences[0].key, "additional_insurance");
  EXPECT_EQ(r.differences[0].file, "GEN3.DAT");
  EXPECT_EQ(r.differences[0].stored, 500000);
  EXPECT_EQ(std::round(r.differences[0].worked_out), 596005);
}

}  // namespace
}  // namespace kovex
