// Working out a plan's results from its files.
#include "plan/plan_results.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "cli/projection.h"
#include "common/control_record.h"
#include "common/missing_assumptions.h"
#include "common/real_math.h"
#include "common/shared_files.h"
#include "deska/balance_sheet_files.h"
#include "deska/balance_sheet_totals.h"
#include "deska/income_statement_files.h"
#include "deskb/education_calc.h"
#include "deskb/education_file.h"
#include "deskc/retirement_file.h"
#include "deskc/retirement_state.h"
#include "deskc/retirement_summary.h"
#include "deskd/capital_needs_files.h"
#include "deskd/deskd_state.h"
#include "deskd/income_protection_files.h"
#include "deskd/tax_inflation_files.h"
#include "odds/balance_sheet_mix.h"
#include "odds/retirement_odds.h"

namespace kovex {

namespace {

// The position of a row here is its index in PlanResults::figures, so moving a row moves it in
// every output. The steps of Evaluation find their rows by key: a key renamed here but not there
// ends in the abort of RowOf.
constexpr ResultRow kRows[] = {
    {"yearly_surplus", "Yearly surplus", 2, ResultUnit::kDollars},
    {"net_worth", "Net worth", 3, ResultUnit::kDollars},
    {"emergency_fund", "Emergency fund", 4, ResultUnit::kDollars},
    {"after_tax_rate", "After-tax rate", 4, ResultUnit::kPercent},
    {"student_1_lump_sum", "Student 1 lump sum now", 5, ResultUnit::kDollars},
    {"student_1_yearly_savings", "Student 1 savings/year", 5, ResultUnit::kDollars},
    {"student_2_lump_sum", "Student 2 lump sum now", 5, ResultUnit::kDollars},
    {"student_2_yearly_savings", "Student 2 savings/year", 5, ResultUnit::kDollars},
    {"student_3_lump_sum", "Student 3 lump sum now", 5, ResultUnit::kDollars},
    {"student_3_yearly_savings", "Student 3 savings/year", 5, ResultUnit::kDollars},
    {"student_4_lump_sum", "Student 4 lump sum now", 5, ResultUnit::kDollars},
    {"student_4_yearly_savings", "Student 4 savings/year", 5, ResultUnit::kDollars},
    {"education_lump_sum", "Total lump sum now", 5, ResultUnit::kDollars},
    {"education_yearly_savings", "Total savings/year", 5, ResultUnit::kDollars},
    {"retirement_capital", "Capital needed", 6, ResultUnit::kDollars},
    {"retirement_lump_sum", "Lump sum now", 6, ResultUnit::kDollars},
    {"retirement_yearly_additions", "Yearly additions", 6, ResultUnit::kDollars},
    {"run_out_age_as_planned", "Savings run out at", 6, ResultUnit::kAge},
    {"run_out_age_yearly_additions", "  with yearly additions", 6, ResultUnit::kAge},
    {"run_out_age_lump_sum", "  with lump sum now", 6, ResultUnit::kAge},
    {"odds_historical", "Odds, historical years", 6, ResultUnit::kShare},
    {"odds_monte_carlo", "Odds, Monte Carlo", 6, ResultUnit::kShare},
    {"additional_insurance", "Additional insurance", 7, ResultUnit::kDollars},
    {"disability_monthly_gap", "Monthly income gap", 8, ResultUnit::kDollars},
    {"disability_capital", "Capital to pay the gap", 8, ResultUnit::kDollars},
    {"real_rate", "Real after-tax rate", 9, ResultUnit::kPercent},
    {"thousand_buys", "$1,000 buys at horizon", 9, ResultUnit::kDollars},
};

// Turns a key into its index by comparing the text row by row; Set, Compare and PlanResults::Get
// go through it.
size_t RowOf(std::string_view key) {
  for (size_t i = 0; i < std::size(kRows); ++i)
    if (kRows[i].key == key) return i;
  std::abort();  // a key that no row has is a fault of this file
}

// A figure taken from a shared file is held finite, as every figure is.
float Finite(float v) { return StoreReal(D(v)); }

// Amounts compared as the cents they print.
bool SameCents(float a, float b) { return std::llround(D(a) * 100) == std::llround(D(b) * 100); }

// Works out one plan, once. The constructor reads the shared records and gives every row a reason
// for having no figure; each module step then overwrites its own rows, or returns early and leaves
// them as they were. Run moves the results out, so an object is not to be run twice.
class Evaluation {
 public:
  Evaluation(const PlanFiles& files, const EvaluateOptions& options) : files_(files), options_(options) {
    // An early return in a module step needs no clean-up because of this: the rows it did not
    // reach already say that they are not yet planned.
    out_.figures.assign(std::size(kRows), PlanFigure::Not(kNotYetPlanned));
    shared_.gen1 = files.RecordOf(kGen1File);
    shared_.gen2 = files.RecordOf(kGen2File);
    shared_.gen3 = files.RecordOf(kGen3File);
    // Needs the shared records loaded just above. The rates are taken here and not in Assumptions,
    // so the later modules have them even when that step returns early.
    rates_ = TakeSharedRates(shared_);
  }

