// End-to-end runs of `kovex report`: the built command run on the sample
// household and on data folders, its PDF read back with the poppler tools
// as a reader's viewer would: the text in order, the paper, the fonts, the
// dates, and the failures that leave an older report whole.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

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
    // The liabilities' bars add up to the assets less the net worth:
    // $1,440,200 - $1,018,200 = $76,000 + $134,000 + $2,000 + $210,000.
    for (const char* bar : {"Installment loans", "Mortgages", "Policy loans", "Other liabilities"}) EXPECT_NE(LineOf(text, bar), "") << bar;
    EXPECT_NE(LineOf(text, "Other liabilities").find("$210,000"), std::string::npos) << text;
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

TEST_F(Report, TheNetWorthOverTimeComesFromTheHistorysSnapshots) {
  const std::string kovex = ShellQuote((e2e::BinDir() / "kovex").string()) + " --data " + ShellQuote(data.path().string());
  ASSERT_EQ(ShellWithErrors(kovex + " set 'B(1)=85000' && " + kovex + " set 'B(1)=95000'").status, 0);
  ASSERT_EQ(Kovex("-o h.pdf").status, 0);
  const std::string text = Tool("pdftotext -layout", work / "h.pdf", "-");
  EXPECT_TRUE(Contains(text, "The plan over time")) << text;  // the chart's title
  // A row per snapshot the history lists (a set snapshots the files it finds).
  const ShellOutput listed = ShellWithErrors(kovex + " history --csv");
  ASSERT_EQ(listed.status, 0);
  EXPECT_EQ(Count(text, "(set)"), Count(listed.out, "\n") - 1) << text;
  EXPECT_GE(Count(text, "(set)"), 1u);
  EXPECT_FALSE(Contains(text, "No snapshot")) << text;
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

// A grey image as pdftoppm -gray writes it (binary PGM).
struct Grey {
  int width = 0, height = 0;
  std::string pixels;
};

std::optional<Grey> ReadPgm(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string magic;
  int most = 0;
  Grey g;
  if (!(in >> magic >> g.width >> g.height >> most) || magic != "P5" || most != 255) return std::nullopt;
  in.get();
  g.pixels.resize(static_cast<size_t>(g.width) * static_cast<size_t>(g.height));
  if (!in.read(g.pixels.data(), static_cast<std::streamsize>(g.pixels.size()))) return std::nullopt;
  return g;
}

// Whether two renders of a page agree within the tolerance of a change of
// renderer: the same size, at most 1 in 200 pixels off by more than a
// quarter of the grey scale, and an average difference under 2 levels.
std::string Disagreement(const Grey& a, const Grey& b) {
  if (a.width != b.width || a.height != b.height)
    return "size " + std::to_string(a.width) + "x" + std::to_string(a.height) + " against " +
           std::to_string(b.width) + "x" + std::to_string(b.height);
  size_t far = 0;
  double total = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    const int d = std::abs(static_cast<unsigned char>(a.pixels[i]) - static_cast<unsigned char>(b.pixels[i]));
    total += d;
    if (d > 64) ++far;
  }
  const double mean = total / static_cast<double>(a.pixels.size());
  if (far * 200 > a.pixels.size() || mean >= 2)
    return std::to_string(far) + " pixels far off, mean difference " + std::to_string(mean);
  return "";
}

// Each page of the sample household's report, rendered at 18 dots an inch,
// against the stored reference images (tests/reference/report/); with
// KOVEX_UPDATE_REFERENCE=1 in the environment the references are written
// instead.
TEST_F(Report, EveryPageLooksAsItsReferenceImage) {
  const fs::path references = fs::path(KOVEX_SOURCE_DIR) / "tests" / "reference" / "report";
  const bool update = std::getenv("KOVEX_UPDATE_REFERENCE") != nullptr;
  for (const char* paper : {"letter", "a4"}) {
    SCOPED_TRACE(paper);
    const fs::path pdf = work / (std::string(paper) + ".pdf");
    ASSERT_EQ(Kovex("--demo --name 'The Samples' --paper " + std::string(paper) + " -o " + pdf.string()).status, 0);
    Tool("pdftoppm -r 18 -gray", pdf, ShellQuote((work / paper).string()));
    std::vector<Grey> pages;
    for (int n = 1;; ++n) {
      const fs::path page = work / (std::string(paper) + "-" + std::to_string(n) + ".pgm");
      if (!fs::exists(page)) break;
      std::optional<Grey> g = ReadPgm(page);
      ASSERT_TRUE(g) << page;
      pages.push_back(std::move(*g));
      const fs::path reference = references / page.filename();
      if (update) {
        fs::create_directories(references);
        fs::copy_file(page, reference, fs::copy_options::overwrite_existing);
        continue;
      }
      std::optional<Grey> want = ReadPgm(reference);
      ASSERT_TRUE(want) << "no reference image " << reference;
      EXPECT_EQ(Disagreement(pages.back(), *want), "") << "page " << n;
    }
    EXPECT_FALSE(fs::exists(references / (std::string(paper) + "-" + std::to_string(pages.size() + 1) + ".pgm")))
        << "the report has fewer pages than its references";
    // The tolerance is tight enough to see one page in place of another.
    ASSERT_GE(pages.size(), 3u);
    EXPECT_NE(Disagreement(pages[1], pages[2]), "");
  }
}

}  // namespace
}  // namespace kovex
