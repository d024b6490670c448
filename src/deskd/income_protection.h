// Module 8, income protection: its part in the module option loop (the
// summary, the entry pages, the printed page, the save to KVX8.DAT).
#pragma once

#include "common/module_registry.h"
#include "deskd/deskd_module.h"
#include "deskd/income_protection_files.h"

namespace kovex {

class IncomeProtectionModule : public DeskdModule {
 public:
  using DeskdModule::DeskdModule;

  int number() const override { return kIncomeProtectionModule; }
  void PrintPage(Printer& printer) override;

 private:
  void PutSamples(DeskdState& s) const override;
  void ShowSummary() override;
  void RunEntryPages() override;
  // GEN3.DAT field 4, the monthly disability income gap.
  void PutSharedResult(DeskdState& s) const override;
  const RecordFile& OwnFile() const override { return kIncomeProtectionFile; }
  Record OwnRecord(const DeskdState& s) const override { return EncodeIncomeProtection(s.income); }
};

}  // namespace kovex
