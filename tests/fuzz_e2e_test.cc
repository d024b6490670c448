// A bounded run of random answer streams through every program of the
// family, from random control records, over finite figures: no program may
// crash, hang or stop on an exception, write an infinity or NaN into a data
// file, or send a control character to the screen or the printer. Under the
// sanitizers (the second half of the test command) memory and undefined
// behaviour faults show on standard error and fail the run too.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "cli/data_files.h"
#include "common/data_store.h"
#include "common/shared_files.h"
#include "common/text.h"
#include "deskc/retirement_file.h"
#include "deskc/deskc_fixture.h"
#include "testing/e2e.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;


const char* const kAnswers[] = {
    "", "", "", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "0", "-1", "99", "65", "45",
    "20.28", "0.5", "0.0001", "1e38", "3.4e38", "-3.4e38", "7.5%", "100%", "$1,000", "60,000", "abc",
    "\x1b[2J", "\x1b]0;x\x07", "\xc2\x9b" "31m", "\x9b", "\x85", "\x7f", "10/15/90", "\xc3\x84\xe5\x90\x8d",
    "12/31/99\xe2\x82\xac\xe2\x82\xac",
};

// Every 4-byte real of every described data file in the folder is finite.
void ExpectFiniteFigures(const e2e::Session& s, const std::string& trace) {
  for (const std::string& name : s.Files()) {
    const FileDescription* d = FindDataFile(name);
    if (!d) continue;
    const Record rec = s.Bytes(name);
    for (const FieldDescription& f : d->fields) {
      if (f.kind != FieldKind::kReal) continue;
      EXPECT_TRUE(std::isfinite(GetRawReal(rec, f.offset))) << name << " at " << f.offset << " " << trace;
    }
  }
}

void ExpectNoControls(std::string text, const std::string& what, const std::string& trace) {
  std::erase(text, '\f');  // the clear of a screen that is not a terminal
  EXPECT_TRUE(IsPrintable(text)) << what << " " << trace;
}

TEST(Fuzz, RandomAnswersNeverCrashCorruptOrReachTheScreenAsControls) {
  std::mt19937 rng(2026);
  auto pick = [&](std::initializer_list<float> v) { return *(v.begin() + rng() % v.size()); };
  const char* const programs[] = {"KOVEXM", "DESKA", "DESKB", "DESKC", "DESKD"};
  for (int run = 0; run < 30; ++run) {
    const std::string program = programs[run % 5];
    const std::string trace = program + " run " + std::to_string(run);
    e2e::Session s;
    s.UseReal({"KOVEX", "KOVEXM", "DESKA", "DESKB", "DESKC", "DESKD"});
    if (rng() % 2) {
      DataStore store(s.data());
      ASSERT_TRUE(IsOk(WriteSharedFiles(store, WorkedExampleShared())));
      ASSERT_TRUE(IsOk(store.Write(kRetirementFile.name, EncodeRetirement(WorkedExampleFigures(), {}))));
    }
    // The values are picked in the record's order.
    s.PutControl(ControlOf({.run_mode = pick({0, 1, 2, 5, 7}),
                            .presentation_flag = pick({0, 0, 1}),
                            .selected_module = pick({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
                            .disk_setup = pick({0, 5}),
                            .mode_flag = pick({0, 4, 4}),
                            .printer_type = pick({0, 1, 2})}));
    std::string input;
    for (int i = 0; i < 50; ++i) input += std::string(kAnswers[rng() % std::size(kAnswers)]) + "\n";
    e2e::Result r = s.RunInput(program, input, 20);
    EXPECT_FALSE(r.timed_out) << trace;
    EXPECT_TRUE(r.status == 0 || r.status == 1 || r.status == 74) << trace << " status " << r.status << "\n" << r.errors;
    EXPECT_EQ(r.errors.find("Sanitizer"), std::string::npos) << trace << "\n" << r.errors;
    EXPECT_EQ(r.errors.find("runtime error"), std::string::npos) << trace << "\n" << r.errors;
    ExpectNoControls(r.screen, "screen", trace);
    ExpectNoControls(s.Text("PRINTER.TXT"), "printer", trace);
    ExpectFiniteFigures(s, trace);
  }
}

}  // namespace
}  // namespace kovex
