// The table of yearly returns the odds are drawn from: for each calendar
// year, the total returns of US large stocks, Baa corporate bonds, 3-month
// treasury bills and 10-year treasury notes and the change of consumer
// prices, all in percent. The project ships one such table
// (data/annual-returns-1928-2024.csv); a user may give another of the same
// columns.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kovex::odds {

struct ReturnsYear {
  int year = 0;
  float stocks = 0;
  float corporate_bonds = 0;
  float treasury_bills = 0;
  float treasury_notes = 0;
  float inflation = 0;
};

struct ReturnsTable {
  std::vector<ReturnsYear> years;  // consecutive calendar years, oldest first
};

// Where a returns file is wrong: its line and column (both from 1; the
// column counts bytes of that line) and what is wrong there.
struct ReturnsError {
  int line = 0;
  int column = 0;
  std::string message;
};

struct ReturnsRead {
  ReturnsTable table;                 // empty when `error` is set
  std::optional<ReturnsError> error;  // the first problem found
};

// The header line the file must begin with: the columns in this order.
inline constexpr std::string_view kReturnsHeader =
    "year,stocks,corporate_bonds,treasury_bills,treasury_notes,inflation";

// Reads a returns file's text: the header line, then one line per year with
// a whole year and five numbers in decimal notation, the years consecutive.
// Lines may end in LF or CR LF, and blank lines at the end are ignored. A
// return or an inflation rate must lie above -100 (a loss of everything or
// more cannot be compounded) and below 1000. At least one year is needed.
ReturnsRead ParseReturns(std::string_view text);

}  // namespace kovex::odds
