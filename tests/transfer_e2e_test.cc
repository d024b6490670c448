// End-to-end runs of `kovex export`, `kovex import` and `kovex pdf` on data
// folders the real programs wrote: a total analysis typed through every
// program, and files holding foreign bytes where the programs keep them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "cli/printer_pdf.h"
#include "common/control_record.h"
#include "common/printer_index.h"
#include "common/shared_files.h"
#include "testing/e2e.h"
#include "testing/shell.h"
#include "testing/walks.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;

class Transfer : public ::testing::Test {
 protected:
  // The kovex command on the session's data folder, from the work folder.
  ShellOutput Kovex(const std::string& args) {
    return ShellWithErrors("cd " + ShellQuote(work.path().string()) + " && env -u KOVEX_PRINTER " +
               ShellQuote((e2e::BinDir() / "kovex").string()) + " --data " + ShellQuote(s.data().string()) + " " +
               args);
  }
  // Every file of the data folder with its bytes, the history left out.
  std::map<std::string, Record> Folder() {
    std::map<std::string, Record> files;
    // The history keeps a snapshot before every import: it changes, the
    // household's files do not.
    for (const std::string& name : s.Files())
      if (name != "history.db") files[name] = s.Bytes(name);
    return files;
  }
  void TotalAnalysis(const std::vector<std::string>& walk) {
    s.UseReal({"KOVEX", "KOVEXM", "DESKA", "DESKB", "DESKC", "DESKD"});
    e2e::Result r = s.Run("KOVEX", walk);
    ASSERT_EQ(r.status, 0) << r.errors;
    ASSERT_FALSE(r.timed_out);
  }
  void Put(const std::string& name, const std::string& text) { work.Put(name, Record(text.begin(), text.end())); }

  e2e::Session s;
  TempDir work;
};

// export, import, export: the same document and the same bytes in every file.
void ExpectRoundTrip(Transfer& t, const std::function<ShellOutput(const std::string&)>& kovex,
                     const std::function<std::map<std::string, Record>()>& folder, const TempDir& work) {
  std::map<std::string, Record> before = folder();
  ShellOutput first = kovex("export --output plan.json");
  ASSERT_EQ(first.status, 0) << first.err;
  ShellOutput in = kovex("import plan.json");
  ASSERT_EQ(in.status, 0) << in.err;
  EXPECT_EQ(folder(), before);
  ShellOutput again = kovex("export");
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out, work.Text("plan.json"));
  (void)t;
}

TEST_F(Transfer, RoundTripOfARealTotalAnalysis) {
  TotalAnalysis(e2e::RegularWalk());
  ExpectRoundTrip(*this, [this](const std::string& a) { return Kovex(a); }, [this] { return Folder(); }, work);

  // Every figure by its item code, name and unit; the CSV has one row each.
  ShellOutput csv = Kovex("export --format csv");
  ASSERT_EQ(csv.status, 0) << csv.err;
  for (const char* row : {"KVXA2.DAT,0-9,B(1),your yearly salary,60000,dollars\r\n",
                          "KVXA3.DAT,0-9,D(1),checking account balance,50000,dollars\r\n",
                          "GEN1.DAT,0-3,F(2),inflation rate,5,percent\r\n",
                          "GEN1.DAT,24-33,,balance sheet date,10/15/90,text\r\n",
                          "KVX6.DAT,0-5,H(1),current age,45,years\r\n",
                          "OPNS.CTR,15-16,,mode flag,4,whole number\r\n"})
    EXPECT_NE(csv.out.find(row), std::string::npos) << row << csv.out;

  // Into an empty folder, the document gives back every file byte for byte.
  std::map<std::string, Record> before = Folder();
  for (const auto& [name, bytes] : before)
    if (name.ends_with(".DAT") || name == "OPNS.CTR") std::filesystem::remove(s.data() / name);
  ASSERT_EQ(Kovex("import plan.json").status, 0);
  EXPECT_EQ(Folder(), before);
}

