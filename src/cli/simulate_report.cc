// The reports of kovex simulate.
#include "cli/simulate_report.h"

#include <cmath>
#include <cstdio>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/projection_report.h"

namespace kovex::cli {

namespace {

// A double as the reports write it: finite, to `decimals` places.
std::string Fixed(double v, int decimals) {
  // NaN and infinities become 0 here, so no "nan" or "inf" reaches a table cell or a CSV field
  // that goes through this function.
  if (!std::isfinite(v)) v = 0;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  std::string s = buf;
  // Drops the minus sign of a value that rounds to zero: -0.004 to 2 decimals prints as "-0.00",
  // which holds nothing but '-', '0' and '.', and leaves as "0.00". The comparison serves as the
  // count to erase, 1 with a leading minus and 0 without, so "0.00" stays as it is and "-0.01" is
  // not touched.
  if (s == "-0" || s.find_first_not_of("-0.") == std::string::npos) s.erase(0, s[0] == '-');
  return s;
}

// Whole percents for the study's sentence; the household's table uses MixShares, which keeps one
// decimal. Each share is rounded by itself, so 33.3, 33.3 and 33.4 print as 33, 33 and 33.
std::string MixText(const odds::Mix& m) {
  return Fixed(m.stocks, 0) + "% stocks, " + Fixed(m.bonds, 0) + "% bonds, " + Fixed(m.cash, 0) + "% cash";
}

std::string When(const odds::StudyRequest& q) { return q.at_year_end ? "end" : "start"; }

}  // namespace

std::string PercentText(double v) { return Fixed(v, 2) + "%"; }

std::string ShareText(double v) {
  std::string s = Fixed(v, 1);
  // The cut comes after the rounding: 90.04 becomes "90.0" and then "90", 4.4 keeps its decimal,
  // and 99.96 becomes "100.0" and prints as "100%".
  if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
  return s + "%";
}

std::string StudyTable(const StudyReport& r) {
  const odds::StudyRequest& q = r.request;
  const odds::StudyResult& s = r.result;
  std::string out;
  out += "WITHDRAWAL STUDY: HOW MUCH CAN BE DRAWN EACH YEAR?\n";
  out += Wrapped(PercentText(q.rate) + " of $1,000,000 drawn at the " + When(q) +
                     " of each year, raised each year by the past year's inflation, for " + std::to_string(q.years) +
                     " years; " + MixText(q.mix) + " (10-year treasury notes and 3-month bills), rebalanced every year.",
                 80);
  out += "\n";
  // This branch has to come first: the other one takes the front and back of the list, divides by
  // its size and dereferences `worst`, none of which is possible without a start year.
  if (s.years.empty()) {
    out += "No start year has " + std::to_string(q.years) + " years in the returns of " +
           std::to_string(r.first_year) + " to " + std::to_string(r.last_year) + ".\n";
  } else {
    const int n = static_cast<int>(s.years.size());
    out += "Start years " + std::to_string(s.years.front().start_year) + " to " +
           std::to_string(s.years.back().start_year) + ": " + std::to_string(n) + " whose " +
           std::to_string(q.years) + " years fit in the returns of " + std::to_string(r.first_year) + " to " +
           std::to_string(r.last_year) + ".\n";
    // Starting with 100.0 makes the whole expression floating point; 3 of 4 gives 75.00%, where a
    // division of whole numbers would give 0.
    out += "Survive: " + std::to_string(s.survived) + " of " + std::to_string(n) + " start years (" +
           PercentText(100.0 * s.survived / n) + ").\n";
    // Relies on the study setting `worst` whenever it returns at least one start year.
    const odds::StudyYear& w = *s.worst;
    out += Wrapped("Worst start year: " + std::to_string(w.start_year) + ", where the highest rate that lasts is " +
                       PercentText(w.highest_rate) +
                       (w.survives ? "; it lasts at " + PercentText(q.rate)
                                   : "; at " + PercentText(q.rate) + " it runs out in " +
                                         std::to_string(w.run_out_year)) +
                       ".",
                   80);
  }
  out += "\n";
  out += Wrapped("Returns: " + r.source + ".", 80);
  return out;
}

std::string StudyCsv(const StudyReport& r) {
  std::string out = "start_year,survives,balance_left,runs_out_in,highest_surviving_rate\r\n";
  // The fields are numbers and yes or no, so none needs quoting. The run-out year is left blank
  // for a start year that survives, and a reader should take the blank, not a 0, as "did not run
  // out".
  for (const odds::StudyYear& y : r.result.years)
    out += std::to_string(y.start_year) + "," + (y.survives ? "yes" : "no") + "," + Fixed(y.balance, 2) + "," +
           (y.survives ? "" : std::to_string(y.run_out_year)) + "," + Fixed(y.highest_rate, 4) + "\r\n";
  return out;
}

std::string StudyJson(const StudyReport& r) {
  const odds::StudyRequest& q = r.request;
  // The ordered variant of the JSON type keeps members in the order they are assigned, so the
  // order of the statements below is the order in the document.
  nlohmann::ordered_json j;
  j["mode"] = "withdrawal study";
  j["capital"] = odds::kStudyCapital;
  j["withdrawal_rate_percent"] = q.rate;
  j["withdrawn_at"] = q.at_year_end ? "year end" : "year start";
  j["years"] = q.years;
  j["mix_percent"] = {{"stocks", q.mix.stocks}, {"bonds", q.mix.bonds}, {"cash", q.mix.cash}};
  j["returns"] = {{"first_year", r.first_year}, {"last_year", r.last_year}, {"source", r.source}};
  j["start_years"] = r.result.years.size();
  j["survived"] = r.result.survived;
  // Without a start year the share is given as 0; dividing would give NaN, which the library
  // writes as null.
  j["survived_percent"] = r.result.years.empty() ? 0.0 : 100.0 * r.result.survived / r.result.years.size();
  nlohmann::ordered_json years = nlohmann::ordered_json::array();
  // Shared by the worst start year and the full list, so that both have the same members.
  auto year = [](const odds::StudyYear& y) {
    nlohmann::ordered_json e;
    e["start_year"] = y.start_year;
    e["survives"] = y.survives;
    e["balance_left"] = y.balance;
    // Both branches are wrapped in the JSON type because the conditional operator needs one common
    // type for null and a number.
    e["runs_out_in"] = y.survives ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(y.run_out_year);
    // Rounded to the four decimals StudyCsv prints, so the two files agree: 3.66666 becomes 3.6667
    // in both.
    e["highest_surviving_rate_percent"] = std::round(y.highest_rate * 1e4) / 1e4;
    return e;
  };
  j["worst_start_year"] = r.result.worst ? year(*r.result.worst) : nlohmann::ordered_json(nullptr);
  for (const odds::StudyYear& y : r.result.years) years.push_back(year(y));
  j["by_start_year"] = years;
  // dump throws when a string, such as the source, is not valid UTF-8.
  return j.dump(2) + "\n";
}

}  // namespace kovex::cli

