// The option loop (common/module_loop.h) driven on a program's profile, for
// the tests of each program's option block, save sequence and print dialog:
// a program whose own modules end the flow with a code, and a module whose
// screens end the flow with a code and that records what the loop asked of
// it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/console.h"
#include "common/data_store.h"
#include "common/module_loop.h"
#include "common/program.h"
#include "testing/test_device.h"
#include "testing/testing.h"

namespace kovex::testing {

inline constexpr int kOwnModule = 50, kSummaryStart = 10, kSummaryAgain = 11, kEntry = 12;

class FakeProgram : public Program {
 public:
  FakeProgram(Console& c, DataStore& s, ProgramProfile profile) : Program(c, s, std::move(profile)) {
    steps.own_module = [] { return Next::End(kOwnModule); };
  }
};

class FakePages : public PlanningModule {
 public:
  FakePages(int m, const OptionBlockTexts& texts) : module_(m), texts_(texts) {}
  int number() const override { return module_; }
  const OptionBlockTexts& options() const override { return texts_; }
  Next SummaryStart() override { return Next::End(kSummaryStart); }
  Next SummaryAgain() override { return Next::End(kSummaryAgain); }
  Next EntryPages() override { return Next::End(kEntry); }
  void PrintPage(Printer& p) override { p.PrintLine("THE PAGE"); }
  bool SaveModuleFiles() override {
    log += "save;";
    return save_ok;
  }
  bool SaveSharedFiles() override {
    log += "shared;";
    return save_ok;
  }
  std::string log;
  bool save_ok = true;

 private:
  int module_;
  const OptionBlockTexts& texts_;
};

struct LoopFixture {
  explicit LoopFixture(ProgramProfile profile, std::vector<std::string> answers = {})
      : dev(std::move(answers)), con(dev), store(dir.path()), prog(con, store, std::move(profile)), loop(prog) {}
  TempDir dir;
  TestDevice dev;
  Console con;
  DataStore store;
  FakeProgram prog;
  ModuleLoop loop;
};

// The print dialog's screen: the title line of `title`, the printer, and the
// rule of `rule` hyphens above the prompt.
inline std::string DialogText(const std::string& title, const std::string& printer, size_t rule) {
  const std::string r(78, '-');
  return r + "\n" + title + "\n" + r +
         "\nMODULE PRINT ILLUSTRATION ITEMS:\n--------------------------------\n\n"
         "            PRINTER SET-UP FOR: " + printer + "\n"
         "            (Can Change at MAIN UTILITIES MENU Option #3)\n\n"
         "            WILL PRINT CURRENT SITUATION ILLUSTRATION\n\n"
         "            This Illustration is One Page\n\n"
         "            (To CANCEL this PRINT - Type 1 & Press Return)\n\n" +
         std::string(rule, '-') + "\n - PRINTER READY? (If Not, Type 1) - Press Return to PRINT ILLUSTRATION - ";
}

}  // namespace kovex::testing
