/*
 * Checks that the shared summary records keep each figure at its fixed bytes and lose nothing on
 * the way through the data folder. The first tests work on records in memory: a table of numeric
 * fields, with places written by hand, is run against the accessors, and the doubled cash total
 * and the text fields get tests of their own. The later ones send records through a DataStore on a
 * temporary folder and compare the resulting files byte by byte. They cover missing, short and
 * fully filled files, the blank filler, and a folder that cannot be written.
 */
#include "common/shared_files.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/data_store.h"
#include "testing/testing.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;


// A record of the given length whose every byte differs from its neighbours,
// so that a field written at the wrong place or a lost byte shows.
Record Pattern(size_t length, uint8_t seed) {
  Record r(length);
  // The cast wraps at 256, and neighbours still differ by 7 after the wrap. With seed 1 the record
  // starts 2, 9, 16. Two neighbouring bytes are never both zero, so no field of a pattern passes
  // for one never written.
  for (size_t i = 0; i < length; ++i) r[i] = static_cast<uint8_t>(seed + 7 * i + 1);
  return r;
}

// Each named field's bytes, written out by hand, and the row of the file's
// description it stands in.
struct NumericField {
  std::string name;
  int file;       // 1, 2 or 3
  size_t offset;
  size_t width;
  // Refers to a constant of namespace scope, which outlives the table, so copying a row is fine.
  const FieldDescription& row;
  // std::function holds both kinds of accessor used in the table: pointers to members for most
  // fields, and lambdas for the incomes, whose accessors need an index as well.
  std::function<float(const SharedFiles&)> get;
  std::function<void(SharedFiles&, float)> set;
};

