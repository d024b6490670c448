// Sessions of DESKC run in-process: start-up routing, the set-up and
// missing-assumptions screens, the summary and printed analysis, saving and
// the hand-over to other programs.
#include "deskc/deskc_program.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "deskc/deskc_fixture.h"
#include "common/format.h"
#include "deskc/retirement_summary.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;


// The outcome of a session that goes back to the main menu. The total analysis sessions below
// expect a chain to DESKD instead.
const Outcome kToKovexm = ChainOf("KOVEXM");

// The expected figures follow from one another. 3,000 growing 5% a year for 20 years is 7,960;
// less 5,706 of income that leaves 2,254 a month short. Twelve times the unrounded shortfall,
// divided by the after-tax rate of 7.5% (10% less a quarter), is 360,592, a capital that lasts
// because its earnings alone are spent. Discounted over 20 years at 7.5% it is 84,888, and 8,327
// set aside at the end of each year grows to it.
TEST(DeskcSummary, WorkedExampleValueLines) {
  DeskcSession s;
  s.Control(4, 6);
  s.PutWorkedExample();
  EXPECT_EQ(s.Run({"3"}), kToKovexm);
  // The summary is screen 0 here, because an age and a yield are on file and so neither the set-up
  // nor the missing-assumptions screen comes first.
  std::string summary = s.dev.Screens().at(0);
  for (const char* line : {
           "KOVEX - PERSONAL FINANCIAL PLANNER - REGULAR MODE",
           "Current Age:..  45    Retirement Age:....  65    Years to Go:.......  20 ",
           "Monthly Income in Current Dollars:........ $    3,000",
           "Monthly Income in Future Dollars:......... $    7,960",
           "                           (Amount Adjusted for  5.00% Rate of Inflation)",
           "         Total Future Income Amounts:..... $    5,706",
           "         Future Net Amount (Over/-Short):. $   -2,254",
           "At Retirement Requirements to Fund/Mo.:.. $     2,254",
           "AT RETIREMENT TOTAL TO HAVE:............. $   360,592",
           "Lump-Sum Now to Invest:.................. $    84,888",
           "                            (Based on After-Tax  7.50% Rate of Return)",
           "Yearly Additions Required to Meet Goal:.. $     8,327",
           "OPTIONS:              1. Enter ALL Information",
       })
    EXPECT_TRUE(HasLine(summary, line)) << line;
  EXPECT_TRUE(Contains(summary, std::string(79, '-') + "\nOPTIONS:"));
  EXPECT_TRUE(Contains(summary, "Type OPTION# Desired or Just Return for SUBJECTS MENU (Saves New Data):... 3\n"));
  // Nothing saved: option 3 writes no data file.
  EXPECT_FALSE(s.dir.Exists("GEN1.DAT") && s.Shared().retirement_total_to_have() != 0);
  // Option 3 still writes the control record, with run mode 7 for the main menu program.
  EXPECT_EQ(s.Ctl().run_mode(), 7.0f);
}

// The 56 lines of the worked example's printed analysis.
const char* const kWorkedExamplePage[] = {
    "    -----------------------------------------------------------------------",
    "                         PERSONAL RETIREMENT ANALYSIS",
    "                         ----------------------------",
    "",
    "         Illustration for Retirement in 20 years at age:  65 ",
    "",
    "         Monthly Income Desired in Current Dollars:.......... $  3,000",
    "",
    "         Monthly Income Required in Future Dollars:.......... $  7,960",
    "          (Amount  adjusted for  5.00% Annual Inflation)      --------",
    "    -----------------------------------------------------------------------",
    "    RETIREMENT INCOME SOURCES                                  Amount",
    "    -------------------------                                 --------",
    "",
    "          Balance of Cash & Investments:.......... $  307,498",
    "           ( 7.50% After-Tax Growth Rate on $   50,000)",
    "          Includes Yearly Additions of:............. $  2,000",
    "          Monthly Earnings on Cash & Investments:............ $  1,922",
    "           (At  7.50% After-Tax Rate of Earnings)             --------",
    "",
    "          Balance of IRA/Keogh & Annuities:....... $  194,065",
    "           ( 8.00% Before-Tax Growth Rate on $   20,000)",
    "          Includes Yearly Additions of:............. $  2,000",
    "          Monthly Earnings on IRA/Keogh & Annuities:......... $    970",
    "           (At  6.00% After-Tax Rate of Earnings)             --------",
    "",
    "          Balance of Pension Investments:......... $  116,091",
    "           ( 7.00% Before-Tax Growth Rate on $   30,000)",
    "          Includes Yearly Additions of:............. $      0",
    "          Monthly Earnings on Pension Accounts:.............. $    508",
    "           (At  5.25% After-Tax Rate of Earnings)             --------",
    "",
    "          Estimated Monthly Social Security Benefits:........ $  1,806",
    "           ( 3.00% Yearly Increase in $ 1,000 Monthly Benefit)--------",
    "",
    "          Estimated Other Monthly Retirement Benefits:....... $    500",
    "           ( 0.00% Yearly Increase in $   500 Monthly Benefit)--------",
    "                                                            ------------",
    "                 TOTAL Estimated Future Monthly Income:.....  $  5,706",
    "                                                              ========",
    "                 Future Net Amount to Fund:.................  $ -2,254",
    "    -----------------------------------------------------------------------",
    "    RETIREMENT FUNDING REQUIREMENTS                           Amount",
    "    -------------------------------                        ------------",
    "         At Retirement Monthly Income to Fund:..............  $  2,254",
    "          (Net Amount adjusted for  5.00% Annual Inflation)   --------",
    "",
    "         To provide for desired income needed is:........  $   360,592",
    "          (Which will not be depleted during retirement)",
    "",
    "",
    "         Can be Funded with a Lump-Sum Now of:...........  $    84,888",
    "          (Based on a  7.50% After-Tax Rate of Growth)",
    "",
    "         or Yearly Additions to Retirement Fund of:......  $     8,327",
    "    -----------------------------------------------------------------------",
};

// Cuts the 56 lines of text out of a printout, starting at index first. The caller must have
// checked that the printout holds first + 56 lines, since the iterators are not checked here.
std::vector<std::string> Page(const std::vector<std::string>& printed, size_t first) {
  return std::vector<std::string>(printed.begin() + static_cast<long>(first),
                                  printed.begin() + static_cast<long>(first + 56));
}

