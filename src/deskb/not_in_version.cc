// The one screen of DESKB and where it goes after it.
#include "deskb/not_in_version.h"

#include "common/control_record.h"
#include "common/module_registry.h"
#include "common/program.h"

namespace kovex {

namespace {


struct Companion {
  // The heading for the selected module.
  std::string (*heading)(float module);
  // Sets the control values for a total analysis (run mode 1) and returns
  // the next program.
  std::string (*total_analysis)(ControlRecord& ctl);
};

// The subject of a module as its subjects menu line names it, without the
// number.
std::string Subject(int module) {
  const std::string line = FindModule(static_cast<float>(module))->menu_line;
  return line.substr(line.find(". ") + 2);
}

std::string DeskbHeading(float) { return Subject(5); }

// After module 5 a total analysis goes on with the next module, in the
// program that holds it.
std::string DeskbTotal(ControlRecord& ctl) {
  const ModuleEntry* next = FindModule(static_cast<float>(NextModule(5)));
  ctl.selected_module() = static_cast<float>(next->number);
  return next->program;
}

Next Screen(Console& con, DataStore& store, ControlRecord& ctl, const Companion& c) {
  con.Clear();
  con.Rule();
  con.PrintLine(PlannerTitle(ctl));
  con.Rule();
  const std::string heading = c.heading(ctl.selected_module());
  con.PrintLine(heading);
  con.PrintLine(std::string(heading.size(), '-'));
  con.PrintLine();
  con.PrintLine("   This Module is Not Part of this Version of the Planner.");
  con.PrintLine();
  con.PrintLine();
  con.Rule();
  con.ReadReal("Press Return to Continue:.... ");
  ControlRecord next = ctl;
  std::string program;
  if (Is(next.run_mode(), 1)) {
    program = c.total_analysis(next);
  } else {
    next.run_mode() = 2;
    next.selected_module() = 0;
    program = "KOVEXM";
  }
  if (std::optional<std::string> err = WriteControl(store, next)) {
    ShowFileError(con, *err);
    return [&con, &store, &ctl, &c] { return Screen(con, store, ctl, c); };
  }
  return Next::Chain(program);
}

Outcome Run(Console& con, DataStore& store, const Companion& c) {
  ControlRecord ctl = ReadControl(store);
  return RunFlow([&] { return Screen(con, store, ctl, c); });
}

}  // namespace

Outcome RunDeskb(Console& con, DataStore& store) {
  static const Companion kDeskb{DeskbHeading, DeskbTotal};
  return Run(con, store, kDeskb);
}

}  // namespace kovex