// The total cash assets are left out because their setter changes two places, which the check for
// one changed field would reject. The two text fields do not fit the float accessors. Each has its
// own test further down.
std::vector<NumericField> Fields() {
  std::vector<NumericField> t = {
      {"inflation_rate", 1, 0, 4, gen1::kInflationRate,
       &SharedFiles::inflation_rate, &SharedFiles::set_inflation_rate},
      {"marginal_tax_bracket", 1, 4, 4, gen1::kMarginalTaxBracket,
       &SharedFiles::marginal_tax_bracket, &SharedFiles::set_marginal_tax_bracket},
      {"retirement_bypass_answer", 1, 12, 4, gen1::kRetirementBypassAnswer,
       &SharedFiles::retirement_bypass_answer, &SharedFiles::set_retirement_bypass_answer},
      {"before_tax_yield_rate", 1, 16, 4, gen1::kBeforeTaxYieldRate,
       &SharedFiles::before_tax_yield_rate, &SharedFiles::set_before_tax_yield_rate},
      {"actual_before_tax_rate_of_return", 1, 20, 4, gen1::kActualBeforeTaxRateOfReturn,
       &SharedFiles::actual_before_tax_rate_of_return, &SharedFiles::set_actual_before_tax_rate_of_return},
      {"emergency_fund_amount", 2, 0, 7, gen2::kEmergencyFundAmount,
       &SharedFiles::emergency_fund_amount, &SharedFiles::set_emergency_fund_amount},
      {"total_personal_assets", 2, 7, 7, gen2::kTotalPersonalAssets,
       &SharedFiles::total_personal_assets, &SharedFiles::set_total_personal_assets},
      {"total_liabilities", 2, 14, 7, gen2::kTotalLiabilities,
       &SharedFiles::total_liabilities, &SharedFiles::set_total_liabilities},
      {"total_yearly_income", 2, 21, 7, gen2::kTotalYearlyIncome,
       &SharedFiles::total_yearly_income, &SharedFiles::set_total_yearly_income},
      {"total_yearly_expenses", 2, 28, 7, gen2::kTotalYearlyExpenses,
       &SharedFiles::total_yearly_expenses, &SharedFiles::set_total_yearly_expenses},
      {"vested_pension_interest", 2, 42, 7, gen2::kVestedPensionInterest,
       &SharedFiles::vested_pension_interest, &SharedFiles::set_vested_pension_interest},
      {"mortgage_balances", 2, 49, 7, gen2::kMortgageBalances,
       &SharedFiles::mortgage_balances, &SharedFiles::set_mortgage_balances},
      {"insurance_policy_loans", 2, 56, 7, gen2::kInsurancePolicyLoans,
       &SharedFiles::insurance_policy_loans, &SharedFiles::set_insurance_policy_loans},
      {"other_liabilities", 2, 63, 7, gen2::kOtherLiabilities,
       &SharedFiles::other_liabilities, &SharedFiles::set_other_liabilities},
      {"emergency_fund_guideline", 2, 70, 7, gen2::kEmergencyFundGuideline,
       &SharedFiles::emergency_fund_guideline, &SharedFiles::set_emergency_fund_guideline},
      {"retirement_account_assets", 2, 77, 7, gen2::kRetirementAccountAssets,
       &SharedFiles::retirement_account_assets, &SharedFiles::set_retirement_account_assets},
      {"total_investment_assets", 2, 98, 7, gen2::kTotalInvestmentAssets,
       &SharedFiles::total_investment_assets, &SharedFiles::set_total_investment_assets},
      {"education_lump_sum_now", 3, 0, 7, gen3::kEducationLumpSumNow,
       &SharedFiles::education_lump_sum_now, &SharedFiles::set_education_lump_sum_now},
      {"education_yearly_savings", 3, 7, 7, gen3::kEducationYearlySavings,
       &SharedFiles::education_yearly_savings, &SharedFiles::set_education_yearly_savings},
      {"additional_life_insurance", 3, 14, 7, gen3::kAdditionalLifeInsurance,
       &SharedFiles::additional_life_insurance, &SharedFiles::set_additional_life_insurance},
      {"disability_income_gap", 3, 21, 7, gen3::kDisabilityIncomeGap,
       &SharedFiles::disability_income_gap, &SharedFiles::set_disability_income_gap},
      {"education_fund_today", 3, 28, 7, gen3::kEducationFundToday,
       &SharedFiles::education_fund_today, &SharedFiles::set_education_fund_today},
      {"retirement_total_to_have", 3, 77, 7, gen3::kRetirementTotalToHave,
       &SharedFiles::retirement_total_to_have, &SharedFiles::set_retirement_total_to_have},
      {"lump_sum_to_invest_now", 3, 84, 7, gen3::kLumpSumToInvestNow,
       &SharedFiles::lump_sum_to_invest_now, &SharedFiles::set_lump_sum_to_invest_now},
      {"yearly_additions_required", 3, 91, 7, gen3::kYearlyAdditionsRequired,
       &SharedFiles::yearly_additions_required, &SharedFiles::set_yearly_additions_required},
      {"cash_and_investment_assets", 3, 112, 7, gen3::kCashAndInvestmentAssets,
       &SharedFiles::cash_and_investment_assets, &SharedFiles::set_cash_and_investment_assets},
      {"sale_of_assets_at_retirement", 3, 119, 7, gen3::kSaleOfAssetsAtRetirement,
       &SharedFiles::sale_of_assets_at_retirement, &SharedFiles::set_sale_of_assets_at_retirement},
      {"sale_of_assets_answer", 3, 126, 7, gen3::kSaleOfAssetsAnswer,
       &SharedFiles::sale_of_assets_answer, &SharedFiles::set_sale_of_assets_answer},
  };
  // The incomes are fields 8 to 11, so the bytes run 49, 56, 63 and 70. The lambdas capture i by
  // value because they are called long after the loop variable is gone.
  for (int i = 1; i <= 4; ++i)
    t.push_back({"income " + std::to_string(i), 3, 49 + 7 * static_cast<size_t>(i - 1), 7, gen3::kIncome[i - 1],
                 [i](const SharedFiles& f) { return f.income(i); },
                 [i](SharedFiles& f, float v) { f.set_income(i, v); }});
  return t;
}

// Gives a reference into f, so it needs an object that is not const; that is why the saved copy in
// the test below is not const either. Every number other than 1 and 2 selects GEN3.DAT.
Record& RecordOf(SharedFiles& f, int file) { return file == 1 ? f.gen1 : file == 2 ? f.gen2 : f.gen3; }