namespace kovex::cli {

namespace {

using odds::HouseholdOdds;
using odds::MethodOdds;
using odds::Requirement;
using odds::ScenarioOdds;

// Pads to the width but does not cut: a longer text keeps its full length and pushes the rest of
// the line to the right. The size test also keeps the unsigned subtraction from wrapping around.
// Width is counted in bytes, so only ASCII text lines up.
std::string Right(const std::string& t, size_t w) { return t.size() >= w ? t : std::string(w - t.size(), ' ') + t; }
std::string Left(const std::string& t, size_t w) { return t.size() >= w ? t : t + std::string(w - t.size(), ' '); }


// The amount is named only where there is one to name: the plan as it stands adds nothing, and a
// remedy that is not offered has its reason printed in place of the odds.
std::string ScenarioTitle(const ScenarioOdds& s) {
  std::string name = ScenarioName(s.scenario);
  if (s.scenario != Scenario::kAsPlanned && s.remedy == Remedy::kOffered) name += " of " + Dollars(s.added);
  return name;
}

// An offered remedy gives an empty text, so callers test for kOffered first and use this only for
// the reasons a remedy is missing.
std::string RemedyText(Remedy r) {
  return r == Remedy::kCannotBeFunded ? "cannot be funded" : r == Remedy::kNoSavingYears ? "no saving years left" : "";
}

// The age in `a` is used only when the savings run out; otherwise the horizon takes its place.
std::string RunOutText(const odds::RunOutAge& a, float to_age) {
  return a.lasts ? "lasts to " + AgeText(to_age) : AgeText(a.age);
}

std::string MixSourceText(MixSource s) {
  switch (s) {
    case MixSource::kTyped: return "as given";
    case MixSource::kBalanceSheet: return "from the balance sheet";
    case MixSource::kNoBalanceSheet: return "60/40 for want of a balance sheet";
  }
  // Reached only by a value outside the enumerators. With no default case in the switch, a
  // compiler can warn when a new source is added and not handled here.
  return "";
}

std::string MixShares(const odds::Mix& m) {
  return Fixed(m.stocks, 1) + "% stocks, " + Fixed(m.bonds, 1) + "% bonds, " + Fixed(m.cash, 1) + "% cash";
}

// The ages a table shows: the current age, every fifth year, the
// retirement age and the horizon.
std::vector<size_t> ShownAges(const HouseholdOdds& h, float retirement_start) {
  // Holds positions in h.ages rather than ages, because the caller uses the same position for the
  // savings and the projection. From 42 to 90 with retirement at 67, the ages shown are 42, 45,
  // 50, 55, 60, 65, 67, 70 and so on to 90; an age that meets several conditions is still listed
  // once.
  std::vector<size_t> shown;
  for (size_t i = 0; i < h.ages.size(); ++i) {
    const float a = h.ages[i];
    if (i == 0 || i + 1 == h.ages.size() || a == retirement_start || std::fmod(a, 5.0f) == 0) shown.push_back(i);
  }
  return shown;
}

// Expects m.savings and s.projection to run parallel to h.ages, and each entry of m.savings to
// follow the order of kSavingsPercentiles, since the headings come from that list. The age takes 4
// columns and every figure 12, so 80 columns hold at most six figures (4 + 72 = 76), the
// projection included.
std::string SavingsTable(const OddsReport& r, const MethodOdds& m, const ScenarioOdds& s, const std::string& method) {
  const HouseholdOdds& h = r.odds;
  std::string out = "SAVINGS BY AGE, AS PLANNED, " + method + ", IN TODAY'S DOLLARS\n";
  out += "(each path deflated by its own inflation, the projection by the plan's " +
         PercentText(h.projection.fig.inflation) + ")\n";
  out += Right("Age", 4);
  for (int p : odds::kSavingsPercentiles) out += Right(std::to_string(p) + "th", 12);
  out += Right("Projection", 12) + "\n";
  for (size_t i : ShownAges(h, h.projection.retirement_start)) {
    out += Right(AgeText(h.ages[i]), 4);
    for (float v : m.savings[i]) out += Right(Dollars(v), 12);
    out += Right(Dollars(s.projection[i]), 12) + "\n";
  }
  return out;
}

std::string TakesCell(const Requirement& q) { return RequirementText(q); }

// "p10", the JSON key of a percentile.
std::string PercentileKey(int p) {
  std::string key = std::to_string(p);
  key.insert(key.begin(), 'p');
  return key;
}

}  // namespace

// The amount is read only for kAmount; the other kinds give a reason instead. OddsJson reuses
// these reasons as its "result" texts.
std::string RequirementText(const Requirement& q) {
  switch (q.kind) {
    case Requirement::Kind::kAmount: return Dollars(q.amount);
    case Requirement::Kind::kNotReachable: return "not reachable";
    case Requirement::Kind::kCannotBeFunded: return "cannot be funded";
    case Requirement::Kind::kNoSavingYears: return "none: retired";
  }
  return "";
}

// Lays out figures that are already computed, one section after another. A method that was not
// asked for leaves its column blank instead of removing it, so the widths of each line, and the
// projection's place at the right edge, do not depend on the request.
std::string OddsTable(const OddsReport& r) {
  const HouseholdOdds& h = r.odds;
  const odds::OddsRequest& q = r.request;
  const RetirementFigures& f = h.projection.fig;
  const std::string horizon = AgeText(q.to_age);
  const bool hist = q.historical, mc = q.monte_carlo;
  std::string out;
  out += "WILL THE PLAN HOLD? THE RETIREMENT RUN THROUGH HISTORY AND MONTE CARLO PATHS\n";
  // The projection may start retirement at another age than the plan's retirement age; the text
  // then says that this age has passed.
  const std::string retiring = h.projection.retirement_start == f.retirement_age
                                   ? "retiring at " + AgeText(f.retirement_age)
                                   : "past the retirement age of " + AgeText(f.retirement_age);
  out += Wrapped("Age " + AgeText(f.current_age) + ", " + retiring + "; the savings must last to age " + horizon +
                     (q.to_age == kDefaultHorizon ? " (the default; --to-age sets it)." : " (--to-age)."),
                 80);
  out += Wrapped("Mix: " + MixShares(q.mix) + " (" + MixSourceText(r.mix_source) +
                     "), rebalanced every year; " + (q.fee > 0 ? "a fee of " + PercentText(q.fee) + " a year" : "no fee") +
                     ". Stocks earn the S&P 500, bonds the 10-year treasury notes, cash the 3-month bills. Cash and "
                     "investments earn the mix after the " + PercentText(f.tax_bracket) +
                     " tax bracket (a loss too), the retirement accounts untaxed until retirement; the income needed "
                     "rises with each path's inflation, the benefits at their own rates.",
                 80);
  // The first and last start years are named only when a path exists; with none the sentence reads
  // "0 start years whose ... years fit".
  if (hist)
    out += Wrapped("Historical: " + std::to_string(h.historical_paths) + " start years" +
                       (h.historical_paths > 0 ? ", " + std::to_string(h.first_start_year) + " to " +
                                                     std::to_string(h.last_start_year) + ","
                                               : "") +
                       " whose " + std::to_string(h.path_years) + " years fit in the returns of " +
                       std::to_string(r.first_year) + " to " + std::to_string(r.last_year) + ".",
                   80);
  // Dollars is borrowed for its thousands commas and its "$" is cut off: 10000 becomes "$10,000"
  // and then "10,000". The count passes through a float, which holds every whole number exactly up
  // to 16,777,216.
  if (mc)
    out += Wrapped("Monte Carlo: " + Dollars(static_cast<float>(q.paths)).substr(1) + " paths of " +
                       std::to_string(h.path_years) + " years, whole years drawn in blocks of " +
                       std::to_string(q.block) + " (circular block bootstrap), seed " + std::to_string(q.seed) +
                       "; percentiles exact (nearest rank).",
                   80);
  out += "\n";

  // The widths 40, 11, 12 and 17 add up to the 80 columns; the scenario lines below repeat them
  // and have to change together with this heading.
  out += Left("ODDS THAT THE SAVINGS LAST TO " + horizon, 40) + Right(hist ? "Historical" : "", 11) +
         Right(mc ? "Monte Carlo" : "", 12) + Right("Projection", 17) + "\n";
  for (const ScenarioOdds& s : h.scenarios) {
    std::string line = Left(ScenarioTitle(s), 40);
    if (s.remedy != Remedy::kOffered) {
      // The reason fills the 40 columns of the three figures (11 + 12 + 17), so it ends at the
      // same right edge.
      out += line + Right(RemedyText(s.remedy), 40) + "\n";
      continue;
    }
    line += Right(hist ? ShareText(s.historical.lasting_percent) : "", 11);
    line += Right(mc ? ShareText(s.monte_carlo.lasting_percent) : "", 12);
    line += Right(s.projection_runs_out ? "runs out at " + AgeText(s.projection_last_age) : "lasts to " + horizon, 17);
    out += line + "\n";
  }
  out += "\n";

  // 38 and three times 14 make 80 columns. The three percentiles are written out here, while
  // OddsCsv and OddsJson take theirs from kRunOutPercentiles, so this heading has to follow that
  // list and the order of `run_out`.
  out += Left("AGE THE SAVINGS RUN OUT, AT PERCENTILE", 38) + Right("10th", 14) + Right("50th", 14) +
         Right("90th", 14) + "\n";
  for (const ScenarioOdds& s : h.scenarios) {
    if (s.remedy != Remedy::kOffered) continue;
    // Runs the same lines for both methods. Each tuple holds a pointer to the odds, so the savings
    // by age are not copied; both tuples must deduce the same type to stand in one list.
    for (auto [on, name, m] : {std::tuple{hist, "historical", &s.historical}, std::tuple{mc, "Monte Carlo", &s.monte_carlo}}) {
      // A method without paths has no percentiles to show, as when no start year is followed by
      // enough years.
      if (!on || m->paths == 0) continue;
      std::string line = Left(std::string(ScenarioName(s.scenario)) + ", " + name, 38);
      for (const odds::RunOutAge& a : m->run_out) line += Right(RunOutText(a, q.to_age), 14);
      out += line + "\n";
    }
  }
  out += "\n";

  // Takes the first scenario to be the plan as it stands, so the list must not be empty and its
  // order matters.
  const ScenarioOdds& planned = h.scenarios[0];
  // SavingsTable reads an entry of `savings` for each age it shows, so it is called only for a
  // method that has paths.
  if (mc && planned.monte_carlo.paths > 0) out += SavingsTable(r, planned.monte_carlo, planned, "MONTE CARLO") + "\n";
  if (hist && planned.historical.paths > 0) out += SavingsTable(r, planned.historical, planned, "HISTORICAL") + "\n";

  if (!h.worst.empty()) {
    out += "THE " + std::to_string(h.worst.size()) + " WORST HISTORICAL START YEARS, AS PLANNED\n";
    out += "Start  Savings       In their first ten years, a year on average\n";
    out += "year   run out at    years         real return of the mix    inflation\n";
    for (const odds::WorstStart& w : h.worst) {
      // The widths 7, 14, 14, 20 and 15 put the figures under headings that are typed out by hand
      // above; change both together.
      out += Left(std::to_string(w.start_year), 7) + Left(RunOutText(w.run_out, q.to_age), 14) +
             Left(std::to_string(w.first_year) + "-" + std::to_string(w.last_year), 14) +
             Right(PercentText(w.real_return), 20) + Right(PercentText(w.inflation), 15) + "\n";
    }
    out += "\n";
  }

  out += Left("WHAT IT TAKES TO REACH " + ShareText(q.target) + " ODDS", 50) +
         Right(hist ? "Historical" : "", 15) + Right(mc ? "Monte Carlo" : "", 15) + "\n";
  // Each row names a member of MethodRequirements by pointer, so one loop can read the same
  // requirement from the historical and the Monte Carlo results. A further remedy needs only a row
  // here for the table, but its own member in OddsJson.
  struct Row {
    std::string name;
    const Requirement odds::MethodRequirements::*field;
  } rows[] = {
      {"More yearly additions, each year to " + AgeText(f.retirement_age), &odds::MethodRequirements::yearly_additions},
      {"Or a lump sum invested now", &odds::MethodRequirements::lump_sum},
      {"Or a cut in the monthly income needed (today's $)", &odds::MethodRequirements::income_cut},
  };
  bool unreachable = false;
  for (const Row& row : rows) {
    const Requirement& a = h.historical_takes.*row.field;
    const Requirement& b = h.monte_carlo_takes.*row.field;
    // Only a method that is shown counts; otherwise the note on the limits could appear below a
    // table in which nothing reads "not reachable".
    unreachable |= (hist && a.kind == Requirement::Kind::kNotReachable) ||
                   (mc && b.kind == Requirement::Kind::kNotReachable);
    out += Left(row.name, 50) + Right(hist ? TakesCell(a) : "", 15) + Right(mc ? TakesCell(b) : "", 15) + "\n";
  }
  // The note gives the reader the limits of the search, so that "not reachable" is read as "not
  // within these amounts".
  if (unreachable)
    out += Wrapped("Not reachable: not even with " + Dollars(odds::kMostYearlyAdditions) +
                       " more a year, or a lump sum of " + Dollars(odds::kMostLumpSum) + ".",
                   80);
  out += "Each the least whole dollar amount that reaches the odds on the same paths.\n";
  out += "\n";
  out += Wrapped("Returns: " + r.source + ".", 80);
  return out;
}

std::string OddsCsv(const OddsReport& r) {
  const HouseholdOdds& h = r.odds;
  std::string out = "section,scenario,method,age,percentile,value\r\n";
  // Writes the six columns in the order of the heading. Only the scenario and the value pass
  // through CsvField; section, method, age and percentile go out as they are, so callers must pass
  // them without commas, quotes or line breaks.
  auto row = [&out](const std::string& section, const std::string& scenario, const std::string& method,
                    const std::string& age, const std::string& pct, const std::string& value) {
    out += section + "," + CsvField(scenario) + "," + method + "," + age + "," + pct + "," + CsvField(value) + "\r\n";
  };
  for (const ScenarioOdds& s : h.scenarios) {
    const std::string name = ScenarioName(s.scenario);
    // A remedy that is not offered gets a single row with its reason and no figures, as it gets a
    // single line in OddsTable.
    if (s.remedy != Remedy::kOffered) {
      row("remedy", name, "", "", "", RemedyText(s.remedy));
      continue;
    }
    if (s.scenario != Scenario::kAsPlanned) row("added", name, "", "", "", Fixed(s.added, 2));
    for (auto [method, m] : {std::pair{"historical", &s.historical}, std::pair{"monte_carlo", &s.monte_carlo}}) {
      // A method is left out here for having no paths, whereas OddsJson goes by what the request
      // asked for.
      if (m->paths == 0) continue;
      row("lasting_percent", name, method, "", "", Fixed(m->lasting_percent, 4));
      // Pairs each run-out age with the percentile at the same position. The value column holds
      // the word "lasts" when the savings reach the horizon, so a reader cannot take these rows as
      // numbers throughout.
      for (size_t i = 0; i < m->run_out.size(); ++i)
        row("run_out_age", name, method, "", std::to_string(odds::kRunOutPercentiles[i]),
            m->run_out[i].lasts ? "lasts" : AgeText(m->run_out[i].age));
      // One row for each age and percentile, with no ages skipped as in the table: 50 ages and 5
      // percentiles would make 250 rows for each method of a scenario.
      for (size_t a = 0; a < h.ages.size(); ++a)
        for (size_t i = 0; i < odds::kSavingsPercentiles.size(); ++i)
          row("savings_today", name, method, AgeText(h.ages[a]), std::to_string(odds::kSavingsPercentiles[i]),
              Fixed(m->savings[a][i], 2));
    }
    // The projection is a single course and not a spread of paths, so its percentile stays blank.
    for (size_t a = 0; a < h.ages.size(); ++a)
      row("savings_today", name, "projection", AgeText(h.ages[a]), "", Fixed(s.projection[a], 2));
  }
  row("returns_source", "", "", "", "", r.source);
  return out;
}

std::string OddsJson(const OddsReport& r) {
  using J = nlohmann::ordered_json;
  const HouseholdOdds& h = r.odds;
  const odds::OddsRequest& q = r.request;
  const RetirementFigures& f = h.projection.fig;
  J j;
  j["mode"] = "household";
  j["current_age"] = f.current_age;
  j["retirement_age"] = f.retirement_age;
  j["retirement_starts_at_age"] = h.projection.retirement_start;
  j["horizon_age"] = q.to_age;
  j["mix_percent"] = {{"stocks", q.mix.stocks}, {"bonds", q.mix.bonds}, {"cash", q.mix.cash}};
  j["mix_source"] = MixSourceText(r.mix_source);
  j["fee_percent"] = q.fee;
  j["tax_bracket_percent"] = f.tax_bracket;
  j["plan_inflation_percent"] = f.inflation;
  j["returns"] = {{"first_year", r.first_year}, {"last_year", r.last_year}, {"source", r.source}};
  j["path_years"] = h.path_years;
  // The members of a method exist only if it was asked for, here and in the scenarios and
  // requirements below, so a reader has to test for the key. A historical run in which no start
  // year fits still has them, with a count of 0.
  if (q.historical)
    j["historical"] = {{"start_years", h.historical_paths},
                       {"first_start_year", h.first_start_year},
                       {"last_start_year", h.last_start_year}};
  if (q.monte_carlo)
    j["monte_carlo"] = {{"paths", q.paths}, {"block_years", q.block}, {"seed", q.seed}, {"method", "circular block bootstrap"}};
  j["percentiles"] = "exact, nearest rank";
  j["savings_in"] = "today's dollars: each path deflated by its own inflation, the projection by the plan's";
  j["ages"] = h.ages;
  // Builds the object of one method for one scenario; both methods go through it and so have the
  // same members. It reads h.ages from outside, and m.savings must have an entry for each of them.
  auto method = [&](const MethodOdds& m) {
    J o;
    o["paths"] = m.paths;
    o["lasting"] = m.lasting;
    o["lasting_percent"] = m.lasting_percent;
    // Created as an object, since a JSON value without a type would be written as null if nothing
    // were added; the array below is created for the same reason.
    J ages = J::object();
    for (size_t i = 0; i < m.run_out.size(); ++i)
      ages[PercentileKey(odds::kRunOutPercentiles[i])] =
          m.run_out[i].lasts ? J("lasts") : J(m.run_out[i].age);
    o["run_out_age"] = ages;
    J by_age = J::array();
    for (size_t a = 0; a < h.ages.size(); ++a) {
      J e;
      e["age"] = h.ages[a];
      for (size_t i = 0; i < odds::kSavingsPercentiles.size(); ++i)
        e[PercentileKey(odds::kSavingsPercentiles[i])] = m.savings[a][i];
      by_age.push_back(e);
    }
    o["savings_today_by_age"] = by_age;
    return o;
  };
  J scenarios = J::array();
  for (const ScenarioOdds& s : h.scenarios) {
    J e;
    e["scenario"] = ScenarioName(s.scenario);
    e["remedy"] = s.remedy == Remedy::kOffered ? "offered" : RemedyText(s.remedy);
    // A remedy that is not offered carries only its name and the reason; there are no odds to
    // report for it.
    if (s.remedy == Remedy::kOffered) {
      e["added"] = s.added;
      // The projection's savings are a bare array, matched by position with the top-level "ages",
      // while the methods' lists name the age in every entry. The run-out age is null when the
      // projection lasts.
      e["projection"] = {{"lasts_to_horizon", !s.projection_runs_out},
                         {"runs_out_at_age", s.projection_runs_out ? J(s.projection_last_age) : J(nullptr)},
                         {"savings_today_by_age", s.projection}};
      if (q.historical) e["historical"] = method(s.historical);
      if (q.monte_carlo) e["monte_carlo"] = method(s.monte_carlo);
    }
    scenarios.push_back(e);
  }
  j["scenarios"] = scenarios;
  J worst = J::array();
  for (const odds::WorstStart& w : h.worst)
    worst.push_back({{"start_year", w.start_year},
                     {"runs_out_at_age", w.run_out.lasts ? J(nullptr) : J(w.run_out.age)},
                     {"savings_today_at_horizon", w.savings_at_horizon},
                     {"first_years_of_retirement", {{"from", w.first_year}, {"to", w.last_year}}},
                     {"average_real_return_percent", w.real_return},
                     {"average_inflation_percent", w.inflation}});
  // Added only for a historical run, and then as an empty array if there is no worst start year,
  // so the key follows the request and not the result.
  if (q.historical) j["worst_historical_start_years"] = worst;
  // Splits a requirement so that "dollars" is either a number or null: an amount of 500 gives
  // "amount" and 500, one out of reach gives "not reachable" and null. The limit is written in
  // both cases.
  auto requirement = [](const Requirement& x) {
    J o;
    o["result"] = x.kind == Requirement::Kind::kAmount ? "amount" : RequirementText(x);
    o["dollars"] = x.kind == Requirement::Kind::kAmount ? J(x.amount) : J(nullptr);
    o["limit_dollars"] = x.limit;
    return o;
  };
  auto takes = [&](const odds::MethodRequirements& t) {
    // The library turns a braced list into an object when every element is a pair that begins with
    // a string, so each entry has to keep that shape.
    return J{{"yearly_additions", requirement(t.yearly_additions)},
             {"lump_sum_now", requirement(t.lump_sum)},
             {"monthly_income_cut", requirement(t.income_cut)}};
  };
  J w;
  w["target_percent"] = q.target;
  if (q.historical) w["historical"] = takes(h.historical_takes);
  if (q.monte_carlo) w["monte_carlo"] = takes(h.monte_carlo_takes);
  j["what_it_takes"] = w;
  return j.dump(2) + "\n";
}

}  // namespace kovex::cli