  // BalanceSheetModule has to run before Retirement, which uses the decoded sheet and its totals.
  // The order of the steps is also the order in which differences are listed.
  PlanResults Run() {
    IncomeStatement();
    BalanceSheetModule();
    Assumptions();
    Education();
    Retirement();
    CapitalNeeds();
    IncomeProtection();
    TaxInflation();
    // A member is not moved by a plain return; without std::move the whole result would be copied.
    return std::move(out_);
  }

 private:
  void Set(std::string_view key, PlanFigure f) { out_.figures[RowOf(key)] = std::move(f); }
  void Set(std::string_view key, float v) { Set(key, PlanFigure::Of(v)); }

  // Notes a stored result that the module's files do not give.
  void Compare(std::string_view key, const RecordFile& file, float stored) {
    // Reads the worked-out figure back from its row, so Set has to come before Compare for the
    // same key. A row that has only a text is never compared.
    const PlanFigure& f = out_.figures[RowOf(key)];
    if (!options_.compare_stored || !f.value || SameCents(*f.value, Finite(stored))) return;
    // The difference keeps the key as a view, not a copy, so it must be text that outlives the
    // results; the callers pass literals.
    out_.differences.push_back({key, file.name, Finite(stored), *f.value});
  }

  void IncomeStatement() {
    // The income file alone decides whether the module counts as planned. If only the expense file
    // is missing, RecordOf gives a record of zeros and the decoding goes on from that.
    if (!files_.Has(kIncomeFile.name)) return;
    IncomeExpense items;
    DecodeIncomes(files_.RecordOf(kIncomeFile), items);
    DecodeExpenses(files_.RecordOf(kExpenseFile), items);
    IncomeTotals totals;
    ComputeIncomeTotals(items, totals);
    Set("yearly_surplus", Undistributed(totals));
    out_.income = totals;
    // The stored side is put together from the two shared totals and passed through the same
    // Undistributed, so both sides of the comparison are worked out alike.
    IncomeTotals stored;
    stored.total_yearly_income = Finite(shared_.total_yearly_income());
    stored.total_yearly_expenses = Finite(shared_.total_yearly_expenses());
    Compare("yearly_surplus", kGen2File, Undistributed(stored));
  }

  void BalanceSheetModule() {
    // Only the first of the three files is asked for; a missing second or third one is decoded
    // from zeros.
    if (!files_.Has(kBalanceFileA.name)) return;
    // Tells Retirement that sheet_ and sheet_totals_ hold real balances and not their initial
    // state.
    balance_sheet_planned_ = true;
    const BalanceSheetRecords records{files_.RecordOf(kBalanceFileA), files_.RecordOf(kBalanceFileB),
                                      files_.RecordOf(kBalanceFileC)};
    DecodeBalanceSheet(records, sheet_);
    ComputeBalanceSheetTotals(sheet_, sheet_totals_);
    Set("net_worth", NetWorth(sheet_totals_));
    out_.balance_sheet = sheet_totals_;
    BalanceSheetTotals stored;
    stored.total_personal_assets = Finite(shared_.total_personal_assets());
    stored.total_liabilities = Finite(shared_.total_liabilities());
    Compare("net_worth", kGen2File, NetWorth(stored));
  }

  // Module 4 counts as planned once it holds a before-tax yield.
  void Assumptions() {
    // With a yield of exactly 0 both rows stay "not yet planned", even if the shared record holds
    // an emergency fund.
    if (rates_.yield_rate == 0) return;
    Set("emergency_fund", Finite(shared_.emergency_fund_amount()));
    Set("after_tax_rate", rates_.after_tax_rate);
  }

