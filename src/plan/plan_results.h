// The headline results of a whole plan, worked out from its data files'
// bytes by the modules' own arithmetic: each module's figures decoded from
// its own file and computed as its summary screen computes them, the
// figures one module takes from another (the balance sheet's balances for
// retirement planning) worked out from that module's files as well, and the
// results the shared planning summary files hold compared with what the
// module files give. Pure: bytes in, figures out.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/projection.h"
#include "deska/balance_sheet_totals.h"
#include "deska/income_statement_figures.h"
#include "odds/retirement_odds.h"
#include "odds/returns_table.h"
#include "plan/plan_files.h"

namespace kovex {

enum class ResultUnit { kDollars, kPercent, kAge, kShare };

// One headline result: a key that names it in every output (the same keys
// in the same order for every plan), its label and unit, and the module it
// belongs to (the projection and the odds are module 6's).
struct ResultRow {
  std::string_view key;
  std::string_view label;
  int module;
  ResultUnit unit;
};

// Every result, in the order the outputs give them. The rows of unit
// kShare (the share of the simulated paths whose savings last) have
// figures only when the odds are asked for.
std::span<const ResultRow> ResultRows();

// Why a result has no figure.
inline constexpr std::string_view kNotYetPlanned = "not yet planned";
inline constexpr std::string_view kBypassed = "bypassed (retired)";
inline constexpr std::string_view kNoStudent = "no student";
inline constexpr std::string_view kNotFundable = "not fundable";
// Yearly additions to a plan already at or past its retirement age.
inline constexpr std::string_view kNoSavingYears = "no saving years";

// A result: its figure, or the text that says why there is none (a run-out
// age of savings that last says "beyond 100", the age the projection
// follows them to).
struct PlanFigure {
  std::optional<float> value;
  std::string text;

  static PlanFigure Of(float v) { return {v, {}}; }
  static PlanFigure Not(std::string_view why) { return {std::nullopt, std::string(why)}; }
  bool operator==(const PlanFigure&) const = default;
};

// A result that the shared files hold and that differs (at the cent) from
// what the module's own files give.
struct StoredDifference {
  std::string_view key;   // the result's row
  std::string_view file;  // the shared file that holds it
  float stored = 0;
  float worked_out = 0;
};

struct PlanResults {
  std::vector<PlanFigure> figures;  // one per ResultRows() row, in order
  std::vector<StoredDifference> differences;
  bool odds = false;  // the odds were worked out
  // The retirement savings year by year in the three scenarios, when module
  // 6 has its figures and a yield.
  std::optional<Projection> projection;
  // The balance sheet's and the income statement's totals, when planned.
  std::optional<BalanceSheetTotals> balance_sheet;
  std::optional<IncomeTotals> income;
  // The household run of the odds engine behind the odds, and what it was
  // asked, when the odds were worked out.
  std::optional<odds::HouseholdOdds> household_odds;
  odds::OddsRequest odds_request;

  // The figure of the row named `key` (a key of ResultRows()).
  const PlanFigure& Get(std::string_view key) const;
};

struct EvaluateOptions {
  bool compare_stored = true;  // fill PlanResults::differences
  // When given, the odds that the retirement savings last, by the household
  // run of the odds engine with its defaults (the balance sheet's mix, to
  // age 95, every historical start year and 10,000 Monte Carlo paths of
  // seed 1), for the plan as it stands.
  const odds::ReturnsTable* returns = nullptr;
};

PlanResults EvaluatePlan(const PlanFiles& files, const EvaluateOptions& options = {});

}  // namespace kovex
