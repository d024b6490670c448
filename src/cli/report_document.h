// The household report as a document: a cover, then sections of headings,
// paragraphs and tables, before any page is laid out. What goes in it is
// worked out in report_sections.cc; report_pdf.cc lays it out on the paper
// and draws it. Texts are UTF-8.
#pragma once

#include <string>
#include <vector>

#include "cli/chart.h"

namespace kovex::report {

// A table: the first column is a label, the others figures, right-aligned
// in the figure font. A row of a single cell is a note across the table.
struct Table {
  std::vector<std::string> header;  // empty: no header row
  std::vector<std::vector<std::string>> rows;
};

struct Block {
  enum class Kind { kSubheading, kText, kTable, kContents, kChart };
  Kind kind = Kind::kText;
  std::string text;  // a subheading's or paragraph's
  Table table;
  chart::Chart chart;  // a chart's, drawn across the text's width
};

struct Section {
  std::string title;
  std::vector<Block> blocks;
  // When false the section may share a page with the one before, when at
  // least half a page is left.
  bool new_page = true;
};

struct Paper {
  std::string name;  // "Letter", "A4"
  double width = 0;  // in points
  double height = 0;
};

inline constexpr Paper kLetter{"Letter", 612, 792};
inline constexpr Paper kA4{"A4", 595.276, 841.89};

struct Document {
  std::string title;      // on the cover and in the PDF's information
  std::string household;  // the household's name; empty for none
  std::string date;       // "2026-12-21", in every footer
  std::string paper_note; // on the cover: which paper and why
  bool sample = false;    // SAMPLE on every page
  std::vector<Block> cover;  // below the title block (a kContents block lists the sections)
  std::vector<Section> sections;
};

}  // namespace kovex::report