  void Education() {
    const RecordFile file{kEducationFile, kEducationLength};
    if (!files_.Has(file.name)) return;
    const EducationPlan plan = DecodeEducation(files_.RecordOf(file));
    const EducationFunding funding = ComputeEducation(plan, rates_.after_tax_rate);
    for (int s = 0; s < kStudents; ++s) {
      // Keys count students from 1: s = 0 fills student_1_lump_sum and student_1_yearly_savings.
      // kRows has rows for students 1 to 4, so a larger kStudents needs new rows first, or RowOf
      // aborts.
      const std::string n = std::to_string(s + 1);
      const StudentFunding& f = funding.student[static_cast<size_t>(s)];
      // Someone who takes no part gets a reason instead of a figure, so that an unused place is
      // not mistaken for a student who needs $0.
      const bool part = plan.students[static_cast<size_t>(s)].TakesPart();
      Set("student_" + n + "_lump_sum", part ? PlanFigure::Of(f.lump_sum_now) : PlanFigure::Not(kNoStudent));
      Set("student_" + n + "_yearly_savings", part ? PlanFigure::Of(f.yearly_savings) : PlanFigure::Not(kNoStudent));
    }
    Set("education_lump_sum", funding.total.lump_sum_now);
    Set("education_yearly_savings", funding.total.yearly_savings);
    Compare("education_lump_sum", kGen3File, shared_.education_lump_sum_now());
    Compare("education_yearly_savings", kGen3File, shared_.education_yearly_savings());
  }

  // Module 6 as DESKC starts it: the figures of the shared records, then of
  // KVX6.DAT; the balance sheet's balances as its own files give them.
  void Retirement() {
    if (!files_.Has(kRetirementFile.name)) return;
    RetirementState s;
    TakeRetirement(shared_, files_.RecordOf(kRetirementFile), s);
    // Replaces the four balances that TakeRetirement has just set, so this must follow it. Without
    // a balance sheet file the balances it took stay in use.
    if (balance_sheet_planned_) {
      s.fig.total_cash_assets = sheet_totals_.total_cash_assets;
      s.fig.total_investment_assets = sheet_totals_.total_investment_assets;
      s.fig.vested_pension_interest = sheet_.d12b;
      s.fig.retirement_account_assets = RetirementAccountAssets(sheet_);
    }
    // A current age of 0 is a module never entered, or bypassed.
    if (s.fig.current_age == 0) {
      // Separates the two cases: with an answer of 1 all eight rows of the module say "bypassed
      // (retired)"; with another answer they keep "not yet planned".
      if (Is(s.retirement_bypass_answer, 1))
        for (std::string_view key : {"retirement_capital", "retirement_lump_sum", "retirement_yearly_additions",
                                     "run_out_age_as_planned", "run_out_age_yearly_additions", "run_out_age_lump_sum",
                                     "odds_historical", "odds_monte_carlo"})
          Set(key, PlanFigure::Not(kBypassed));
      return;
    }
    // A copy made before ComputeRetirement works on s.fig in place. The projection and the odds
    // start from these inputs, not from figures that the calculation may have changed.
    const RetirementFigures inputs = s.fig;
    ComputeRetirement(s.fig);
    ControlRecord regular;
    regular.mode_flag() = 4;
    PrepareRetirementSummary(regular, s);
    const RetirementFigures& f = s.fig;
    // Without a fundable shortfall there are no amounts to show, and the comparison with the
    // stored ones is left out too.
    if (f.shortfall_not_fundable) {
      for (std::string_view key : {"retirement_capital", "retirement_lump_sum", "retirement_yearly_additions"})
        Set(key, PlanFigure::Not(kNotFundable));
    } else {
      Set("retirement_capital", f.total_to_have);
      Set("retirement_lump_sum", f.lump_sum_now);
      Set("retirement_yearly_additions", f.yearly_additions);
      Compare("retirement_capital", kGen3File, shared_.retirement_total_to_have());
      Compare("retirement_lump_sum", kGen3File, shared_.lump_sum_to_invest_now());
      Compare("retirement_yearly_additions", kGen3File, shared_.yearly_additions_required());
    }
    // The projection follows the savings at the after-tax yield.
    if (inputs.yield_rate == 0) return;
    const Projection& projection = out_.projection.emplace(Project(inputs));
    // Matched to the scenarios by position, so Project has to give them in this order: as planned,
    // with yearly additions, with the lump sum. A fourth scenario would read past the end of this
    // array.
    const char* keys[] = {"run_out_age_as_planned", "run_out_age_yearly_additions", "run_out_age_lump_sum"};
    for (size_t i = 0; i < projection.scenarios.size(); ++i) {
      const ScenarioProjection& p = projection.scenarios[i];
      // The remedy is looked at before runs_out, because a remedy that cannot be applied has no
      // age to report.
      if (p.remedy == Remedy::kCannotBeFunded)
        Set(keys[i], PlanFigure::Not(kNotFundable));
      else if (p.remedy == Remedy::kNoSavingYears)
        Set(keys[i], PlanFigure::Not(kNoSavingYears));
      else
        Set(keys[i], p.runs_out ? PlanFigure::Of(p.last_age) : PlanFigure::Not("beyond " + AgeText(p.last_age)));
    }
    if (options_.returns) Odds(inputs);
  }

