// Record layouts of KVXA2.DAT and KVXB2.DAT.
#include "deska/income_statement_files.h"

#include <array>

#include "common/data_store.h"

namespace kovex {

namespace {

// The two files use different field widths, so each has its own small helper below that fixes the
// width for all its fields.
constexpr size_t kIncomeWidth = 10;
constexpr size_t kExpenseWidth = 6;

FieldDescription Income(size_t n, std::string_view code, std::string_view name) {
  return RealField(kIncomeWidth, n, code, name);
}
FieldDescription Expense(size_t n, std::string_view code, std::string_view name) {
  return RealField(kExpenseWidth, n, code, name);
}

}  // namespace

// Built on the first call and kept for the rest of the run, so callers may hold the reference.
// Entry n describes B(n), which is element n - 1 of the array handed to the encoder; the order
// must match.
const FileDescription& IncomeFileDescription() {
  static const FileDescription d{kIncomeFile.name, kIncomeFile.length, {
      Income(1, "B(1)", "your yearly salary"),
      Income(2, "B(2)", "spouse's yearly salary"),
      Income(3, "B(3)", "yearly investment income"),
      Income(4, "B(4)", "yearly other income (rents, royalties, retirement, social security)"),
  }};
  return d;
}

// Eighteen entries in the order of the c array. Reading and writing share this one description, so
// a change to it alters the layout in both directions and affects files already saved.
const FileDescription& ExpenseFileDescription() {
  static const FileDescription d{kExpenseFile.name, kExpenseFile.length, {
      Expense(1, "C(1)", "food"),
      Expense(2, "C(2)", "housing payment"),
      Expense(3, "C(3)", "real estate taxes"),
      Expense(4, "C(4)", "electric/gas/oil"),
      Expense(5, "C(5)", "telephone"),
      Expense(6, "C(6)", "housing repairs"),
      Expense(7, "C(7)", "other housing expenses"),
      Expense(8, "C(8)", "auto loan payments"),
      Expense(9, "C(9)", "gasoline/oil"),
      Expense(10, "C(10)", "transportation repairs"),
      Expense(11, "C(11)", "other transportation"),
      Expense(12, "C(12)", "clothing/personal care"),
      Expense(13, "C(13)", "medical care"),
      Expense(14, "C(14)", "entertainment"),
      Expense(15, "C(15)", "savings/investment"),
      Expense(16, "C(16)", "social security taxes"),
      Expense(17, "C(17)", "income taxes"),
      Expense(18, "C(18)", "other expenses"),
  }};
  return d;
}

Record EncodeIncomes(const IncomeExpense& it) { return EncodeReals(IncomeFileDescription(), it.b); }
Record EncodeExpenses(const IncomeExpense& it) { return EncodeReals(ExpenseFileDescription(), it.c); }
void DecodeIncomes(const Record& rec, IncomeExpense& it) { DecodeReals(IncomeFileDescription(), rec, it.b); }
void DecodeExpenses(const Record& rec, IncomeExpense& it) { DecodeReals(ExpenseFileDescription(), rec, it.c); }

// Only the items are stored, never the totals, so the caller has to compute those after reading.
// The module does so by going on to its summary start.
void ReadIncomeFiles(DataStore& store, IncomeExpense& it) {
  DecodeIncomes(store.Read(kIncomeFile), it);
  DecodeExpenses(store.Read(kExpenseFile), it);
}

// Incomes are written first. If that returns false, the expense file is not attempted and the
// result is false. True means that both writes succeeded. A zero B(3) goes out as the small value
// it is held as, since nothing converts it here.
bool WriteIncomeFiles(Console& con, DataStore& store, const IncomeExpense& it) {
  return WriteOrWarn(con, store, kIncomeFile.name, EncodeIncomes(it)) &&
         WriteOrWarn(con, store, kExpenseFile.name, EncodeExpenses(it));
}

}  // namespace kovex
