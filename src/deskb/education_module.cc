// Module 5: start, summary, entry and saving.
#include "deskb/education_module.h"

#include "common/data_store.h"
#include "common/module_registry.h"
#include "common/real_math.h"
#include "deskb/education_entry.h"
#include "deskb/education_file.h"

namespace kovex {

int EducationModule::number() const { return kEducationModule; }

Next EducationModule::Start() {
  started_ = true;
  if (Regular()) {
    shared = ReadSharedFiles(program_.store);
    rates = TakeSharedRates(shared);
    plan = ReadEducation(program_.store);
    CutYearsOfCollege(plan);
    if (AssumptionsMissing(rates) && !assumptions_entered_) {
      rates = EnterMissingAssumptions(program_.con, program_.ctl, number(), rates);
      assumptions_entered_ = true;
    }
  }
  return Summary();
}

// Keeps the figures in memory, unsaved changes included; Start in regular mode would read the
// files over them.
Next EducationModule::Resume() {
  if (!started_) return Start();
  return Summary();
}

EducationRates EducationModule::ShownRates() const {
  return {rates.yield_rate, rates.inflation, rates.tax_bracket, rates.after_tax_rate};
}

Next EducationModule::Summary() {
  if (!Regular()) {
    // This comes before the computing below, so in this mode changes from the entry pages last
    // only until the next summary.
    plan = SamplePlan();
    rates = {kSampleYield, kSampleInflation, kSampleTaxBracket, AfterTaxRate(kSampleTaxBracket, kSampleYield)};
  }
  // PrintPage takes funding_ as it stands, so it has to be brought up to date before the option
  // block can lead to printing.
  funding_ = ComputeEducation(plan, rates.after_tax_rate);
  ShowEducationSummary(program_, plan, ShownRates(), funding_);
  return loop_.OptionBlock(*this);
}

Next EducationModule::EntryPages() {
  RunEducationEntry(program_.con, program_.ctl, plan);
  // Going through Summary works the funding out again from the plan as just edited.
  return [this] { return Summary(); };
}

void EducationModule::PrintPage(Printer& printer) {
  PrintEducationIllustration(printer, program_.ctl, plan, ShownRates(), funding_);
}

// Stops at the first failed write; if that is the plan's, the shared totals are neither changed
// nor written.
bool EducationModule::SaveModuleFiles() {
  Console& con = program_.con;
  // The plan first, so that the totals in GEN3.DAT never run ahead of the
  // plan they come from.
  if (!WriteOrWarn(con, program_.store, kEducationFile, EncodeEducation(plan))) return false;
  // Worked out again from the plan just written, so the three shared totals match it whatever
  // funding_ held before.
  funding_ = ComputeEducation(plan, rates.after_tax_rate);
  shared.set_education_lump_sum_now(funding_.total.lump_sum_now);
  shared.set_education_yearly_savings(funding_.total.yearly_savings);
  shared.set_education_fund_today(funding_.total.fund_today);
  if (assumptions_entered_) PutSharedRates(shared, rates);
  return WriteSharedFilesOrWarn(con, program_.store, shared);
}

}  // namespace kovex
