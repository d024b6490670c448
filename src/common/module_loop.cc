// The module option loop, the save step and the print dialog.
#include "common/module_loop.h"

namespace kovex {

namespace {


struct ModuleTexts {
  int module;
  const char* title;  // followed by " - REGULAR MODE" or " - DEMONSTRATION MODE"
  int rule_length;    // of the option block
  const char* options[3];
};

const ModuleTexts kModules[] = {
    {2, "KOVEX - INCOME/EXPENSE STATEMENT", 78,
     {"OPTIONS:          1. Enter ALL Information",
      "--------          2. Print Detailed Illustration",
      "                  3. Exit to MAIN MENU (Not Saving New Data)"}},
    {3, "KOVEX - BALANCE SHEET (ASSETS AND LIABILITIES)", 78,
     {"OPTIONS:                1. Enter ALL Information",
      "                        2. Print Detailed Illustration",
      "                        3. Exit to MAIN MENU (Not Saving New Data)"}},
    {4, "KOVEX - ECONOMIC ASSUMPTIONS", 78,
     {"OPTIONS:                1. Enter ALL Information",
      "                        2. Print Detailed Illustration",
      "                        3. Exit to MAIN MENU (Not Saving New Data)"}},
    {6, "KOVEX - RETIREMENT PLANNING", 79,
     {"OPTIONS:              1. Enter ALL Information",
      "--------              2. Print Detailed Illustration",
      "                      3. Exit to MAIN MENU (Not Saving New Data)"}},
};

const ModuleTexts& TextsOf(int module) {
  for (const ModuleTexts& t : kModules)
    if (t.module == module) return t;
  return kModules[0];
}

constexpr const char* kPromptContinue =
    "Type OPTION# Desired or Just Press Return to Continue (Saves New Data):.... ";
constexpr const char* kPromptMenu =
    "Type OPTION# Desired or Just Return for SUBJECTS MENU (Saves New Data):.... ";
constexpr const char* kPromptMenuDeskc =
    "Type OPTION# Desired or Just Return for SUBJECTS MENU (Saves New Data):... ";

// DESKA's save message, and DESKC's first one; DESKC's second is indented
// differently.
constexpr const char* kSavingMessage = "   ---- Saving Data to Data Files - Wait for Menu Screen  ----";
constexpr const char* kSavingMessageDeskcOwn = "  ----  Saving Data to Data Files - Wait for Menu Screen  ----";

constexpr const char* kPrintingMessage = "--------- PRINTING IN PROCESS, WAIT FOR NEW SCREEN ---------";


}  // namespace

std::string ModuleTitleText(int module, float mode_flag) {
  return std::string(TextsOf(module).title) + (Is(mode_flag, 4) ? " - REGULAR MODE" : " - DEMONSTRATION MODE");
}

void ModuleTitleLineNoClear(Console& con, int module, const ControlRecord& ctl) {
  con.Rule();
  con.PrintLine(ModuleTitleText(module, ctl.mode_flag()));
  con.Rule();
}

void ModuleTitleLine(Console& con, int module, const ControlRecord& ctl) {
  con.Clear();
  ModuleTitleLineNoClear(con, module, ctl);
}

int NextModule(int module) { return module == 6 ? 7 : module + 1; }

const char* ConfirmationText(Confirmation which) {
  switch (which) {
    case Confirmation::kDeska:
      return "CORRECT=PRESS RETURN - REEDIT=TYPE 1 AND PRESS RETURN   ";
    case Confirmation::kDeskaBalanceFirst:
      return "CORRECT=PRESS RETURN - REEDIT=TYPE 1 AND PRESS RETURN  ";
    case Confirmation::kDeskcRetirement:
      return "CORRECT=PRESS RETURN - REEDIT TYPE 1 AND PRESS RETURN  ";
    case Confirmation::kDeskcAssumptions:
      return "CORRECT=PRESS RETURN - REEDIT=TYPE 1 AND PRESS RETURN  ";
  }
  return "";
}

bool ReeditRequested(Console& con, Confirmation which) { return Is(con.ReadReal(ConfirmationText(which)), 1); }

const char* ModuleLoop::PrinterText(float printer_type) {
  return Is(printer_type, 1) ? "LASER PRINTER" : "REGULAR PRINTER";
}

Next ModuleLoop::OptionBlock(ModulePages& pages) {
  Console& con = program_.con;
  const ModuleTexts& t = TextsOf(pages.module());
  const std::string rule(static_cast<size_t>(t.rule_length), '-');
  con.PrintLine(rule);
  for (const char* line : t.options) con.PrintLine(line);
  con.PrintLine(rule);
  const char* prompt = Is(program_.ctl.run_mode(), 1) ? kPromptContinue : IsDeskc() ? kPromptMenuDeskc : kPromptMenu;
  float answer = con.ReadReal(prompt);
  if (!IsDeskc()) con.Clear();
  return Route(pages, answer);
}

Next ModuleLoop::Route(ModulePages& pages, float answer) {
  ModulePages* pp = &pages;
  if (Is(answer, 1)) return [pp] { return pp->EntryPages(); };
  if (Is(answer, 2)) return [this, pp] { return PrintDialog(*pp); };
  if (Is(answer, 3)) return program_.ExitToMainMenu();
  return SaveAndContinue(pages, answer);
}

Next ModuleLoop::SaveAndContinue(ModulePages& pages, float answer) {
  Console& con = program_.con;
  ControlRecord& ctl = program_.ctl;
  const int next = NextModule(pages.module());
  const float selected_before = ctl.selected_module();
  ModulePages* pp = &pages;
  auto save_failed = [&]() -> Next {
    ctl.selected_module() = selected_before;
    return [pp] { return pp->SummaryAgain(); };
  };

  if (IsDeskc()) {
    if (Is(ctl.run_mode(), 1)) ctl.selected_module() = static_cast<float>(next);
    if (ctl.mode_flag() > 0) {
      con.Clear();
      con.EmptyLines(3);
      con.PrintLine(kSavingMessage);
      if (!pages.SaveSharedFiles()) return save_failed();
    }
    con.Clear();
    if (ctl.mode_flag() != 0) {
      con.EmptyLines(3);
      con.PrintLine(kSavingMessageDeskcOwn);
      if (!pages.Save()) return save_failed();
    }
  } else {
    if (ctl.mode_flag() > 0) {
      con.Clear();
      con.EmptyLines(3);
      con.PrintLine(kSavingMessage);
      if (!pages.Save()) return save_failed();
    }
    if (Is(ctl.run_mode(), 1)) ctl.selected_module() = static_cast<float>(next);
  }

  Program* p = &program_;
  if (Is(ctl.selected_module(), next)) return [p] { return p->ModuleDispatch(); };
  if (answer == 0) return [p] { return p->SubjectsMenu(); };
  return [pp] { return pp->SummaryAgain(); };
}

Next ModuleLoop::PrintDialog(ModulePages& pages) {
  Console& con = program_.con;
  const ControlRecord& ctl = program_.ctl;
  con.Clear();
  // DESKA shows the income and expense title here whichever of its modules
  // is printed; DESKC its own.
  ModuleTitleLineNoClear(con, IsDeskc() ? 6 : 2, ctl);
  con.PrintLine("MODULE PRINT ILLUSTRATION ITEMS:");
  con.PrintLine("--------------------------------");
  con.PrintLine();
  con.Print("            PRINTER SET-UP FOR: ");
  con.PrintLine(PrinterText(ctl.printer_type()));
  con.PrintLine("            (Can Change at MAIN UTILITIES MENU Option #3)");
  con.PrintLine();
  con.PrintLine("            WILL PRINT CURRENT SITUATION ILLUSTRATION");
  con.PrintLine();
  con.PrintLine("            This Illustration is One Page");
  con.PrintLine();
  con.PrintLine("            (To CANCEL this PRINT - Type 1 & Press Return)");
  con.PrintLine();
  if (IsDeskc()) {
    con.Rule();
  } else {
    con.PrintLine(std::string(79, '-'));
  }
  float ready = con.ReadReal(" - PRINTER READY? (If Not, Type 1) - Press Return to PRINT ILLUSTRATION - ");
  con.Clear();
  ModulePages* pp = &pages;
  if (Is(ready, 1)) return [pp] { return pp->AfterPrintCancelled(); };
  con.EmptyLines(3);
  con.PrintLine(kPrintingMessage);
  pages.PrintPage(con.printer());
  return [pp] { return pp->AfterPrinting(); };
}

}  // namespace kovex
