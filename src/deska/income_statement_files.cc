// Record layouts of KVXA2.DAT and KVXB2.DAT.
#include "deska/income_statement_files.h"

#include <vector>

#include "common/data_store.h"

namespace kovex {

namespace {

const std::vector<size_t> kIncomeWidths(4, 10);
const std::vector<size_t> kExpenseWidths(18, 6);

}  // namespace

Record EncodeIncomes(const IncomeExpense& it) {
  Record rec(kIncomeLength, ' ');
  PutReals(rec, kIncomeWidths, std::vector<float>(it.b.begin(), it.b.end()));
  return rec;
}

Record EncodeExpenses(const IncomeExpense& it) {
  Record rec(kExpenseLength, ' ');
  PutReals(rec, kExpenseWidths, std::vector<float>(it.c.begin(), it.c.end()));
  return rec;
}

void DecodeIncomes(const Record& rec, IncomeExpense& it) {
  std::vector<float> v = GetReals(rec, kIncomeWidths);
  for (size_t i = 0; i < it.b.size(); ++i) it.b[i] = v[i];
}

void DecodeExpenses(const Record& rec, IncomeExpense& it) {
  std::vector<float> v = GetReals(rec, kExpenseWidths);
  for (size_t i = 0; i < it.c.size(); ++i) it.c[i] = v[i];
}

void ReadIncomeFiles(const DataStore& store, IncomeExpense& it) {
  DecodeIncomes(store.Read(kIncomeFile, kIncomeLength), it);
  DecodeExpenses(store.Read(kExpenseFile, kExpenseLength), it);
}

bool WriteIncomeFiles(Console& con, const DataStore& store, const IncomeExpense& it) {
  return WriteOrWarn(con, store, kIncomeFile, EncodeIncomes(it)) &&
         WriteOrWarn(con, store, kExpenseFile, EncodeExpenses(it));
}

}  // namespace kovex
