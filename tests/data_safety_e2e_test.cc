// The household's figures are never lost or exposed, whatever happens around
// the planner: a second session on the folder, files that cannot be read, a
// read-only folder, FIFOs, and sessions killed in the middle of their saves.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "common/data_store.h"
#include "common/session_lock.h"
#include "common/shared_files.h"
#include "deskc/retirement_file.h"
#include "deskc/deskc_fixture.h"
#include "testing/e2e.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;

namespace fs = std::filesystem;
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// run mode 2, the module, regular mode, disk set-up 5 (one disk).
ControlRecord Regular(float module) {
  return ControlOf({.run_mode = 2, .selected_module = module, .disk_setup = 5, .mode_flag = 4});
}

void PutWorkedExample(const e2e::Session& s) {
  DataStore store(s.data());
  ASSERT_TRUE(IsOk(WriteSharedFiles(store, WorkedExampleShared())));
  ASSERT_TRUE(IsOk(store.Write(kRetirementFile.name, EncodeRetirement(WorkedExampleFigures(), {}))));
}

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(SessionLock, ASecondSessionOnTheFolderSaysSoAndWritesNothing) {
  e2e::Session s;
  s.UseReal({"KOVEXM", "DESKC"});
  PutWorkedExample(s);
  s.PutControl(Regular(6));
  s.Put(".KVX6.DAT.Ab12Cd.tmp", {1});
  const std::vector<std::string> before = s.Files();
  const Record kvx6 = s.Bytes("KVX6.DAT"), ctl = s.Bytes("OPNS.CTR");
  {
    SessionLock first = SessionLock::Acquire(s.data().string(), SessionLock::PassOn::kNo);
    ASSERT_EQ(first.status(), SessionLock::Status::kTaken);
    for (const char* program : {"KOVEXM", "DESKC"}) {
      e2e::Result r = s.Run(program, {"", "", "", ""});
      EXPECT_EQ(r.status, 75) << program;
      EXPECT_EQ(r.errors,
                std::string(program) + ": the planner is already in use in the data folder " +
                    fs::canonical(s.data()).string() + "\n");
      EXPECT_EQ(r.screen, "");
    }
    EXPECT_EQ(s.Files(), before);
    EXPECT_EQ(s.Bytes("KVX6.DAT"), kvx6);
    EXPECT_EQ(s.Bytes("OPNS.CTR"), ctl);
  }
  e2e::Result r = s.Run("DESKC", {"", ""});  // the lock is free again: save, then the way back
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(s.LastStart()->program, "KOVEX");
}

TEST(SessionLock, TheLockPassesAlongTheChainAndEndsWithTheSession) {
  e2e::Session s;
  s.UseReal("KOVEXM");
  s.PutControl(Regular(0));
  // DESKC, in the middle of the chain, starts a planner that is not part of
  // the session: it is refused while the session goes on.
  const fs::path out = s.programs() / "second";
  std::ofstream(s.programs() / "DESKC")
      << "#!/bin/sh\n"
      << "env -u " << kSessionLockVariable << " '" << (e2e::BinDir() / "KOVEXM").string() << "' </dev/null >'"
      << out.string() << ".screen' 2>'" << out.string() << ".errors'\n"
      << "echo $? >'" << out.string() << ".status'\n";
  fs::permissions(s.programs() / "DESKC", fs::perms::owner_all);
  e2e::Result r = s.Run("KOVEXM", {"6"});
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(ReadAll(out.string() + ".status"), "75\n");
  EXPECT_TRUE(Has(ReadAll(out.string() + ".errors"), "already in use")) << ReadAll(out.string() + ".errors");

  // The session has ended: the folder is free for the next one.
  SessionLock next = SessionLock::Acquire(s.data().string(), SessionLock::PassOn::kNo);
  EXPECT_EQ(next.status(), SessionLock::Status::kTaken);
}

TEST(Leftovers, TemporaryFilesOfAKilledSaveGoAtTheNextSessionStart) {
  e2e::Session s;
  s.UseReal("KOVEXM");
  s.PutControl(Regular(0));
  for (const char* n : {".KVX6.DAT.Ab12Cd.tmp", ".OPNS.CTR.tmp", ".GEN2.DAT.zzzzzz.tmp", "notes.tmp"}) s.Put(n, {1});
  e2e::Result r = s.Run("KOVEXM", {""});
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(s.Files(), (std::vector<std::string>{"OPNS.CTR", "notes.tmp"}));
}

