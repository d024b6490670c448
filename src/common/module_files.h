// The data files of the planning modules, each named (and its record's
// length given) once, here: each program's file header takes its own from
// here, and DESKD's recap asks the data folder for every module's.
#pragma once

#include <cstddef>

#include "common/fields.h"

namespace kovex {

inline constexpr RecordFile kIncomeFile{"KVXA2.DAT", 40};
inline constexpr RecordFile kExpenseFile{"KVXB2.DAT", 108};
inline constexpr RecordFile kBalanceFileA{"KVXA3.DAT", 120};
inline constexpr RecordFile kBalanceFileB{"KVXB3.DAT", 120};
inline constexpr RecordFile kBalanceFileC{"KVXC3.DAT", 110};
inline constexpr const char* kEducationFile = "KVX5.DAT";
inline constexpr size_t kEducationLength = 258;
inline constexpr RecordFile kRetirementFile{"KVX6.DAT", 108};
inline constexpr RecordFile kCapitalNeedsFile{"KVX7.DAT", 100};
inline constexpr RecordFile kIncomeProtectionFile{"KVX8.DAT", 70};
inline constexpr RecordFile kTaxInflationFile{"KVX9.DAT", 20};

}  // namespace kovex
