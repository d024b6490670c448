// The recap of information.
#include "deskd/recap.h"

#include <string>

#include "common/data_store.h"
#include "common/real_math.h"
#include "deskd/deskd_files.h"
#include "common/module_registry.h"
#include "deskd/deskd_texts.h"

namespace kovex {

namespace {

float Finite(float v) { return StoreReal(D(v)); }

// A file that stands in the data folder, readable or not.
bool InFolder(const DataStore& store, const char* name) {
  return store.ReadWholeFile(name).status != ReadStatus::kNotFound;
}

constexpr const char* kModuleNames[10] = {
    nullptr,           nullptr,          " 2. INCOME/EXPENSE", " 3. BALANCE SHEET", " 4. ASSUMPTIONS",
    " 5. EDUCATION",   " 6. RETIREMENT", " 7. LIFE INSURANCE", " 8. DISABILITY",    " 9. TAX & INFLATION",
};

// The columns of the figures: two to a line, each a dotted label and a
// figure, the module's name before them.
constexpr int kFirstColumn = 21;
constexpr int kSecondColumn = 51;
constexpr size_t kItemWidth = 18;

void Item(LineWriter& out, int column, std::string_view label, float v, const char* picture = kDollarPicture) {
  out.Tab(column);
  out.Print(Dotted(label, kItemWidth));
  out.Picture(v, picture);
}

// Wider, one to a line.
void WideItem(LineWriter& out, std::string_view label, float v, const char* picture = kDollarPicture) {
  out.Tab(kFirstColumn);
  out.LabelledLine(Dotted(label, kSecondColumn - kFirstColumn + kItemWidth - 11), v, picture);
}

void Rates4(LineWriter& out, const Rates& rates) {
  out.Tab(kFirstColumn);
  RateFigures(out, rates, {"Yield ", " Inflation ", " Tax ", " After-Tax "}, "");
}

// One module's entry: its name, then its figures or why there are none.
// Returns the number of lines it took.
int Entry(LineWriter& out, int m, const Recap& r) {
  out.Print(kModuleNames[m]);
  if (!r.planned[static_cast<size_t>(m)]) {
    out.Tab(kFirstColumn);
    out.PrintLine("not yet planned");
    return 1;
  }
  // Two figures on a line, and a third on the next.
  auto three = [&](const char* l1, float v1, const char* l2, float v2, const char* l3, float v3) {
    Item(out, kFirstColumn, l1, v1);
    Item(out, kSecondColumn, l2, v2);
    out.PrintLine();
    Item(out, kFirstColumn, l3, v3);
    out.PrintLine();
    return 2;
  };
  switch (m) {
    case 2:
      return three("Yearly Income", r.yearly_income, "Yearly Expenses", r.yearly_expenses, "Left Over",
                   r.left_over);
    case 3:
      return three("Total Assets", r.total_assets, "Liabilities", r.total_liabilities, "Net Worth", r.net_worth);
    case 4:
      Rates4(out, r.rates);
      Item(out, kFirstColumn, "Emergency Fund", r.emergency_fund);
      out.PrintLine();
      return 2;
    case 5:
      Item(out, kFirstColumn, "Lump Sum Now", r.education_lump_sum);
      Item(out, kSecondColumn, "Yearly Savings", r.education_yearly_savings);
      out.PrintLine();
      return 1;
    case 6:
      if (r.retired) {
        out.Tab(kFirstColumn);
        out.PrintLine("bypassed (retired)");
        return 1;
      }
      return three("Total to Have", r.total_to_have, "Lump Sum Now", r.lump_sum_now, "Yearly Additions",
                   r.yearly_additions);
    case 7:
      if (r.insurance_surplus > 0) {
        WideItem(out, "Surplus, No More Insurance Needed", r.insurance_surplus);
      } else {
        WideItem(out, "Additional Life Insurance Needed", r.additional_insurance);
      }
      return 1;
    case 8:
      WideItem(out, "Monthly Disability Income Gap", r.disability_gap);
      return 1;
    default:
      WideItem(out, "Real After-Tax Rate of Return", r.real_rate, "    ###.##%");
      return 1;
  }
}

}  // namespace

Recap GatherRecap(const DataStore& store, const DeskdState& s) {
  Recap r;
  const SharedFiles& sh = s.shared;
  r.planned[2] = InFolder(store, "KVXA2.DAT");
  r.planned[3] = InFolder(store, "KVXA3.DAT");
  r.planned[4] = s.rates.yield != 0;
  const char* files[] = {"KVX5.DAT", "KVX6.DAT", kCapitalNeedsFile.name, kIncomeProtectionFile.name, kTaxInflationFile.name};
  for (int m = 5; m <= 9; ++m) r.planned[static_cast<size_t>(m)] = InFolder(store, files[m - 5]);

  r.yearly_income = Finite(sh.total_yearly_income());
  r.yearly_expenses = Finite(sh.total_yearly_expenses());
  r.left_over = StoreReal(D(r.yearly_income) - D(r.yearly_expenses));
  r.total_assets = Finite(sh.total_personal_assets());
  r.total_liabilities = Finite(sh.total_liabilities());
  r.net_worth = StoreReal(D(r.total_assets) - D(r.total_liabilities));
  r.rates = s.rates;
  r.emergency_fund = Finite(sh.emergency_fund_amount());
  r.education_lump_sum = Finite(sh.education_lump_sum_now());
  r.education_yearly_savings = Finite(sh.education_yearly_savings());
  r.retired = Is(sh.retirement_bypass_answer(), 1);
  r.total_to_have = Finite(sh.retirement_total_to_have());
  r.lump_sum_now = Finite(sh.lump_sum_to_invest_now());
  r.yearly_additions = Finite(sh.yearly_additions_required());
  r.additional_insurance = Finite(sh.additional_life_insurance());
  if (r.additional_insurance == 0 && r.planned[7])
    r.insurance_surplus =
        ComputeCapitalNeeds(DecodeCapitalNeeds(store.Read(kCapitalNeedsFile)), s.rates).surplus;
  r.disability_gap = Finite(sh.disability_income_gap());
  r.real_rate = RealAfterTaxRate(s.rates);
  return r;
}

Recap SampleRecap() {
  Recap r;
  for (int m = 2; m <= 9; ++m) r.planned[static_cast<size_t>(m)] = true;
  r.yearly_income = 113000;
  r.yearly_expenses = 101000;
  r.left_over = 12000;
  r.total_assets = 1440200;
  r.total_liabilities = 422000;
  r.net_worth = 1018200;
  r.rates = SampleRates();
  r.emergency_fund = 20000;
  r.education_lump_sum = 114111;
  r.education_yearly_savings = 27398;
  r.total_to_have = 66120;
  r.lump_sum_now = 42549;
  r.yearly_additions = 7758;
  r.additional_insurance = 924471;
  r.disability_gap = 1500;
  r.real_rate = RealAfterTaxRate(r.rates);
  return r;
}

void ShowRecap(Program& program, const Recap& r) {
  program.TitleAndHeading(ModuleSubject(10));
  for (int m = 2; m <= 9; ++m) Entry(program.con, m, r);
}

void PrintRecap(Printer& p, const ControlRecord& ctl, const Recap& r) {
  PageStart(p, ctl, "RECAP OF THE FINANCIAL PLAN");
  p.PrintLine("         The Results of Each Planning Module as Last Saved");
  p.PrintLine();
  PageRule(p);
  int lines = 3;
  for (int m = 2; m <= 9; ++m) {
    p.PrintLine();
    lines += 1 + Entry(p, m, r);
  }
  p.PrintLine();
  PageRule(p);
  lines += 2;
  p.PrintLine("          Rates are those of the Economic Assumptions (Module 4); a module");
  p.PrintLine("          not yet planned has no data file in the data folder yet.");
  lines += 2;
  p.EmptyLines(kPageBodyLines - lines);
  PageEnd(p, ctl);
}

}  // namespace kovex
