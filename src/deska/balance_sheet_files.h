// The balance sheet figures of module 3 and their three data files,
// KVXA3.DAT, KVXB3.DAT and KVXC3.DAT: one record each of ten-byte numeric
// fields. Also the sample balance sheet of demonstration mode.
#pragma once

#include <string>

#include "common/fields.h"
#include "common/file_description.h"
#include "common/module_files.h"

namespace kovex {

class Console;
class DataStore;

// The 33 items (assets D(1) to D(21) with D(12a), D(12b), D(12c); liabilities
// E(1) to E(10)) and the stored IRA/Keogh/pension assets, all in dollars.
struct BalanceSheet {
  float d1 = 0, d2 = 0, d3 = 0, d4 = 0, d5 = 0;
  float d6 = 0, d7 = 0, d8 = 0, d9 = 0, d10 = 0;
  float d11 = 0, d12a = 0, d12b = 0, d12c = 0;
  float d13 = 0, d14 = 0, d15 = 0, d16 = 0;
  float d17 = 0, d18 = 0, d19 = 0, d20 = 0, d21 = 0;
  float e1 = 0, e2 = 0, e3 = 0, e4 = 0, e5 = 0;
  float e6 = 0, e7 = 0, e8 = 0, e9 = 0, e10 = 0;
  // D(12a) + D(12b) + D(12c) as last summed by the totals step; kept in
  // KVXB3.DAT beside the items.
  float ira_keogh_pension_assets = 0;
};

inline constexpr const char* kSampleBalanceSheetDate = "10/15/90";

struct BalanceSheetRecords {
  Record a, b, c;
};

// The three records field by field, in dollars; D(6) stands twice in
// KVXA3.DAT, the second time as "written again".
const FileDescription& BalanceFileADescription();
const FileDescription& BalanceFileBDescription();
const FileDescription& BalanceFileCDescription();

BalanceSheetRecords EncodeBalanceSheet(const BalanceSheet& s);
// Fills every figure the records carry. D(6) is decoded from both of its
// fields in KVXA3.DAT, the second last, so the second one wins.
void DecodeBalanceSheet(const BalanceSheetRecords& r, BalanceSheet& s);

// The 33 items and IRA/Keogh/pension assets.
// Missing files read as zeros.
void ReadBalanceSheetFiles(DataStore& store, BalanceSheet& s);
// The three files in order. A failed write is
// shown on the screen (and the files after it are not written); returns
// false then.
[[nodiscard]] bool WriteBalanceSheetFiles(Console& con, DataStore& store, const BalanceSheet& s);

// With mode flag 0 or less, the sample items
// and the date "10/15/90"; otherwise nothing.
void LoadBalanceSheetSamples(float mode_flag, BalanceSheet& s, std::string& date);

}  // namespace kovex
