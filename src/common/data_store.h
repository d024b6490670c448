// The data files of the current directory: one fixed-length record each,
// read whole (zero-filled where the file is shorter, all zeros when it is
// missing) and written whole through a temporary file renamed into place.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/fields.h"

namespace kovex {

class Console;

class DataStore {
 public:
  explicit DataStore(std::filesystem::path dir) : dir_(std::move(dir)) {}

  // Record 1 of the file, exactly `length` bytes.
  Record Read(std::string_view name, size_t length) const;
  // Writes the record as the whole file. Returns an error text naming the
  // file and the reason, or nullopt on success.
  std::optional<std::string> Write(std::string_view name, const Record& rec) const;
  // Deletes every file whose name ends in `suffix` (".DAT"). Returns an error
  // text for the first file that could not be deleted, or nullopt.
  std::optional<std::string> DeleteAllEndingIn(std::string_view suffix) const;

  const std::filesystem::path& dir() const { return dir_; }
  std::filesystem::path PathOf(std::string_view name) const { return dir_ / std::string(name); }

 private:
  std::filesystem::path dir_;
};

// Writes the record; on failure shows the reason on the screen and waits for
// Return, so that nothing failed is taken as saved. Returns true on success.
bool WriteOrWarn(Console& con, const DataStore& store, std::string_view name, const Record& rec);

// Shows a failure (file error text) on the screen and waits for Return.
void ShowFileError(Console& con, const std::string& error);

}  // namespace kovex