TEST_F(Transfer, RoundTripKeepsForeignBytesInReservedFieldsAndFillers) {
  SharedFiles f;
  for (Record* r : {&f.gen1, &f.gen2, &f.gen3})
    for (size_t i = 0; i < r->size(); ++i) (*r)[i] = static_cast<uint8_t>(0x20 + (i * 7) % 200);
  f.set_inflation_rate(4.5f);
  f.set_balance_sheet_date("12/31/99");
  s.Put("GEN1.DAT", f.gen1);
  s.Put("GEN2.DAT", f.gen2);
  s.Put("GEN3.DAT", f.gen3);
  Record kvx6(108, ' ');
  for (size_t i = 48; i < 54; ++i) kvx6[i] = static_cast<uint8_t>(0xA0 + i);  // the reserved field 9
  kvx6[5] = 'Q';                                                              // a filler byte
  s.Put("KVX6.DAT", kvx6);
  Record ctl = EncodeControl({});
  ctl[10] = 0xFF;  // inside the filler of value 5
  s.Put("OPNS.CTR", ctl);
  ExpectRoundTrip(*this, [this](const std::string& a) { return Kovex(a); }, [this] { return Folder(); }, work);
  std::string doc = work.Text("plan.json");
  EXPECT_NE(doc.find("\"reserved bytes 48-53\": {\n      \"bytes\": \"48-53\",\n      \"unit\": \"hex\",\n"
                     "      \"hex\": \"D0D1D2D3D4D5\""),
            std::string::npos)
      << doc;

  // A file shorter or longer than its record comes back exactly, and the
  // export says so.
  Record longer(112, 0x42);
  longer[111] = 0xFF;
  for (const Record& damaged : {Record(30, 0x41), longer}) {
    s.Put("KVXB2.DAT", damaged);
    ShellOutput out = Kovex("export --output damaged.json");
    ASSERT_EQ(out.status, 0) << out.err;
    EXPECT_EQ(out.err, damaged.size() == 30
                           ? "kovex export: KVXB2.DAT is 30 bytes, shorter than its record of 108; exported as it stands\n"
                           : "kovex export: KVXB2.DAT is 112 bytes, 4 more than its record of 108; exported as it "
                             "stands\n");
    s.Put("KVXB2.DAT", {});
    ASSERT_EQ(Kovex("import damaged.json").status, 0);
    EXPECT_EQ(s.Bytes("KVXB2.DAT"), damaged);
  }
}

