// End-to-end runs of `kovex report`: the built command run on the sample
// household and on data folders, its PDF read back with the poppler tools
// as a reader's viewer would: the text in order, the paper, the fonts, the
// dates, and the failures that leave an older report whole.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "testing/e2e.h"
#include "testing/shell.h"
#include "testing/testing.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;
namespace fs = std::filesystem;

// 2025-12-21 06:53:20 UTC.
constexpr const char* kEpoch = "1766300000";

class Report : public ::testing::Test {
 protected:
  ShellOutput Kovex(const std::string& args, const std::string& env = "") {
    return ShellWithErrors("cd " + ShellQuote(work.path().string()) + " && env SOURCE_DATE_EPOCH=" + kEpoch +
                           " PAPERCONF=/nonexistent LC_ALL= LC_PAPER= LANG= " + env + " timeout 20 " +
                           ShellQuote((e2e::BinDir() / "kovex").string()) + " --data " +
                           ShellQuote(data.path().string()) + " report " + args);
  }
  // A poppler tool's output on `pdf`; its standard error must be empty.
  std::string Tool(const std::string& command, const fs::path& pdf, const std::string& after = "") {
    ShellOutput r = ShellWithErrors(command + " " + ShellQuote(pdf.string()) + " " + after);
    EXPECT_EQ(r.status, 0) << command << ": " << r.err;
    EXPECT_EQ(r.err, "") << command;
    return r.out;
  }
  static size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
  // The line of `text` that holds `what`.
  static std::string LineOf(const std::string& text, const std::string& what) {
    for (const std::string& line : Lines(text))
      if (Contains(line, what)) return line;
    return "";
  }
  TempDir data, work;
};

TEST_F(Report, TheSampleHouseholdsReportHoldsItsFiguresOnEitherPaperAndTheToolsReadItWithoutAWord) {
  struct Case {
    const char* paper;
    const char* size;  // as pdfinfo gives it
  };
  for (const Case c : {Case{"letter", "612 x 792 pts (letter)"}, Case{"a4", "595.276 x 841.89 pts (A4)"}}) {
    SCOPED_TRACE(c.paper);
    const fs::path pdf = work / (std::string(c.paper) + ".pdf");
    ShellOutput r = Kovex("--demo --name 'The Samples' --paper " + std::string(c.paper) + " -o " + pdf.string());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::string info = Tool("pdfinfo", pdf);
    EXPECT_TRUE(Contains(info, "Page size:       " + std::string(c.size))) << info;
    EXPECT_TRUE(Contains(info, "CreationDate:    Sun Dec 21 06:53:20 2025 UTC")) << info;
    EXPECT_TRUE(Contains(info, "ModDate:         Sun Dec 21 06:53:20 2025 UTC")) << info;
    // Every font embedded.
    const std::string fonts = Tool("pdffonts", pdf);
    EXPECT_EQ(Count(fonts, " yes yes "), 3u) << fonts;
    EXPECT_TRUE(Contains(fonts, "DejaVuSans,Book") && Contains(fonts, "DejaVuSansMono,Book")) << fonts;
    const std::string text = Tool("pdftotext -layout", pdf, "-");
    // The figures the sample household's screens give.
    for (const char* line : {"Invest $42,549 now or $7,758 a year for retirement.",
                             "Take out additional life insurance $924,471.", "The Samples", "Prepared 2025-12-21"})
      EXPECT_TRUE(Contains(text, line)) << line;
    // A table's rows come out as lines, the label before its figure.
    EXPECT_TRUE(Contains(text, "Net worth")) << text;
    EXPECT_NE(LineOf(text, "Yearly surplus").find("$12,000"), std::string::npos) << text;
    EXPECT_NE(LineOf(text, "Lump sum now ").find("$42,549"), std::string::npos) << text;
    // SAMPLE and the footer on every page.
    const size_t pages = Count(text, "\f");
    EXPECT_GE(pages, 5u);
    EXPECT_EQ(Count(text, "SAMPLE"), pages);
    for (size_t n = 1; n <= pages; ++n)
      EXPECT_TRUE(Contains(text, "Page " + std::to_string(n) + " of " + std::to_string(pages))) << n;
    Tool("pdftoppm -r 20 -png", pdf, ShellQuote((work / c.paper).string()));
  }
}

TEST_F(Report, TheSameFiguresAndEpochGiveTheSameBytes) {
  ASSERT_EQ(Kovex("--demo -o one.pdf").status, 0);
  ASSERT_EQ(Kovex("--demo -o two.pdf").status, 0);
  EXPECT_EQ(work.Bytes("one.pdf"), work.Bytes("two.pdf"));
}

TEST_F(Report, AFolderWithoutFiguresGivesAReportThatSaysWhatToPlanInThePrivateDefaultFile) {
  ShellOutput r = Kovex("", "PAPERSIZE=letter");
  ASSERT_EQ(r.status, 0) << r.err;
  const fs::path pdf = data / "REPORT.pdf";
  struct stat st {};
  ASSERT_EQ(::stat(pdf.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  const std::string text = Tool("pdftotext -layout", pdf, "-");
  EXPECT_TRUE(Contains(text, "Nothing planned yet")) << text;
  EXPECT_TRUE(Contains(text, "Module 6, ")) << text;
  EXPECT_TRUE(Contains(text, "Paper: Letter, the system's default paper (PAPERSIZE)")) << text;
  EXPECT_FALSE(Contains(text, "SAMPLE"));
}

TEST_F(Report, FailuresSayWhyAndLeaveTheOlderReportWhole) {
  work.Put("old.pdf", {'O', 'L', 'D'});
  struct Case {
    const char* args;
    const char* setup;  // a shell command before the run
    int status;
    const char* said;
  };
  const Case cases[] = {
      {"--demo -o missing/new.pdf", "true", 73, "cannot write"},
      {"--demo -o old.pdf", "ulimit -f 4", 74, "File too large"},
      {"-o old.pdf", "mkdir -p KVX6.DAT", 66, "KVX6.DAT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    ShellOutput r = ShellWithErrors("cd " + ShellQuote(data.path().string()) + " && " + c.setup + " && cd " +
                                    ShellQuote(work.path().string()) + " && " + "SOURCE_DATE_EPOCH=" + kEpoch + " " +
                                    ShellQuote((e2e::BinDir() / "kovex").string()) + " --data " +
                                    ShellQuote(data.path().string()) + " report " + c.args);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_TRUE(Contains(r.err, "kovex report: ") && Contains(r.err, c.said)) << r.err;
    EXPECT_EQ(work.Text("old.pdf"), "OLD");
  }
}

}  // namespace
}  // namespace kovex
