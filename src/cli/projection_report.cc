// The projection's table and CSV file.
#include "cli/projection_report.h"

#include <cmath>
#include <cstdio>

#include "common/format.h"

namespace kovex {

namespace {

// Wide enough for the largest float in whole dollars.
constexpr const char* kWholeDollars = "###,###,###,###,###,###,###,###,###,###,###,###,###,###";
// The widest row, with an unpaid amount, has the age and five money columns: 5 + 5 x 15 = 80, the
// full width of the screen. Widening either column breaks that limit.
constexpr int kColumn = 15;  // width of a money column of the table
constexpr int kAgeColumn = 5;

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(' ');
  // Without this return a text of blanks alone would pass npos to substr, which throws.
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(' ') + 1 - b);
}

std::string Right(const std::string& text, int width) {
  // Text that is too wide is returned whole, so a huge amount shifts its row but loses no digits.
  // The test also keeps the unsigned subtraction below from wrapping round.
  if (static_cast<int>(text.size()) >= width) return text;
  return std::string(width - text.size(), ' ') + text;
}

std::string Left(const std::string& text, int width) {
  if (static_cast<int>(text.size()) >= width) return text;
  return text + std::string(width - text.size(), ' ');
}

std::string Percent(float v) { return Trim(FormatPicture(v, "###.##%")); }

std::string Cents(float v) {
  // The largest float has 39 digits before the point; with a sign, two decimals and the terminator
  // that is 44 bytes.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
  return buf;
}

std::string ScenarioLine(const ScenarioProjection& s) {
  // A remedy not offered has no savings to show, so its reason starts where the amount would.
  if (s.remedy != Remedy::kOffered) return Left(ScenarioTitle(s), 36) + Verdict(s);
  return Left(ScenarioTitle(s), 36) + Right(Dollars(s.savings_at_retirement), 12) + "   " + Verdict(s);
}

}  // namespace

std::string ScenarioTitle(const ScenarioProjection& s) {
  std::string name = ScenarioName(s.scenario);
  // An offered remedy that adds nothing still shows its amount, as "of $0".
  if (s.remedy == Remedy::kOffered && s.scenario != Scenario::kAsPlanned) name += " of " + Dollars(s.added);
  return name;
}

std::string HorizonLine(const HorizonAdditions& h) {
  const std::string lead = "To last to age " + AgeText(h.to_age) + ", yearly additions";
  // An empty note is the signal that there are additions to print, so a new reason belongs in
  // HorizonNote, which the CSV uses as well.
  const std::string why = HorizonNote(h);
  return why.empty() ? lead + " of " + Dollars(h.additions) : lead + ": " + why;
}

std::string HorizonNote(const HorizonAdditions& h) {
  // The remedy is tested first because additions is 0 by default: tested earlier, that 0 would
  // read as "none needed" for a remedy that cannot be offered.
  if (h.remedy == Remedy::kCannotBeFunded) return "cannot be funded at this after-tax rate";
  if (h.remedy == Remedy::kNoSavingYears) return "no saving years left";
  if (!h.reachable) return "none up to " + Dollars(static_cast<float>(kMostHorizonAdditions)) + " a year";
  if (h.additions == 0) return "none needed";
  return "";
}

std::string Dollars(float v) {
  std::string digits = Trim(FormatPicture(std::fabs(v), kWholeDollars));
  // The sign is put back after rounding, and only if a digit other than 0 is left: -1200 gives
  // "-$1,200" but -0.4 gives "$0".
  return (v < 0 && digits != "0" ? "-$" : "$") + digits;
}

