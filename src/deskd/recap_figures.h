// The figures of module 10, the recap: what each planning module 2 to 9
// last saved, read only. A module without its data file (module 4: without
// a before-tax yield) is not yet planned; one whose file cannot be read says
// so rather than show figures it may not have.
#pragma once

#include <array>

#include "common/module_registry.h"
#include "deskd/deskd_figures.h"
#include "deskd/deskd_state.h"

namespace kovex {

class DataStore;

// The modules the recap reports on, in order.
inline constexpr int kFirstRecapped = kIncomeStatementModule;
inline constexpr int kLastRecapped = kTaxInflationModule;

struct Recap {
  // planned[m] for the modules m = 2 to 9.
  std::array<bool, kLastRecapped + 1> planned{};
  // For a module whose data file is in the folder but cannot be read (no
  // permission, a folder): the file's name, in place of its figures.
  std::array<const char*, kLastRecapped + 1> unreadable{};
  float yearly_income = 0, yearly_expenses = 0, left_over = 0;  // 2
  float total_assets = 0, total_liabilities = 0, net_worth = 0;  // 3
  Rates rates;                                                   // 4
  float emergency_fund = 0;
  float education_lump_sum = 0, education_yearly_savings = 0;    // 5
  bool retired = false;                                          // 6: bypassed
  float total_to_have = 0, lump_sum_now = 0, yearly_additions = 0;
  float additional_insurance = 0, insurance_surplus = 0;         // 7
  float disability_gap = 0;                                      // 8
  float real_rate = 0;                                           // 9
};

// Regular mode: the shared records as the program holds them (as read at
// its start and as its own saves changed them), the rates in use, and which
// module files stand in the data folder. Module 7's surplus, which no
// shared field holds, is worked out from KVX7.DAT as saved, at the rates in
// use, when no additional insurance is recorded.
Recap GatherRecap(DataStore& store, const DeskdState& s);
// Demonstration mode: every module's samples.
Recap SampleRecap();

}  // namespace kovex
