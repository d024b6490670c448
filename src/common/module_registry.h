// The family's modules and programs, one row each. Everything that names a
// module or a program in common code reads these rows: the subjects menu
// lines, the module title lines, the chain table of the module dispatch (a
// module is handed to the program that holds it) and the next-module step of
// a total analysis.
//
// Adding a module is one row here plus the module's own files in the folder
// of the program that holds it (see common/module_loop.h for the module
// object and common/program_profile.h for the program). Adding a program is
// one row of kPrograms, the rows of the modules it holds, and its folder.
#pragma once

#include <span>
#include <string>

namespace kovex {

struct ModuleEntry {
  int number;             // 1 to 11, the answer that chooses it at a subjects menu
  const char* menu_line;  // its line on the subjects menu, without the indent
  // The module title text, before " - REGULAR MODE" or " - DEMONSTRATION
  // MODE". Modules 1 and 11 have no title line of their own on screen: the
  // total analysis shows the modules it runs, the delete utility the
  // planner's title.
  const char* title;
  const char* program;  // the program that holds it: the module dispatch chains there
  // The module a total analysis goes on with when this one is left with
  // Return; 0 when the analysis ends with this module. Module 1, the total
  // analysis itself, starts at the module it names.
  int next_in_analysis;
};

// The modules by number, the answer that chooses each at a subjects menu.
// Two are no planning subject: module 1 runs the planning modules one after
// another, module 11 deletes every data file. No module number is above
// kLastModule.
inline constexpr int kTotalAnalysis = 1;
inline constexpr int kIncomeStatementModule = 2;
inline constexpr int kBalanceSheetModule = 3;
inline constexpr int kEconomicAssumptionsModule = 4;
inline constexpr int kEducationModule = 5;
inline constexpr int kRetirementModule = 6;
inline constexpr int kCapitalNeedsModule = 7;
inline constexpr int kIncomeProtectionModule = 8;
inline constexpr int kTaxInflationModule = 9;
inline constexpr int kRecapModule = 10;
inline constexpr int kDeleteUtility = 11;
inline constexpr int kLastModule = 11;

// Modules 1 to 11 in menu order.
std::span<const ModuleEntry> Modules();

// The row of a module chosen as `number` (an answer or a control value),
// exactly: nullptr for any number that is no module (0, 12, -3, 2.5).
const ModuleEntry* FindModule(float number);

// The module title text (as in ModuleEntry) of a registered module; empty for
// any other number.
std::string ModuleTitle(int module);

// The module title text without the planner's name before it ("RETIREMENT
// PLANNING" for module 6), as a program heads a module's own pages with it;
// empty for any number that is no module.
std::string ModuleSubject(int module);

// The module that follows `module` in a total analysis (0: the analysis ends
// there, or `module` is not registered).
int NextModule(int module);

// The programs of the family, by the names used to start them: KOVEX (the
// planning main menu the user starts), KOVEXM (the subjects menu, the delete
// utility and the way out), and the planning programs.
inline constexpr const char* kPrograms[] = {"KOVEX", "KOVEXM", "DESKA", "DESKB", "DESKC", "DESKD"};

// The main program the user starts, and the program between it and the
// planning programs, through which every way back to the main menu passes.
inline constexpr const char* kMainProgram = "KOVEX";
inline constexpr const char* kMenuProgram = "KOVEXM";

// True for the six names above, and nothing else: only these are ever started.
bool IsProgramName(const std::string& name);

}  // namespace kovex
