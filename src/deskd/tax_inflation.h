// Module 9, the tax and inflation impact: its part in the module option loop
// (the summary, the entry pages, the printed page, the save to KVX9.DAT).
#pragma once

#include "common/module_registry.h"
#include "deskd/deskd_module.h"
#include "deskd/tax_inflation_files.h"

namespace kovex {

class TaxInflationModule : public DeskdModule {
 public:
  using DeskdModule::DeskdModule;

  int number() const override { return kTaxInflationModule; }
  void PrintPage(Printer& printer) override;

 private:
  void PutSamples(DeskdState& s) const override;
  void ShowSummary() override;
  void RunEntryPages() override;
  const RecordFile& OwnFile() const override { return kTaxInflationFile; }
  Record OwnRecord(const DeskdState& s) const override { return EncodeTaxInflation(s.tax); }
};

}  // namespace kovex