TEST(DeskcPrint, WorkedExamplePageOnRegularAndLaserPrinters) {
  // The balances include 21 yearly additions, not 20: 50,000 at 7.5% for 20 years is 212,393, and
  // 2,000 added at once and again at the end of each of the 20 years comes to 95,105, together
  // 307,498. The IRA/Keogh balance of 194,065 is built in the same way at 8%. Monthly earnings are
  // a twelfth of a year's after-tax return, so 307,498 gives 1,922.
  const std::vector<std::string> expected(std::begin(kWorkedExamplePage), std::end(kWorkedExamplePage));
  ASSERT_EQ(expected.size(), 56u);
  struct Case {
    float printer_type;
    // Empty lines around the text. Types 0 and 2 print as a regular printer, 56 + 10 = 66 lines;
    // type 1, the laser printer, prints 4 + 56 + 3 = 63.
    size_t before, after;
  } cases[] = {{0, 0, 10}, {2, 0, 10}, {1, 4, 3}};
  for (const Case& c : cases) {
    DeskcSession s;
    s.Control(4, 6, 2, c.printer_type);
    s.PutWorkedExample();
    // Option 2 opens the print dialog, Return there starts the printing, and 3 leaves from the
    // summary that follows.
    EXPECT_EQ(s.Run({"2", "", "3"}), kToKovexm);
    const std::vector<std::string>& printed = s.dev.printed();
    // This has to be an ASSERT: Page and the loops below index into the printout on the strength
    // of this length.
    ASSERT_EQ(printed.size(), c.before + 56 + c.after) << c.printer_type;
    EXPECT_EQ(Page(printed, c.before), expected);
    for (size_t i = 0; i < c.before; ++i) EXPECT_EQ(printed[i], "");
    for (size_t i = c.before + 56; i < printed.size(); ++i) EXPECT_EQ(printed[i], "");
    std::vector<std::string> screens = s.dev.Screens();
    EXPECT_TRUE(Contains(screens.at(1), c.printer_type == 1 ? "PRINTER SET-UP FOR: LASER PRINTER"
                                                             : "PRINTER SET-UP FOR: REGULAR PRINTER"));
    EXPECT_TRUE(Contains(screens.at(1), "KOVEX - RETIREMENT PLANNING - REGULAR MODE"));
    // After the page, the summary again, from the figures as they stand.
    EXPECT_TRUE(HasLine(screens.at(3), "AT RETIREMENT TOTAL TO HAVE:............. $   360,592"));
  }
}

TEST(DeskcPrint, CancelledPrintShowsTheSummaryAgain) {
  DeskcSession s;
  s.Control(4, 6);
  s.PutWorkedExample();
  // The 1 at the print dialog cancels. No printing screen comes between, so the summary is back at
  // index 2 rather than at 3 as after a real printout.
  EXPECT_EQ(s.Run({"2", "1", "3"}), kToKovexm);
  EXPECT_TRUE(s.dev.printed().empty());
  EXPECT_TRUE(HasLine(s.dev.Screens().at(2), "Lump-Sum Now to Invest:.................. $    84,888"));
}

// Printed lines that vary with the figures.
TEST(DeskcPrint, AverageVariantAndSaleOfAssets) {
  // No session is run here; the object serves for its output device alone, and the figures are
  // computed and printed by direct calls.
  DeskcSession s;
  RetirementState st;
  st.fig = WorkedExampleFigures();
  // These three rates normally come from the shared files, so they are set by hand before the
  // computation that needs them.
  st.fig.yield_rate = 10;
  st.fig.inflation = 5;
  st.fig.tax_bracket = 25;
  st.fig.average_to_age = 85;
  st.fig.sale_of_assets = 100000;
  // The order matters: the computation fills in the results, the summary step then prepares them,
  // and the print shows the figures as it finds them.
  ComputeRetirement(st.fig);
  ControlRecord ctl;
  ctl.mode_flag() = 4;
  Printer printer(s.dev);
  PrepareRetirementSummary(ctl, st);  // as the summary before the print leaves them
  PrintRetirementAnalysis(printer, ctl, st.fig);
  const std::vector<std::string>& p = s.dev.printed();
  ASSERT_EQ(p.size(), 66u);
  // With an average up to age 85 the income is 3,000 grown at 5% for 30 years: the 20 until
  // retirement and half of the 20 from age 65 to 85. That gives 12,966 instead of 7,960.
  EXPECT_EQ(p[8], "         Monthly Income Required in Future Dollars:.......... $ 12,966");
  EXPECT_EQ(p[9], "          (Amount  adjusted for  5.00% Inflation and for the Average");
  EXPECT_EQ(p[10], "           Increase from Retirement Age and Age  85)");
  // The average needs a second explanatory line. It takes the place of the empty line above the
  // balances, so this line stays at index 14 and the page keeps its 66 lines.
  EXPECT_EQ(p[14], "          Balance of Cash & Investments:.......... $  307,498");  // no empty line
  EXPECT_EQ(p[49], "          (Includes Sale of Assets at Retirement:........  $   100,000)");

  // A sale of exactly 1 prints the empty line in its place.
  TestDevice dev;
  Printer printer2(dev);
  // The figures are not computed again after this change, so the second page tests nothing but the
  // print's own choice between the sale line and an empty one.
  st.fig.sale_of_assets = 1;
  PrintRetirementAnalysis(printer2, ctl, st.fig);
  EXPECT_EQ(dev.printed().at(49), "");
  EXPECT_EQ(dev.printed().size(), 66u);
}

