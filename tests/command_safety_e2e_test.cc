// The kovex command and the planner on hostile or damaged folders, each
// case as an attack run found it: the document, the planted file or the cut
// import, the command run, and what must stand afterwards.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "testing/e2e.h"
#include "testing/shell.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;
namespace fs = std::filesystem;

// The fixture's parts are public: the cases' tables reach them.
class CommandSafety : public ::testing::Test {
 public:
  ShellOutput Kovex(const std::string& args) {
    return ShellWithErrors("cd " + ShellQuote(work.path().string()) + " && env -u KOVEX_PRINTER timeout 30 " +
                           ShellQuote((e2e::BinDir() / "kovex").string()) + " --data " +
                           ShellQuote(s.data().string()) + " " + args);
  }
  void PutWork(const std::string& name, const std::string& text) { work.Put(name, Record(text.begin(), text.end())); }
  void PutData(const std::string& name, const std::string& text) { s.Put(name, Record(text.begin(), text.end())); }

  e2e::Session s;
  TempDir work;
};

// True when `text` holds a control character other than the line end, or
// a byte of 0x80 or above: what would reach the terminal raw.
bool HasRawControl(const std::string& text) {
  for (unsigned char c : text)
    if ((c < 0x20 && c != '\n') || c >= 0x7F) return true;
  return false;
}

TEST_F(CommandSafety, MessagesThatEchoInputNeverDriveTheTerminal) {
  const struct {
    std::string document;  // imported from doc.json; empty: `args` alone
    std::string args;
    std::string shown;  // a line of what standard error must say
  } cases[] = {
      {"{\"\\u001b]0;OWNED\\u0007\":1}", "", "kovex import: \\x1B]0;OWNED\\x07: unknown file"},
      {"{\"GEN1.DAT\": {\"\\u009b31m\": 1}}", "", "kovex import: GEN1.DAT \\xC2\\x9B31m: unknown field"},
      {"{\"GEN1.DAT\": {}, \"GEN1.DAT\": {}, \"\\u0007\": 1}", "", "kovex import: \\x07: unknown file"},
      {"{\"GEN1.DAT\": \x1b[31m}", "",
       "kovex import: not a JSON document: parse error at line 1, column 14: syntax error while parsing value - "
       "invalid literal; last read: '\"GEN1.DAT\": <U+001B>'"},
      {"{\"GEN1.DAT\": \"\xff\xfe\"}", "",
       "kovex import: not a JSON document: parse error at line 1, column 15: syntax error while parsing value - "
       "invalid string: ill-formed UTF-8 byte; last read: '\"\\xFF'"},
      {"", "import $(printf 'no\\033[2Jsuch')", "no\\x1B[2Jsuch: No such file or directory"},
      {"", "$(printf 'pro\\033]0;X\\007')", "kovex: The following argument was not expected: pro\\x1B]0;X\\x07"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    if (!c.document.empty()) PutWork("doc.json", c.document);
    ShellOutput r = Kovex(c.document.empty() ? c.args : "import doc.json");
    EXPECT_NE(r.status, 0);
    EXPECT_FALSE(HasRawControl(r.err)) << r.err;
    bool found = false;
    for (const std::string& line : Lines(r.err)) found = found || Contains(line, c.shown);
    EXPECT_TRUE(found) << r.err;
  }
}

TEST_F(CommandSafety, ADataFileThatIsALinkIsNeverReadThrough) {
  PutWork("secret", std::string(64, 'S'));
  fs::create_symlink(work / "secret", s.data() / "GEN1.DAT");
  ShellOutput r = Kovex("export");
  EXPECT_EQ(r.status, 74);
  EXPECT_EQ(r.err, "kovex export: Could not read GEN1.DAT: it is a link, which is not followed\n");
  EXPECT_EQ(r.out, "");

  // The planner shows it and saves nothing over it.
  s.UseReal("KOVEX");
  e2e::Result planner = s.Run("KOVEX", {});
  EXPECT_EQ(work.Text("secret"), std::string(64, 'S'));
  EXPECT_TRUE(fs::is_symlink(s.data() / "GEN1.DAT"));
}

TEST_F(CommandSafety, TheDataFolderItselfMayBeALink) {
  TempDir elsewhere;
  fs::create_symlink(s.data(), elsewhere / "data");
  PutData("GEN1.DAT", std::string(64, '\0'));
  ShellOutput r = ShellWithErrors(ShellQuote((e2e::BinDir() / "kovex").string()) + " --data " +
                                  ShellQuote((elsewhere / "data").string()) + " export");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Contains(r.out, "\"GEN1.DAT\"")) << r.out;
}