TEST(SharedFiles, EachNamedFieldSitsAtItsBytesAndTouchesNothingElse) {
  for (const NumericField& field : Fields()) {
    SCOPED_TRACE(field.name);
    // The description row is compared with the numbers written by hand, so a shifted field shows
    // here even though getter and setter, which share that row, would still agree with each other.
    EXPECT_EQ(field.row.offset, field.offset);
    EXPECT_EQ(field.row.width, field.width);
    EXPECT_EQ(field.row.kind, FieldKind::kReal);
    SharedFiles f;
    // Filled records rather than zeros, so that a stray write changes a byte that can be noticed.
    // Each file has its own seed, which makes the three records differ too.
    f.gen1 = Pattern(kGen1File.length, 1);
    f.gen2 = Pattern(kGen2File.length, 2);
    f.gen3 = Pattern(kGen3File.length, 3);
    SharedFiles before = f;
    field.set(f, 1234.5f);
    // 1234.5 is exact in binary, so the value must come back equal and no tolerance is needed.
    EXPECT_EQ(field.get(f), 1234.5f);
    // The expected record is the old one with the value put at the place written by hand.
    // Comparing whole records checks the field, its filler and the bytes around it in one go.
    Record expected = RecordOf(before, field.file);
    PutReal(expected, field.offset, field.width, 1234.5f);
    EXPECT_EQ(RecordOf(f, field.file), expected);
    // The other two records must be unchanged, which catches an accessor that writes to the wrong
    // file's record.
    for (int other = 1; other <= 3; ++other) {
      if (other != field.file) {
        EXPECT_EQ(RecordOf(f, other), RecordOf(before, other));
      }
    }
  }
}

TEST(SharedFiles, TotalCashAssetsIsReadFromFieldThirteenAndWrittenToBoth) {
  // Field n starts at byte 7(n-1): field 6 at 7 * 5 = 35 and field 13 at 7 * 12 = 84.
  EXPECT_EQ(gen2::kTotalCashAssets.offset, 35u);
  EXPECT_EQ(gen2::kTotalCashAssetsAgain.offset, 84u);
  SharedFiles f;
  // The copies get different values on purpose; with equal ones the test could not tell which of
  // them the getter reads.
  PutReal(f.gen2, 35, 7, 111);  // field 6
  PutReal(f.gen2, 84, 7, 222);  // field 13
  EXPECT_EQ(f.total_cash_assets(), 222);
  f.set_total_cash_assets(333);
  EXPECT_EQ(GetReal(f.gen2, 35), 333);
  EXPECT_EQ(GetReal(f.gen2, 84), 333);
  // The value takes the first 4 of the 7 bytes, so the filler starts at 35 + 4 = 39 and 84 + 4 =
  // 88.
  EXPECT_EQ(f.gen2[39], ' ');
  EXPECT_EQ(f.gen2[88], ' ');
}

TEST(SharedFiles, TextFieldsAreTakenWholeAndCutAtTenCharacters) {
  EXPECT_EQ(gen1::kBalanceSheetDate.offset, 24u);
  EXPECT_EQ(gen1::kDateAnswer.offset, 34u);
  SharedFiles f;
  EXPECT_EQ(f.balance_sheet_date(), "");  // never written: zero bytes
  f.set_balance_sheet_date("10/15/90");
  // The first ten characters are "a date far"; the rest must be dropped and not run on into the
  // reserved bytes that start at 44.
  f.set_date_answer("a date far too long");
  EXPECT_EQ(f.balance_sheet_date(), "10/15/90  ");
  EXPECT_EQ(f.date_answer(), "a date far");
  // The two fields lie side by side, bytes 24 to 33 and 34 to 43, so one read of 20 characters
  // shows the padding of the first and the cut of the second.
  EXPECT_EQ(GetText(f.gen1, 24, 20), "10/15/90  a date far");
}

TEST(SharedFiles, MissingFilesReadAsZerosAndAreNotCreated) {
  TempDir dir;
  DataStore store(dir.path());
  SharedFiles f = ReadSharedFiles(store);
  EXPECT_EQ(f.gen1, Record(kGen1File.length, 0));
  EXPECT_EQ(f.gen2, Record(kGen2File.length, 0));
  EXPECT_EQ(f.gen3, Record(kGen3File.length, 0));
  // Reading alone must leave the folder as it was; the files come into being only on a write.
  EXPECT_FALSE(dir.Exists(kGen1File.name));
  EXPECT_FALSE(dir.Exists(kGen2File.name));
  EXPECT_FALSE(dir.Exists(kGen3File.name));
}

