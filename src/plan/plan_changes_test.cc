/*
 * Tests the what-if changes from the typed text through to the plan's results. Most tests start
 * from the demonstration plan, read a change with ReadChange, make it with ApplyChanges and
 * evaluate the outcome with EvaluatePlan. The main test sets each change against the same edit
 * made through the module's own decoder and encoder, and also checks which results move. The
 * others cover results worked by hand, plans without module files, and texts that must be refused.
 */
#include "plan/plan_changes.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "common/shared_files.h"
#include "deskb/education_file.h"
#include "deskc/retirement_file.h"
#include "deskd/capital_needs_files.h"
#include "deskd/income_protection_files.h"
#include "deskd/tax_inflation_files.h"
#include "plan/plan_results.h"

namespace kovex {
namespace {

// A change that is refused is reported with its reason, and an empty change is returned, so the
// test goes on without reading an optional that holds nothing.
PlanChange Read(const std::string& text, const PlanFiles& files) {
  ChangeReading r = ReadChange(text, files);
  EXPECT_TRUE(r.change) << text << ": " << r.error;
  return r.change.value_or(PlanChange{});
}

// The files with one module's figure changed through that module's own
// codec, as its entry pages would change it.
using Edit = std::function<void(PlanFiles&)>;

// Only the first shared record is put back, which is enough for the rates used below. A case that
// set a figure in one of the other two would lose it here and would need that record written as
// well.
Edit Shared(std::function<void(SharedFiles&)> change) {
  return [change](PlanFiles& p) {
    SharedFiles s;
    s.gen1 = p.RecordOf(kGen1File);
    s.gen2 = p.RecordOf(kGen2File);
    s.gen3 = p.RecordOf(kGen3File);
    change(s);
    p.files[kGen1File.name] = s.gen1;
  };
}

// The extras are decoded and encoded again untouched, so the by-hand file differs from the plan's
// only in what the change does to the figures.
Edit Retirement(std::function<void(RetirementFigures&)> change) {
  return [change](PlanFiles& p) {
    RetirementFigures f;
    RetirementFileExtras x;
    DecodeRetirement(p.RecordOf(kRetirementFile), f, x);
    change(f);
    p.files[kRetirementFile.name] = EncodeRetirement(f, x);
  };
}

// The two functions of a case are independent routes to one outcome: the text goes through the
// table of named changes, the edit through the codecs. A wrong field name or sign in the table
// then shows as a difference.
struct ChangeCase {
  const char* change;
  Edit same_by_hand;
  std::set<std::string> moves;  // the results that move; all others stay
};

const std::set<std::string> kRetirementResults = {
    "retirement_capital",     "retirement_lump_sum",          "retirement_yearly_additions",
    "run_out_age_as_planned", "run_out_age_yearly_additions", "run_out_age_lump_sum"};

// The first set is taken by value, so adding to it leaves the shared constant as it was.
std::set<std::string> With(std::set<std::string> a, std::initializer_list<std::string> b) {
  a.insert(b);
  return a;
}

TEST(PlanChangesTest, EachChangeMovesTheResultsThatDependOnItAndNoOther) {
  const std::set<std::string> education = {"student_1_lump_sum",      "student_1_yearly_savings",
                                           "student_2_lump_sum",      "student_2_yearly_savings",
                                           "education_lump_sum",      "education_yearly_savings"};
  // The yield and the tax bracket share this set because both act through the after-tax rate.
  // Inflation does not touch that rate, so its own set leaves out after_tax_rate and the education
  // results.
  std::set<std::string> yield_moves = With(kRetirementResults, {"after_tax_rate", "additional_insurance",
                                                                 "disability_capital", "real_rate"});
  yield_moves.insert(education.begin(), education.end());
  const ChangeCase cases[] = {
      {"yield=6", Shared([](SharedFiles& s) { s.set_before_tax_yield_rate(6); }), yield_moves},
      {"tax=25", Shared([](SharedFiles& s) { s.set_marginal_tax_bracket(25); }), yield_moves},
      {"inflation=4", Shared([](SharedFiles& s) { s.set_inflation_rate(4); }),
       With(kRetirementResults, {"additional_insurance", "disability_capital", "real_rate", "thousand_buys"})},
      {"retire-at=64", Retirement([](RetirementFigures& f) { f.retirement_age = f.retirement_age_entered = 64; }),
       kRetirementResults},
      {"save-more=5000", Retirement([](RetirementFigures& f) { f.yearly_contribution += 5000; }),
       kRetirementResults},
      {"spend-less=1000", Retirement([](RetirementFigures& f) { f.desired_income -= 1000; }), kRetirementResults},
      {"benefits=2500", Retirement([](RetirementFigures& f) { f.social_security = 2500; }), kRetirementResults},
      {"college-growth=2",
       [](PlanFiles& p) {
         EducationPlan plan = DecodeEducation(p.RecordOf({kEducationFile, kEducationLength}));
         plan.cost_inflation += 2;
         p.files[kEducationFile] = EncodeEducation(plan);
       },
       education},
      {"insurance=100000",
       [](PlanFiles& p) {
         // I(9) is the item that the named change reaches as "life insurance in force".
         CapitalNeedsItems items = DecodeCapitalNeeds(p.RecordOf(kCapitalNeedsFile));
         items.I(9) += 100000;
         p.files[kCapitalNeedsFile.name] = EncodeCapitalNeeds(items);
       },
       {"additional_insurance"}},
  };
  const PlanFiles demo = DemonstrationPlanFiles();
  // These are the results before any change, against which each case is judged for what moved and
  // what stayed.
  const PlanResults saved = EvaluatePlan(demo, {.compare_stored = false});
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.change);
    const PlanChange change = Read(c.change, demo);
    const PlanResults whatif = EvaluatePlan(ApplyChanges(demo, {&change, 1}), {.compare_stored = false});
    PlanFiles by_hand = demo;
    // The edit works on a fresh copy for each case, so no case sees the changes of an earlier one.
    c.same_by_hand(by_hand);
    const PlanResults expected = EvaluatePlan(by_hand, {.compare_stored = false});
    // The figures stand in the order of the result rows, so one index serves for the key and for
    // all three evaluations.
    for (size_t i = 0; i < ResultRows().size(); ++i) {
      const std::string key(ResultRows()[i].key);
      EXPECT_EQ(whatif.figures[i], expected.figures[i]) << key;
      // A run-out age counts whole years, and may stay where it was.
      if (c.moves.count(key) == 0) {
        // A result that a change newly affects fails here until its key is added to the case's
        // set.
        EXPECT_EQ(whatif.figures[i], saved.figures[i]) << key;
      } else if (key.rfind("run_out_age", 0) != 0) {
        // Equality with the by-hand result would also hold if both routes did nothing, so the
        // listed results must really differ from the saved ones.
        EXPECT_NE(whatif.figures[i], saved.figures[i]) << key;
      }
    }
  }
}

