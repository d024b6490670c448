// What every program's main does: read nothing itself, run the program's
// flow on the real console and the current directory, then carry out how the
// flow ended (start the next program by name, or stop).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/data_store.h"
#include "common/flow.h"

namespace kovex {

using ProgramFlow = std::function<Outcome(Console&, DataStore&)>;

// The folder holding the running executable; empty when it cannot be told.
std::string ExecutableDirectory();

// Directory the programs are started from: KOVEX_PROGRAMS when set, else the
// directory holding the running executable. Never the data folder or PATH.
std::string ProgramDirectory();

// Replaces the running program by `name`. Returns only on failure, with the
// reason.
std::string ExecProgram(const std::string& name);

// Runs the helper program `name` of the programs' folder (as ExecProgram
// finds a program) with `args`, and waits for it to end. Returns the reason
// it could not be run or did not end with status 0, or an empty text.
std::string RunHelper(const std::string& name, const std::vector<std::string>& args);

int ProgramMain(const char* self_name, const ProgramFlow& flow);

}  // namespace kovex
