// A record of numeric fields of one width, one after another, each holding
// one figure (a float member) of a struct. Its rows, one per field in byte
// order, are the only place each field is written: the figure it holds, its
// item code, its name and its unit. The record's description (for the
// export and import), its encoder and its decoder are all made from them:
//
//   constexpr FigureRow<BalanceSheet> kRowsB[] = {
//       {&BalanceSheet::ira_keogh_pension_assets, "", "IRA/Keogh/pension assets"},
//       {&BalanceSheet::d13, "D(13)", "market value of principal residence"},
//       ...
//   };
//   constexpr FigureRecord<BalanceSheet> kRecordB{kBalanceFileB, 10, kRowsB};
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "common/fields.h"
#include "common/file_description.h"

namespace kovex {

template <class Figures>
struct FigureRow {
  float Figures::*figure;
  std::string_view code;
  std::string_view name;
  std::string_view unit = "dollars";
};

template <class Figures>
struct FigureRecord {
  RecordFile file;
  size_t width;  // of every field: a 32-bit real, then blanks
  std::span<const FigureRow<Figures>> rows;

  // The field of row i (from 0): at byte width * i.
  FieldDescription Field(size_t i) const {
    return {width * i, width, FieldKind::kReal, rows[i].code, rows[i].name, rows[i].unit};
  }

  FileDescription Description() const {
    FileDescription d{file.name, file.length, {}};
    for (size_t i = 0; i < rows.size(); ++i) d.fields.push_back(Field(i));
    return d;
  }

  // The record: each row's figure in its field, blanks everywhere else.
  Record Encode(const Figures& f) const {
    Record rec(file.length, ' ');
    for (size_t i = 0; i < rows.size(); ++i) PutReal(rec, Field(i), f.*rows[i].figure);
    return rec;
  }

  // Every row's figure from its field (see GetReal); where two rows hold the
  // same figure, the later one wins.
  void Decode(const Record& rec, Figures& f) const {
    for (size_t i = 0; i < rows.size(); ++i) f.*rows[i].figure = GetReal(rec, Field(i));
  }
};

}  // namespace kovex