TEST(DeskcSummary, AverageInUseAndSurplus) {
  {
    DeskcSession s;
    s.Control(4, 6);
    s.PutShared(WorkedExampleShared());
    RetirementFigures f = WorkedExampleFigures();
    f.average_to_age = 85;
    s.PutRetirement(f);
    s.Run({"3"});
    std::string summary = s.dev.Screens().at(0);
    // The same average as in the printed variant above: 3,000 at 5% over 20 + 10 years.
    EXPECT_TRUE(HasLine(summary, "Monthly Income in Future Dollars:......... $   12,966"));
    EXPECT_TRUE(HasLine(summary, "  (Amount Adjusted for  5.00% Rate of Inflation & Average Increase to Age  85)"));
  }
  {
    // A surplus: a positive future net amount, and nothing to fund.
    DeskcSession s;
    s.Control(4, 6);
    s.PutShared(WorkedExampleShared());
    RetirementFigures f = WorkedExampleFigures();
    // 4,000 growing 3% a year for 20 years is 7,224 instead of 1,806. Total income becomes about
    // 11,125, which is 3,165 more than the 7,960 needed.
    f.social_security = 4000;
    s.PutRetirement(f);
    s.Run({"3"});
    std::string summary = s.dev.Screens().at(0);
    EXPECT_TRUE(Contains(summary, "Future Net Amount (Over/-Short):. $    3,165\n"));
    // The surplus shows in the net amount alone. The shortfall and everything derived from it stay
    // at 0 and do not turn negative.
    EXPECT_TRUE(HasLine(summary, "At Retirement Requirements to Fund/Mo.:.. $         0"));
    EXPECT_TRUE(HasLine(summary, "AT RETIREMENT TOTAL TO HAVE:............. $         0"));
    EXPECT_TRUE(HasLine(summary, "Lump-Sum Now to Invest:.................. $         0"));
    EXPECT_TRUE(HasLine(summary, "Yearly Additions Required to Meet Goal:.. $         0"));
  }
}

TEST(DeskcSummary, SaleOfAssetsLargerThanTheCapitalShowsAndSavesZeros) {
  DeskcSession s;
  s.Control(4, 6);
  s.PutShared(WorkedExampleShared());
  RetirementFigures f = WorkedExampleFigures();
  // More than the 360,592 the worked example needs, so the capital still to be found would be
  // negative without a floor at 0.
  f.sale_of_assets = 500000;
  s.PutRetirement(f);
  // Return at the summary saves and Return at the subjects menu leaves, so the zeros can be
  // checked on file as well as on the screen.
  EXPECT_EQ(s.Run({"", ""}), kToKovexm);
  std::string summary = s.dev.Screens().at(0);
  EXPECT_TRUE(HasLine(summary, "AT RETIREMENT TOTAL TO HAVE:............. $         0"));
  EXPECT_TRUE(HasLine(summary, "Lump-Sum Now to Invest:.................. $         0"));
  EXPECT_EQ(s.Shared().retirement_total_to_have(), 0.0f);
  EXPECT_EQ(s.Shared().lump_sum_to_invest_now(), 0.0f);
  EXPECT_EQ(s.Shared().yearly_additions_required(), 0.0f);
}

TEST(DeskcSummary, NotFundableShortfallNeverShowsInfinity) {
  DeskcSession s;
  s.Control(4, 6);
  SharedFiles sh = WorkedExampleShared();
  // At 100% the after-tax return is 0, and the capital would be a yearly shortfall divided by
  // zero. The three balances earn nothing either, so just the 1,806 and 500 of benefits count
  // against 7,960, leaving 5,654 a month.
  sh.set_marginal_tax_bracket(100);
  s.PutShared(sh);
  s.PutRetirement(WorkedExampleFigures());
  // Print, confirm the dialog, save with Return and leave the menu, so that the screen, the
  // printout and the shared files all see the unfundable case.
  EXPECT_EQ(s.Run({"2", "", "", ""}), kToKovexm);
  std::string summary = s.dev.Screens().at(0);
  EXPECT_TRUE(HasLine(summary, "At Retirement Requirements to Fund/Mo.:.. $     5,654"));
  EXPECT_TRUE(HasLine(summary, "AT RETIREMENT TOTAL TO HAVE:............. $         0"));
  // The zeros say why: the shortfall cannot be funded at that rate.
  EXPECT_TRUE(HasLine(summary, "   (Shortfall CANNOT BE FUNDED at an After-Tax  0.00% Rate of Return)"));
  const std::vector<std::string>& printed = s.dev.printed();
  EXPECT_NE(std::find(printed.begin(), printed.end(),
                      "          (Shortfall CANNOT BE FUNDED at a  0.00% After-Tax Rate of Growth)"),
            printed.end());
  // The forms the formatter gives an infinity or a NaN.
  for (const char* bad : {"INF ", "%INF", "%-INF", " NAN", "%NAN"}) {
    // Looks through the entire session, not just the summary, because the same figures pass
    // through the formatter again on the way to the printer.
    EXPECT_FALSE(Contains(s.dev.screen(), bad)) << bad;
    for (const std::string& line : s.dev.printed()) EXPECT_FALSE(Contains(line, bad)) << line;
  }
  EXPECT_EQ(s.dev.printed().size(), 66u);
  EXPECT_EQ(s.Shared().retirement_total_to_have(), 0.0f);
}