std::string ProjectionTable(const Projection& p) {
  const RetirementFigures& f = p.fig;
  // The year rows come from this scenario alone, so the plan must stay first in the array.
  const ScenarioProjection& plan = p.scenarios[0];
  std::string out;
  auto line = [&out](const std::string& text) { out += text + "\n"; };

  line("RETIREMENT PROJECTION: WILL THE SAVINGS LAST?");
  const std::string retiring = p.retirement_start == f.retirement_age
                                   ? ", retiring at " + AgeText(f.retirement_age)
                                   : " (past retirement age " + AgeText(f.retirement_age) + ": drawing from now)";
  line("Age " + AgeText(f.current_age) + retiring);
  line("Inflation " + Percent(f.inflation) + ", after-tax rate of return " +
       Percent(AfterTaxRate(f.tax_bracket, f.yield_rate)));
  line("Income needed at retirement: " + Dollars(p.need_at_retirement) +
       " a month, rising with inflation every year");
  // What this projection assumes, beside what retirement planning does.
  line("Here the savings are drawn down as the need rises, to the horizon age " + AgeText(p.to_horizon.to_age) +
       ".");
  line("Retirement planning (module 6) sizes its capital so that the capital's");
  line("earnings pay the first year's shortfall, with no inflation after retirement.");
  line("");

  line("SAVING FOR RETIREMENT, AS PLANNED");
  line(Right("Age", kAgeColumn) + Right("Cash & Invest.", kColumn) + Right("IRA/Keogh", kColumn) +
       Right("Pension", kColumn) + Right("Total", kColumn));
  for (const SavingYear& y : plan.saving)
    line(Right(AgeText(y.age), kAgeColumn) + Right(Dollars(y.cash), kColumn) + Right(Dollars(y.ira), kColumn) +
         Right(Dollars(y.pension), kColumn) + Right(Dollars(y.total), kColumn));
  // The savings at retirement include this sum, but the saving rows have no column for it. A
  // negative sale is printed too.
  if (f.sale_of_assets != 0) line("Sale of assets at retirement: " + Dollars(f.sale_of_assets));
  line("");

  line("IN RETIREMENT, AS PLANNED");
  line(Right("Age", kAgeColumn) + Right("Income Needed", kColumn) + Right("Benefits", kColumn) +
       Right("From Savings", kColumn) + Right("Savings Left", kColumn) + Right("Unpaid", kColumn));
  for (const RetiredYear& y : plan.retired) {
    std::string row = Right(AgeText(y.age), kAgeColumn) + Right(Dollars(y.need), kColumn) +
                      Right(Dollars(y.benefits), kColumn) + Right(Dollars(y.drawn), kColumn) +
                      Right(Dollars(y.savings), kColumn);
    // Only a year that falls short gets the last cell; other rows end at column 65.
    if (y.unpaid > 0) row += Right(Dollars(y.unpaid), kColumn);
    line(row);
  }
  line(Verdict(plan));
  line("");

  // The widths 36 and 12 must match those in ScenarioLine, or the heading no longer stands over
  // its amounts.
  line(Left("THREE SCENARIOS", 36) + Right("At " + AgeText(p.retirement_start), 12));
  for (const ScenarioProjection& s : p.scenarios) line(ScenarioLine(s));
  line(HorizonLine(p.to_horizon));
  return out;
}

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string out = "\"";
  for (char c : text) {
    // A quote inside a quoted field is doubled: a,"b" becomes "a,""b""".
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

std::string ProjectionCsv(const Projection& p) {
  std::string out;
  auto row = [&out](std::initializer_list<std::string> fields) {
    bool first = true;
    for (const std::string& field : fields) {
      if (!first) out += ',';
      out += CsvField(field);
      first = false;
    }
    out += "\r\n";
  };
  row({"scenario", "phase", "age", "cash_and_investments", "ira_keogh", "pension", "total_savings",
       "income_needed", "benefits", "drawn_from_savings", "unpaid", "savings_at_year_end"});
  // A remedy not offered has no rows in either list, so it drops out here without a test.
  for (const ScenarioProjection& s : p.scenarios) {
    const std::string name = ScenarioName(s.scenario);
    // Saving rows fill columns 4 to 7 and retired rows 8 to 12; the empty strings keep each at the
    // header's 12 fields. The age at which retirement starts appears in both phases.
    for (const SavingYear& y : s.saving)
      row({name, "saving", AgeText(y.age), Cents(y.cash), Cents(y.ira), Cents(y.pension), Cents(y.total), "", "", "",
           "", ""});
    for (const RetiredYear& y : s.retired)
      row({name, "retired", AgeText(y.age), "", "", "", "", Cents(y.need), Cents(y.benefits), Cents(y.drawn),
           Cents(y.unpaid), Cents(y.savings)});
  }
  // The yearly additions that last to the horizon age: empty where there are
  // none to give, with the reason beside them.
  const HorizonAdditions& h = p.to_horizon;
  // Additions of 0 still count as given: the record then holds 0.00 beside "none needed". An empty
  // amount means that none can be given, so the note alone cannot decide this.
  const bool given = h.remedy == Remedy::kOffered && h.reachable;
  // This record has 4 fields, not 12, so a reader must take it apart from the year rows.
  row({"horizon", AgeText(h.to_age), given ? Cents(h.additions) : "", HorizonNote(h)});
  return out;
}

}  // namespace kovex
