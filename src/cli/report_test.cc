// The report's paper, its single-byte text and its plain-words actions.
#include <gtest/gtest.h>

#include <map>

#include "cli/report_command.h"
#include "cli/report_pdf.h"
#include "cli/report_sections.h"
#include "plan/plan_files.h"

namespace kovex::cli {
namespace {

// Checks which paper a report is given, how its text is cut to single bytes, and which actions a
// plan leads to. The paper test runs a table of cases through ChoosePaper, each with its own
// environment and files, so the settings of the machine running the tests play no part. The other
// tests call InWinAnsi and Actions directly, the latter with a demonstration plan and with an
// empty one.
TEST(ReportPaper, EachSourceInItsOrder) {
  struct Case {
    const char* option;
    std::map<std::string, std::string> env;
    std::map<std::string, std::string> files;
    const char* paper;
    const char* note;
  };
  // Several cases set a source beside one that must lose to it: the option over PAPERSIZE, the
  // file PAPERCONF names over /etc/papersize, LC_ALL over LC_PAPER.
  const Case cases[] = {
      {"a4", {{"PAPERSIZE", "letter"}}, {}, "A4", "Paper: A4, as asked (--paper)"},
      {"", {{"PAPERSIZE", "Letter"}}, {{"/etc/papersize", "a4\n"}}, "Letter", "Paper: Letter, the system's default paper (PAPERSIZE)"},
      {"", {}, {{"/etc/papersize", "# the paper\n\n  letter  \n"}}, "Letter",
       "Paper: Letter, the system's default paper (/etc/papersize)"},
      {"", {{"PAPERCONF", "/p"}}, {{"/p", "a4"}, {"/etc/papersize", "letter"}}, "A4",
       "Paper: A4, the system's default paper (/p)"},
      // A paper the report is not made on is passed over.
      {"", {{"PAPERSIZE", "legal"}, {"LC_PAPER", "en_US.UTF-8"}}, {{"/etc/papersize", "a5"}}, "Letter",
       "Paper: Letter, the locale's (LC_PAPER=en_US.UTF-8)"},
      {"", {{"LC_ALL", "de_DE.UTF-8"}, {"LC_PAPER", "en_US.UTF-8"}}, {}, "A4", "Paper: A4, the locale's (LC_ALL=de_DE.UTF-8)"},
      {"", {{"LANG", "C"}}, {}, "A4", "Paper: A4, the locale's (LANG=C)"},
      {"", {}, {}, "A4", "Paper: A4, as no default paper is set"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    Env env = [&](std::string_view name) -> std::optional<std::string> {
      auto it = c.env.find(std::string(name));
      return it == c.env.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    auto read = [&](const std::string& file) -> std::optional<std::string> {
      auto it = c.files.find(file);
      return it == c.files.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    const PaperChoice p = ChoosePaper(c.option, env, read);
    EXPECT_EQ(p.paper.name, c.paper);
    EXPECT_EQ(p.note, c.note);
  }
}

TEST(ReportText, LatinOneKeptAndEverythingElseAQuestionMark) {
  EXPECT_EQ(report::InWinAnsi("Caf\xC3\xA9 M\xC3\xBCller"), "Caf\xE9 M\xFCller");
  // One question mark stands for a whole character, not for each of its three or four bytes.
  EXPECT_EQ(report::InWinAnsi("\xE2\x82\xAC 5 \xF0\x9F\x98\x80!"), "? 5 ?!");
  // The literal is split after \xFF because b is a hex digit and would be read into the escape.
  EXPECT_EQ(report::InWinAnsi("a\xFF" "b\tc\xC3"), "a?b c?");
}

TEST(ReportActions, TheSampleHouseholdsInPlainWordsAndNoneWithoutFigures) {
  const std::vector<std::string> actions = report::Actions(EvaluatePlan(DemonstrationPlanFiles()));
  // Stops the test here when the list is short, before actions[0] is read.
  ASSERT_GE(actions.size(), 2u);
  EXPECT_EQ(actions[0], "Invest $42,549 now or $7,758 a year for retirement.");
  EXPECT_NE(std::find(actions.begin(), actions.end(), "Take out additional life insurance $924,471."), actions.end());
  EXPECT_TRUE(report::Actions(EvaluatePlan(PlanFiles{})).empty());
}

}  // namespace
}  // namespace kovex::cli
