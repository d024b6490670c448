/*
 * Runs the export, import and pdf commands whole through RunCli and checks their exit status,
 * their messages and the files they leave. Each test makes a Command, which builds a temporary
 * tree with a data folder and a working folder and puts --data before the arguments given. The two
 * text streams are emptied at every run, but files and environment last for the whole test, so
 * later steps build on what earlier ones left and their order matters.
 */
#include "cli/transfer_commands.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "testing/fake_env.h"
#include "common/control_record.h"
#include "common/session_lock.h"
#include "common/shared_files.h"
#include "testing/testing.h"

namespace kovex::cli {
namespace {

using namespace ::kovex::testing;


namespace fs = std::filesystem;

// The command run with --data on a folder of a temporary tree; files named
// on the command line are taken from cwd/.
struct Command {
  // Must come before env and ctx, whose initialisers call t.path(); members are initialised in the
  // order they are declared.
  TempDir t;
  std::ostringstream out, err;
  std::map<std::string, std::string> env{{"HOME", (t.path() / "home").string()}};
  // The lambda looks in env at each call, so a variable a test sets between two runs is seen by
  // the next. It holds `this`, so a Command must stay where it was made.
  Context ctx{[this](std::string_view name) { return FakeEnv(env)(name); }, out, err, t.path() / "cwd",
              t.path() / "bin"};

