// DESKA start-up and module routing.
#include "deska/deska.h"

namespace kovex {

namespace {


// The economic assumptions as modules 3 and 4 see them in DESKA's figures.
EconomicAssumptions AssumptionsOf(DeskaFigures& f) {
  return {f.before_tax_yield_rate,
          f.inflation_rate,
          f.marginal_tax_bracket,
          f.emergency_fund_amount,
          f.actual_before_tax_rate_of_return,
          f.after_tax_rate,
          f.income_totals.emergency_fund_guideline,
          f.income.B(3),
          f.balance_totals.cash_and_investment_assets};
}

}  // namespace

Deska::Deska(Console& c, DataStore& s)
    : Program(c, s, Family::kDeska),
      loop(*this),
      module2(*this, loop, figures.income, figures.income_totals),
      module3(*this, loop,
              {figures.balance_sheet, figures.balance_totals, figures.balance_sheet_date, figures.date_answer,
               figures.vested_pension_interest, figures.retirement_account_assets,
               figures.income_totals.total_yearly_expenses, AssumptionsOf(figures)},
              [this] { return WriteSharedFigures(con, store, figures); }),
      module4(*this, loop, AssumptionsOf(figures), [this] { return WriteSharedFigures(con, store, figures); }) {}

Next Deska::Start() {
  ReadControlRecord();
  return ModuleRouting();
}

Next Deska::ModuleRouting() {
  if (Is(ctl.selected_module(), 11)) return ModuleDispatch();
  if (ctl.mode_flag() != 0) ReadSharedFigures(store, figures);
  if (Is(ctl.selected_module(), 3)) return [this] { return module3.Start(); };
  if (Is(ctl.selected_module(), 4)) return [this] { return module4.Start(); };
  if (Is(ctl.selected_module(), 1)) {
    ctl.run_mode() = 1;
    ctl.selected_module() = 2;
  }
  if (!Is(ctl.selected_module(), 2)) return [this] { return SubjectsMenu(); };
  return [this] { return module2.Start(); };
}

bool Deska::BeforeLeavingModule() {
  return ctl.mode_flag() <= 0 || WriteSharedFigures(con, store, figures);
}

}  // namespace kovex
