// The simulate subcommand: options checked, returns read, the run chosen.
#include "cli/simulate_command.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>

#include "cli/projection_command.h"
#include "cli/returns_file.h"
#include "cli/simulate_chart.h"
#include "cli/simulate_household.h"
#include "cli/whatif_command.h"
#include "cli/simulate_report.h"
#include "cli/unfinished_import.h"
#include "odds/balance_sheet_mix.h"
#include "common/data_store.h"
#include "common/output_file.h"
#include "common/real_math.h"
#include "common/text.h"
#include "deska/balance_sheet_files.h"
#include "deskc/retirement_file.h"
#include "plan/plan_files.h"
#include "odds/retirement_odds.h"
#include "odds/withdrawal_study.h"

#ifndef KOVEX_SHARE_SUBDIR
#error "KOVEX_SHARE_SUBDIR must be the package's data folder relative to the command's"
#endif

namespace kovex::cli {

namespace {

// Starts each error message written here, so that a user who runs the command in a script can tell
// which one complained.
constexpr const char* kName = "kovex simulate: ";

// What the output is written as.
enum class Form { kTable, kCsv, kJson };

// Writes the whole output to standard output and checks that it got there.
int Emit(Context& ctx, const std::string& text) {
  // The report arrives as one finished string and the write's own status becomes the exit status,
  // so a failed write does not end as success.
  if (Status written = WriteOutput({}, "-", text, OutputNaming::kNamedByUser, ctx.out); !written.ok()) {
    ctx.err << kName << written.error() << "\n";
    return written.exit_status();
  }
  return kExitOk;
}

// Returns the exit status as well as printing, so that callers can write `return Usage(...)` and
// stop before any work is done.
int Usage(Context& ctx, const std::string& why) {
  ctx.err << kName << why << "\n";
  return kExitUsage;
}

// The shares of the mix from the options, or the household's default; each
// typed share is read as a number from 0 to 100, and typed shares must add
// up to 100 (those not typed are 0).
bool ReadMix(const SimulateOptions& o, odds::Mix& mix, bool& typed, std::string& why) {
  // One typed share is enough to replace the default mix as a whole. With none typed, `mix` is
  // left as the caller set it, which is how RunStudy keeps its 50/50 and RunHousehold knows to ask
  // the balance sheet.
  typed = !o.stocks.empty() || !o.bonds.empty() || !o.cash.empty();
  if (!typed) return true;
  // Shares that are not typed stay 0 and still count in the sum: --stocks 60 --bonds 40 gives 60,
  // 40 and 0, while --stocks 60 alone adds up to 60 and is refused.
  double shares[3] = {0, 0, 0};
  const std::pair<const char*, const std::string*> named[3] = {
      {"--stocks", &o.stocks}, {"--bonds", &o.bonds}, {"--cash", &o.cash}};
  for (int i = 0; i < 3; ++i)
    if (!named[i].second->empty() &&
        !ReadOptionNumber(named[i].first, *named[i].second, {0, 100}, shares[i], why))
      return false;
  // The sum is compared with a small tolerance because decimal shares such as 33.3, 33.3 and 33.4
  // have no exact binary form and may miss 100 by a rounding error.
  if (std::fabs(shares[0] + shares[1] + shares[2] - 100) > 1e-6) {
    char sum[32];
    std::snprintf(sum, sizeof sum, "%g", shares[0] + shares[1] + shares[2]);
    why = std::string("--stocks, --bonds and --cash must add up to 100; they add up to ") + sum;
    return false;
  }
  mix = {static_cast<float>(shares[0]), static_cast<float>(shares[1]), static_cast<float>(shares[2])};
  return true;
}

// Runs the withdrawal study from options and returns table alone: it reads nothing from the plan
// folder. Options are checked before the returns are loaded, so a typing error is reported without
// touching a file.
int RunStudy(Context& ctx, const SimulateOptions& o, Form form) {
  std::string why;
  odds::StudyRequest q;
  double rate = 0, years = 0;
  if (o.years.empty()) return Usage(ctx, "--withdrawal-rate needs --years N, the years to last");
  if (o.withdrawal_rate.empty()) return Usage(ctx, "--years needs --withdrawal-rate P, the first year's withdrawal");
  if (!ReadOptionNumber("--withdrawal-rate", o.withdrawal_rate, {0, 100}, rate, why) ||
      !ReadOptionNumber("--years", o.years, {1, 200, true}, years, why))
    return Usage(ctx, why);
  bool typed = false;
  // The default must be set before ReadMix, which overwrites it only when a share was typed.
  q.mix = {50, 50, 0};
  if (!ReadMix(o, q.mix, typed, why)) return Usage(ctx, why);
  q.rate = static_cast<float>(rate);
  // The cast loses nothing, since the rule above let only whole numbers from 1 to 200 through.
  q.years = static_cast<int>(years);
  q.at_year_end = o.at_year_end;

  LoadedReturns returns;
  if (Status problem = LoadReturns(o.returns, ctx.self_dir, KOVEX_SHARE_SUBDIR, returns); !problem.ok()) {
    ctx.err << kName << problem.error() << "\n";
    return problem.exit_status();
  }
  const odds::StudyResult result = odds::RunWithdrawalStudy(returns.table, q);
  // The first and last years are taken from the ends of the table, which must therefore hold at
  // least one year and be in order of years.
  const StudyReport report{q, result, returns.table.years.front().year, returns.table.years.back().year,
                           returns.source};
  return Emit(ctx, form == Form::kCsv    ? StudyCsv(report)
                   : form == Form::kJson ? StudyJson(report)
                                         : StudyTable(report));
}

// The mix the balance sheet holds; with none, 60% stocks and 40% bonds.
MixChoice BalanceSheetMix(const BalanceSheet& b) {
  if (const std::optional<odds::Mix> mix = odds::BalanceSheetMix(b)) return {*mix, MixSource::kBalanceSheet};
  return {odds::kMixWithoutBalanceSheet, MixSource::kNoBalanceSheet};
}

// A whole number option that must fit in 64 bits unsigned (the seed).
bool ReadSeed(const std::string& text, std::uint64_t& seed, std::string& why) {
  // from_chars takes no sign, space or prefix for an unsigned number and reports overflow, so "-1"
  // and 18446744073709551616 both fail.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
  // The end is compared as well because from_chars stops at the first character it cannot use:
  // "12x" would otherwise pass as 12.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
    why = "--seed: \"" + Printable(text) + "\" is not a whole number from 0 to 18446744073709551615";
    return false;
  }
  return true;
}

// Writes the chart to the file --svg names; true when the chart alone goes
// to standard output (or it failed, with `status` set).
bool WriteChart(Context& ctx, const std::string& file, const std::string& chart, int& status) {
  // Three outcomes follow: no file named or a file written gives false and the report goes on; "-"
  // gives true with kExitOk; a failed write gives true with the error's status. The caller returns
  // `status` whenever the result is true.
  status = kExitOk;
  if (file.empty()) return false;
  Status written = WriteOutput(ctx.cwd, file, chart, OutputNaming::kNamedByUser, ctx.out);
  if (!written.ok()) {
    ctx.err << kName << "the chart: " << written.error() << "\n";
    status = written.exit_status();
    return true;
  }
  return IsStandardOutput(file);  // "-": the chart alone on standard output
}

// The whole household: retirement (when `fig` is given) and the plans of
// modules 5, 7 and 8 on the same paths.
int RunWholeHousehold(Context& ctx, const SimulateOptions& o, Form form, const odds::OddsRequest& q,
                      const RetirementFigures* fig, MixSource mix_source, const LoadedReturns& returns) {
  // Yearly savings are followed unless the option is exactly "lump", so an empty option means
  // yearly.
  odds::EducationFollows follows = odds::EducationFollows::kYearlySavings;
  if (o.education == "lump") follows = odds::EducationFollows::kLumpSum;
  PlanFiles files;
  if (o.demo) {
    // The demonstration takes its plan files from memory and skips the user's folder.
    files = DemonstrationPlanFiles();
  } else if (Status read = ReadPlanFolder(ctx.data, files); !read.ok()) {
    ctx.err << kName << read.error() << "\n";
    return read.exit_status();
  }
  const odds::HouseholdPlans plans = HouseholdPlansOf(files);
  const int first = returns.table.years.front().year, last = returns.table.years.back().year;
  // Both are declared outside the block below because the household report keeps a pointer to
  // `retirement`, which must live until the output is written.
  std::optional<odds::HouseholdOdds> h;
  std::optional<OddsReport> retirement;
  if (fig) {
    h = odds::RunHouseholdOdds(*fig, returns.table, q);
    retirement.emplace(OddsReport{*h, q, mix_source, first, last, returns.source});
  }
  // The same request `q` goes to both runs, so the retirement and the other plans share seed, mix,
  // fee and path settings.
  const odds::PlansOdds odds = odds::RunPlansOdds(plans, returns.table, q, follows);
  const HouseholdReport report{retirement ? &*retirement : nullptr, odds, q, plans.rates, first, last, returns.source};
  int status = kExitOk;
  // The chart comes first: with --svg - it takes standard output for itself, and a report printed
  // after it would spoil the SVG.
  if (WriteChart(ctx, o.svg, HouseholdChart(report), status)) return status;
  return Emit(ctx, form == Form::kCsv    ? HouseholdCsv(report)
                   : form == Form::kJson ? HouseholdJson(report)
                                         : HouseholdTable(report));
}

// Settles the request step by step: typed options, then the figures and balance sheet, then the
// mix and horizon that depend on them, then the returns. The run itself starts only when these
// have succeeded.
int RunHousehold(Context& ctx, const SimulateOptions& o, Form form) {
  std::string why;
  odds::OddsRequest q;
  double v = 0;
  bool typed = false;
  MixChoice mix;
  if (!ReadMix(o, mix.mix, typed, why)) return Usage(ctx, why);
  if (typed) mix.source = MixSource::kTyped;
  // Ties each numeric option to its range and to the field of `q` it fills, so that a new one
  // needs only a row here. The setters hold references to `q`, which must stay in scope while the
  // table is used.
  struct Numbered {
    const char* name;
    const std::string& text;
    NumberRule rule;
    std::function<void(double)> set;
  } numbers[] = {
      {"--fee", o.fee, {0, 100}, [&](double x) { q.fee = static_cast<float>(x); }},
      {"--paths", o.paths, {1, 10000000, true}, [&](double x) { q.paths = static_cast<std::int64_t>(x); }},
      {"--block", o.block, {1, 200, true}, [&](double x) { q.block = static_cast<int>(x); }},
      {"--threads", o.threads, {1, 1024, true}, [&](double x) { q.threads = static_cast<int>(x); }},
      {"--target", o.target, {1, 100}, [&](double x) { q.target = static_cast<float>(x); }},
  };
  for (const Numbered& n : numbers) {
    // An option not typed is skipped, which leaves the default of OddsRequest in force.
    if (n.text.empty()) continue;
    if (!ReadOptionNumber(n.name, n.text, n.rule, v, why)) return Usage(ctx, why);
    n.set(v);
  }
  // The seed is not in the table above because that reads numbers as doubles, which hold whole
  // numbers exactly only up to 2^53; a larger 64-bit seed could change silently.
  if (!o.seed.empty() && !ReadSeed(o.seed, q.seed, why)) return Usage(ctx, why);
  // Each method is switched off only by naming the other one, so an empty option runs both.
  q.historical = o.method != "montecarlo";
  q.monte_carlo = o.method != "historical";

  if (!o.education.empty() && !o.household) return Usage(ctx, "--education is for the whole household: give --household");
  RetirementFigures fig;
  BalanceSheet sheet;
  // With --household a plan without its retirement file is run without
  // retirement, which says "not yet planned".
  bool retirement = true;
  if (o.demo) {
    fig = DemonstrationFigures();
    std::string date;
    LoadBalanceSheetSamples(0, sheet, date);
  } else {
    // Checked before any plan file is read, so that the run does not mix files from before and
    // after an import that stopped halfway.
    if (DataStore folder(ctx.data); StopAtUnfinishedImport(ctx, folder, "simulate") != kExitOk) return kExitTempFail;
    std::error_code ec;
    if (o.household && !std::filesystem::exists(ctx.data / kRetirementFile.name, ec)) {
      retirement = false;
    } else if (Status loaded = LoadRetirementFigures(ctx.data, fig); !loaded.ok()) {
      ctx.err << kName << loaded.error() << "\n";
      return kExitNoInput;
    }
    // A balance sheet that cannot be read is said, not taken as none.
    DataStore store(ctx.data);
    std::string unreadable;
    // The handler must be set before the files are read. It keeps the first message only, and it
    // refers to the local `unreadable`, which is declared just above and outlives the read.
    store.SetReadErrorHandler([&unreadable](const std::string& e) {
      if (unreadable.empty()) unreadable = e;
    });
    ReadBalanceSheetFiles(store, sheet);
    if (!unreadable.empty()) {
      ctx.err << kName << unreadable << "\n";
      return kExitNoInput;
    }
  }
  // A typed mix wins; the balance sheet's holdings decide only when no share was given.
  if (!typed) mix = BalanceSheetMix(sheet);
  q.mix = mix.mix;
  float to_age = kDefaultHorizon;
  // The horizon is checked against the current age, which is known only when there are retirement
  // figures; without them the default horizon stands.
  if (retirement)
    if (Status horizon = HorizonAge(o.to_age, fig.current_age, to_age); !horizon.ok())
      return Usage(ctx, horizon.error());
  q.to_age = to_age;

  LoadedReturns returns;
  if (Status problem = LoadReturns(o.returns, ctx.self_dir, KOVEX_SHARE_SUBDIR, returns); !problem.ok()) {
    ctx.err << kName << problem.error() << "\n";
    return problem.exit_status();
  }
  // Branches only here, so that both kinds of run have passed through the same option checks, mix
  // and returns.
  if (o.household) return RunWholeHousehold(ctx, o, form, q, retirement ? &fig : nullptr, mix.source, returns);
  const odds::HouseholdOdds h = odds::RunHouseholdOdds(fig, returns.table, q);
  const OddsReport report{h, q, mix.source, returns.table.years.front().year, returns.table.years.back().year,
                          returns.source};
  int status = kExitOk;
  if (WriteChart(ctx, o.svg, OddsChart(report), status)) return status;
  return Emit(ctx, form == Form::kCsv    ? OddsCsv(report)
                   : form == Form::kJson ? OddsJson(report)
                                         : OddsTable(report));
}

}  // namespace

