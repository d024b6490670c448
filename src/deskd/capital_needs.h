// Module 7, capital needs: its part in the module option loop (the summary,
// the entry pages, the printed page, the save to KVX7.DAT).
#pragma once

#include "common/module_registry.h"
#include "deskd/deskd_module.h"
#include "deskd/capital_needs_files.h"

namespace kovex {

class CapitalNeedsModule : public DeskdModule {
 public:
  using DeskdModule::DeskdModule;

  int number() const override { return kCapitalNeedsModule; }
  void PrintPage(Printer& printer) override;

 private:
  void PutSamples(DeskdState& s) const override;
  void ShowSummary() override;
  void RunEntryPages() override;
  // GEN3.DAT field 3, the additional life insurance.
  void PutSharedResult(DeskdState& s) const override;
  const RecordFile& OwnFile() const override { return kCapitalNeedsFile; }
  Record OwnRecord(const DeskdState& s) const override { return EncodeCapitalNeeds(s.capital); }
};

}  // namespace kovex