TEST(SharedFiles, ReadChangeWriteCarriesEveryForeignByte) {
  TempDir dir;
  DataStore store(dir.path());
  // No field in these patterns is wholly zero, so the write adds no filler and a byte that differs
  // afterwards was changed by mistake.
  dir.Put(kGen1File.name, Pattern(kGen1File.length, 10));
  dir.Put(kGen2File.name, Pattern(kGen2File.length, 20));
  dir.Put(kGen3File.name, Pattern(kGen3File.length, 30));
  SharedFiles f = ReadSharedFiles(store);
  f.set_before_tax_yield_rate(8);
  f.set_income(2, 32000);
  // An assertion that ends the test, since comparing files after a failed write would only add
  // misleading failures.
  ASSERT_TRUE(IsOk(WriteSharedFiles(store, f)));

  Record g1 = Pattern(kGen1File.length, 10);
  // Only two fields may differ from the patterns: the yield rate at byte 16 of GEN1.DAT and the
  // second income at 49 + 7 = 56 of GEN3.DAT. GEN2.DAT is written as well but has to come out as
  // it went in.
  PutReal(g1, 16, 4, 8);
  Record g3 = Pattern(kGen3File.length, 30);
  PutReal(g3, 56, 7, 32000);
  EXPECT_EQ(dir.Bytes(kGen1File.name), g1);
  EXPECT_EQ(dir.Bytes(kGen2File.name), Pattern(kGen2File.length, 20));
  EXPECT_EQ(dir.Bytes(kGen3File.name), g3);  // bytes 133-139 included
}

// A numeric field that no file held yet (all its bytes zero) is written as
// the value 0 with its blank filler; the two text fields and the bytes of
// GEN3.DAT that no field covers are left as they are.
TEST(SharedFiles, FieldsNeverWrittenGetTheirBlankFillerOnWrite) {
  TempDir dir;
  DataStore store(dir.path());
  ASSERT_TRUE(IsOk(WriteSharedFiles(store, ReadSharedFiles(store))));
  // Builds the bytes of a number 0 in a field of the given width: four zero bytes, then blanks, so
  // width 7 ends in three blanks and width 10 in six.
  auto field = [](size_t width) {
    Record r(width, ' ');
    for (size_t b = 0; b < 4; ++b) r[b] = 0;
    return r;
  };
  Record g1;
  // The six 4-byte fields have no room for filler and stay plain zeros. With 20 text blanks and
  // two reserved fields of 10 bytes, the record comes to 24 + 20 + 20 = 64.
  for (int i = 0; i < 6; ++i) g1.insert(g1.end(), {0, 0, 0, 0});
  g1.insert(g1.end(), 20, ' ');  // the two text fields, empty
  for (int i = 0; i < 2; ++i) {
    Record f = field(10);
    g1.insert(g1.end(), f.begin(), f.end());
  }
  Record g2, g3;
  for (int i = 0; i < 16; ++i) {
    Record f = field(7);
    g2.insert(g2.end(), f.begin(), f.end());
  }
  // Nineteen fields fill bytes 0 to 132, reserved ones included; the 7 unused bytes added after
  // the loop stay zero and bring the record to 140.
  for (int i = 0; i < 19; ++i) {
    Record f = field(7);
    g3.insert(g3.end(), f.begin(), f.end());
  }
  g3.insert(g3.end(), 7, 0);
  EXPECT_EQ(dir.Bytes(kGen1File.name), g1);
  EXPECT_EQ(dir.Bytes(kGen2File.name), g2);
  EXPECT_EQ(dir.Bytes(kGen3File.name), g3);
}

TEST(SharedFiles, ShortFileIsReadZeroFilledAndWrittenAtFullLength) {
  TempDir dir;
  DataStore store(dir.path());
  // The file ends inside its first field, after the 4 value bytes and before the filler. These
  // bytes are not zero, so the field counts as written and must go out unchanged.
  dir.Put(kGen3File.name, Record{0x95, 0xBF, 0xD6, 0x33});
  SharedFiles f = ReadSharedFiles(store);
  ASSERT_TRUE(IsOk(WriteSharedFiles(store, f)));
  EXPECT_EQ(dir.Bytes(kGen1File.name).size(), kGen1File.length);
  EXPECT_EQ(dir.Bytes(kGen2File.name).size(), kGen2File.length);
  Record g3 = dir.Bytes(kGen3File.name);
  // The length is asserted first because the next check takes the first four bytes by iterator,
  // which needs a record at least that long.
  ASSERT_EQ(g3.size(), kGen3File.length);
  EXPECT_EQ(Record(g3.begin(), g3.begin() + 4), (Record{0x95, 0xBF, 0xD6, 0x33}));
}

TEST(SharedFiles, FailedWriteIsReported) {
  TempDir dir;
  // The path lies inside the new temporary folder and nothing creates it, so the first write has
  // nowhere to go and its failure must come back to the caller.
  DataStore store(dir.path() / "missing-folder");
  EXPECT_FALSE(WriteSharedFiles(store, SharedFiles()).ok());
}

}  // namespace
}  // namespace kovex