TEST(Permissions, AnUnreadableFileIsShownAndNeverOverwritten) {
  struct Case {
    const char* program;
    ControlRecord control;
    const char* file;
    std::vector<std::string> answers;  // Return at each message; the save that touches the file
  } cases[] = {
      {"DESKA", Regular(2), "KVXA2.DAT", {"", "", "", ""}},
      {"DESKA", Regular(2), "GEN3.DAT", {"", "", "6", "", ""}},  // the shared files are saved on leaving
      {"DESKC", Regular(6), "KVX6.DAT", {"", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    e2e::Session s;
    s.RunUnprivileged();
    s.UseReal(c.program);
    PutWorkedExample(s);
    Record figures(c.file == std::string("GEN3.DAT") ? 140 : 40, 0);
    for (size_t i = 0; i < figures.size(); ++i) figures[i] = static_cast<uint8_t>(0x41 + i % 7);
    s.Put(c.file, figures);
    s.PutControl(Regular(c.control.selected_module()));
    ASSERT_EQ(::chmod((s.data() / c.file).c_str(), 0), 0);
    e2e::Result r = s.Run(c.program, c.answers);
    EXPECT_FALSE(r.timed_out);
    EXPECT_TRUE(Has(r.screen, std::string("Could not read ") + c.file + ": Permission denied")) << r.screen;
    EXPECT_TRUE(Has(r.screen, std::string("Not saved over ") + c.file)) << r.screen;
    ::chmod((s.data() / c.file).c_str(), 0600);
    EXPECT_EQ(s.Bytes(c.file), figures) << "the household's figures are kept";
  }
}

TEST(Permissions, AReadOnlyFolderCanAlwaysBeLeft) {
  struct Case {
    const char* program;
    ControlRecord control;
    const char* way;
  } cases[] = {
      // Option 3: back to the main menu without saving.
      {"DESKA", Regular(2), "3"},
      {"DESKC", Regular(6), "3"},
      // Two disks, on the way back from module 6: option 1 leaves the system
      // (the record it writes holds module 0).
      {"KOVEXM", ControlOf({.run_mode = 7, .selected_module = 6, .mode_flag = 4}), "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    e2e::Session s;
    s.RunUnprivileged();
    s.UseReal(c.program);
    PutWorkedExample(s);
    s.PutControl(c.control);
    const Record control = s.Bytes("OPNS.CTR");
    ASSERT_EQ(::chmod(s.data().c_str(), 0555), 0);
    e2e::Result r = s.Run(c.program, {c.way, ""}, 10);  // Return at the message
    ::chmod(s.data().c_str(), 0755);
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.status, 74) << r.errors;
    EXPECT_TRUE(Has(r.LastScreen(), "   *** Could not write OPNS.CTR: Permission denied\n"
                                    "   *** The planner cannot go on without it and stops here.\n"))
        << r.screen;
    EXPECT_EQ(r.Count("Restart Program at MAIN MENU"), 0u) << "no banner clears the reason away";
    EXPECT_TRUE(s.Starts().empty());
    EXPECT_EQ(s.Bytes("OPNS.CTR"), control);
  }
}

TEST(Fifos, AFifoInPlaceOfAFileIsShownAndNeverWaitedOn) {
  struct Case {
    const char* program;
    ControlRecord control;
    const char* file;
  } cases[] = {
      {"KOVEXM", Regular(0), "OPNS.CTR"},
      {"DESKA", Regular(2), "KVXB2.DAT"},
      {"DESKC", Regular(6), "GEN1.DAT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    e2e::Session s;
    s.UseReal(c.program);
    s.PutControl(c.control);
    fs::remove(s.data() / c.file);
    ASSERT_EQ(::mkfifo((s.data() / c.file).c_str(), 0600), 0);
    e2e::Result r = s.Run(c.program, std::vector<std::string>(8, ""), 10);
    EXPECT_FALSE(r.timed_out);
    EXPECT_TRUE(Has(r.screen, std::string("Could not read ") + c.file + ": not a regular file")) << r.screen;
  }
}

// Demonstration mode, module 2: option 2 prints one page.
ControlRecord DemonstrationPrint() { return ControlOf({.run_mode = 2, .selected_module = 2, .disk_setup = 5}); }
const std::vector<std::string> kPrintAndLeave = {"2", "", "", "", "", ""};

TEST(Printer, AFailedPrintoutIsShownOnTheScreenAndWaitsForReturn) {
  struct Case {
    const char* name;
    std::string printer;  // KOVEX_PRINTER; empty: the default PRINTER.TXT
    const char* says;
  } cases[] = {
      {"full device", "/dev/full", "Could not print to /dev/full: No space left on device"},
      {"folder", "FOLDER", "Could not print to FOLDER: Is a directory"},
      {"default file is a link", "", "Could not print to PRINTER.TXT: it is a link, which is not followed"},
      {"FIFO without a reader", "", "Could not print to PRINTER.TXT: nothing is reading from it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    e2e::Session s;
    s.UseReal("DESKA");
    s.PutControl(DemonstrationPrint());
    fs::create_directory(s.data() / "FOLDER");
    s.Put("victim.txt", {'v'});
    if (std::string(c.name) == "default file is a link") fs::create_symlink("victim.txt", s.data() / "PRINTER.TXT");
    if (std::string(c.name) == "FIFO without a reader") {
      ASSERT_EQ(::mkfifo((s.data() / "PRINTER.TXT").c_str(), 0600), 0);
    }
    if (!c.printer.empty()) s.SetEnv("KOVEX_PRINTER", c.printer);
    e2e::Result r = s.Run("DESKA", kPrintAndLeave, 10);
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.status, 0) << r.errors;
    EXPECT_TRUE(Has(r.screen, std::string("   *** ") + c.says + "\n")) << r.screen;
    EXPECT_TRUE(Has(r.screen, "The illustration was not printed in full."));
    EXPECT_EQ(s.LastStart()->program, "KOVEXM") << "Return was awaited, then the way back";
    EXPECT_EQ(s.Bytes("victim.txt"), Record{'v'});
  }
}

TEST(Printer, APrinterTheUserNamesIsFollowedThroughALink) {
  e2e::Session s;
  s.UseReal("DESKA");
  s.PutControl(DemonstrationPrint());
  s.Put("printout.txt", {});
  fs::create_symlink("printout.txt", s.data() / "chosen");
  s.SetEnv("KOVEX_PRINTER", "chosen");
  e2e::Result r = s.Run("DESKA", kPrintAndLeave);
  EXPECT_FALSE(Has(r.screen, "Could not print"));
  EXPECT_TRUE(Has(s.Text("printout.txt"), "PERSONAL INCOME AND EXPENSE STATEMENT"));
}

// Past the file size limit a printout fails as any write does; the signal
// that would end the program in the middle of it is not let through.
TEST(Printer, TheFileSizeLimitIsAFailedWriteNotTheEnd) {
  e2e::Session s;
  s.UseReal("DESKA");
  s.PutControl(DemonstrationPrint());
  s.Put("PRINTER.TXT", Record(100 * 512, '.'));  // at the limit set below
  const fs::path wrapped = s.programs() / "DESKA";
  fs::rename(wrapped, s.programs() / "DESKA.real");
  std::ofstream(wrapped) << "#!/bin/sh\nulimit -f 100\nexec \"$0.real\"\n";
  fs::permissions(wrapped, fs::perms::owner_all);
  e2e::Result r = s.Run("DESKA", kPrintAndLeave);
  EXPECT_EQ(r.status, 0) << "not ended by a signal";
  EXPECT_TRUE(Has(r.screen, "Could not print to PRINTER.TXT: File too large")) << r.screen;
  EXPECT_EQ(s.LastStart()->program, "KOVEXM");
}

// Sessions killed at random moments while they save over and over, each save
// with other figures than the one before: after every kill each file holds,
// byte for byte, what it held before that session or a record that one of
// the session's saves writes, never a mix and never nothing, and the next
// session start leaves no temporary file of the killed save behind. The
// 300 kills fall in six data folders side by side, 50 in each, every one
// with kills of its own.
constexpr int kKillLoops = 6;
constexpr int kKillsInALoop = 50;

class KillLoop : public ::testing::TestWithParam<int> {};

TEST_P(KillLoop, EveryFileIsAWholeOldOrNewRecordAfterAKillInASave) {
  e2e::Session s;
  s.UseReal({"KOVEXM", "DESKC"});
  // A killed program never reaches the leak check of a sanitizer build; the
  // sessions that end by themselves skip it too, so that they take the time
  // of their work alone.
  s.SetEnv("ASAN_OPTIONS", "detect_leaks=0");
  PutWorkedExample(s);
  const std::vector<std::string> files = {"KVX6.DAT", "GEN1.DAT", "GEN2.DAT", "GEN3.DAT"};
  // One cycle enters module 6 with another current age (Return keeps every
  // other figure), saves, and picks module 6 again at DESKC's menu.
  const std::vector<std::string> ages = {"41", "42", "43"};
  auto cycle = [](const std::string& age) { return "1\n" + age + "\n" + std::string(20, '\n') + "\n6\n"; };

  // The records the saves write, each taken from a session that ends by
  // itself; how long such a session takes sets when the kills fall.
  std::map<std::string, std::vector<Record>> written;
  std::string input;
  const auto calibration = std::chrono::steady_clock::now();
  for (const std::string& age : ages) {
    s.PutControl(Regular(6));
    e2e::Result r = s.RunInput("DESKC", cycle(age));
    ASSERT_FALSE(r.timed_out);
    ASSERT_TRUE(Has(r.LastScreen(), "Current Age:..  " + age)) << r.screen;
    for (const std::string& n : files) {
      const Record now = s.Bytes(n);
      if (n == "KVX6.DAT" || n == "GEN3.DAT") {
        ASSERT_EQ(std::ranges::count(written[n], now), 0) << n << ": every save writes other figures";
      }
      written[n].push_back(now);
    }
    input += cycle(age);
  }
  const double session =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - calibration).count() / ages.size();
  std::string cycles;
  for (int i = 0; i < 300; ++i) cycles += input;

  std::map<std::string, Record> held;
  for (const std::string& n : files) held[n] = s.Bytes(n);
  std::mt19937 rng(13 + GetParam());
  std::uniform_real_distribution<double> after(0.5 * session, 1.5 * session);
  // On a busy machine (the sanitizer build, the whole suite running beside
  // it) the time allowed may end the loop first; it is set so that even then
  // well over the least number of kills fall in it.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(90);
  int kills = 0, changed = 0;
  while (kills < kKillsInALoop && std::chrono::steady_clock::now() < end) {
    s.PutControl(Regular(6));
    e2e::Result r = s.RunInput("DESKC", cycles, std::max(0.002, after(rng)));
    ASSERT_TRUE(r.timed_out) << r.screen;
    ++kills;
    bool any_changed = false;
    for (const std::string& n : files) {
      const Record now = s.Bytes(n);
      ASSERT_TRUE(now == held[n] || std::ranges::count(written[n], now) > 0) << n << " after kill " << kills;
      any_changed |= now != held[n];
      held[n] = now;
    }
    changed += any_changed;
    const std::vector<std::string> names = s.Files();
    if (std::ranges::none_of(names, DataStore::IsTemporaryName)) continue;
    // The next session start: KOVEXM passing on along the way back with the
    // record it writes there, so that it writes nothing of its own.
    s.PutControl(ControlOf({.run_mode = 7, .disk_setup = 5, .mode_flag = 4, .return_code = 3}));
    e2e::Result next = s.Run("KOVEXM", {});
    ASSERT_EQ(next.status, 0) << next.errors;
    ASSERT_EQ(s.LastStart()->program, "KOVEX");
    for (const std::string& n : s.Files()) ASSERT_FALSE(DataStore::IsTemporaryName(n)) << n << " after kill " << kills;
  }
  EXPECT_GE(kills, (kKillsInALoop + 2) / 3);
  EXPECT_GE(changed, kills / 4) << "the kills fall among the saves";
}

INSTANTIATE_TEST_SUITE_P(SixFolders, KillLoop, ::testing::Range(0, kKillLoops));

}  // namespace
}  // namespace kovex