  Command() {
    fs::create_directories(t.path() / "cwd");
    fs::create_directories(t.path() / "data");
  }
  // --data goes in front: run({"export"}) becomes --data DATA export. Output of the previous run
  // is lost, so check it first.
  int operator()(std::vector<std::string> args) {
    out.str(""), err.str("");
    args.insert(args.begin(), {"--data", (t.path() / "data").string()});
    return RunCli(args, ctx, Commands()).status;
  }
  Record Data(const std::string& name) { return t.Bytes("data/" + name); }
};

TEST(TransferCommands, ExportToStandardOutputOrAFileInEitherForm) {
  Command run;
  ControlRecord ctl;
  // The first value, 7, is the run mode that the CSV line below shows.
  ctl.value = {7, 0, 0, 5, 0, 0, 4, 3, 0, 1};
  run.t.Put("data/OPNS.CTR", EncodeControl(ctl));
  ASSERT_EQ(run({"export"}), 0) << run.err.str();
  // rfind(text, 0) can match only at position 0, so a result of 0 means the output starts with
  // that text.
  EXPECT_EQ(run.out.str().rfind("{\n  \"OPNS.CTR\": {\n    \"run mode\": {\n", 0), 0u) << run.out.str();
  ASSERT_EQ(run({"export", "--format", "csv"}), 0);
  EXPECT_EQ(run.out.str().rfind("file,field,code,name,value,unit\r\nOPNS.CTR,0-1,,run mode,7,whole number\r\n", 0),
            0u);
  ASSERT_EQ(run({"export", "--output", "plan.csv", "--format=csv"}), 0);
  EXPECT_EQ(run.out.str(), "");
  EXPECT_EQ(run.t.Text("cwd/plan.csv").rfind("file,field", 0), 0u);

  EXPECT_EQ(run({"export", "--format", "xml"}), kExitUsage);
  EXPECT_EQ(run({"export", "--output", "no/such/folder/plan.json"}), kExitCannotCreate);
  EXPECT_NE(run.err.str().find("kovex export: cannot write "), std::string::npos) << run.err.str();
}

TEST(TransferCommands, ImportWritesTheDocumentOrNothing) {
  Command run;
  SharedFiles s;
  s.set_inflation_rate(5);
  s.set_before_tax_yield_rate(8);
  run.t.Put("data/GEN1.DAT", s.gen1);
  ASSERT_EQ(run({"export", "--output", "plan.json"}), 0);
  std::string doc = run.t.Text("cwd/plan.json");

  // A bad value: every problem named, nothing written.
  std::string bad = doc;
  bad.replace(bad.find("5.0"), 3, "\"5%\"");
  // 1e39 is a fine double but lies above the largest 32-bit real, about 3.4e38.
  bad.replace(bad.find("8.0"), 3, "1e39");
  run.t.Put("cwd/bad.json", Record(bad.begin(), bad.end()));
  Record before = run.Data("GEN1.DAT");
  EXPECT_EQ(run({"import", "bad.json"}), kExitDataError);
  EXPECT_EQ(run.err.str(),
            "kovex import: GEN1.DAT inflation rate: not a number\n"
            "kovex import: GEN1.DAT before-tax yield rate: not a finite 32-bit real\n"
            "kovex import: nothing was written\n");
  EXPECT_EQ(run.Data("GEN1.DAT"), before);

  // A good one replaces the file.
  std::string good = doc;
  good.replace(good.find("5.0"), 3, "4.5");
  run.t.Put("cwd/good.json", Record(good.begin(), good.end()));
  EXPECT_EQ(run({"import", "good.json"}), 0) << run.err.str();
  SharedFiles after;
  after.gen1 = run.Data("GEN1.DAT");
  // 4.5 and 8 have exact binary forms, so plain equality can test what was stored.
  EXPECT_EQ(after.inflation_rate(), 4.5f);
  EXPECT_EQ(after.before_tax_yield_rate(), 8.0f);

  // While a planner session holds the folder, nothing is imported.
  {
    SessionLock session = SessionLock::Acquire((run.t.path() / "data").string(), SessionLock::PassOn::kNo);
    ASSERT_EQ(session.status(), SessionLock::Status::kTaken);
    EXPECT_EQ(run({"import", "bad.json"}), kExitDataError) << "the document is still checked first";
    good.replace(good.find("4.5"), 3, "6.5");
    run.t.Put("cwd/good.json", Record(good.begin(), good.end()));
    EXPECT_EQ(run({"import", "good.json"}), kExitTempFail);
    EXPECT_NE(run.err.str().find("kovex import: the planner is already in use in the data folder "), std::string::npos)
        << run.err.str();
    // 6.5 was in the document, so 4.5 here shows the refused import left the file alone.
    after.gen1 = run.Data("GEN1.DAT");
    EXPECT_EQ(after.inflation_rate(), 4.5f);
  }

  EXPECT_EQ(run({"import", "missing.json"}), kExitNoInput);
  EXPECT_NE(run.err.str().find("kovex import: cannot read "), std::string::npos);
  EXPECT_EQ(run({"import"}), kExitUsage);
}

TEST(TransferCommands, PdfFindsThePrinterFileAndWritesBesideIt) {
  Command run;
  std::string page = "  PAGE ONE\n\n  $    1,234\n";
  run.t.Put("data/PRINTER.TXT", Record(page.begin(), page.end()));
  ASSERT_EQ(run({"pdf"}), 0) << run.err.str();
  EXPECT_EQ(run.out.str(), (run.t.path() / "data/PRINTER.pdf").string() + ": 1 page\n");
  EXPECT_EQ(run.t.Text("data/PRINTER.pdf").rfind("%PDF-", 0), 0u);

  // KOVEX_PRINTER names it, from the data folder as the programs take it;
  // a named file is taken from where the command stands.
  run.t.Put("data/lp.txt", Record(page.begin(), page.end()));
  run.env["KOVEX_PRINTER"] = "lp.txt";
  // With the usual file gone, only KOVEX_PRINTER can lead the next run to its input.
  std::filesystem::remove(run.t.path() / "data/PRINTER.TXT");
  ASSERT_EQ(run({"pdf", "--output", "mine.pdf"}), 0) << run.err.str();
  EXPECT_TRUE(run.t.Exists("cwd/mine.pdf"));
  run.t.Put("cwd/other.txt", Record(page.begin(), page.end()));
  ASSERT_EQ(run({"pdf", "other.txt"}), 0) << run.err.str();
  // With no --output the result is called PRINTER.pdf even though the input is other.txt.
  EXPECT_TRUE(run.t.Exists("cwd/PRINTER.pdf"));

  // An index that is no index is said so, and the pages of 66 lines stand.
  run.t.Put("cwd/other.txt.idx", {'x', '\n'});
  // The bad index costs only a warning: the status is still 0.
  ASSERT_EQ(run({"pdf", "other.txt"}), 0);
  EXPECT_NE(run.err.str().find("other.txt.idx is not a printer index; pages of 66 lines are taken"),
            std::string::npos)
      << run.err.str();

  EXPECT_EQ(run({"pdf", "missing.txt"}), kExitNoInput);
  EXPECT_NE(run.err.str().find("kovex pdf: cannot read "), std::string::npos) << run.err.str();
  EXPECT_EQ(run({"pdf", "other.txt", "--output", "no/such/folder/x.pdf"}), kExitCannotCreate);
}

}  // namespace
}  // namespace kovex::cli
