// The registry of the data files' descriptions.
#include "cli/data_files.h"

#include "common/control_record.h"
#include "common/shared_files.h"
#include "deska/income_statement_files.h"
#include "deska/balance_sheet_files.h"
#include "deskb/education_file.h"
#include "deskc/retirement_file.h"
#include "deskd/capital_needs_files.h"
#include "deskd/income_protection_files.h"
#include "deskd/tax_inflation_files.h"
#include "kovexm/delete_marker.h"

namespace kovex {

// Keeps one fixed list of pointers to the file descriptions, built at the first call, and searches
// it by name. Its order is the one the export gives, so moving an entry moves that file in the
// export.
const std::vector<const FileDescription*>& DataFileDescriptions() {
  static const std::vector<const FileDescription*> all = {
      &ControlFileDescription(),
      &IncomeFileDescription(),
      &ExpenseFileDescription(),
      &BalanceFileADescription(),
      &BalanceFileBDescription(),
      &BalanceFileCDescription(),
      &EducationFileDescription(),
      &RetirementFileDescription(),
      &CapitalNeedsFileDescription(),
      &IncomeProtectionFileDescription(),
      &TaxInflationFileDescription(),
      &Gen1FileDescription(),
      &Gen2FileDescription(),
      &Gen3FileDescription(),
      &DeleteMarkerDescription(),
  };
  return all;
}

const FileDescription* FindDataFile(std::string_view name) {
  // Compares names exactly, case included: GEN2.DAT is found, while gen2.dat gives nullptr, so
  // callers must test the result.
  for (const FileDescription* d : DataFileDescriptions())
    if (d->file == name) return d;
  return nullptr;
}

}  // namespace kovex