// What a kill between the import's renames leaves: the journal, one file
// renamed already, the other's new bytes still in its temporary file.
void CutImport(e2e::Session& s) {
  s.Put("GEN1.DAT", Record(64, 'n'));  // renamed before the kill
  s.Put(".GEN2.DAT.AbC123.tmp", Record(112, 'n'));
  s.Put("GEN2.DAT", Record(112, 'o'));
  const std::string journal =
      "kovex import journal 1\nGEN1.DAT .GEN1.DAT.XyZ789.tmp\nGEN2.DAT .GEN2.DAT.AbC123.tmp\nend\n";
  s.Put("IMPORT.JNL", Record(journal.begin(), journal.end()));
}

TEST_F(CommandSafety, AnImportCutShortIsFinishedBeforeAnythingElse) {
  struct Case {
    std::string who;
    std::function<std::pair<int, std::string>(CommandSafety&)> run;  // status and standard error
    int status;
    std::string says;
    bool finished;
  };
  std::vector<Case> cases = {
      {"the planner",
       [](CommandSafety& t) {
         t.s.UseReal("KOVEX");
         e2e::Result r = t.s.Run("KOVEX", {});
         return std::pair{r.status, r.errors};
       },
       1, "KOVEX: finished the import that was cut short: GEN2.DAT", true},
      {"kovex import",
       [](CommandSafety& t) {
         t.PutWork("doc.json", "{}");
         ShellOutput r = t.Kovex("import doc.json");
         return std::pair{r.status, r.err};
       },
       0, "kovex import: finished the import that was cut short: GEN2.DAT", true},
      {"kovex set",
       [](CommandSafety& t) {
         ShellOutput r = t.Kovex("set 'B(1)=60000'");
         return std::pair{r.status, r.err};
       },
       0, "kovex set: finished the import that was cut short: GEN2.DAT", true},
  };
  for (const char* reader : {"export", "projection", "simulate", "whatif 'B(1)=1'"}) {
    const std::string command = std::string(reader).substr(0, std::string(reader).find(' '));
    cases.push_back({reader, [reader](CommandSafety& t) {
                       ShellOutput r = t.Kovex(reader);
                       return std::pair{r.status, r.err};
                     },
                     75, "kovex " + command + ": an import into " + s.data().string() +
                             " was cut short; start the planner, or run kovex import again, to finish it",
                     false});
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.who);
    for (const std::string& name : s.Files()) fs::remove(s.data() / name);
    CutImport(s);
    auto [status, err] = c.run(*this);
    EXPECT_EQ(status, c.status) << err;
    EXPECT_TRUE(HasLine(err, c.says)) << err;
    // (set then works the shared totals out again, into these files.)
    if (c.who != "kovex set") {
      EXPECT_EQ(s.Bytes("GEN1.DAT"), Record(64, 'n'));
      EXPECT_EQ(s.Bytes("GEN2.DAT"), Record(112, c.finished ? 'n' : 'o'));
    }
    EXPECT_EQ(s.Exists("IMPORT.JNL"), !c.finished);
    EXPECT_EQ(s.Exists(".GEN2.DAT.AbC123.tmp"), !c.finished) << "the new bytes are kept until they are in place";
  }
}

// A journal that cannot be carried out stops the planner and every command
// that writes as an I/O error; the journal goes, and nothing it names is put
// in place.
TEST_F(CommandSafety, AnImportCutShortThatCannotBeFinishedStopsEveryWriter) {
  const std::string journal = "kovex import journal 1\n../victim .GEN1.DAT.AbC123.tmp\nend\n";
  struct Case {
    std::string who;  // as standard error names it
    std::string args;
  } cases[] = {
      {"KOVEX", ""},  // the planner itself
      {"kovex import", "import doc.json"},
      {"kovex restore", "restore 1"},
      {"kovex set", "set 'B(1)=60000'"},
      {"kovex edit", "edit"},
  };
  PutWork("doc.json", "{}");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    s.Put("GEN2.DAT", Record(112, 'o'));
    s.Put("IMPORT.JNL", Record(journal.begin(), journal.end()));
    int status;
    std::string err;
    if (c.args.empty()) {
      s.UseReal("KOVEX");
      e2e::Result r = s.Run("KOVEX", {});
      status = r.status;
      err = r.errors;
    } else {
      ShellOutput r = Kovex(c.args);
      status = r.status;
      err = r.err;
    }
    EXPECT_EQ(status, 74) << err;
    EXPECT_TRUE(Contains(err, c.who + ": Could not finish the import cut short (IMPORT.JNL): ")) << err;
    EXPECT_TRUE(Contains(err, "; it is removed, and nothing it names was put in place")) << err;
    EXPECT_EQ(s.Bytes("GEN2.DAT"), Record(112, 'o'));
    EXPECT_FALSE(s.Exists("GEN1.DAT"));
    EXPECT_FALSE(s.Exists("IMPORT.JNL"));
  }
}