TEST(DeskcDemonstration, SampleCaseWhateverWasEnteredAndNoFileTouched) {
  DeskcSession s;
  s.Control(0, 6);
  s.PutWorkedExample();
  // Copied before the run so that the files can be compared byte for byte at the end.
  const Record gen1 = s.dir.Bytes("GEN1.DAT"), gen2 = s.dir.Bytes("GEN2.DAT"), kvx6 = s.dir.Bytes("KVX6.DAT");
  // Set-up screen: 1 is ignored; missing assumptions: Return thrice and
  // accept; summary: enter data (typed figures), then print, then Return
  // (nothing saved), subjects menu Return: back to the main menu.
  std::vector<std::string> answers = {"1", "", "", "", ""};
  // Data entry takes 21 answers after the option number: 3, 3, 3, 3, 5 and 4 by the groups below.
  // The count must match the prompts, as a surplus or missing answer would shift all the later
  // ones.
  answers.insert(answers.end(), {"1",                   // enter all information
                                 "50", "60", "",        // ages
                                 "4000", "", "",        // desired income, no average
                                 "", "", "",            // social security
                                 "", "", "",            // other benefits
                                 "", "", "", "", "",    // cash and IRA/Keogh
                                 "", "", "", ""});      // pension and sale of assets
  answers.insert(answers.end(), {"2", "", "", ""});
  EXPECT_EQ(s.Run(answers), kToKovexm);
  // No answer may be left over, which shows that each scripted answer met a prompt.
  EXPECT_EQ(s.dev.answers_left(), 0u);
  std::vector<std::string> screens = s.dev.Screens();
  EXPECT_TRUE(Contains(screens.at(0), "                previously bypassed this module. Not Available in Demo Mode//"));
  EXPECT_TRUE(Contains(screens.at(0), "KOVEX - PERSONAL FINANCIAL PLANNER - DEMONSTRATION MODE"));
  EXPECT_TRUE(Contains(screens.at(1), "      //If you did not do this, the following items would appear//"));
  EXPECT_TRUE(Contains(screens.at(1), "      //For Demo we will use 10%, 5% and 35% respectively//"));
  EXPECT_TRUE(Contains(screens.at(1), "--------------------\nF(1)"));  // no empty line under the rule

  // Every summary shows the sample case.
  int summaries = 0;
  for (const std::string& screen : screens) {
    // Picks out the summaries by their underlined heading. The data entry and print screens carry
    // the same words in a title line, but there no rule follows directly.
    if (!Contains(screen, "RETIREMENT PLANNING\n-------------------")) continue;
    ++summaries;
    EXPECT_TRUE(HasLine(screen, "Current Age:..  55    Retirement Age:....  62    Years to Go:.......  7 "));
    EXPECT_TRUE(HasLine(screen, "Monthly Income in Current Dollars:........ $    5,500"));
    // 5,500 growing 5% a year for 7 years is 7,739. The after-tax rate is 10% less 35%, so 6.5%,
    // and the 358 short each month needs 66,120 at retirement, or 42,549 invested now.
    EXPECT_TRUE(HasLine(screen, "Monthly Income in Future Dollars:......... $    7,739"));
    EXPECT_TRUE(HasLine(screen, "         Total Future Income Amounts:..... $    7,381"));
    EXPECT_TRUE(HasLine(screen, "         Future Net Amount (Over/-Short):. $     -358"));
    EXPECT_TRUE(HasLine(screen, "At Retirement Requirements to Fund/Mo.:.. $       358"));
    EXPECT_TRUE(HasLine(screen, "AT RETIREMENT TOTAL TO HAVE:............. $    66,120"));
    EXPECT_TRUE(HasLine(screen, "Lump-Sum Now to Invest:.................. $    42,549"));
    EXPECT_TRUE(HasLine(screen, "                            (Based on After-Tax  6.50% Rate of Return)"));
    EXPECT_TRUE(HasLine(screen, "Yearly Additions Required to Meet Goal:.. $     7,758"));
  }
  // One after the assumptions, one after data entry and one after the print. The typed 50, 60 and
  // 4,000 show in none of them.
  EXPECT_EQ(summaries, 3);
  // Data entry offered the sample values as the current ones.
  EXPECT_TRUE(Contains(s.dev.screen(), "H(1) Your Current Age is:...........................  55 \n"));
  EXPECT_TRUE(Contains(s.dev.screen(), "KOVEX - RETIREMENT PLANNING - DEMONSTRATION MODE"));
  EXPECT_EQ(s.dev.printed().at(1), "                     SAMPLE PERSONAL RETIREMENT ANALYSIS");
  EXPECT_EQ(s.dev.printed().at(2), "                     -----------------------------------");
  EXPECT_FALSE(Contains(s.dev.screen(), "Saving Data"));
  EXPECT_TRUE(Contains(s.dev.screen(), "\n\n\nCOMPUTING - WAIT FOR MENU OPTIONS SCREEN\n"));
  EXPECT_TRUE(Contains(s.dev.screen(), "PLANNING SUBJECTS MENU:"));
  // Only the control record was written.
  EXPECT_EQ(s.dir.Bytes("GEN1.DAT"), gen1);
  EXPECT_EQ(s.dir.Bytes("KVX6.DAT"), kvx6);
  EXPECT_EQ(s.dir.Bytes("GEN2.DAT"), gen2);
}

TEST(DeskcDemonstration, FilesAreNotReadEvenWhenTheyExist) {
  DeskcSession s;
  s.Control(0, 6);
  s.PutWorkedExample();  // age 45 on file, but demonstration mode reads nothing
  // Set-up, three rates and the accept take five Returns, then 3 leaves the summary.
  EXPECT_EQ(s.Run({"", "", "", "", "", "3"}), kToKovexm);
  EXPECT_TRUE(Contains(s.dev.Screens().at(0), "RETIREMENT PLANNING MODULE SET-UP INSTRUCTIONS"));
  // The shared files hold a yield of 10, so 0.00 on this screen shows that GEN1.DAT was not read.
  EXPECT_TRUE(Contains(s.dev.Screens().at(1), "F(1)  Current Before-Tax  Yield Rate:............. %  0.00\n"));
}

TEST(DeskcStart, FirstRegularStartWithNoFiles) {
  DeskcSession s;
  s.Control(4, 6);
  // Set-up: Return; missing assumptions: Return thrice and accept; summary:
  // Return saves; subjects menu: Return.
  EXPECT_EQ(s.Run({"", "", "", "", "", "", ""}), kToKovexm);
  std::vector<std::string> screens = s.dev.Screens();
  EXPECT_TRUE(Contains(screens.at(0), "RETIREMENT PLANNING MODULE SET-UP INSTRUCTIONS\n"
                                      "----------------------------------------------\n\n"
                                      "              NOTE: If you wish to bypass this module because you\n"));
  EXPECT_TRUE(Contains(screens.at(1), "--------------------\n\nF(1)"));
  // The // notes belong to the demonstration and must not show for a mode flag of 4.
  EXPECT_FALSE(Contains(screens.at(1), "//"));
  EXPECT_TRUE(Contains(screens.at(1), "CORRECT=PRESS RETURN - REEDIT=TYPE 1 AND PRESS RETURN  \n"));
  const std::string& summary = screens.at(2);
  // Ages 0 and 0 would give no years at all, yet the summary counts 1.
  EXPECT_TRUE(HasLine(summary, "Current Age:..  0    Retirement Age:....  0    Years to Go:.......  1 "));
  EXPECT_TRUE(HasLine(summary, "Monthly Income in Future Dollars:......... $        0"));
  EXPECT_TRUE(HasLine(summary, "                           (Amount Adjusted for  5.00% Rate of Inflation)"));
  // Return at each of the three prompts takes the offered 8%, 5% and 25%; 8% less a quarter is the
  // 6% shown.
  EXPECT_TRUE(HasLine(summary, "                            (Based on After-Tax  6.00% Rate of Return)"));
  EXPECT_TRUE(HasLine(summary, "AT RETIREMENT TOTAL TO HAVE:............. $         0"));
  // Saved: the assumptions typed here go to GEN1.DAT.
  SharedFiles sh = s.Shared();
  EXPECT_EQ(sh.before_tax_yield_rate(), 8.0f);
  EXPECT_EQ(sh.inflation_rate(), 5.0f);
  EXPECT_EQ(sh.marginal_tax_bracket(), 25.0f);
  EXPECT_EQ(s.dir.Bytes("KVX6.DAT").size(), 108u);
  // Files created by this save: blanks in every numeric field's filler.
  for (const char* name : {"GEN2.DAT", "GEN3.DAT"}) {
    const Record r = s.dir.Bytes(name);
    // A numeric field is 7 bytes: a 4-byte real and 3 bytes of filler. The bound of 133 keeps the
    // last 7 bytes of the 140-byte GEN3.DAT out of the check, while the second condition ends the
    // loop at 112 for GEN2.DAT.
    for (size_t off = 0; off + 7 <= 133 && off + 7 <= r.size(); off += 7)
      for (size_t b = 4; b < 7; ++b) EXPECT_EQ(r[off + b], ' ') << name << " byte " << off + b;
  }
  EXPECT_TRUE(Contains(s.dev.screen(), "\n\n\n   ---- Saving Data to Data Files - Wait for Menu Screen  ----\n"));
  EXPECT_TRUE(Contains(s.dev.screen(), "\n\n\n  ----  Saving Data to Data Files - Wait for Menu Screen  ----\n"));
}

