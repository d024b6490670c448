// The module and program rows of the family.
#include "common/module_registry.h"

#include <algorithm>
#include <iterator>

#include "common/control_record.h"

namespace kovex {

namespace {

// Rows stand in menu order because Modules() hands them out as they are, while the lookups go by
// number. The last field forms the analysis chain, 1 to 2 and on to 10, where 0 ends it; a new
// module has to be linked in there as well.
const ModuleEntry kModules[] = {
    {kTotalAnalysis, "1. TOTAL PERSONAL FINANCIAL ANALYSIS", "KOVEX - TOTAL PERSONAL FINANCIAL ANALYSIS", "DESKA",
     kIncomeStatementModule},
    {kIncomeStatementModule, "2. INCOME/EXPENSE STATEMENT", "KOVEX - INCOME/EXPENSE STATEMENT", "DESKA",
     kBalanceSheetModule},
    {kBalanceSheetModule, "3. BALANCE SHEET (Assets, Liabilities & Net Worth)",
     "KOVEX - BALANCE SHEET (ASSETS AND LIABILITIES)", "DESKA", kEconomicAssumptionsModule},
    {kEconomicAssumptionsModule, "4. ECONOMIC ASSUMPTIONS (Inflation & Taxes)", "KOVEX - ECONOMIC ASSUMPTIONS", "DESKA",
     kEducationModule},
    {kEducationModule, "5. EDUCATION EXPENSE PLANNING", "KOVEX - EDUCATION EXPENSE PLANNING", "DESKB",
     kRetirementModule},
    {kRetirementModule, "6. RETIREMENT PLANNING", "KOVEX - RETIREMENT PLANNING", "DESKC", kCapitalNeedsModule},
    {kCapitalNeedsModule, "7. CAPITAL NEEDS (Life Insurance) PLANNING",
     "KOVEX - CAPITAL NEEDS (LIFE INSURANCE) PLANNING", "DESKD", kIncomeProtectionModule},
    {kIncomeProtectionModule, "8. INCOME PROTECTION (Disability) PLANNING",
     "KOVEX - INCOME PROTECTION (DISABILITY) PLANNING", "DESKD", kTaxInflationModule},
    {kTaxInflationModule, "9. TAX & INFLATION IMPACT", "KOVEX - TAX & INFLATION IMPACT", "DESKD", kRecapModule},
    {kRecapModule, "10. RECAP OF INFORMATION", "KOVEX - RECAP OF INFORMATION", "DESKD", 0},
    {kDeleteUtility, "11. UTILITIES MENU (To Delete All Data)", "KOVEX - UTILITIES MENU", "KOVEXM", 0},
};

}  // namespace

std::span<const ModuleEntry> Modules() { return kModules; }

// The first matching row wins, so numbers must be unique. The pointer refers to the static table
// and stays valid for the whole run.
const ModuleEntry* FindModule(float number) {
  for (const ModuleEntry& m : kModules)
    if (Is(number, m.number)) return &m;
  return nullptr;
}

std::string ModuleTitle(int module) {
  const ModuleEntry* m = FindModule(static_cast<float>(module));
  return m ? m->title : "";
}

std::string ModuleSubject(int module) {
  std::string title = ModuleTitle(module);
  const std::string prefix = std::string(kMainProgram) + " - ";
  // "KOVEX - RETIREMENT PLANNING" loses its first 8 characters. A title without the prefix comes
  // back whole, and the empty title of an unknown module stays empty.
  if (title.starts_with(prefix)) title.erase(0, prefix.size());
  return title;
}

// A caller cannot tell the end of the analysis from an unknown module, since both give 0.
int NextModule(int module) {
  const ModuleEntry* m = FindModule(static_cast<float>(module));
  return m ? m->next_in_analysis : 0;
}

// Comparing with a std::string checks the text, not the pointers, and case counts: "DESKA" is
// found, "deska" is not.
bool IsProgramName(const std::string& name) {
  return std::find(std::begin(kPrograms), std::end(kPrograms), name) != std::end(kPrograms);
}

}  // namespace kovex
