// The household report's cover and sections.
#include "cli/report_sections.h"

#include "cli/bar_chart.h"
#include "cli/projection_chart.h"
#include "cli/projection_report.h"
#include "cli/whatif_report.h"
#include "common/format.h"
#include "common/real_math.h"
#include "common/module_registry.h"

namespace kovex::report {

namespace {

const ResultRow& Row(std::string_view key) {
  for (const ResultRow& r : ResultRows())
    if (r.key == key) return r;
  return ResultRows()[0];  // every key asked for is a row's
}

std::string Shown(const PlanResults& r, std::string_view key) { return ResultText(Row(key), r.Get(key)); }

bool Planned(const PlanResults& r, std::string_view key) { return r.Get(key).text != kNotYetPlanned; }

std::optional<float> Value(const PlanResults& r, std::string_view key) { return r.Get(key).value; }

std::string Rate(float v) {
  std::string s = FormatRate(v);
  return s.substr(s.find_first_not_of(' '));
}

Block Text(std::string text) { return {Block::Kind::kText, std::move(text), {}, {}}; }
Block Subheading(std::string text) { return {Block::Kind::kSubheading, std::move(text), {}, {}}; }
Block ChartBlock(chart::Chart c) {
  Block b{Block::Kind::kChart, {}, {}, {}};
  b.chart = std::move(c);
  return b;
}
Block TableBlock(Table t) { return {Block::Kind::kTable, {}, std::move(t), {}}; }

// A table of results: a row per key, with its label.
Table ResultTable(const PlanResults& r, std::initializer_list<std::string_view> keys) {
  Table t;
  for (std::string_view key : keys) {
    std::string label(Row(key).label);
    label.erase(0, label.find_first_not_of(' '));
    t.rows.push_back({label, Shown(r, key)});
  }
  return t;
}

std::string NotYet(int module) {
  return "Module " + std::to_string(module) + ", " + ModuleTitle(module) +
         ", has no figures yet: plan it and this section shows its results.";
}

Section Standing(const ReportInputs& in) {
  const PlanResults& r = in.results;
  Section s{"Where the household stands", {}};
  s.blocks.push_back(Subheading("Balance sheet"));
  if (Planned(r, "net_worth")) {
    s.blocks.push_back(TableBlock(ResultTable(r, {"net_worth"})));
    if (r.balance_sheet) {
      const BalanceSheetTotals& t = *r.balance_sheet;
      s.blocks.push_back(ChartBlock(BarChart("Assets and liabilities by group",
                                             {{"Cash", t.total_cash_assets},
                                              {"Investments", t.total_investment_assets},
                                              {"Insurance and pensions", t.insurance_and_pension_assets},
                                              {"Fixed assets", t.total_fixed_assets},
                                              {"Other assets", t.total_other_assets},
                                              {"Installment loans", t.installment_loans, true},
                                              {"Mortgages", t.mortgage_balances, true},
                                              {"Policy loans", t.insurance_policy_loans, true},
                                              // The balance sheet's other liabilities hold the installment loans.
                                              {"Other liabilities",
                                               StoreReal(D(t.other_liabilities) - D(t.installment_loans)), true}},
                                             "Assets", "Liabilities")));
    }
  } else
    s.blocks.push_back(Text(NotYet(kBalanceSheetModule)));
  s.blocks.push_back(Subheading("Income and expenses"));
  if (Planned(r, "yearly_surplus")) {
    Table t;
    if (in.figures.yearly_income) t.rows.push_back({"Yearly income", Dollars(*in.figures.yearly_income)});
    if (in.figures.yearly_expenses) t.rows.push_back({"Yearly expenses", Dollars(*in.figures.yearly_expenses)});
    t.rows.push_back({"Yearly surplus", Shown(r, "yearly_surplus")});
    s.blocks.push_back(TableBlock(std::move(t)));
    if (r.income) {
      const IncomeTotals& i = *r.income;
      const float other = StoreReal(D(i.total_yearly_expenses) - D(i.total_housing) - D(i.total_transportation));
      s.blocks.push_back(ChartBlock(BarChart("Income and expenses by category",
                                             {{"Income", i.total_yearly_income},
                                              {"Housing", i.total_housing, true},
                                              {"Transportation", i.total_transportation, true},
                                              {"Other expenses", other, true}},
                                             "Income", "Expenses")));
    }
  } else {
    s.blocks.push_back(Text(NotYet(kIncomeStatementModule)));
  }
  return s;
}

Section Assumptions(const ReportInputs& in) {
  Section s{"The assumptions", {}};
  if (in.rates.yield_rate == 0) {
    s.blocks.push_back(Text(NotYet(kEconomicAssumptionsModule)));
    return s;
  }
  s.blocks.push_back(Text("Every result of this plan rests on these rates; a change to one changes them all."));
  Table t;
  t.rows.push_back({"Yield before tax", Rate(in.rates.yield_rate)});
  t.rows.push_back({"Inflation", Rate(in.rates.inflation)});
  t.rows.push_back({"Marginal tax bracket", Rate(in.rates.tax_bracket)});
  t.rows.push_back({"After-tax rate", Shown(in.results, "after_tax_rate")});
  t.rows.push_back({"Emergency fund", Shown(in.results, "emergency_fund")});
  s.blocks.push_back(TableBlock(std::move(t)));
  return s;
}

Section Retirement(const ReportInputs& in) {
  const PlanResults& r = in.results;
  Section s{"Retirement", {}};
  if (!Planned(r, "retirement_capital") && !Planned(r, "run_out_age_as_planned")) {
    s.blocks.push_back(Text(NotYet(kRetirementModule)));
    return s;
  }
  s.blocks.push_back(Subheading("What retirement takes"));
  s.blocks.push_back(TableBlock(ResultTable(r, {"retirement_capital", "retirement_lump_sum", "retirement_yearly_additions"})));
  s.blocks.push_back(Subheading("How long the savings last"));
  s.blocks.push_back(Text("The savings followed year by year at the after-tax yield, in three scenarios."));
  Table ages;
  ages.header = {"Scenario", "Savings last to"};
  ages.rows.push_back({"As planned", Shown(r, "run_out_age_as_planned")});
  ages.rows.push_back({"With the yearly additions", Shown(r, "run_out_age_yearly_additions")});
  ages.rows.push_back({"With the lump sum now", Shown(r, "run_out_age_lump_sum")});
  s.blocks.push_back(TableBlock(std::move(ages)));
  if (r.projection) {
    Block chart{Block::Kind::kChart, {}, {}, {}};
    chart.chart = ProjectionChartOf(*r.projection);
    s.blocks.push_back(std::move(chart));
  }
  s.blocks.push_back(Subheading("The odds that the savings last"));
  if (r.odds) {
    s.blocks.push_back(Text("The plan as it stands run through every historical start year and 10,000 Monte "
                            "Carlo paths, to age 95, in the balance sheet's mix of investments."));
    Table t;
    t.header = {"Method", "Savings last"};
    t.rows.push_back({"Historical years", Shown(r, "odds_historical")});
    t.rows.push_back({"Monte Carlo", Shown(r, "odds_monte_carlo")});
    s.blocks.push_back(TableBlock(std::move(t)));
    if (in.fan_chart) s.blocks.push_back(ChartBlock(*in.fan_chart));
    s.blocks.push_back(Text("Returns: " + in.odds_source + "."));
  } else {
    s.blocks.push_back(Text(in.odds_note.empty() ? "The odds were not worked out." : in.odds_note));
  }
  return s;
}

Section Education(const ReportInputs& in) {
  const PlanResults& r = in.results;
  Section s{"Education", {}, false};
  if (!Planned(r, "education_lump_sum")) {
    s.blocks.push_back(Text(NotYet(kEducationModule)));
    return s;
  }
  Table t;
  t.header = {"Student", "Lump sum now", "Or each year"};
  for (int n = 1; n <= 4; ++n) {
    const std::string k = "student_" + std::to_string(n);
    if (!Value(r, k + "_lump_sum")) continue;
    t.rows.push_back({"Student " + std::to_string(n), Shown(r, k + "_lump_sum"), Shown(r, k + "_yearly_savings")});
  }
  t.rows.push_back({"Total", Shown(r, "education_lump_sum"), Shown(r, "education_yearly_savings")});
  s.blocks.push_back(TableBlock(std::move(t)));
  return s;
}

Section Protection(const ReportInputs& in) {
  const PlanResults& r = in.results;
  Section s{"Life insurance, disability, tax and inflation", {}};
  s.blocks.push_back(Subheading("Life insurance"));
  if (Planned(r, "additional_insurance"))
    s.blocks.push_back(TableBlock(ResultTable(r, {"additional_insurance"})));
  else
    s.blocks.push_back(Text(NotYet(kCapitalNeedsModule)));
  s.blocks.push_back(Subheading("Disability"));
  if (Planned(r, "disability_monthly_gap"))
    s.blocks.push_back(TableBlock(ResultTable(r, {"disability_monthly_gap", "disability_capital"})));
  else
    s.blocks.push_back(Text(NotYet(kIncomeProtectionModule)));
  s.blocks.push_back(Subheading("Tax and inflation"));
  if (Planned(r, "real_rate"))
    s.blocks.push_back(TableBlock(ResultTable(r, {"real_rate", "thousand_buys"})));
  else
    s.blocks.push_back(Text(NotYet(kTaxInflationModule)));
  return s;
}

Section History(const ReportInputs& in) {
  Section s{"Net worth over time", {}, false};
  if (!in.history || in.history->empty()) {
    s.blocks.push_back(Text(in.history_note.empty() ? "No snapshot of the data files has been taken yet." : in.history_note));
    return s;
  }
  Table t;
  t.header = {"Snapshot", "Net worth", "Retirement savings"};
  auto cell = [](const std::optional<float>& v) { return v ? Dollars(*v) : std::string("-"); };
  for (const history::Snapshot& snap : *in.history)
    t.rows.push_back({snap.taken.substr(0, 10) + " (" + snap.reason + ")", cell(snap.figures.net_worth),
                      cell(snap.figures.retirement_savings)});
  if (in.history_chart) s.blocks.push_back(ChartBlock(*in.history_chart));
  s.blocks.push_back(TableBlock(std::move(t)));
  return s;
}

// The modules that have no figures yet, by name.
std::vector<std::string> Unplanned(const PlanResults& r) {
  std::vector<std::string> out;
  for (int m : {kIncomeStatementModule, kBalanceSheetModule, kEconomicAssumptionsModule, kEducationModule,
                kRetirementModule, kCapitalNeedsModule, kIncomeProtectionModule, kTaxInflationModule}) {
    bool planned = false;
    for (size_t i = 0; i < ResultRows().size(); ++i)
      if (ResultRows()[i].module == m && r.figures[i].text != kNotYetPlanned) planned = true;
    if (!planned) out.push_back("Module " + std::to_string(m) + ", " + ModuleTitle(m));
  }
  return out;
}

bool Positive(const std::optional<float>& v) { return v && *v > 0; }

}  // namespace

std::vector<std::string> Actions(const PlanResults& r) {
  std::vector<std::string> out;
  const auto lump = Value(r, "retirement_lump_sum"), yearly = Value(r, "retirement_yearly_additions");
  if (Positive(lump) && Positive(yearly))
    out.push_back("Invest " + Dollars(*lump) + " now or " + Dollars(*yearly) + " a year for retirement.");
  const auto e_lump = Value(r, "education_lump_sum"), e_yearly = Value(r, "education_yearly_savings");
  if (Positive(e_lump) && Positive(e_yearly))
    out.push_back("Put aside " + Dollars(*e_lump) + " now or " + Dollars(*e_yearly) + " a year for education.");
  if (const auto ins = Value(r, "additional_insurance"); Positive(ins))
    out.push_back("Take out additional life insurance " + Dollars(*ins) + ".");
  if (const auto gap = Value(r, "disability_monthly_gap"); Positive(gap))
    out.push_back("Cover a disability income gap of " + Dollars(*gap) + " a month.");
  if (const auto fund = Value(r, "emergency_fund"); Positive(fund))
    out.push_back("Keep an emergency fund of " + Dollars(*fund) + ".");
  if (const auto surplus = Value(r, "yearly_surplus"); surplus && *surplus < 0)
    out.push_back("Spend " + Dollars(-*surplus) + " a year less: the expenses are above the income.");
  return out;
}

Document BuildReport(const ReportInputs& in) {
  Document d;
  d.title = "Household Financial Plan";
  d.household = in.household;
  d.date = in.date;
  d.paper_note = in.paper_note;
  d.sample = in.sample;
  const std::vector<std::string> unplanned = Unplanned(in.results);
  if (unplanned.size() == 8) {
    Section s{"Nothing planned yet", {}};
    s.blocks.push_back(Text("No module of the planner has figures yet. Plan these modules, then make the "
                            "report again:"));
    Table t;
    for (const std::string& m : unplanned) t.rows.push_back({m});
    s.blocks.push_back(TableBlock(std::move(t)));
    d.sections.push_back(std::move(s));
  } else {
    Section todo{"What to do", {}};
    const std::vector<std::string> actions = Actions(in.results);
    if (actions.empty()) todo.blocks.push_back(Text("The plan asks for no action."));
    for (const std::string& a : actions) todo.blocks.push_back(Text(a));
    if (!unplanned.empty()) {
      todo.blocks.push_back(Subheading("Still to plan"));
      Table t;
      for (const std::string& m : unplanned) t.rows.push_back({m});
      todo.blocks.push_back(TableBlock(std::move(t)));
    }
    d.sections.push_back(Standing(in));
    d.sections.push_back(Assumptions(in));
    d.sections.push_back(Retirement(in));
    d.sections.push_back(Education(in));
    d.sections.push_back(Protection(in));
    d.sections.push_back(History(in));
    d.sections.push_back(std::move(todo));
  }
  Block contents{Block::Kind::kContents, {}, {}, {}};
  contents.table.header = {"Contents", "Page"};
  for (const Section& s : d.sections) contents.table.rows.push_back({s.title, ""});
  d.cover.push_back(std::move(contents));
  return d;
}

}  // namespace kovex::report
