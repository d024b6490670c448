// The income and expense data files: KVXA2.DAT (40 bytes, B(1) to B(4) in
// fields of 10 bytes) and KVXB2.DAT (108 bytes, C(1) to C(18) in fields of
// 6 bytes). Each field holds its real in the first 4 bytes, low byte first,
// then blanks.
#pragma once

#include "common/fields.h"
#include "common/file_description.h"
#include "common/module_files.h"
#include "deska/income_statement_figures.h"

namespace kovex {

class Console;
class DataStore;

// The two records field by field: B(1) to B(4) and C(1) to C(18), yearly
// amounts in dollars.
const FileDescription& IncomeFileDescription();
const FileDescription& ExpenseFileDescription();

Record EncodeIncomes(const IncomeExpense& items);
Record EncodeExpenses(const IncomeExpense& items);
void DecodeIncomes(const Record& rec, IncomeExpense& items);
void DecodeExpenses(const Record& rec, IncomeExpense& items);

// Both records; a missing file reads as zeros.
void ReadIncomeFiles(DataStore& store, IncomeExpense& items);
// KVXA2.DAT, then KVXB2.DAT. A failed write is shown
// on the screen (the second file is then not written); returns false.
[[nodiscard]] bool WriteIncomeFiles(Console& con, DataStore& store, const IncomeExpense& items);

}  // namespace kovex