bool ReadOptionNumber(const std::string& name, const std::string& text, const NumberRule& rule, double& value,
                      std::string& why) {
  double v = 0;
  // from_chars ignores the locale, so the decimal point is a dot on any system.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (!IsPlainDecimal(text) || ec != std::errc() || end != text.data() + text.size()) {
    why = name + ": \"" + Printable(text) + "\" is not a number";
    return false;
  }
  // Tested before the range, so --block 2.5 is told that it is not a whole number.
  if (rule.whole && v != std::floor(v)) {
    why = name + ": " + text + " is not a whole number";
    return false;
  }
  // Both ends belong to the range: --target 1 and --target 100 are accepted, 0.5 is not.
  if (v < rule.lowest || v > rule.highest) {
    char range[96];
    std::snprintf(range, sizeof range, "from %g to %g", rule.lowest, rule.highest);
    why = name + ": " + text + " is outside the range " + range;
    return false;
  }
  // Assigned only after the checks have passed, so a refused text leaves the caller's value as it
  // was.
  value = v;
  return true;
}

int RunSimulate(Context& ctx, const SimulateOptions& o) {
  if (o.csv && o.json) return Usage(ctx, "--csv and --json cannot both be given");
  const Form form = o.csv ? Form::kCsv : o.json ? Form::kJson : Form::kTable;
  // Any one of the study's options selects the study, so that a half-typed request is answered by
  // RunStudy's message on what it needs and not by a household run that ignores it.
  if (!o.withdrawal_rate.empty() || !o.years.empty() || o.at_year_end) {
    if (o.demo) return Usage(ctx, "--demo is a household's run; the withdrawal study needs no household");
    if (o.household) return Usage(ctx, "--household is a household's run; the withdrawal study needs no household");
    return RunStudy(ctx, o, form);
  }
  return RunHousehold(ctx, o, form);
}

}  // namespace kovex::cli