TEST(DeskcStart, MissingAssumptionsAnswersAndFloors) {
  DeskcSession s;
  s.Control(4, 6);
  s.PutRetirement(WorkedExampleFigures());  // no economic assumptions yet
  // Yield 1 (becomes 0, raised to 0.00001), inflation 6, bracket 0.5 kept
  // (0, raised to 0.00001); REEDIT, then accept as they stand.
  EXPECT_EQ(s.Run({"1", "6", "0.5", "1", "-3", "0.5", "0.5", "", "", ""}), kToKovexm);
  std::vector<std::string> screens = s.dev.Screens();
  EXPECT_TRUE(Contains(screens.at(0), "KOVEX - RETIREMENT PLANNING - REGULAR MODE"));
  // The repeated screen shows the values as they now stand.
  EXPECT_TRUE(Contains(screens.at(1), "F(1)  Current Before-Tax  Yield Rate:............. %  0.00\n"));
  EXPECT_TRUE(Contains(screens.at(1), "F(2)  Current Annual Inflation Rate:.............. %  6.00\n"));
  EXPECT_TRUE(Contains(screens.at(1), "F(3)  Current Marginal Tax Bracket:............... %  0.00\n"));
  SharedFiles sh = s.Shared();
  EXPECT_EQ(sh.before_tax_yield_rate(), 0.00001f);
  // The second pass answered 0.5 to this prompt, and the 6 from the first pass is still expected.
  EXPECT_EQ(sh.inflation_rate(), 6.0f);
  EXPECT_EQ(sh.marginal_tax_bracket(), 0.00001f);
}

TEST(DeskcStart, StoredYieldOfZeroGivesTheMissingAssumptionsScreen) {
  DeskcSession s;
  s.Control(4, 6);
  SharedFiles sh = WorkedExampleShared();
  sh.set_before_tax_yield_rate(0);
  s.PutShared(sh);
  s.PutRetirement(WorkedExampleFigures());
  // The typed 12 replaces the zero yield. Return keeps the stored inflation of 5 and bracket of
  // 25, a further Return accepts, and 3 leaves. 12% less a quarter gives the 9% checked on the
  // summary.
  EXPECT_EQ(s.Run({"12", "", "", "", "3"}), kToKovexm);
  // The set-up screen is skipped because KVX6.DAT holds an age; a zero yield alone is enough to
  // ask for the assumptions.
  EXPECT_TRUE(Contains(s.dev.Screens().at(0), "ECONOMIC ASSUMPTIONS"));
  EXPECT_TRUE(Contains(s.dev.Screens().at(0), "F(3)  Current Marginal Tax Bracket:............... % 25.00\n"));
  EXPECT_TRUE(HasLine(s.dev.Screens().at(1), "                            (Based on After-Tax  9.00% Rate of Return)"));
}

TEST(DeskcStart, BypassAnswerSavesAtOnceAndTheNextStartAsksAgain) {
  DeskcSession s;
  s.Control(4, 6);
  SharedFiles sh = WorkedExampleShared();
  sh.set_retirement_total_to_have(1234);  // written back as read: no summary shown
  s.PutShared(sh);
  // The 1 answers the set-up screen and Return leaves the subjects menu. Neither the assumptions
  // nor a summary comes between, so nothing is computed before the save.
  EXPECT_EQ(s.Run({"1", ""}), kToKovexm);
  std::string screen = s.dev.screen();
  EXPECT_TRUE(Contains(screen, "   ---- Saving Data to Data Files - Wait for Menu Screen  ----"));
  EXPECT_TRUE(Contains(screen, "  ----  Saving Data to Data Files - Wait for Menu Screen  ----"));
  EXPECT_TRUE(Contains(s.dev.Screens().back(), "  ----  Returning to PLANNING MAIN MENU"));
  EXPECT_TRUE(Contains(screen, "PLANNING SUBJECTS MENU:"));
  EXPECT_EQ(s.Shared().retirement_bypass_answer(), 1.0f);
  EXPECT_EQ(s.Shared().retirement_total_to_have(), 1234.0f);
  // The age is saved as 0, and that is what makes the next start show the set-up screen again.
  EXPECT_EQ(s.Retirement().current_age, 0.0f);

  TestDevice again;
  Console con(again);
  // The first session left the control record it handed to KOVEXM on file, so module 6 has to be
  // selected again before the second start.
  s.Control(4, 6);
  again.Answer("1");
  again.Answer("");
  RunDeskc(con, s.store);
  EXPECT_TRUE(Contains(again.Screens().at(0), "RETIREMENT PLANNING MODULE SET-UP INSTRUCTIONS"));
}