// The kovex command finishes an import cut short before it takes the
// session's snapshot, so the history holds the files the session works on.
TEST_F(CommandSafety, TheSessionSnapshotHoldsTheFinishedImport) {
  CutImport(s);
  ShellOutput r = Kovex("");
  EXPECT_TRUE(HasLine(r.err, "kovex: finished the import that was cut short: GEN2.DAT")) << r.err;
  EXPECT_FALSE(s.Exists("IMPORT.JNL"));
  std::string new_bytes;
  for (int i = 0; i < 112; ++i) new_bytes += "6E";
  EXPECT_EQ(Sh("sqlite3 " + ShellQuote((s.data() / "history.db").string()) +
               " \"SELECT hex(bytes) FROM file WHERE name = 'GEN2.DAT' ORDER BY snapshot DESC LIMIT 1\""),
            new_bytes + "\n");
}

TEST_F(CommandSafety, ACsvTextIsNeverAFormula) {
  // GEN1.DAT's balance sheet date (bytes 24-33) as a formula.
  Record gen1(64, 0);
  const std::string formula = "=HYPERLNK";
  std::copy(formula.begin(), formula.end(), gen1.begin() + 24);
  gen1[33] = ' ';
  s.Put("GEN1.DAT", gen1);
  ShellOutput r = Kovex("export --format csv");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Contains(r.out, "GEN1.DAT,24-33,,balance sheet date,'=HYPERLNK,text\r\n")) << r.out;
}

TEST_F(CommandSafety, APrinterLineOf65536BytesIsCutAndTheRestMade) {
  PutData("PRINTER.TXT", "first\n" + std::string(65536, 'x') + "\nlast\n");
  ShellOutput r = Kovex("pdf");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "kovex pdf: " + (s.data() / "PRINTER.TXT").string() +
                       ": line 2 is wider than 132 columns; cut there\n");
  ShellOutput text = ShellWithErrors("pdftotext -layout " + ShellQuote((s.data() / "PRINTER.pdf").string()) + " -");
  std::vector<std::string> lines = Lines(text.out);
  ASSERT_GE(lines.size(), 3u) << text.out;
  EXPECT_EQ(lines[0], "first");
  EXPECT_EQ(lines[1], std::string(132, 'x'));
  EXPECT_EQ(lines[2], "last");
}

TEST_F(CommandSafety, AnImportDocumentPastTheFormatIsRefusedAtOnce) {
  const struct {
    std::function<void(CommandSafety&)> make;
    std::string says;
  } cases[] = {
      {[](CommandSafety& t) {
         t.PutWork("doc.json", "[");
         fs::resize_file(t.work / "doc.json", 100 << 20);  // 100 MB: a '[', then zeros
       },
       "kovex import: the document is longer than the 4194304 bytes an import takes"},
      {[](CommandSafety& t) { t.PutWork("doc.json", std::string(3 << 20, '[')); },
       "kovex import: nested deeper than a field's entry"},
      {[](CommandSafety& t) {
         std::string doc = "{\"GEN1.DAT\": {";
         for (int i = 0; i < 200000; ++i) doc += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":1";
         t.PutWork("doc.json", doc + "}}");
       },
       "kovex import: and 199900 more problems"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    c.make(*this);
    ShellOutput r = Kovex("import doc.json");
    EXPECT_EQ(r.status, 65);
    EXPECT_TRUE(HasLine(r.err, c.says)) << r.err.substr(0, 300);
    EXPECT_TRUE(HasLine(r.err, "kovex import: nothing was written"));
  }
}

}  // namespace
}  // namespace kovex
