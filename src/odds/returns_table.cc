// Reading the table of yearly returns.
#include "odds/returns_table.h"

#include <array>
#include <charconv>
#include <cmath>

#include "common/text.h"

namespace kovex::odds {

namespace {

constexpr double kLowest = -100;   // exclusive
constexpr double kHighest = 1000;  // exclusive

struct Field {
  std::string_view text;
  int column = 0;  // from 1
};

// An empty line still gives one field, empty and at column 1, and two commas in a row give an
// empty field between them: "1928,1,2,,4,5" has one at column 10. The fields are views into
// `line`, so its text must outlive them.
std::vector<Field> SplitFields(std::string_view line) {
  std::vector<Field> fields;
  size_t start = 0;
  while (true) {
    size_t comma = line.find(',', start);
    size_t end = comma == std::string_view::npos ? line.size() : comma;
    fields.push_back({line.substr(start, end - start), static_cast<int>(start) + 1});
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return fields;
}

// The table is built empty here, so years read before the problem are dropped.
ReturnsRead Fail(int line, int column, std::string message) {
  return {{}, ReturnsError{line, column, std::move(message)}};
}

}  // namespace

ReturnsRead ParseReturns(std::string_view text) {
  std::vector<std::string_view> lines;
  // A newline that ends the text adds no line after it, because `start` then equals the size. The
  // CR goes before the line is stored, so that it neither joins the last value nor counts in a
  // column.
  for (size_t start = 0; start < text.size();) {
    size_t nl = text.find('\n', start);
    size_t end = nl == std::string_view::npos ? text.size() : nl;
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = nl == std::string_view::npos ? text.size() : nl + 1;
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  // Text of blank lines alone also ends here, so `lines[0]` exists below.
  if (lines.empty()) return Fail(1, 1, "the file is empty; expected the header " + std::string(kReturnsHeader));

  const std::vector<Field> header = SplitFields(lines[0]);
  const std::vector<Field> names = SplitFields(kReturnsHeader);
  for (size_t i = 0; i < names.size(); ++i) {
    // A column missing at the end is placed one past the line: "year,stocks,corporate_bonds" has
    // 27 bytes, so column 28.
    if (i >= header.size())
      return Fail(1, static_cast<int>(lines[0].size()) + 1, "missing column \"" + std::string(names[i].text) + "\"");
    if (header[i].text != names[i].text)
      return Fail(1, header[i].column,
                  "expected column \"" + std::string(names[i].text) + "\", found \"" + std::string(header[i].text) +
                      "\"");
  }
  if (header.size() > names.size()) return Fail(1, header[names.size()].column, "unexpected column after inflation");

  ReturnsRead read;
  for (size_t n = 1; n < lines.size(); ++n) {
    const int line_no = static_cast<int>(n) + 1;
    const std::vector<Field> fields = SplitFields(lines[n]);
    // A blank line between years fails here too: its single empty field leaves "stocks" missing at
    // column 1.
    if (fields.size() < names.size())
      return Fail(line_no, static_cast<int>(lines[n].size()) + 1,
                  "missing value of \"" + std::string(names[fields.size()].text) + "\"");
    if (fields.size() > names.size())
      return Fail(line_no, fields[names.size()].column, "more values than the header's six columns");

    ReturnsYear y;
    const Field& year = fields[0];
    auto [end, ec] = std::from_chars(year.text.data(), year.text.data() + year.text.size(), y.year);
    // from_chars stops at the first character it can't use, reading 19 from "19x8", so `end` must
    // have reached the end of the field. It also takes a minus sign, which is refused separately.
    if (ec != std::errc() || end != year.text.data() + year.text.size() || year.text.empty() || year.text[0] == '-')
      return Fail(line_no, year.column, "the year \"" + std::string(year.text) + "\" is not a whole number");
    if (!read.table.years.empty() && y.year != read.table.years.back().year + 1)
      return Fail(line_no, year.column,
                  "the year " + std::to_string(y.year) + " does not follow " +
                      std::to_string(read.table.years.back().year) + "; the years must be consecutive");

    // The order must match the header's columns after the year, since value i is read from field i
    // + 1. All five are floats, so the compiler would not notice two swapped.
    std::array<float*, 5> values = {&y.stocks, &y.corporate_bonds, &y.treasury_bills, &y.treasury_notes,
                                    &y.inflation};
    for (size_t i = 0; i < values.size(); ++i) {
      const Field& f = fields[i + 1];
      const std::string name(names[i + 1].text);
      double v = 0;
      auto [vend, vec] = std::from_chars(f.text.data(), f.text.data() + f.text.size(), v);
      // from_chars alone would accept "1e2", "nan" and "1.", so the notation is checked as well.
      if (!IsPlainDecimal(f.text) || vec != std::errc() || vend != f.text.data() + f.text.size())
        return Fail(line_no, f.column, "the " + name + " value \"" + std::string(f.text) + "\" is not a number");
      // Written as a negated "inside" test, so a NaN would fail it too.
      if (!(v > kLowest && v < kHighest))
        return Fail(line_no, f.column,
                    "the " + name + " value " + std::string(f.text) + " is outside the range above -100 and below 1000");
      *values[i] = static_cast<float>(v);
    }
    read.table.years.push_back(y);
  }
  if (read.table.years.empty())
    return Fail(2, 1, "no year follows the header");
  return read;
}

}  // namespace kovex::odds
