// Test fixtures of DESKA: its session, and for modules 3 and 4 a stand-in for
// DESKA whose own module routing ends the flow with a code, and the figures
// of DESKA's memory that the two modules see.
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/data_store.h"
#include "common/module_loop.h"
#include "common/program.h"
#include "deska/balance_sheet.h"
#include "deska/deska.h"
#include "deska/economic_assumptions.h"
#include "testing/program_session.h"
#include "testing/test_device.h"
#include "testing/testing.h"

namespace kovex::testing {

// DESKA's session (testing/program_session.h), with the program kept as the
// run left it.
struct DeskaSession : ProgramSession {
  std::unique_ptr<Deska> deska;

 private:
  Outcome RunProgram() override {
    deska = std::make_unique<Deska>(con, store);
    return RunFlow(deska->Start());
  }
};

// The flow came back into DESKA's module routing.
inline constexpr int kRouting = 50;

class RoutingStub : public Program {
 public:
  RoutingStub(Console& c, DataStore& s) : Program(c, s, DeskaProfile()) {
    steps.own_module = [] { return Next::End(kRouting); };
  }
};

// DESKA's memory, with short names for the figures the tests of modules 3
// and 4 set and read.
struct Figures {
  DeskaFigures all;
  BalanceSheet& sheet = all.balance_sheet;
  BalanceSheetTotals& totals = all.balance_totals;
  std::string& date = all.balance_sheet_date;
  std::string& date_answer = all.date_answer;
  float& vested = all.vested_pension_interest;
  float& retirement = all.retirement_account_assets;
  float& expenses = all.income_totals.total_yearly_expenses;
  float& f1 = all.assumptions.before_tax_yield_rate;
  float& f2 = all.assumptions.inflation_rate;
  float& f3 = all.assumptions.marginal_tax_bracket;
  float& f4 = all.assumptions.emergency_fund_amount;
  float& actual = all.assumptions.actual_before_tax_rate_of_return;
  float& after_tax = all.assumptions.after_tax_rate;
  float& guideline = all.income_totals.emergency_fund_guideline;
  float& b3 = all.income.B(3);
  float& assets = all.balance_totals.cash_and_investment_assets;
};

struct ModuleFixture {
  explicit ModuleFixture(float mode_flag, float run_mode = 2)
      : con(dev), store(dir.path()), program(con, store), loop(program),
        balance(program, loop, fig.all,
                [this] {
                  ++shared_saves;
                  return true;
                }),
        assumptions(program, loop, fig.all, [this] {
          ++shared_saves;
          return true;
        }) {
    program.ctl.mode_flag() = mode_flag;
    program.ctl.run_mode() = run_mode;
  }
  void Answers(std::vector<std::string> answers) {
    for (std::string& a : answers) dev.Answer(std::move(a));
  }
  Outcome Run(Next first) { return RunFlow(std::move(first)); }

  TempDir dir;
  TestDevice dev;
  Console con;
  DataStore store;
  RoutingStub program;
  ModuleLoop loop;
  Figures fig;
  BalanceSheetModule balance;
  EconomicAssumptionsModule assumptions;
  int shared_saves = 0;
};

// The first line of `screen` that holds `needle` (empty when none does).
inline std::string LineWith(const std::string& screen, const std::string& needle) {
  std::istringstream in(screen);
  for (std::string line; std::getline(in, line);)
    if (Contains(line, needle)) return line;
  return {};
}

// The screens of the transcript whose text holds `needle`.
inline std::vector<std::string> ScreensWith(const TestDevice& dev, const std::string& needle) {
  std::vector<std::string> out;
  for (const std::string& s : dev.Screens())
    if (Contains(s, needle)) out.push_back(s);
  return out;
}

}  // namespace kovex::testing