TEST(DeskcStart, BypassInTotalAnalysisGoesOnToModuleSeven) {
  DeskcSession s;
  s.Control(4, 6, 1);
  // One answer is enough: a bypass within a total analysis saves and passes straight to DESKD
  // without stopping at the subjects menu.
  EXPECT_EQ(s.Run({"1"}), ChainOf("DESKD"));
  EXPECT_EQ(s.Ctl().selected_module(), 7.0f);
  EXPECT_EQ(s.Ctl().run_mode(), 1.0f);
  EXPECT_EQ(s.Shared().retirement_bypass_answer(), 1.0f);
}

TEST(DeskcStart, OtherSelectedModuleShowsTheSubjectsMenu) {
  DeskcSession s;
  // No module is selected, so the program opens with its subjects menu instead of a module.
  s.Control(4, 0);
  s.PutWorkedExample();
  // Module 6 chosen here starts the module (the figures are loaded first).
  EXPECT_EQ(s.Run({"6", "3"}), kToKovexm);
  std::vector<std::string> screens = s.dev.Screens();
  EXPECT_TRUE(Contains(screens.at(0), "PLANNING SUBJECTS MENU:"));
  EXPECT_TRUE(Contains(screens.at(1), "  ----  Loading Selected SUBJECT & DATA - Wait for MENU SCREEN  ----"));
  EXPECT_TRUE(HasLine(screens.at(2), "AT RETIREMENT TOTAL TO HAVE:............. $   360,592"));
}

TEST(DeskcOptions, OptionThreeSavesNothing) {
  DeskcSession s;
  s.Control(4, 6);
  s.PutWorkedExample();
  const Record gen1 = s.dir.Bytes("GEN1.DAT"), gen3 = s.dir.Bytes("GEN3.DAT"), kvx6 = s.dir.Bytes("KVX6.DAT");
  // Enter a new desired income, then leave with 3.
  std::vector<std::string> answers = {"1", "", "", "", "4000"};
  // These 17 Returns keep the other values. With the three for the ages and the 4000 they make up
  // the 21 answers of data entry, so the 3 that follows reaches the option prompt.
  for (int i = 0; i < 17; ++i) answers.push_back("");
  answers.push_back("3");
  EXPECT_EQ(s.Run(answers), kToKovexm);
  EXPECT_EQ(s.dev.answers_left(), 0u);
  // The last screen is the message about returning to the main menu, so the summary is the one
  // before it. It shows the new 4,000, which proves that the entry was taken in memory before
  // being dropped.
  EXPECT_TRUE(HasLine(s.dev.Screens().at(s.dev.Screens().size() - 2),
                      "Monthly Income in Current Dollars:........ $    4,000"));
  EXPECT_FALSE(Contains(s.dev.screen(), "Saving Data"));
  EXPECT_EQ(s.dir.Bytes("GEN1.DAT"), gen1);
  EXPECT_EQ(s.dir.Bytes("GEN3.DAT"), gen3);
  EXPECT_EQ(s.dir.Bytes("KVX6.DAT"), kvx6);
  // The control record is the one file that changes: run mode 7 for the main menu, with module 6
  // still selected.
  EXPECT_EQ(s.Ctl().run_mode(), 7.0f);
  EXPECT_EQ(s.Ctl().selected_module(), 6.0f);
}

TEST(DeskcOptions, OptionSevenSavesAndShowsTheSummaryAgain) {
  DeskcSession s;
  s.Control(4, 6);
  s.PutWorkedExample();
  // 7 is not on the option list. It saves and shows the summary again, which then takes the 3;
  // saving does not lead to the subjects menu here as Return would.
  EXPECT_EQ(s.Run({"7", "3"}), kToKovexm);
  std::vector<std::string> screens = s.dev.Screens();
  EXPECT_TRUE(Contains(s.dev.screen(), "  ----  Saving Data to Data Files - Wait for Menu Screen  ----"));
  EXPECT_TRUE(HasLine(screens.at(screens.size() - 2), "AT RETIREMENT TOTAL TO HAVE:............. $   360,592"));
  EXPECT_FALSE(Contains(s.dev.screen(), "PLANNING SUBJECTS MENU:"));
  SharedFiles sh = s.Shared();
  EXPECT_EQ(FormatPicture(sh.retirement_total_to_have(), "#######"), " 360592");
  EXPECT_EQ(FormatPicture(sh.lump_sum_to_invest_now(), "#######"), "  84888");
  // One decimal is kept here, so the 8,327 of the summary can be seen to be stored unrounded.
  EXPECT_EQ(FormatPicture(sh.yearly_additions_required(), "#######.#"), "   8326.9");
}

TEST(DeskcOptions, TotalAnalysisReturnSavesAndStartsDeskdWithModuleSeven) {
  DeskcSession s;
  s.Control(4, 6, 1);
  s.PutWorkedExample();
  // In a total analysis a single Return at the summary saves and moves on, with module 7 already
  // in the control record for DESKD.
  EXPECT_EQ(s.Run({""}), ChainOf("DESKD"));
  std::string screen = s.dev.screen();
  EXPECT_TRUE(Contains(screen, "Type OPTION# Desired or Just Press Return to Continue (Saves New Data):.... \n"));
  EXPECT_TRUE(Contains(screen, "  ----  Saving Data to Data Files - Wait for Menu Screen  ----"));
  EXPECT_TRUE(Contains(s.dev.Screens().back(), "  ----  Loading Selected SUBJECT & DATA - Wait for MENU SCREEN  ----"));
  ControlRecord c = s.Ctl();
  EXPECT_EQ(c.selected_module(), 7.0f);
  EXPECT_EQ(c.run_mode(), 1.0f);
  // These three come from the prepared control record. DESKC has to hand them on untouched.
  EXPECT_EQ(c.value[4], 11.0f);  // carried values
  EXPECT_EQ(c.value[5], 12.0f);
  EXPECT_EQ(c.value[8], 13.0f);
  EXPECT_NE(s.Shared().retirement_total_to_have(), 0.0f);
}

