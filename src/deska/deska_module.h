// What DESKA's balance sheet and economic assumptions modules hold: the
// program they run in, the option loop, DESKA's memory and the writer of the
// shared planning summary files that their saves end with.
#pragma once

#include <functional>

#include "common/module_loop.h"
#include "common/program.h"
#include "deska/deska_figures.h"
#include "deska/page_texts.h"

namespace kovex {

class DeskaModule : public PlanningModule {
 public:
  // `write_shared_files` writes DESKA's shared planning summary files: false
  // when a write failed (the failure has been shown by then).
  DeskaModule(Program& program, ModuleLoop& loop, DeskaFigures& figures, std::function<bool()> write_shared_files)
      : program_(program), loop_(loop), f_(figures), write_shared_files_(std::move(write_shared_files)) {}

 protected:
  Program& program_;
  ModuleLoop& loop_;
  DeskaFigures& f_;
  std::function<bool()> write_shared_files_;
};

}  // namespace kovex