TEST_F(Transfer, ABadDocumentLeavesTheFolderAsItWas) {
  TotalAnalysis(e2e::RegularWalk());
  ASSERT_EQ(Kovex("export --output plan.json").status, 0);
  const std::string good = work.Text("plan.json");
  const std::map<std::string, Record> before = Folder();
  // Each bad document: one change to the good one, and the problem named.
  using Json = nlohmann::ordered_json;
  struct Case {
    std::function<void(Json&)> edit;
    std::string problem;
  };
  const Case cases[] = {
      {[](Json& d) { d["GEN1.DAT"]["inflation rate"]["value"] = "5%"; }, "GEN1.DAT inflation rate: not a number"},
      {[](Json& d) { d["KVXA2.DAT"]["your yearly salary"]["value"] = 1e39; },
       "KVXA2.DAT your yearly salary: not a finite 32-bit real"},
      {[](Json& d) { d["GEN1.DAT"]["balance sheet date"]["value"] = "10/15/1990 "; },
       "GEN1.DAT balance sheet date: text too long: 11 bytes, the field holds 10"},
      {[](Json& d) { d["KVX60.DAT"] = d["KVX6.DAT"]; }, "KVX60.DAT: unknown file"},
      {[](Json& d) { d["KVX6.DAT"]["current agee"] = d["KVX6.DAT"]["current age"]; },
       "KVX6.DAT current agee: unknown field"},
      {[](Json& d) { d["KVX6.DAT"].erase("current age"); }, "KVX6.DAT current age: missing"},
      {[](Json& d) { d["GEN3.DAT"]["unused bytes 133-139"]["hex"] = "2020"; },
       "GEN3.DAT unused bytes 133-139: hex of 2 bytes, the field has 7"},
      {[](Json& d) { d["GEN2.DAT"]["reserved bytes 91-97"]["hex"] = "ZZ202020202020"; },
       "GEN2.DAT reserved bytes 91-97: bad hex"},
      {[](Json& d) { d["OPNS.CTR"]["mode flag"]["value"] = 4.5; },
       "OPNS.CTR mode flag: not a whole number from -32768 to 32767"},
      {[](Json& d) { d["OPNS.CTR"]["mode flag"]["value"] = 40000; },
       "OPNS.CTR mode flag: not a whole number from -32768 to 32767"},
  };
  std::vector<std::pair<std::string, std::string>> documents;
  for (const Case& c : cases) {
    Json doc = Json::parse(good);
    c.edit(doc);
    documents.emplace_back(doc.dump(2), c.problem);
  }
  std::string not_json = good;
  not_json[0] = '[';  // an array where the object of files opens
  documents.emplace_back(not_json, "not a JSON document: parse error at line 2, column 13");
  for (const auto& [bad, problem] : documents) {
    Put("bad.json", bad);
    ShellOutput r = Kovex("import bad.json");
    EXPECT_EQ(r.status, 65) << problem;
    // One problem, on one line, then the word that nothing was written.
    EXPECT_EQ(r.err.rfind("kovex import: " + problem, 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2) << r.err;
    EXPECT_TRUE(r.err.ends_with("\nkovex import: nothing was written\n")) << r.err;
    EXPECT_EQ(Folder(), before) << problem;
  }
}

// The lines of a page without trailing blanks and without the left margin
// all its lines share, blank lines left out.
std::vector<std::string> Text(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  size_t margin = std::string::npos;
  for (std::string l : lines) {
    l.erase(l.find_last_not_of(" \f") + 1);
    if (l.empty()) continue;
    margin = std::min(margin, l.find_first_not_of(' '));
    out.push_back(l);
  }
  for (std::string& l : out) l.erase(0, margin);
  return out;
}

std::vector<std::string> SplitLines(const std::string& s) {
  std::vector<std::string> lines;
  std::istringstream in(s);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// What pdftoppm, pdftotext, pdffonts and qpdf --check say about `pdf` on
// standard error, and qpdf's warnings; empty when all four take it as it is.
std::string ReaderComplaints(const std::string& pdf, const std::filesystem::path& scratch) {
  std::string said;
  for (const std::string& reader : {"pdftoppm -r 10 " + ShellQuote(pdf) + " " + ShellQuote((scratch / "page").string()),
                                    "pdftotext " + ShellQuote(pdf) + " /dev/null", "pdffonts " + ShellQuote(pdf)}) {
    ShellOutput r = ShellWithErrors(reader);
    if (r.status != 0 || !r.err.empty()) said += reader + ": " + r.err + "\n";
  }
  ShellOutput check = ShellWithErrors("qpdf --check " + ShellQuote(pdf));
  if (check.status != 0 || !check.err.empty() || check.out.find("WARNING") != std::string::npos)
    said += "qpdf --check: " + check.out + check.err;
  return said;
}

TEST_F(Transfer, PdfOfTheFourPrintedIllustrations) {
  TotalAnalysis(e2e::PrintingWalk());
  const std::string printed = s.Text("PRINTER.TXT");
  std::optional<std::vector<Printout>> index = ParsePrinterIndex(s.Text("PRINTER.TXT.idx"));
  ASSERT_TRUE(index);
  ASSERT_EQ(index->size(), 4u);
  // DESKA's pages have 66 lines on either printer, DESKC's laser page 63.
  EXPECT_EQ((*index)[0].start, 0u);
  EXPECT_EQ((*index)[0].lines, 66u);
  EXPECT_EQ((*index)[3].lines, 63u);
  // Each dated, by the program and for the module that printed it.
  std::vector<std::pair<std::string, int>> by;
  for (const Printout& p : *index) {
    EXPECT_TRUE(p.dated());
    by.emplace_back(p.program, p.module);
  }
  EXPECT_EQ(by, (std::vector<std::pair<std::string, int>>{{"DESKA", 2}, {"DESKA", 3}, {"DESKA", 4}, {"DESKC", 6}}));
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 66 * 3 + 63);

  ShellOutput r = Kovex("pdf");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string pdf = (s.data() / "PRINTER.pdf").string();
  EXPECT_EQ(r.out, pdf + ": 4 pages\n");
  EXPECT_EQ(r.err, "");  // the last printout ends on the file's last line: the index fits
  ShellOutput info = ShellWithErrors("pdfinfo " + ShellQuote(pdf));
  ASSERT_EQ(info.status, 0) << info.err;
  EXPECT_NE(info.out.find("\nPages:           4\n"), std::string::npos) << info.out;
  EXPECT_EQ(ReaderComplaints(pdf, work.path()), "");

  // Each page gives back its printout's lines, every column where it was
  // printed (pdftotext is told the width of one character of the page).
  std::vector<std::string> all = SplitLines(printed);
  size_t line = 0;
  for (size_t page = 1; page <= 4; ++page) {
    std::vector<std::string> want(all.begin() + static_cast<std::ptrdiff_t>(line),
                                  all.begin() + static_cast<std::ptrdiff_t>(line + (*index)[page - 1].lines));
    line += (*index)[page - 1].lines;
    PdfLayout layout = LayoutOf(want);
    ShellOutput text = ShellWithErrors("pdftotext -layout -fixed " + std::to_string(layout.char_width) + " -f " +
                      std::to_string(page) + " -l " + std::to_string(page) + " " + ShellQuote(pdf) + " -");
    ASSERT_EQ(text.status, 0) << text.err;
    // Below the printed lines, the footer says when and where it was printed.
    std::vector<std::string> got = Text(SplitLines(text.out));
    ASSERT_FALSE(got.empty());
    const Printout& p = (*index)[page - 1];
    EXPECT_EQ(got.back(), "Printed " + p.when + " by " + p.program + ", module " + std::to_string(p.module));
    got.pop_back();
    EXPECT_EQ(Text(got), Text(want)) << "page " << page;
  }

  // Pages chosen by module, by date and from the end.
  struct Choice {
    const char* options;
    size_t pages;
  } choices[] = {{"--module 6", 1}, {"--module 3 --last 1", 1}, {"--last 2", 2}, {"--since 2000-01-01", 4},
                 {"--since 2999-01-01", 0}, {"--module 5", 0}};
  for (const Choice& c : choices) {
    ShellOutput chosen = Kovex(std::string("pdf --output chosen.pdf ") + c.options);
    if (c.pages == 0) {
      EXPECT_EQ(chosen.status, 66) << c.options;
      continue;
    }
    EXPECT_EQ(chosen.status, 0) << c.options << chosen.err;
    EXPECT_TRUE(Contains(chosen.out, ": " + std::to_string(c.pages) + (c.pages == 1 ? " page\n" : " pages\n")))
        << c.options << chosen.out;
  }
  EXPECT_TRUE(Contains(Kovex("pdf --output m6.pdf --module 6").out, "1 page"));
  EXPECT_TRUE(Contains(Sh("pdftotext " + ShellQuote((work.path() / "m6.pdf").string()) + " -"), "by DESKC, module 6"));
  for (const char* bad : {"--last 0", "--module x", "--since yesterday"}) EXPECT_EQ(Kovex(std::string("pdf ") + bad).status, 64) << bad;
}

// Text within the single-byte encoding (the printouts' characters, and
// Latin names) gives a PDF every reader takes without a warning; text beyond
// it is still drawn and read back.
TEST_F(Transfer, PdfTextReadsBackAndWithinOneByteWithoutAWarning) {
  struct Case {
    std::string line;
    bool single_byte;
  };
  for (const Case& c : {Case{"KOVEX - BALANCE SHEET $1,234,567 12.5% (a) [b] {c} ~^_|\\ @#&*", true},
                        Case{"Jos\xC3\xA9 M\xC3\xBCller pays \xE2\x82\xAC 1,234 \xC2\xBD", true},
                        Case{"\xE6\x97\xA5\xE6\x9C\xAC \xE2\x89\xA5 10", false}}) {
    const std::string file = c.line + "\n";
    s.Put("PRINTER.TXT", Record(file.begin(), file.end()));
    ShellOutput r = Kovex("pdf");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string pdf = (s.data() / "PRINTER.pdf").string();
    EXPECT_EQ(Sh("pdftotext " + ShellQuote(pdf) + " - 2>/dev/null | head -1"), c.line + "\n");
    const std::string fonts = Sh("pdffonts " + ShellQuote(pdf) + " 2>/dev/null");
    EXPECT_EQ(fonts.find("WinAnsi") != std::string::npos, c.single_byte) << c.line << "\n" << fonts;
    if (c.single_byte) {
      EXPECT_EQ(ReaderComplaints(pdf, work.path()), "") << c.line;
    }
  }
}

// The printer index against a printer file of three lines: a printout that
// ends on the file's last line fits; one a line longer does not, and the
// file is taken in pages of 66 lines, with a warning on standard error.
TEST_F(Transfer, PdfOfAPrintoutEndingOnTheLastLineOrPastIt) {
  const std::string file = "a\nb\nc\n";
  const std::string idx = (s.data() / "PRINTER.TXT.idx").string();
  const struct {
    size_t start, lines;
    const char* err;
  } cases[] = {
      {0, 3, ""},
      {2, 2, ""},  // from the second line to the last
      {0, 4, "the printer index does not fit the printer file; pages of 66 lines are taken"},
      {4, 2, "the printer index does not fit the printer file; pages of 66 lines are taken"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.start << " " << c.lines);
    s.Put("PRINTER.TXT", Record(file.begin(), file.end()));
    const std::string index = PrinterIndexLine({c.start, c.lines});
    s.Put("PRINTER.TXT.idx", Record(index.begin(), index.end()));
    ShellOutput r = Kovex("pdf");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, *c.err ? "kovex pdf: " + idx + ": " + c.err + "\n" : "");
    // A fitting printout from the second line leaves the first a page of its own.
    EXPECT_TRUE(Contains(r.out, c.start == 2 && !*c.err ? ": 2 pages\n" : ": 1 page\n")) << r.out;
  }
}

TEST_F(Transfer, PdfOfAPrinterFileWithoutPages) {
  s.Put("PRINTER.TXT", {});
  ShellOutput r = Kovex("pdf");
  EXPECT_EQ(r.status, 66);
  EXPECT_EQ(r.err, "kovex pdf: " + (s.data() / "PRINTER.TXT").string() + " holds no printed page\n");
  EXPECT_FALSE(s.Exists("PRINTER.pdf"));
}

}  // namespace
}  // namespace kovex