TEST(DeskcOptions, ModuleSixChosenAgainShowsTheSummaryFromMemory) {
  DeskcSession s;
  s.Control(4, 6);
  s.PutShared(WorkedExampleShared());
  RetirementFigures f = WorkedExampleFigures();
  // One year before retirement, so that the first computation gives 3,000 x 1.05 = 3,150. A second
  // one starting from an age of 0 would give a very different amount.
  f.current_age = 99;
  f.retirement_age = 100;
  f.retirement_age_entered = 100;
  s.PutRetirement(f);
  // Return saves (age 0 now on file) and shows the menu; 6 there shows the
  // summary from memory: not the set-up screen a reload would give, and the
  // same figures (a new computation would run over 100 years).
  EXPECT_EQ(s.Run({"", "6", "3"}), kToKovexm);
  std::vector<std::string> screens = s.dev.Screens();
  const std::string first = screens.at(0);
  // The age of 99 is shown and saved as 0, while the amount below it still comes from the single
  // year between 99 and 100.
  EXPECT_TRUE(HasLine(first, "Current Age:..  0    Retirement Age:....  100    Years to Go:.......  1 "));
  EXPECT_TRUE(HasLine(first, "Monthly Income in Future Dollars:......... $    3,150"));
  EXPECT_EQ(s.Retirement().current_age, 0.0f);
  // Counted from the end: the return message is last, this summary is before it, and the loading
  // message is before that.
  const std::string& again = screens.at(screens.size() - 2);
  EXPECT_TRUE(Contains(screens.at(screens.size() - 3), "Loading Selected SUBJECT & DATA"));
  EXPECT_TRUE(HasLine(again, "Monthly Income in Future Dollars:......... $    3,150"));
  EXPECT_FALSE(Contains(s.dev.screen(), "SET-UP INSTRUCTIONS"));
}

// Fills the files with recognisable values, saves once, and checks three things: the module's own
// fields are replaced, the bytes of other programs come through unchanged, and a second save
// alters nothing.
TEST(DeskcFiles, SaveWritesBlankFillersIdenticalRecordsAndCarriesForeignFields) {
  DeskcSession s;
  s.Control(4, 6);
  SharedFiles sh = WorkedExampleShared();
  // Foreign values in reserved fields and fields of other programs.
  sh.gen1[8] = 0x5A;                  // field 3
  sh.set_actual_before_tax_rate_of_return(9.5f);
  sh.set_balance_sheet_date("12/31/99");
  // Runs of distinct byte values show up a shift or a partial overwrite, which a constant fill
  // would hide.
  for (size_t b = 44; b < 64; ++b) sh.gen1[b] = static_cast<uint8_t>(b);  // fields 9, 10
  sh.set_emergency_fund_amount(7000);
  for (size_t b = 91; b < 98; ++b) sh.gen2[b] = static_cast<uint8_t>(b);  // field 14
  for (size_t b = 105; b < 112; ++b) sh.gen2[b] = static_cast<uint8_t>(b);  // field 16
  for (size_t b = 0; b < 49; ++b) sh.gen3[b] = static_cast<uint8_t>(b + 1);  // fields 1 to 7
  sh.set_income(1, 52000);
  for (size_t b = 98; b < 112; ++b) sh.gen3[b] = static_cast<uint8_t>(b);  // fields 15, 16
  sh.set_cash_and_investment_assets(20000);
  for (size_t b = 133; b < 140; ++b) sh.gen3[b] = static_cast<uint8_t>(b);
  // The 777 differs from the 25,000 put into KVX6.DAT below, so the check after the save can tell
  // which of the two files wins.
  sh.set_sale_of_assets_at_retirement(777);  // replaced by KVX6.DAT's figure
  sh.set_sale_of_assets_answer(5);
  s.PutShared(sh);
  sh = s.Shared();  // as on file, fields never written with their blank filler
  RetirementFigures f = WorkedExampleFigures();
  f.sale_of_assets = 25000;
  RetirementFileExtras x;
  // Neither extra is one of the retirement figures. They travel beside them in KVX6.DAT and have
  // to come back unchanged.
  x.reserved = 42;
  x.current_age_answer = 45;
  s.PutRetirement(f, x);

  EXPECT_EQ(s.Run({"7", "3"}), kToKovexm);

  const Record kvx6 = s.dir.Bytes("KVX6.DAT");
  ASSERT_EQ(kvx6.size(), 108u);
  // KVX6.DAT starts with ten 6-byte fields, each a 4-byte real followed by 2 blanks.
  for (size_t off = 0; off < 60; off += 6)
    for (size_t b = 4; b < 6; ++b) EXPECT_EQ(kvx6[off + b], ' ') << off + b;
  // Two 10-byte fields follow at 60 and 70, each a real with 6 blanks after it.
  for (size_t off = 60; off < 80; off += 10)
    for (size_t b = 4; b < 10; ++b) EXPECT_EQ(kvx6[off + b], ' ') << off + b;
  RetirementFigures saved;
  RetirementFileExtras saved_x;
  DecodeRetirement(kvx6, saved, saved_x);
  EXPECT_EQ(saved_x.reserved, 42.0f);
  EXPECT_EQ(saved_x.current_age_answer, 45.0f);
  EXPECT_EQ(saved.sale_of_assets, 25000.0f);
  // The benefit grows at a rate of 0, so the computed amount is equal to the 500 entered.
  EXPECT_EQ(saved.other_benefit_adjusted, 500.0f);  // computed, saved

  const SharedFiles out = s.Shared();
  // Compares one byte range of two records, from included and to excluded. Both records must be at
  // least to bytes long.
  auto same = [](const Record& a, const Record& b, size_t from, size_t to) {
    return Record(a.begin() + static_cast<long>(from), a.begin() + static_cast<long>(to)) ==
           Record(b.begin() + static_cast<long>(from), b.begin() + static_cast<long>(to));
  };
  EXPECT_TRUE(same(out.gen1, sh.gen1, 8, 12));
  EXPECT_TRUE(same(out.gen1, sh.gen1, 20, 64));
  EXPECT_TRUE(same(out.gen2, sh.gen2, 0, 112));
  // The gen3 ranges leave out bytes 77 to 97 and 119 to 132. Those are the five 7-byte fields at
  // 77, 84, 91, 119 and 126, whose fillers are checked further down.
  EXPECT_TRUE(same(out.gen3, sh.gen3, 0, 77));
  EXPECT_TRUE(same(out.gen3, sh.gen3, 98, 119));
  EXPECT_TRUE(same(out.gen3, sh.gen3, 133, 140));
  EXPECT_EQ(out.sale_of_assets_at_retirement(), 25000.0f);
  EXPECT_EQ(out.sale_of_assets_answer(), 5.0f);
  EXPECT_EQ(GetReal(out.gen2, 35), 12000.0f);  // total cash assets, both fields
  EXPECT_EQ(GetReal(out.gen2, 84), 12000.0f);
  for (size_t off : {77, 84, 91, 119, 126})
    for (size_t b = 4; b < 7; ++b) EXPECT_EQ(out.gen3[off + b], ' ') << off + b;

  // A second session saving the same figures writes identical records.
  const Record gen1 = s.dir.Bytes("GEN1.DAT"), gen2 = s.dir.Bytes("GEN2.DAT"), gen3 = s.dir.Bytes("GEN3.DAT");
  TestDevice dev({"7", "3"});
  Console con(dev);
  // The record is prepared again because the first session ended with run mode 7 in it.
  s.Control(4, 6);
  EXPECT_EQ(RunDeskc(con, s.store), kToKovexm);
  // Equal bytes mean that reading and saving is stable: computed results that are read back do not
  // feed into the next computation.
  EXPECT_EQ(s.dir.Bytes("KVX6.DAT"), kvx6);
  EXPECT_EQ(s.dir.Bytes("GEN1.DAT"), gen1);
  EXPECT_EQ(s.dir.Bytes("GEN2.DAT"), gen2);
  EXPECT_EQ(s.dir.Bytes("GEN3.DAT"), gen3);
}

