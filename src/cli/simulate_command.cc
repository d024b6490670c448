// The simulate subcommand: options checked, returns read, the run chosen.
#include "cli/simulate_command.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "cli/returns_file.h"
#include "cli/simulate_report.h"
#include "common/text.h"
#include "odds/withdrawal_study.h"

#ifndef KOVEX_SHARE_SUBDIR
#error "KOVEX_SHARE_SUBDIR must be the package's data folder relative to the command's"
#endif

namespace kovex::cli {

namespace {

constexpr const char* kName = "kovex simulate: ";

// What the output is written as.
enum class Form { kTable, kCsv, kJson };

// Writes the whole output and checks that it reached standard output.
int Emit(Context& ctx, const std::string& text) {
  ctx.out << text;
  ctx.out.flush();
  if (!ctx.out) {
    ctx.err << kName << "cannot write the output (standard output failed)\n";
    return kExitIoError;
  }
  return 0;
}

int Usage(Context& ctx, const std::string& why) {
  ctx.err << kName << why << "\n";
  return kExitUsage;
}

// The shares of the mix from the options, or the household's default; each
// typed share is read as a number from 0 to 100, and typed shares must add
// up to 100 (those not typed are 0).
bool ReadMix(const SimulateOptions& o, odds::Mix& mix, bool& typed, std::string& why) {
  typed = !o.stocks.empty() || !o.bonds.empty() || !o.cash.empty();
  if (!typed) return true;
  double shares[3] = {0, 0, 0};
  const std::pair<const char*, const std::string*> named[3] = {
      {"--stocks", &o.stocks}, {"--bonds", &o.bonds}, {"--cash", &o.cash}};
  for (int i = 0; i < 3; ++i)
    if (!named[i].second->empty() &&
        !ReadOptionNumber(named[i].first, *named[i].second, {0, 100}, shares[i], why))
      return false;
  if (std::fabs(shares[0] + shares[1] + shares[2] - 100) > 1e-6) {
    char sum[32];
    std::snprintf(sum, sizeof sum, "%g", shares[0] + shares[1] + shares[2]);
    why = std::string("--stocks, --bonds and --cash must add up to 100; they add up to ") + sum;
    return false;
  }
  mix = {static_cast<float>(shares[0]), static_cast<float>(shares[1]), static_cast<float>(shares[2])};
  return true;
}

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
  q.mix = {50, 50, 0};
  if (!ReadMix(o, q.mix, typed, why)) return Usage(ctx, why);
  q.rate = static_cast<float>(rate);
  q.years = static_cast<int>(years);
  q.at_year_end = o.at_year_end;

  LoadedReturns returns;
  if (auto problem = LoadReturns(o.returns, ctx.self_dir, KOVEX_SHARE_SUBDIR, returns)) {
    ctx.err << kName << problem->message << "\n";
    return problem->status;
  }
  const odds::StudyResult result = odds::RunWithdrawalStudy(returns.table, q);
  const StudyReport report{q, result, returns.table.years.front().year, returns.table.years.back().year,
                           returns.source};
  return Emit(ctx, form == Form::kCsv    ? StudyCsv(report)
                   : form == Form::kJson ? StudyJson(report)
                                         : StudyTable(report));
}

}  // namespace

bool ReadOptionNumber(const std::string& name, const std::string& text, const NumberRule& rule, double& value,
                      std::string& why) {
  double v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (!IsPlainDecimal(text) || ec != std::errc() || end != text.data() + text.size()) {
    why = name + ": \"" + Printable(text) + "\" is not a number";
    return false;
  }
  if (rule.whole && v != std::floor(v)) {
    why = name + ": " + text + " is not a whole number";
    return false;
  }
  if (v < rule.lowest || v > rule.highest) {
    char range[96];
    std::snprintf(range, sizeof range, "from %g to %g", rule.lowest, rule.highest);
    why = name + ": " + text + " is outside the range " + range;
    return false;
  }
  value = v;
  return true;
}

int RunSimulate(Context& ctx, const SimulateOptions& o) {
  if (o.csv && o.json) return Usage(ctx, "--csv and --json cannot both be given");
  const Form form = o.csv ? Form::kCsv : o.json ? Form::kJson : Form::kTable;
  if (!o.withdrawal_rate.empty() || !o.years.empty() || o.at_year_end) {
    if (o.demo) return Usage(ctx, "--demo is a household's run; the withdrawal study needs no household");
    return RunStudy(ctx, o, form);
  }
  return Usage(ctx, "the household's run is not built yet; give --withdrawal-rate P --years N");
}

}  // namespace kovex::cli
