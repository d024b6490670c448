// DESKA start-up and module routing.
#include "deska/deska.h"

namespace kovex {

namespace {

bool Is(float v, int n) { return v == static_cast<float>(n); }

}  // namespace

Deska::Deska(Console& c, DataStore& s)
    : Program(c, s, Family::kDeska),
      loop(*this),
      module2(*this, loop, figures.income, figures.income_totals) {}

Next Deska::Start() {
  ReadControlRecord();
  return ModuleRouting();
}

Next Deska::ModuleRouting() {
  if (Is(ctl.selected_module(), 11)) return ModuleDispatch();
  if (ctl.mode_flag() != 0) ReadSharedFigures(store, figures);
  if (Is(ctl.selected_module(), 3)) return Module3Start();
  if (Is(ctl.selected_module(), 4)) return Module4Start();
  if (Is(ctl.selected_module(), 1)) {
    ctl.run_mode() = 1;
    ctl.selected_module() = 2;
  }
  if (!Is(ctl.selected_module(), 2)) return [this] { return SubjectsMenu(); };
  return [this] { return module2.Start(); };
}

void Deska::BeforeLeavingModule() {
  if (ctl.mode_flag() > 0) WriteSharedFigures(con, store, figures);
}

// Modules 3 and 4 come with their own change; until then their choice shows
// the subjects menu.
Next Deska::Module3Start() {
  return [this] { return SubjectsMenu(); };
}

Next Deska::Module4Start() {
  return [this] { return SubjectsMenu(); };
}

}  // namespace kovex