TEST(DeskcFiles, ModeFlagOneIsRegularWithTheDemonstrationTitleAndSampleHeading) {
  DeskcSession s;
  // Flag 1 takes the regular path for files and figures, so the stored worked example is used and
  // saved in both steps. The title of the print dialog and the heading of the page still follow
  // the demonstration wording.
  s.Control(1, 6);
  s.PutWorkedExample();
  EXPECT_EQ(s.Run({"2", "", "", ""}), kToKovexm);
  std::vector<std::string> screens = s.dev.Screens();
  EXPECT_TRUE(Contains(screens.at(0), "KOVEX - PERSONAL FINANCIAL PLANNER - REGULAR MODE"));
  EXPECT_TRUE(HasLine(screens.at(0), "AT RETIREMENT TOTAL TO HAVE:............. $   360,592"));
  EXPECT_TRUE(Contains(screens.at(1), "KOVEX - RETIREMENT PLANNING - DEMONSTRATION MODE"));
  EXPECT_EQ(s.dev.printed().at(1), "                     SAMPLE PERSONAL RETIREMENT ANALYSIS");
  EXPECT_EQ(s.dev.printed().at(47), "         To provide for desired income needed is:........  $   360,592");
  EXPECT_TRUE(Contains(s.dev.screen(), "   ---- Saving Data to Data Files"));
  EXPECT_TRUE(Contains(s.dev.screen(), "  ----  Saving Data to Data Files"));
  EXPECT_EQ(FormatPicture(s.Shared().retirement_total_to_have(), "#######"), " 360592");
}

// A mode flag below 0 is told apart by each test's own comparison: the
// demonstration notes are shown (at most 0), yet the bypass is honoured (not
// 0) and the missing-assumptions screen keeps its regular empty line (not 0).
TEST(DeskcStart, NegativeModeFlagOnTheSetUpAndAssumptionsScreens) {
  {
    DeskcSession s;
    s.Control(-1, 6);
    // Five Returns pass the set-up screen and the assumptions, and 3 leaves the summary without
    // saving.
    EXPECT_EQ(s.Run({"", "", "", "", "", "3"}), kToKovexm);
    std::vector<std::string> screens = s.dev.Screens();
    EXPECT_TRUE(Contains(screens.at(0), "                previously bypassed this module. Not Available in Demo Mode//"));
    EXPECT_TRUE(Contains(screens.at(1), "      //If you did not do this, the following items would appear//"));
    EXPECT_TRUE(Contains(screens.at(1), "--------------------\n\nF(1)"));
    EXPECT_TRUE(Contains(screens.at(1), "      //For Demo we will use 10%, 5% and 35% respectively//"));
  }
  {
    DeskcSession s;
    s.Control(-1, 6);
    // Here the 1 at the set-up screen is honoured, unlike with a flag of 0, and leads past the
    // assumptions to the save and the subjects menu.
    EXPECT_EQ(s.Run({"1", ""}), kToKovexm);
    EXPECT_FALSE(Contains(s.dev.screen(), "F(1)  Current Before-Tax"));
    EXPECT_TRUE(Contains(s.dev.screen(), "PLANNING SUBJECTS MENU:"));
    EXPECT_TRUE(s.dir.Exists("KVX6.DAT"));
    // The shared files are saved for a flag above 0 alone, so a folder without them stays that way
    // although KVX6.DAT has been created.
    EXPECT_FALSE(s.dir.Exists("GEN1.DAT"));
  }
}

TEST(DeskcFiles, NegativeModeFlagSavesOnlyTheRetirementFile) {
  // Shared files are written for a mode flag above 0, KVX6.DAT for any
  // non-zero one; the sample figures are put in place for 0 or below.
  DeskcSession s;
  s.Control(-1, 6);
  s.PutWorkedExample();
  const Record gen1 = s.dir.Bytes("GEN1.DAT");
  // There is no set-up screen to answer although the flag is below 0. The first Return saves at
  // the summary and the second leaves the subjects menu.
  EXPECT_EQ(s.Run({"", ""}), kToKovexm);
  EXPECT_FALSE(Contains(s.dev.screen(), "   ---- Saving Data to Data Files"));
  EXPECT_TRUE(Contains(s.dev.screen(), "  ----  Saving Data to Data Files"));
  // The file holds an age of 45, so the 55 here comes from the sample figures.
  EXPECT_TRUE(HasLine(s.dev.Screens().at(0), "Current Age:..  55    Retirement Age:....  62    Years to Go:.......  7 "));
  EXPECT_EQ(s.dir.Bytes("GEN1.DAT"), gen1);
  // The sample figures are what the save writes: KVX6.DAT now holds 55 where the worked example
  // had 45.
  EXPECT_EQ(s.Retirement().current_age, 55.0f);
}

}  // namespace
}  // namespace kovex
