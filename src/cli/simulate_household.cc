// The reports of kovex simulate --household.
#include "cli/simulate_household.h"

#include <cmath>
#include <cstdio>
#include <tuple>

#include <nlohmann/json.hpp>

#include "cli/projection_report.h"
#include "cli/simulate_chart.h"
#include "cli/svg_drawing.h"
#include "cli/wrapped_text.h"
#include "common/missing_assumptions.h"
#include "common/real_math.h"
#include "common/shared_files.h"
#include "deskb/education_file.h"
#include "deskd/capital_needs_files.h"
#include "deskd/deskd_state.h"
#include "deskd/income_protection_files.h"

namespace kovex::cli {

namespace {

using J = nlohmann::ordered_json;
using odds::PlanOdds;
using odds::Requirement;

// Right and Left pad a cell to its column. Right keeps a text that is too long whole, since a cut
// amount would read as a different one; Left cuts it, so a long student name cannot push the
// columns after it out of line. The size test also keeps the unsigned subtraction from wrapping
// around.
std::string Right(const std::string& t, size_t w) { return t.size() >= w ? t : std::string(w - t.size(), ' ') + t; }
std::string Left(const std::string& t, size_t w) { return t.size() >= w ? t.substr(0, w) : t + std::string(w - t.size(), ' '); }

std::string Years(int n) { return std::to_string(n) + (n == 1 ? " year" : " years"); }

std::string ReturnsLine(const HouseholdReport& r) { return Wrapped("Returns: " + r.source + ".", 80); }

// The methods asked for, each with its name and the odds it gives.
std::vector<std::pair<std::string, const PlanOdds*>> Methods(const HouseholdReport& r, const PlanOdds& hist,
                                                             const PlanOdds& mc) {
  // The entries point at the caller's odds and copy nothing, so `hist` and `mc` must outlive the
  // list. Historical comes first, which sets the order of the table's rows and the chart's bars.
  std::vector<std::pair<std::string, const PlanOdds*>> m;
  if (r.request.historical) m.push_back({"Historical", &hist});
  if (r.request.monte_carlo) m.push_back({"Monte Carlo", &mc});
  return m;
}

// With no paths there is no share to show, and a printed 0% would read as a plan that fails on
// each of them.
std::string PathsText(const PlanOdds& p) { return p.paths > 0 ? ShareText(p.paid_percent) : "no paths"; }

std::string RunOutText(const PlanOdds& p) {
  // The cell stays blank without paths, as PathsText already says so in the same row.
  if (p.paths == 0) return "";
  return p.run_out_p10.lasts ? "lasts" : std::string("year ") + std::to_string(p.run_out_p10.year);
}

std::string TakesText(const PlanOdds& p) { return p.paths > 0 ? RequirementText(p.takes) : ""; }

std::string StudentPlanText(const odds::StudentOdds& s, odds::EducationFollows follows) {
  // A sum due now is tested first because it holds whichever way the household saves: the choice
  // between a lump sum and yearly savings matters only for a student with time to go.
  if (s.due_now) return std::string("lump sum due now ") + Dollars(s.funding.due_now);
  return follows == odds::EducationFollows::kLumpSum ? std::string("lump sum now ") + Dollars(s.funding.lump_sum_now)
                                                     : Dollars(s.funding.yearly_savings) + " a year";
}

// Builds the block in one of three lengths: not planned, planned without students, or the full
// table with its notes. Each way out ends with the source of the returns, so that the block can be
// read by itself.
std::string EducationBlock(const HouseholdReport& r) {
  const odds::EducationOdds& e = r.plans.education;
  std::string out = "EDUCATION: WILL EACH CHILD'S COLLEGE FUND BE THERE?\n";
  if (!e.planned) return out + "Module 5: " + kNotYetPlannedText + std::string(".\n\n") + ReturnsLine(r);
  const bool lump = e.follows == odds::EducationFollows::kLumpSum;
  out += Wrapped(std::string("The household follows module 5's ") +
                     (lump ? "lump sum now (--education lump)" : "yearly savings (--education yearly, the default)") +
                     std::string(", invested with the amount saved in the mix after the ") + PercentText(r.rates.tax_bracket) +
                     " tax bracket; each year of college is paid at its start, the costs rising each year by that "
                     "year's inflation and by " + PercentText(e.cost_inflation) + " against the plan's " +
                     PercentText(r.rates.inflation) + ". Shortfalls in today's dollars, of the worst tenth of the "
                     "paths and of the middle one; a payment short by under a cent counts as paid.",
                 80);
  if (e.students.empty()) return out + std::string("No student takes part.\n\n") + ReturnsLine(r);
  out += "\n";
  out += Left("STUDENT", 24) + Left("METHOD", 12) + Right("PAID", 7) + Right("SHORT 10TH", 12) +
         Right("SHORT 50TH", 12) + Right("IT TAKES", 13) + "\n";
  // Prints one line per method asked for, with the name on the first only, so that the lines below
  // it read as belonging to the same student.
  auto rows = [&](const std::string& name, const PlanOdds& hist, const PlanOdds& mc) {
    bool first = true;
    for (auto [method, m] : Methods(r, hist, mc)) {
      out += Left(first ? name : "", 24) + Left(method, 12) + Right(PathsText(*m), 7) +
             Right(m->paths ? Dollars(m->shortfall_p10) : "", 12) + Right(m->paths ? Dollars(m->shortfall_p50) : "", 12) +
             Right(TakesText(*m), 13) + "\n";
      first = false;
    }
  };
  for (const odds::StudentOdds& s : e.students) rows(std::to_string(s.number) + " " + s.name, s.historical, s.monte_carlo);
  // With a single student the combined row would only repeat the one above, so it needs at least
  // two.
  if (e.students.size() > 1) rows("All students", e.historical, e.monte_carlo);
  out += "\n";
  for (const odds::StudentOdds& s : e.students)
    out += Wrapped(std::to_string(s.number) + " " + s.name + std::string(": ") + StudentPlanText(s, e.follows) + "; college in " +
                       AgeText(s.funding.years_to_go) + std::string(" years for ") + Years(s.terms.college_years) + ", " +
                       Dollars(s.terms.cost_now) + " a year today; it takes " +
                       (s.due_now ? "a lump sum now" : "yearly savings, the amount saved invested now") + ".",
                   80);
  // The amount for all students is a sum of separate answers, each reaching the target for one
  // student. It is not an amount solved for all of them together, hence the note.
  out += Wrapped(std::string("It takes: the least whole dollar amount that reaches ") + ShareText(r.request.target) +
                     " odds on the same paths; for all students, the sum of each student's own.",
                 80);
  return out + std::string("\n") + ReturnsLine(r);
}

// Shared by the survivors' and disability blocks. A null `takes` drops the last column from both
// the heading and the rows, so the two stay in step.
std::string IncomeRows(const HouseholdReport& r, const PlanOdds& hist, const PlanOdds& mc, const char* takes) {
  std::string out = Left("", 14) + Right("LASTS", 8) + Right("RUNS OUT, 10TH PERCENTILE", 28) +
                    (takes ? Right(takes, 30) : "") + "\n";
  for (auto [method, m] : Methods(r, hist, mc))
    out += Left(method, 14) + Right(PathsText(*m), 8) + Right(RunOutText(*m), 28) +
           (takes ? Right(TakesText(*m), 30) : "") + "\n";
  return out;
}

std::string SurvivorsBlock(const HouseholdReport& r) {
  const odds::SurvivorsOdds& s = r.plans.survivors;
  std::string out = "SURVIVORS: WOULD THE FAMILY'S CAPITAL LAST IF THE INSURED DIED TODAY?\n";
  if (!s.planned) return out + "Module 7: " + kNotYetPlannedText + std::string(".\n\n") + ReturnsLine(r);
  const CapitalNeedsResult& m = s.module;
  // The lump-sum needs are not a field of their own: they are the total needs less the part that
  // is capital for income. Total needs of 500,000 with 400,000 of income capital show as 100,000.
  // HouseholdJson works out its "lump_sum_needs" the same way, so a change here belongs there too.
  out += Wrapped(std::string("With module 7's additional insurance of ") + Dollars(m.additional_insurance) +
                     std::string(" bought: resources of ") + Dollars(m.resources) + " and the insurance, less the lump-sum needs " +
                     Dollars(StoreReal(D(m.total_needs) - D(m.income_capital))) + ", leave " +
                     Dollars(s.terms.capital) + " invested in the mix after tax, paying the monthly gap of " +
                     Dollars(m.monthly_gap) + std::string(" (") + Dollars(s.terms.yearly_gap) +
                     std::string(" a year, rising with each year's inflation) at the start of each of ") + Years(s.terms.years) + ".",
                 80);
  // The heading is a temporary string passed by pointer. It lives until the end of this statement,
  // by which time IncomeRows has copied it; keeping the pointer for later would leave it dangling.
  out += std::string("\n") + IncomeRows(r, s.historical, s.monte_carlo, (std::string("INSURANCE FOR ") + ShareText(r.request.target)).c_str());
  out += Wrapped("Insurance for the odds: the least whole dollar amount bought that reaches them on the same paths.", 80);
  return out + std::string("\n") + ReturnsLine(r);
}

std::string ReserveText(const IncomeProtectionResult& m) {
  // Written as a negated comparison, so that zero, a negative amount and a NaN are all told as no
  // shortfall.
  if (!(m.reserve_shortfall > 0)) return "no shortfall";
  std::string t = "short by ";
  t += Dollars(m.reserve_shortfall);
  return t;
}

// Sets out two separate questions: whether the capital pays the gap over the years, answered by
// the paths, and whether the emergency fund covers the waiting period, which comes from the
// module's figures alone.
std::string DisabilityBlock(const HouseholdReport& r) {
  const odds::DisabilityOdds& d = r.plans.disability;
  std::string out = "DISABILITY: WOULD THE CAPITAL PAY THE INCOME GAP?\n";
  if (!d.planned) return out + "Module 8: " + kNotYetPlannedText + std::string(".\n\n") + ReturnsLine(r);
  const IncomeProtectionResult& m = d.module;
  out += Wrapped(std::string("Module 8's capital of ") + Dollars(m.capital_equivalent) +
                     std::string(" invested in the mix after tax, paying the monthly gap of ") + Dollars(m.monthly_gap) + " (" +
                     Dollars(m.yearly_gap) + " a year, rising with each year's inflation) at the start of each of " +
                     Years(d.terms.years) + ".",
                 80);
  out += Wrapped(std::string("Waiting period: a reserve of ") + Dollars(m.waiting_reserve) + " against the emergency fund of " +
                     Dollars(d.emergency_fund) + ": " +
                     ReserveText(m) + ".",
                 80);
  // Null because this block gives no amount needed for the target, unlike the survivors' one.
  out += std::string("\n") + IncomeRows(r, d.historical, d.monte_carlo, nullptr);
  return out + std::string("\n") + ReturnsLine(r);
}

// Gives one method's odds as an object. The flags leave out figures that mean nothing for a plan,
// and `takes` is both a switch and the key to write under, since the amount is a saving in one
// plan and insurance in another.
J Method(const PlanOdds& p, bool shortfalls, bool run_out, const char* takes) {
  J o;
  o["paths"] = p.paths;
  o["paid"] = p.paid;
  o["paid_percent"] = p.paid_percent;
  if (shortfalls) {
    o["shortfall_p10_today_dollars"] = p.shortfall_p10;
    o["shortfall_p50_today_dollars"] = p.shortfall_p50;
  }
  // A plan that lasts gets null, which a reader can tell from a year. Both arms are wrapped in J
  // because the conditional needs a single type.
  if (run_out) o["run_out_year_p10"] = p.run_out_p10.lasts ? J(nullptr) : J(p.run_out_p10.year);
  if (takes) {
    J t;
    t["kind"] = p.takes.kind == Requirement::Kind::kAmount ? "amount" : "not reachable";
    // The key is there even when no amount reaches the target, with null as its value, so readers
    // can rely on the same shape and look at "kind".
    t["amount"] = p.takes.kind == Requirement::Kind::kAmount ? J(p.takes.amount) : J(nullptr);
    o[takes] = t;
  }
  return o;
}

J Methods(const HouseholdReport& r, const PlanOdds& hist, const PlanOdds& mc, bool shortfalls, bool run_out,
          const char* takes) {
  // Starts as an object and not as a plain J, which would be written as null if no method were
  // added. A method that was not asked for has no key here, while one that ran without paths has
  // its key with "paths" at 0.
  J o = J::object();
  if (r.request.historical) o["historical"] = Method(hist, shortfalls, run_out, takes);
  if (r.request.monte_carlo) o["monte_carlo"] = Method(mc, shortfalls, run_out, takes);
  return o;
}

J Returns(const HouseholdReport& r) {
  // The library reads a braced list of pairs that each start with a string as an object, so this
  // becomes three keys and not an array.
  return {{"first_year", r.first_year}, {"last_year", r.last_year}, {"source", r.source}};
}

}  // namespace

odds::HouseholdPlans HouseholdPlansOf(const PlanFiles& files) {
  odds::HouseholdPlans p;
  DeskdState s;
  // The shared records must be in place before the calls below, as both the rates and the
  // emergency fund are worked out from this state.
  s.shared.gen1 = files.RecordOf(kGen1File);
  s.shared.gen2 = files.RecordOf(kGen2File);
  s.shared.gen3 = files.RecordOf(kGen3File);
  p.rates = FromEconomicRates(TakeSharedRates(s.shared));
  const RecordFile education{kEducationFile, kEducationLength};
  // A plan is decoded only if its file is there. A missing one leaves the member as it was
  // constructed, so that it can be told as not yet planned and not as a plan full of zeros.
  if (files.Has(education.name)) p.education = DecodeEducation(files.RecordOf(education));
  if (files.Has(kCapitalNeedsFile.name)) p.survivors = DecodeCapitalNeeds(files.RecordOf(kCapitalNeedsFile));
  if (files.Has(kIncomeProtectionFile.name))
    p.disability = DecodeIncomeProtection(files.RecordOf(kIncomeProtectionFile));
  p.emergency_fund = Linked(s, false).emergency_fund;
  return p;
}

// Retirement leads, either as the full table of the plain run or as a short notice under the same
// kind of heading. The other three blocks follow and appear even when not planned.
std::string HouseholdTable(const HouseholdReport& r) {
  std::string out = "THE WHOLE HOUSEHOLD'S ODDS, ON THE SAME SEQUENCES OF YEARS\n\n";
  if (r.retirement) {
    out += OddsTable(*r.retirement);
  } else {
    out += "WILL THE PLAN HOLD? THE RETIREMENT RUN THROUGH HISTORY AND MONTE CARLO PATHS\n";
    out += std::string("Module 6: ") + kNotYetPlannedText + std::string(".\n\n") + ReturnsLine(r);
  }
  // The blocks are built before the first is appended. A new plan needs its block added to this
  // list.
  for (const std::string& block : {EducationBlock(r), SurvivorsBlock(r), DisabilityBlock(r)}) {
    out += '\n';
    out += block;
  }
  return out;
}

// Writes one figure per row under five fixed columns, so a new figure adds rows and leaves readers
// of the existing ones alone. Columns that do not apply are empty.
std::string HouseholdCsv(const HouseholdReport& r) {
  std::string out = "block,plan,method,figure,value\r\n";
  auto row = [&out](const std::string& block, const std::string& plan, const std::string& method,
                    const std::string& figure, const std::string& value) {
    // Only the plan and the value go through CsvField, because they can hold student names, file
    // names and sentences with commas. The other three are fixed words from this function and need
    // no quoting.
    out += block + "," + CsvField(plan) + "," + method + "," + figure + "," + CsvField(value) + "\r\n";
  };
  // Writes a bare amount with two decimals and no separators, such as 1234.50, for programs to
  // read. The largest float takes 39 digits before the point, so with sign, point, decimals and
  // the closing zero it needs 44 of the 48 bytes.
  auto money = [](float v) {
    char b[48];
    std::snprintf(b, sizeof b, "%.2f", D(v));
    return std::string(b);
  };
  auto methods = [&](const std::string& block, const std::string& plan, const PlanOdds& hist, const PlanOdds& mc,
                     bool shortfalls, bool run_out, bool takes) {
    for (auto [method, m] : {std::pair{"historical", &hist}, std::pair{"monte_carlo", &mc}}) {
      // The name is a plain character pointer, so it is compared as a string; comparing pointers
      // would test addresses. Methods not asked for are passed over.
      if (method == std::string("historical") ? !r.request.historical : !r.request.monte_carlo) continue;
      row(block, plan, method, "paths", std::to_string(m->paths));
      // The last character of PercentText's result is dropped, so that a text such as "87.5%" is
      // stored as 87.5 and reads as a number.
      row(block, plan, method, "paid_percent", PercentText(m->paid_percent).substr(0, PercentText(m->paid_percent).size() - 1));
      if (shortfalls) {
        row(block, plan, method, "shortfall_p10", money(m->shortfall_p10));
        row(block, plan, method, "shortfall_p50", money(m->shortfall_p50));
      }
      if (run_out) row(block, plan, method, "run_out_year_p10", m->run_out_p10.lasts ? "lasts" : std::to_string(m->run_out_p10.year));
      if (takes)
        row(block, plan, method, "takes",
            m->takes.kind == Requirement::Kind::kAmount ? money(m->takes.amount) : RequirementText(m->takes));
    }
  };
  // Called once at the end of each block, planned or not, so that the source of the returns can be
  // found by filtering on the block alone.
  auto source = [&](const std::string& block) { row(block, "", "", "returns", r.source); };

  if (r.retirement) {
    const odds::HouseholdOdds& h = r.retirement->odds;
    for (const odds::ScenarioOdds& s : h.scenarios) {
      // Only scenarios with an offered remedy get rows.
      if (s.remedy != Remedy::kOffered) continue;
      for (auto [method, m] : {std::pair{"historical", &s.historical}, std::pair{"monte_carlo", &s.monte_carlo}}) {
        // Here a method without paths is left out, whereas `methods` above writes a row with 0
        // paths for one that was asked for.
        if (m->paths == 0) continue;
        row("retirement", ScenarioName(s.scenario), method, "paths", std::to_string(m->paths));
        row("retirement", ScenarioName(s.scenario), method, "lasting_percent",
            PercentText(m->lasting_percent).substr(0, PercentText(m->lasting_percent).size() - 1));
      }
    }
  } else {
    row("retirement", "", "", "planned", kNotYetPlannedText);
  }
  source("retirement");

  const odds::EducationOdds& e = r.plans.education;
  // There is no else: the loop below simply adds nothing when there are no students.
  if (!e.planned) row("education", "", "", "planned", kNotYetPlannedText);
  for (const odds::StudentOdds& s : e.students) {
    const std::string plan = std::to_string(s.number) + " " + s.name;
    row("education", plan, "", "plan", StudentPlanText(s, e.follows));
    methods("education", plan, s.historical, s.monte_carlo, true, false, true);
  }
  // Shortfalls and the amount needed are written, but no run-out year, which belongs to the plans
  // that pay an income.
  if (e.students.size() > 1) methods("education", "all students", e.historical, e.monte_carlo, true, false, true);
  source("education");

  const odds::SurvivorsOdds& sv = r.plans.survivors;
  if (sv.planned) {
    row("survivors", "", "", "additional_insurance", money(sv.module.additional_insurance));
    row("survivors", "", "", "capital", money(sv.terms.capital));
    // The reverse of education: a run-out year and the amount needed, but no shortfalls.
    methods("survivors", "", sv.historical, sv.monte_carlo, false, true, true);
  } else {
    row("survivors", "", "", "planned", kNotYetPlannedText);
  }
  source("survivors");

  const odds::DisabilityOdds& d = r.plans.disability;
  if (d.planned) {
    row("disability", "", "", "capital", money(d.module.capital_equivalent));
    row("disability", "", "", "waiting_reserve", money(d.module.waiting_reserve));
    row("disability", "", "", "emergency_fund", money(d.emergency_fund));
    row("disability", "", "", "reserve_shortfall", money(d.module.reserve_shortfall));
    // The last flag is false because no amount needed is reported for disability.
    methods("disability", "", d.historical, d.monte_carlo, false, true, false);
  } else {
    row("disability", "", "", "planned", kNotYetPlannedText);
  }
  source("disability");
  return out;
}

// Builds the document in the order it is written, since ordered_json keeps keys as they were
// inserted. Each plan's object carries "planned" first, and a "status" text in place of the
// figures when it is false.
std::string HouseholdJson(const HouseholdReport& r) {
  J j;
  j["mode"] = "whole household";
  j["target_percent"] = r.request.target;
  j["mix_percent"] = {{"stocks", r.request.mix.stocks}, {"bonds", r.request.mix.bonds}, {"cash", r.request.mix.cash}};
  j["fee_percent"] = r.request.fee;
  j["rates_percent"] = {{"yield", r.rates.yield}, {"inflation", r.rates.inflation},
                        {"tax_bracket", r.rates.tax_bracket}, {"after_tax", r.rates.after_tax}};
  // The path settings are given only when Monte Carlo ran, as block and seed have no bearing on
  // the historical sequences.
  if (r.request.monte_carlo)
    j["monte_carlo"] = {{"paths", r.request.paths}, {"block_years", r.request.block}, {"seed", r.request.seed}};
  j["returns"] = Returns(r);
  // OddsJson returns text, so it is parsed back to nest as an object; assigned directly it would
  // become one long quoted string. Parsing throws on malformed text, so OddsJson has to go on
  // returning a single valid document.
  j["retirement"] = r.retirement ? J::parse(OddsJson(*r.retirement)) : J{{"planned", false}, {"status", kNotYetPlannedText}};
  // Added after either arm above, so that "returns" has the same shape in the retirement block as
  // in the others.
  j["retirement"]["returns"] = Returns(r);

  const odds::EducationOdds& e = r.plans.education;
  J ed = {{"planned", e.planned}};
  if (e.planned) {
    ed["follows"] = e.follows == odds::EducationFollows::kLumpSum ? "lump sum now" : "yearly savings";
    ed["cost_inflation_percent"] = e.cost_inflation;
    // An explicit array, so that a plan without students gives an empty list and not null.
    J students = J::array();
    for (const odds::StudentOdds& s : e.students) {
      J st;
      st["student"] = s.number;
      st["name"] = s.name;
      st["years_to_go"] = s.funding.years_to_go;
      st["years_of_college"] = s.terms.college_years;
      st["yearly_cost_today"] = s.terms.cost_now;
      st["fund_needed"] = s.funding.fund_needed;
      st["lump_sum_now"] = s.funding.lump_sum_now;
      st["yearly_savings"] = s.funding.yearly_savings;
      st["due_now"] = s.due_now;
      // Says what the amount under "takes" stands for, which differs between students: one whose
      // college is due now needs a lump sum, the others yearly savings.
      st["takes_is"] = s.due_now ? "lump sum now" : "yearly savings";
      st["odds"] = Methods(r, s.historical, s.monte_carlo, true, false, "takes");
      students.push_back(st);
    }
    ed["students"] = students;
    // Written for any number of students, unlike the table and CSV, which give the combined odds
    // only for two or more. The longer key tells that the amount is a sum.
    ed["all_students"] = Methods(r, e.historical, e.monte_carlo, true, false, "takes_sum_of_students");
  } else {
    ed["status"] = kNotYetPlannedText;
  }
  ed["returns"] = Returns(r);
  j["education"] = ed;

  const odds::SurvivorsOdds& sv = r.plans.survivors;
  J su = {{"planned", sv.planned}};
  if (sv.planned) {
    su["additional_insurance"] = sv.module.additional_insurance;
    su["resources"] = sv.module.resources;
    su["lump_sum_needs"] = StoreReal(D(sv.module.total_needs) - D(sv.module.income_capital));
    su["capital"] = sv.terms.capital;
    su["monthly_gap"] = sv.module.monthly_gap;
    su["years"] = sv.terms.years;
    su["odds"] = Methods(r, sv.historical, sv.monte_carlo, false, true, "insurance_takes");
  } else {
    su["status"] = kNotYetPlannedText;
  }
  su["returns"] = Returns(r);
  j["survivors"] = su;

  const odds::DisabilityOdds& d = r.plans.disability;
  J di = {{"planned", d.planned}};
  if (d.planned) {
    di["capital"] = d.module.capital_equivalent;
    di["monthly_gap"] = d.module.monthly_gap;
    di["years"] = d.terms.years;
    di["waiting_reserve"] = d.module.waiting_reserve;
    di["emergency_fund"] = d.emergency_fund;
    di["reserve_shortfall"] = d.module.reserve_shortfall;
    // The null leaves the key for an amount out altogether, which differs from an amount that
    // cannot be reached.
    di["odds"] = Methods(r, d.historical, d.monte_carlo, false, true, nullptr);
  } else {
    di["status"] = kNotYetPlannedText;
  }
  di["returns"] = Returns(r);
  j["disability"] = di;
  return j.dump(2) + "\n";
}

// Collects the bars of the four panels first, then draws the panels downwards with `y` as a
// running position, and writes the SVG header last, once the height is known.
std::string HouseholdChart(const HouseholdReport& r) {
  // Four panels, one per block: a bar per plan and method, the target as a
  // dashed line, the source of the returns under each.
  struct Bar {
    std::string label;
    // Tells whether the method had any paths, not whether the plan exists; when false, "no paths"
    // is printed beside the bar in place of a percentage.
    bool planned;
    double percent;
  };
  std::vector<std::pair<std::string, std::vector<Bar>>> panels;
  auto bars = [&](const std::string& name, const PlanOdds& hist, const PlanOdds& mc, std::vector<Bar>& out) {
    for (auto [method, m] : Methods(r, hist, mc)) out.push_back({name + ", " + method, m->paths > 0, m->paid_percent});
  };
  {
    std::vector<Bar> b;
    if (r.retirement) {
      // The first scenario is taken as the plan as it stands, so the list must not be empty and
      // its order matters here.
      const odds::ScenarioOdds& s = r.retirement->odds.scenarios[0];
      if (r.request.historical) b.push_back({"As planned, Historical", s.historical.paths > 0, s.historical.lasting_percent});
      if (r.request.monte_carlo) b.push_back({"As planned, Monte Carlo", s.monte_carlo.paths > 0, s.monte_carlo.lasting_percent});
    }
    panels.push_back({"Retirement: the savings last", b});
  }
  {
    std::vector<Bar> b;
    // One pair of bars per student; the combined odds of all students are not drawn.
    for (const odds::StudentOdds& s : r.plans.education.students) bars(s.name, s.historical, s.monte_carlo, b);
    panels.push_back({"Education: every year of college paid", b});
  }
  {
    std::vector<Bar> b;
    if (r.plans.survivors.planned) bars("Survivors", r.plans.survivors.historical, r.plans.survivors.monte_carlo, b);
    panels.push_back({"Survivors: the capital lasts", b});
  }
  {
    std::vector<Bar> b;
    if (r.plans.disability.planned) bars("Disability", r.plans.disability.historical, r.plans.disability.monte_carlo, b);
    panels.push_back({"Disability: the capital lasts", b});
  }
  // Matched to `panels` by position, as are the ids chosen in the loop. Reordering or adding a
  // panel means changing all three together.
  const bool planned[] = {r.retirement != nullptr, r.plans.education.planned, r.plans.survivors.planned,
                          r.plans.disability.planned};
  // The plot runs from 230 to 790, so 100% is 560 units wide and each percent 5.6. The space to
  // the left of it holds the bar labels.
  constexpr double kWidth = 820, kLeft = 230, kRight = 790, kBarHeight = 16, kGap = 6;
  // Starts below the title, which is drawn at 24, and only grows. A panel with two bars moves it
  // by 12 + 2 * 22 + 14 + 30 = 100, and one not yet planned by 12 + 26 + 14 + 30 = 82.
  double y = 50;
  std::string body;
  for (size_t i = 0; i < panels.size(); ++i) {
    const auto& [title, b] = panels[i];
    const std::string id = std::string("panel-") + (i == 0 ? "retirement" : i == 1 ? "education" : i == 2 ? "survivors" : "disability");
    body += "<g id=\"" + id + "\">\n";
    body += svg::Text(20, y, title, "start", " font-weight=\"bold\"");
    y += 12;
    // Kept so that the axis and the target line can be drawn after the bars, once their lower end
    // is known.
    const double top = y;
    if (!planned[i]) {
      y += 18;
      body += svg::Text(kLeft, y, std::string("Not yet planned"), "start");
      y += 8;
    } else if (b.empty()) {
      y += 18;
      body += svg::Text(kLeft, y, "No student takes part", "start");
      y += 8;
    }
    if (planned[i]) {
      for (const Bar& bar : b) {
        // Clamped so that a bar stays inside the plot. At 85% it is 476 wide and ends at 706; at
        // 0% it has no width and only the axis and the text show.
        const double w = (kRight - kLeft) * std::clamp(bar.percent, 0.0, 100.0) / 100;
        body += svg::Text(kLeft - 8, y + kBarHeight - 4, bar.label, "end");
        body += "<rect x=\"" + svg::Number(kLeft) + "\" y=\"" + svg::Number(y) + "\" width=\"" + svg::Number(w) +
                "\" height=\"" + svg::Number(kBarHeight) + "\" fill=\"#999\" stroke=\"#000\" stroke-width=\"0.5\"/>\n";
        body += svg::Text(kLeft + w + 4, y + kBarHeight - 4, bar.planned ? ShareText(bar.percent) : "no paths", "start");
        y += kBarHeight + kGap;
      }
    }
    // Uses the same scale as the bars, so a bar that reaches the line meets the target: 90% falls
    // at 230 + 504 = 734. The line is drawn after the bars and so stays visible across them.
    const double tx = kLeft + (kRight - kLeft) * r.request.target / 100;
    body += svg::Line(kLeft, top, kLeft, y, "stroke=\"#000\" stroke-width=\"1\"");
    body += svg::Line(tx, top, tx, y, "stroke=\"#000\" stroke-width=\"1\" stroke-dasharray=\"4 3\"");
    body += svg::Text(tx, top - 2, std::string("target ") + ShareText(r.request.target), "middle", " font-size=\"10\"");
    y += 14;
    body += svg::Text(20, y, "Returns: " + r.source + ".", "start", " font-size=\"10\"");
    y += 30;
    body += "</g>\n";
  }
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  // Width and height are repeated in the viewBox, so one unit is one pixel at the natural size and
  // the drawing scales as a whole when resized.
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + svg::Number(kWidth) + "\" height=\"" + svg::Number(y) +
         "\" viewBox=\"0 0 " + svg::Number(kWidth) + " " + svg::Number(y) + "\" font-family=\"sans-serif\" font-size=\"12\">\n";
  // SVG paints in document order, so the white background has to come before the title and the
  // panels or it would cover them.
  out += "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
  out += svg::Text(20, 24, "The whole household's odds: the share of paths on which each plan holds", "start",
                   " font-size=\"15\" font-weight=\"bold\"");
  out += body + "</svg>\n";
  return out;
}

}  // namespace kovex::cli