TEST(PlanChangesTest, ChangesWorkedByHand) {
  const PlanFiles demo = DemonstrationPlanFiles();
  // Each text is read against the unchanged plan, and the changes are then applied together in the
  // order given. An empty list gives the plan's own results, which the check with yield=10 relies
  // on: 10 is the yield the plan already has.
  auto after = [&](std::vector<std::string> texts) {
    std::vector<PlanChange> changes;
    for (const std::string& t : texts) changes.push_back(Read(t, demo));
    return EvaluatePlan(ApplyChanges(demo, changes), {.compare_stored = false});
  };
  // (1 - 25/100) x 10 = 7.5.
  EXPECT_EQ(after({"tax=25"}).Get("after_tax_rate"), PlanFigure::Of(7.5f));
  // Insurance of the whole 924,471 needed leaves none to buy.
  EXPECT_EQ(after({"insurance=924471"}).Get("additional_insurance"), PlanFigure::Of(0));
  // Changes add up: 300 and 700 taken from the income need are 1,000.
  EXPECT_EQ(after({"spend-less=300", "spend-less=700"}).figures, after({"spend-less=1000"}).figures);
  // Later changes win over earlier ones that set the same figure.
  EXPECT_EQ(after({"yield=3", "yield=10"}).figures, after({}).figures);
  // A real after-tax rate of 0: inflation equal to the after-tax rate.
  EXPECT_EQ(after({"inflation=6.5"}).Get("real_rate"), PlanFigure::Of(0));
}

TEST(PlanChangesTest, AModuleFileThatIsMissingStaysMissing) {
  PlanFiles none;
  // Reading succeeds without any files because the range of this change is made of plain numbers.
  // The missing file matters only when the change is applied.
  const PlanChange insurance = Read("insurance=5000", none);
  const PlanChange yield = Read("yield=6", none);
  const PlanFiles changed = ApplyChanges(none, std::vector<PlanChange>{insurance, yield});
  EXPECT_FALSE(changed.Has(kCapitalNeedsFile.name));
  // The rates live in the shared files, which a change can start.
  EXPECT_TRUE(changed.Has(kGen1File.name));
  // The new shared file holds zeros apart from the yield, so the tax bracket is 0 and the
  // after-tax rate is (1 - 0/100) x 6 = 6.
  EXPECT_EQ(EvaluatePlan(changed).Get("after_tax_rate"), PlanFigure::Of(6));
}

TEST(PlanChangesTest, AChangeThatCannotBeMadeIsRefusedWithItsName) {
  // Two ranges in the cases depend on these figures: the 55 in the retirement age messages and the
  // 5,500 in the spending message. Another demonstration plan would need other texts.
  const PlanFiles demo = DemonstrationPlanFiles();  // current age 55, income needed 5,500 a month
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {"yield", "a change is NAME=VALUE"},
      {"=5", "a change is NAME=VALUE"},
      {"dividends=5", "no figure is called dividends"},
      {"yield=", " is no number"},
      {"yield=six", "six is no number"},
      {"yield=inf", "inf is no number"},
      {"yield=nan", "nan is no number"},
      {"yield=0x10", "0x10 is no number"},
      {"yield=5%", "5% is no number"},
      {"yield=100.5", "from -50 to 100"},
      {"inflation=-51", "from -50 to 100"},
      {"retire-at=54", "the retirement age must be from 55 to 100"},
      {"retire-at=101", "from 55 to 100"},
      {"save-more=-1", "from 0 to 10,000,000"},
      {"spend-less=5500.5", "from 0 to 5,500"},
      {"college-growth=51", "from -50 to 50"},
      {"benefits=1000001", "from 0 to 1,000,000"},
      {"insurance=1000000000.5", "from 0 to 1,000,000,000"},
      {"insurance=1e3", "1e3 is no number"},
      {"yield=+5", "+5 is no number"},
  };
  for (const auto& c : cases) {
    const ChangeReading r = ReadChange(c.text, demo);
    EXPECT_FALSE(r.change) << c.text;
    // The message must begin with the change exactly as typed, so that a user who gives several
    // can tell which one was refused.
    EXPECT_EQ(r.error.rfind(std::string(c.text) + ": ", 0), 0u) << r.error;
    EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
  }
  // The ends of the ranges are taken.
  for (const char* ok : {"yield=-50", "yield=100", "retire-at=55", "retire-at=100", "spend-less=5500", "tax=1"})
    EXPECT_TRUE(ReadChange(ok, demo).change) << ok;
}

}  // namespace
}  // namespace kovex
