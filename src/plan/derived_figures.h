// The figures the shared planning summary files carry from one module to
// the next, worked out from the module files by each module's own
// arithmetic, as the module's save or DESKA's module dispatch would write
// them: so that a plan whose module files were changed outside the
// programs (set, edit, an import) shows the same figures in every module,
// the recap and the projection as a session that had typed them.
//
// Worked out (each only when its module's files are there):
//   module 2 (KVXA2.DAT, KVXB2.DAT): B(1) to B(4) in GEN3.DAT, the total
//     yearly income and expenses and the emergency fund guideline (GEN2.DAT);
//   module 3 (KVXA3.DAT to KVXC3.DAT): total personal assets, liabilities,
//     cash and investment assets, vested pension interest, retirement
//     account assets, mortgage balances, policy loans, other liabilities
//     (GEN2.DAT), cash and investment assets (GEN3.DAT), the actual
//     before-tax rate of return (GEN1.DAT) and the guideline again;
//   module 5 (KVX5.DAT): the education lump sum, yearly savings and fund
//     today (GEN3.DAT fields 1, 2, 5);
//   module 6 (KVX6.DAT with a current age): the total to have, the lump sum
//     and the yearly additions (GEN3.DAT fields 12 to 14) and the sale of
//     assets (field 18);
//   module 7 (KVX7.DAT): the additional life insurance (GEN3.DAT field 3);
//   module 8 (KVX8.DAT): the disability income gap (GEN3.DAT field 4).
// Every other byte of the shared files stays as it is, and so does a field
// whose figure comes out the same.
#pragma once

#include <string>
#include <vector>

#include "plan/plan_files.h"

namespace kovex {

// A shared field whose figure the module files give otherwise.
struct DerivedChange {
  std::string file;   // "GEN2.DAT"
  std::string field;  // its name, as the export names it
  float stored = 0;
  float worked_out = 0;
};

// The files with GEN1.DAT to GEN3.DAT brought in line with the module
// files; `changes` (when given) gets every field that changed. Shared files
// that are missing are made when a module gives one of their figures.
PlanFiles WorkOutDerivedFigures(const PlanFiles& files, std::vector<DerivedChange>* changes = nullptr);

}  // namespace kovex