  // The share of the paths on which the savings of the plan as it stands
  // last to the horizon, as the household's run gives it by default.
  void Odds(const RetirementFigures& inputs) {
    odds::OddsRequest request;
    // The mix comes from the decoded balance sheet; when BalanceSheetMix gives no value, the fixed
    // mix for that case takes its place.
    request.mix = odds::BalanceSheetMix(sheet_).value_or(odds::kMixWithoutBalanceSheet);
    const odds::HouseholdOdds& h = out_.household_odds.emplace(odds::RunHouseholdOdds(inputs, *options_.returns, request));
    // Kept beside the run, so that a reader of the results can tell which mix and settings the
    // odds belong to.
    out_.odds_request = request;
    // Only the first scenario, the plan as it stands, fills rows; the others stay available in
    // household_odds.
    const odds::ScenarioOdds& planned = h.scenarios[0];
    auto share = [](const odds::MethodOdds& m) {
      // With no paths a percentage would mean nothing, so the row gets a text instead of 0.
      return m.paths > 0 ? PlanFigure::Of(StoreReal(m.lasting_percent)) : PlanFigure::Not("no paths");
    };
    Set("odds_historical", share(planned.historical));
    Set("odds_monte_carlo", share(planned.monte_carlo));
  }

  Rates DeskdRates() const { return FromEconomicRates(rates_); }

  void CapitalNeeds() {
    if (!files_.Has(kCapitalNeedsFile.name)) return;
    const CapitalNeedsResult r = ComputeCapitalNeeds(DecodeCapitalNeeds(files_.RecordOf(kCapitalNeedsFile)), DeskdRates());
    Set("additional_insurance", r.additional_insurance);
    Compare("additional_insurance", kGen3File, shared_.additional_life_insurance());
  }

  void IncomeProtection() {
    if (!files_.Has(kIncomeProtectionFile.name)) return;
    // A state made only so that Linked can find the emergency fund in the shared records; nothing
    // else of it is used afterwards.
    DeskdState s;
    s.shared = shared_;
    const IncomeProtectionResult r =
        ComputeIncomeProtection(DecodeIncomeProtection(files_.RecordOf(kIncomeProtectionFile)),
                                Linked(s, false).emergency_fund, DeskdRates());
    Set("disability_monthly_gap", r.monthly_gap);
    Set("disability_capital", r.capital_equivalent);
    // Only the monthly gap has a stored counterpart compared here; the capital is set without a
    // comparison.
    Compare("disability_monthly_gap", kGen3File, shared_.disability_income_gap());
  }

  void TaxInflation() {
    if (!files_.Has(kTaxInflationFile.name)) return;
    const TaxInflationResult r = ComputeTaxInflation(DecodeTaxInflation(files_.RecordOf(kTaxInflationFile)), DeskdRates());
    Set("real_rate", r.real_rate);
    Set("thousand_buys", r.thousand_buys);
  }

  // Held by reference together with the options, so both must outlive the object. In EvaluatePlan
  // they do, as the Evaluation is a temporary there.
  const PlanFiles& files_;
  const EvaluateOptions& options_;
  PlanResults out_;
  SharedFiles shared_;
  EconomicRates rates_;
  bool balance_sheet_planned_ = false;
  BalanceSheet sheet_;
  BalanceSheetTotals sheet_totals_;
};

}  // namespace

// The span points at a constant table that lives as long as the program, so callers may keep it.
std::span<const ResultRow> ResultRows() { return kRows; }

// An unknown key aborts in RowOf. The bounds check of at() is for a PlanResults that was never
// filled: its figures are empty, and at() throws.
const PlanFigure& PlanResults::Get(std::string_view key) const { return figures.at(RowOf(key)); }

PlanResults EvaluatePlan(const PlanFiles& files, const EvaluateOptions& options) {
  PlanResults r = Evaluation(files, options).Run();
  r.odds = options.returns != nullptr;
  return r;
}

}  // namespace kovex
