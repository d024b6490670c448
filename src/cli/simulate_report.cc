// The reports of kovex simulate.
#include "cli/simulate_report.h"

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "cli/projection_report.h"

namespace kovex::cli {

namespace {

// A double as the reports write it: finite, to `decimals` places.
std::string Fixed(double v, int decimals) {
  if (!std::isfinite(v)) v = 0;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  std::string s = buf;
  if (s == "-0" || s.find_first_not_of("-0.") == std::string::npos) s.erase(0, s[0] == '-');
  return s;
}

std::string MixText(const odds::Mix& m) {
  return Fixed(m.stocks, 0) + "% stocks, " + Fixed(m.bonds, 0) + "% bonds, " + Fixed(m.cash, 0) + "% cash";
}

std::string When(const odds::StudyRequest& q) { return q.at_year_end ? "end" : "start"; }

}  // namespace

std::string PercentText(double v) { return Fixed(v, 2) + "%"; }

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
  if (s.years.empty()) {
    out += "No start year has " + std::to_string(q.years) + " years in the returns of " +
           std::to_string(r.first_year) + " to " + std::to_string(r.last_year) + ".\n";
  } else {
    const int n = static_cast<int>(s.years.size());
    out += "Start years " + std::to_string(s.years.front().start_year) + " to " +
           std::to_string(s.years.back().start_year) + ": " + std::to_string(n) + " whose " +
           std::to_string(q.years) + " years fit in the returns of " + std::to_string(r.first_year) + " to " +
           std::to_string(r.last_year) + ".\n";
    out += "Survive: " + std::to_string(s.survived) + " of " + std::to_string(n) + " start years (" +
           PercentText(100.0 * s.survived / n) + ").\n";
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
  for (const odds::StudyYear& y : r.result.years)
    out += std::to_string(y.start_year) + "," + (y.survives ? "yes" : "no") + "," + Fixed(y.balance, 2) + "," +
           (y.survives ? "" : std::to_string(y.run_out_year)) + "," + Fixed(y.highest_rate, 4) + "\r\n";
  return out;
}

std::string StudyJson(const StudyReport& r) {
  const odds::StudyRequest& q = r.request;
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
  j["survived_percent"] = r.result.years.empty() ? 0.0 : 100.0 * r.result.survived / r.result.years.size();
  nlohmann::ordered_json years = nlohmann::ordered_json::array();
  auto year = [](const odds::StudyYear& y) {
    nlohmann::ordered_json e;
    e["start_year"] = y.start_year;
    e["survives"] = y.survives;
    e["balance_left"] = y.balance;
    e["runs_out_in"] = y.survives ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(y.run_out_year);
    e["highest_surviving_rate_percent"] = std::round(y.highest_rate * 1e4) / 1e4;
    return e;
  };
  j["worst_start_year"] = r.result.worst ? year(*r.result.worst) : nlohmann::ordered_json(nullptr);
  for (const odds::StudyYear& y : r.result.years) years.push_back(year(y));
  j["by_start_year"] = years;
  return j.dump(2) + "\n";
}

}  // namespace kovex::cli
