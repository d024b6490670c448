// `kovex import`: a document of the export's JSON form checked whole, then
// written to the data folder all or nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/export.h"
#include "common/data_store.h"

namespace kovex {

// The largest document an import takes (a folder of every data file
// exports to some 30,000 bytes), and the most problems it names; the rest
// are counted.
inline constexpr size_t kMaxImportBytes = 4 << 20;
inline constexpr size_t kMostProblemsNamed = 100;

// Checks the whole document and builds the record of every file it names,
// in time linear in its length (at most kMaxImportBytes) and memory bounded
// by it.
// Returns the problems, each with its place ("GEN1.DAT inflation rate: not
// a number"); empty when the document is sound, and `files` then holds the
// records in the document's order. Every field of a file named must be
// given: a file is written whole.
std::vector<std::string> ParseImport(std::string_view json_text, std::vector<DataFile>& files);

// Writes every file's bytes through the data store's journalled change,
// all or nothing (DataStore::WriteAllOrNothing).
Status WriteAllOrNothing(DataStore& store, const std::vector<DataFile>& files);

// Makes every change, all or nothing, as WriteAllOrNothing writes (which is
// this with every file written).
Status ReplaceAllOrNothing(DataStore& store, const std::vector<FileChange>& changes);

}  // namespace kovex
