/*
 * Checks the data files' descriptions against the records they describe. The first test walks each
 * description alone and shows that its fields tile the record without gap or overlap. The second
 * writes a figure through a program's own codec or accessor and reads it back at the offset the
 * description gives for its name, so a codec and a description that drift apart are caught. The
 * third does the same for the control record's whole numbers and two text dates.
 */
#include "cli/data_files.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "common/control_record.h"
#include "common/shared_files.h"
#include "deska/income_statement_files.h"
#include "deska/balance_sheet_files.h"
#include "deskc/retirement_file.h"
#include "deskd/capital_needs_files.h"
#include "deskd/income_protection_files.h"
#include "deskd/tax_inflation_files.h"

namespace kovex {
namespace {

// Every byte of every record belongs to exactly one field, names are unique
// within a file, and each kind has a unit that fits it.
TEST(DataFiles, EveryDescriptionCoversItsRecordOnce) {
  std::set<std::string> files;
  for (const FileDescription* d : DataFileDescriptions()) {
    SCOPED_TRACE(std::string(d->file));
    EXPECT_TRUE(files.insert(std::string(d->file)).second);
    // The offset where the next field has to begin. A field at 0 of width 4 asks for the next one
    // at 4; a start at 6 would be a gap and a start at 2 an overlap.
    size_t next = 0;
    std::set<std::string> names;
    for (const FieldDescription& f : d->fields) {
      SCOPED_TRACE(std::string(f.name));
      EXPECT_EQ(f.offset, next);
      // Taken from the field's own offset, so a gap is reported once and the fields after it are
      // checked from there.
      next = f.offset + f.width;
      EXPECT_FALSE(f.name.empty());
      EXPECT_TRUE(names.insert(std::string(f.name)).second);
      // Compares addresses: Find must return this very field, not another one that answers to its
      // name.
      EXPECT_EQ(d->Find(f.name), &f);
      // There is no default case, so a kind added to FieldKind would pass without a unit check
      // until it is given a case here.
      switch (f.kind) {
        case FieldKind::kReal:
          EXPECT_GE(f.width, 4u);
          EXPECT_TRUE(f.unit == "dollars" || f.unit == "percent" || f.unit == "years" || f.unit == "number");
          break;
        case FieldKind::kWhole:
          EXPECT_GE(f.width, 2u);
          EXPECT_EQ(f.unit, "whole number");
          break;
        case FieldKind::kText:
          EXPECT_EQ(f.unit, "text");
          break;
        case FieldKind::kReserved:
        case FieldKind::kUnused:
          EXPECT_EQ(f.unit, "hex");
          EXPECT_TRUE(f.code.empty());
          break;
      }
    }
    // Catches a description that stops short of the record's end or runs past it, which the
    // offsets alone can't show.
    EXPECT_EQ(next, d->length);
  }
  // Addresses again: the registry must hold the same object that the accessor returns, not a copy.
  EXPECT_EQ(FindDataFile("GEN2.DAT"), &Gen2FileDescription());
  EXPECT_EQ(FindDataFile("GEN4.DAT"), nullptr);
}

// ADD_FAILURE records the failure and goes on; the fatal ASSERT macros can't be used in a function
// that returns a value. The -1 returned then can't equal the 1234.5 the caller expects.
float RealOf(const FileDescription& d, const Record& rec, std::string_view name) {
  const FieldDescription* f = d.Find(name);
  if (!f) ADD_FAILURE() << "no field " << name << " in " << d.file;
  return f ? GetReal(rec, f->offset) : -1;
}

// The names stand where the programs' own codecs put the figures: each case
// sets one figure through the program's codec (or the shared files'
// accessor) and finds it under its name, code and unit.
TEST(DataFiles, NamesMatchWhereTheProgramsPutTheFigures) {
  // write takes a figure and returns the whole encoded record, so codecs with quite different
  // types share one loop. code is empty where the figure has no item code.
  struct Case {
    const FileDescription& file;
    std::string_view name, code, unit;
    std::function<Record(float)> write;
  };
  // Captures i by value because the inner lambda outlives this call. The arrays count from 0 and
  // the item codes from 1, so income(1) is B(2) and expense(15) is C(16).
  auto income = [](int i) { return [i](float v) { IncomeExpense it; it.b[i] = v; return EncodeIncomes(it); }; };
  auto expense = [](int i) { return [i](float v) { IncomeExpense it; it.c[i] = v; return EncodeExpenses(it); }; };
  // One encoding yields several records, so a second member pointer picks the one where the figure
  // is looked for: d6 in a, d18 in b, e10 in c.
  auto balance = [](float BalanceSheet::*m, Record BalanceSheetRecords::*which) {
    return [m, which](float v) { BalanceSheet s; s.*m = v; return EncodeBalanceSheet(s).*which; };
  };
  auto retirement = [](float RetirementFigures::*m) {
    return [m](float v) { RetirementFigures f; f.*m = v; return EncodeRetirement(f, {}); };
  };
  // I(n) counts as the item code does, unlike the arrays above: capital(4) sets I(4).
  auto capital = [](int n) { return [n](float v) { CapitalNeedsItems in; in.I(n) = v; return EncodeCapitalNeeds(in); }; };
  auto income_protection = [](int n) {
    return [n](float v) { IncomeProtectionItems in; in.J(n) = v; return EncodeIncomeProtection(in); };
  };
  // No encoding step is needed: the setter writes into the records that SharedFiles itself holds,
  // and which picks one of them.
  auto shared = [](void (SharedFiles::*set)(float), Record SharedFiles::*which) {
    return [set, which](float v) { SharedFiles s; (s.*set)(v); return s.*which; };
  };
  // A figure stored twice has a case for each place with the same write, so one call must fill
  // both, as with total cash assets and its copy in GEN2.DAT.
  const Case cases[] = {
      {IncomeFileDescription(), "spouse's yearly salary", "B(2)", "dollars", income(1)},
      {IncomeFileDescription(), "yearly other income (rents, royalties, retirement, social security)", "B(4)",
       "dollars", income(3)},
      {ExpenseFileDescription(), "food", "C(1)", "dollars", expense(0)},
      {ExpenseFileDescription(), "social security taxes", "C(16)", "dollars", expense(15)},
      {ExpenseFileDescription(), "other expenses", "C(18)", "dollars", expense(17)},
      {BalanceFileADescription(), "market value of stocks and securities", "D(6)", "dollars",
       balance(&BalanceSheet::d6, &BalanceSheetRecords::a)},
      {BalanceFileADescription(), "market value of stocks and securities, written again", "D(6)", "dollars",
       balance(&BalanceSheet::d6, &BalanceSheetRecords::a)},
      {BalanceFileADescription(), "cash value of life insurance", "D(11)", "dollars",
       balance(&BalanceSheet::d11, &BalanceSheetRecords::a)},
      {BalanceFileBDescription(), "IRA/Keogh/pension assets", "", "dollars",
       balance(&BalanceSheet::ira_keogh_pension_assets, &BalanceSheetRecords::b)},
      {BalanceFileBDescription(), "value of personal property", "D(18)", "dollars",
       balance(&BalanceSheet::d18, &BalanceSheetRecords::b)},
      {BalanceFileBDescription(), "value of deferred/retirement annuities", "D(12c)", "dollars",
       balance(&BalanceSheet::d12c, &BalanceSheetRecords::b)},
      {BalanceFileBDescription(), "other real property mortgages", "E(2)", "dollars",
       balance(&BalanceSheet::e2, &BalanceSheetRecords::b)},
      {BalanceFileCDescription(), "other liabilities", "E(10)", "dollars",
       balance(&BalanceSheet::e10, &BalanceSheetRecords::c)},
      {BalanceFileCDescription(), "collectable debts receivable", "D(19)", "dollars",
       balance(&BalanceSheet::d19, &BalanceSheetRecords::c)},
      {RetirementFileDescription(), "current age", "H(1)", "years", retirement(&RetirementFigures::current_age)},
      {RetirementFileDescription(), "social security benefit, current estimated monthly amount", "H(4)", "dollars",
       retirement(&RetirementFigures::social_security)},
      {RetirementFileDescription(), "desired monthly retirement income in current dollars", "H(3)", "dollars",
       retirement(&RetirementFigures::desired_income)},
      {RetirementFileDescription(), "yearly contribution to the retirement fund", "H(6)", "dollars",
       retirement(&RetirementFigures::yearly_contribution)},
      {RetirementFileDescription(), "reserved cash and investments", "", "dollars",
       retirement(&RetirementFigures::reserved_cash)},
      {RetirementFileDescription(), "future age for average", "", "years", retirement(&RetirementFigures::average_to_age)},
      {RetirementFileDescription(), "pension return rate", "H(10)", "percent",
       retirement(&RetirementFigures::pension_rate)},
      {CapitalNeedsFileDescription(), "education fund in today's dollars", "I(4)", "dollars", capital(4)},
      {CapitalNeedsFileDescription(), "years that income is needed", "I(7)", "years", capital(7)},
      {CapitalNeedsFileDescription(), "assets available", "I(10)", "dollars", capital(10)},
      {IncomeProtectionFileDescription(), "waiting period in months", "J(6)", "number", income_protection(6)},
      {IncomeProtectionFileDescription(), "years the protection must last", "J(7)", "years", income_protection(7)},
      {TaxInflationFileDescription(), "years", "N(2)", "years", [](float v) { return EncodeTaxInflation({0, v}); }},
      {Gen1FileDescription(), "inflation rate", "F(2)", "percent",
       shared(&SharedFiles::set_inflation_rate, &SharedFiles::gen1)},
      {Gen1FileDescription(), "before-tax yield rate", "F(1)", "percent",
       shared(&SharedFiles::set_before_tax_yield_rate, &SharedFiles::gen1)},
      {Gen1FileDescription(), "retirement bypass answer", "", "number",
       shared(&SharedFiles::set_retirement_bypass_answer, &SharedFiles::gen1)},
      {Gen2FileDescription(), "total cash assets", "", "dollars",
       shared(&SharedFiles::set_total_cash_assets, &SharedFiles::gen2)},
      {Gen2FileDescription(), "total cash assets, written again", "", "dollars",
       shared(&SharedFiles::set_total_cash_assets, &SharedFiles::gen2)},
      {Gen2FileDescription(), "total investment assets", "", "dollars",
       shared(&SharedFiles::set_total_investment_assets, &SharedFiles::gen2)},
      {Gen2FileDescription(), "emergency fund amount", "F(4)", "dollars",
       shared(&SharedFiles::set_emergency_fund_amount, &SharedFiles::gen2)},
      {Gen3FileDescription(), "cash and investment assets", "", "dollars",
       shared(&SharedFiles::set_cash_and_investment_assets, &SharedFiles::gen3)},
      {Gen3FileDescription(), "sale of assets answer", "H(11)", "dollars",
       shared(&SharedFiles::set_sale_of_assets_answer, &SharedFiles::gen3)},
      {Gen3FileDescription(), "yearly investment income", "B(3)", "dollars",
       [](float v) { SharedFiles s; s.set_income(3, v); return s.gen3; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file.file) + " " + std::string(c.name));
    const FieldDescription* f = c.file.Find(c.name);
    // Fatal because f is dereferenced next; it ends the test, so the cases after a missing name
    // are not run.
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->code, c.code);
    EXPECT_EQ(f->unit, c.unit);
    // 1234.5 has an exact binary form, so a plain comparison will do, with no tolerance for
    // rounding.
    EXPECT_EQ(RealOf(c.file, c.write(1234.5f), c.name), 1234.5f);
  }
}

TEST(DataFiles, ControlValuesAndTextsByName) {
  ControlRecord ctl;
  // Ten different values, so two swapped names can't both pass.
  ctl.value = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  Record rec = EncodeControl(ctl);
  const FileDescription& d = ControlFileDescription();
  // The names below stand in the order of the values, so return code, the eighth, has to read 8.
  int n = 1;
  for (const char* name : {"run mode", "presentation flag", "selected module", "disk set-up", "value 5", "value 6",
                           "mode flag", "return code", "value 9", "printer type"})
    EXPECT_EQ(GetWhole(rec, d.Find(name)->offset), n++) << name;

  // The two dates are 8 and 6 characters long, so the shorter one also shows that ReadField
  // returns the text without padding.
  SharedFiles s;
  s.set_balance_sheet_date("10/15/90");
  s.set_date_answer("1/2/91");
  EXPECT_EQ(ReadField(*Gen1FileDescription().Find("balance sheet date"), s.gen1).text, "10/15/90");
  EXPECT_EQ(ReadField(*Gen1FileDescription().Find("date answer"), s.gen1).text, "1/2/91");
}

}  // namespace
}  // namespace kovex
