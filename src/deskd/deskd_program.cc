// DESKD's profile, start-up and modules.
#include "deskd/deskd_program.h"

#include "common/missing_assumptions.h"
#include "common/shared_files.h"
#include "deskd/deskd_entry.h"
#include "deskd/deskd_files.h"
#include "deskd/deskd_summary.h"
#include "deskd/deskd_texts.h"
#include "deskd/recap.h"

namespace kovex {

namespace {

const OptionBlockTexts kRecapOptions{79,
                                     {"OPTIONS:              2. Print Detailed Illustration",
                                      "--------              3. Exit to MAIN MENU",
                                      ""}};

constexpr const char* kRecapPromptContinue = "Type OPTION# Desired or Just Press Return to Continue:.... ";
constexpr const char* kRecapPromptMenu = "Type OPTION# Desired or Just Return for SUBJECTS MENU:... ";

ProgramProfile WithSteps(DeskdProgram& program) {
  ProgramProfile p = DeskdProfile();
  p.steps.own_module = [&program] { return program.OwnModuleStep(); };
  return p;
}

}  // namespace

ProgramProfile DeskdProfile() {
  ProgramProfile p = PlanningProgramProfile("DESKD");
  // One message over both saves: the shared planning summary files, then the
  // module's own file.
  p.save_sequence = {{SaveStep::When::kModeFlagAboveZero, false,
                      "  ----  Saving Data to Data Files - Wait for Menu Screen  ----", SaveStep::Files::kModuleFiles}};
  return p;
}

DeskdProgram::DeskdProgram(Console& c, DataStore& s) : Program(c, s, WithSteps(*this)), loop(*this) {}

Next DeskdProgram::Start() {
  ReadControlRecord();
  if (ctl.mode_flag() > 0) LoadDeskd(store, state);
  if (HoldsHere(ctl.selected_module())) return OwnModuleStep();
  return SubjectsMenu();
}

Next DeskdProgram::OwnModuleStep() {
  const float m = ctl.selected_module();
  if (Is(m, 7)) return capital_needs.Start();
  if (Is(m, 8)) return income_protection.Start();
  if (Is(m, 9)) return tax_inflation.Start();
  return recap.Start();
}

const OptionBlockTexts& DeskdModule::options() const { return kPlanningProgramOptions; }

Next DeskdModule::Start() {
  DeskdProgram& p = program_;
  DeskdState& s = p.state;
  if (!p.assumptions_checked && !p.Demonstration()) {
    p.assumptions_checked = true;
    const EconomicRates now = AsEconomicRates(s.rates);
    if (AssumptionsMissing(now)) {
      s.rates = FromEconomicRates(EnterMissingAssumptions(p.con, p.ctl, number_, now));
      s.rates_entered = true;
    }
  }
  return Summary();
}

Next DeskdModule::Summary() {
  DeskdProgram& p = program_;
  if (p.Demonstration()) PutSamples(p.state, number_);
  if (number_ == 7) ShowCapitalNeedsSummary(p, p.state);
  if (number_ == 8) ShowIncomeProtectionSummary(p, p.state);
  if (number_ == 9) ShowTaxInflationSummary(p, p.state);
  return p.loop.OptionBlock(*this);
}

Next DeskdModule::EntryPages() {
  RunDeskdEntry(program_.con, program_.ctl, program_.state, number_);
  return [this] { return Summary(); };
}

void DeskdModule::PrintPage(Printer& printer) {
  const DeskdProgram& p = program_;
  if (number_ == 7) PrintCapitalNeeds(printer, p.ctl, p.state);
  if (number_ == 8) PrintIncomeProtection(printer, p.ctl, p.state);
  if (number_ == 9) PrintTaxInflation(printer, p.ctl, p.state);
}

bool DeskdModule::SaveModuleFiles() {
  DeskdProgram& p = program_;
  DeskdState& s = p.state;
  PutRates(s);
  const char* file = kTaxInflationFile.name;
  Record rec = EncodeTaxInflation(s.tax);
  if (number_ == 7) {
    s.shared.set_additional_life_insurance(ComputeCapitalNeeds(s.capital, s.rates).additional_insurance);
    file = kCapitalNeedsFile.name;
    rec = EncodeCapitalNeeds(s.capital);
  }
  if (number_ == 8) {
    const float emergency_fund = Linked(s, false).emergency_fund;
    s.shared.set_disability_income_gap(ComputeIncomeProtection(s.income, emergency_fund, s.rates).monthly_gap);
    file = kIncomeProtectionFile.name;
    rec = EncodeIncomeProtection(s.income);
  }
  return WriteSharedFilesOrWarn(p.con, p.store, s.shared) && WriteOrWarn(p.con, p.store, file, rec);
}

const OptionBlockTexts& RecapModule::options() const { return kRecapOptions; }

Next RecapModule::Summary() {
  DeskdProgram& p = program_;
  Console& con = p.con;
  ShowRecap(p, p.Demonstration() ? SampleRecap() : GatherRecap(p.store, p.state));
  const std::string rule(static_cast<size_t>(kRecapOptions.rule_length), '-');
  con.PrintLine(rule);
  con.PrintLine(kRecapOptions.lines[0]);
  con.PrintLine(kRecapOptions.lines[1]);
  con.PrintLine(rule);
  const float answer = con.ReadReal(Is(p.ctl.run_mode(), 1) ? kRecapPromptContinue : kRecapPromptMenu);
  if (Is(answer, 2)) return [this] { return program_.loop.PrintDialog(*this); };
  if (Is(answer, 3)) return p.ExitToMainMenu();
  return Continue();
}

Next RecapModule::Continue() {
  DeskdProgram& p = program_;
  p.con.Clear();
  if (Is(p.ctl.run_mode(), 1)) return p.ReturnToMainMenu();
  return p.SubjectsMenu();
}

void RecapModule::PrintPage(Printer& printer) {
  const DeskdProgram& p = program_;
  PrintRecap(printer, p.ctl, p.Demonstration() ? SampleRecap() : GatherRecap(p.store, p.state));
}

Outcome RunDeskd(Console& con, DataStore& store) {
  DeskdProgram program(con, store);
  return RunFlow(program.Start());
}

}  // namespace kovex
