// The household report laid out and drawn with libharu.
#include "cli/report_pdf.h"

#include <hpdf.h>

#include "cli/haru_error.h"

#include "cli/chart_pdf.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>

namespace kovex::report {

namespace {

// The type scale, in points.
constexpr double kMargin = 54;
constexpr double kTitleSize = 26;
constexpr double kHeadingSize = 16;
constexpr double kSubheadingSize = 12;
constexpr double kBodySize = 10.5;
constexpr double kTableSize = 10;
constexpr double kSmallSize = 8;
constexpr double kLeading = 1.45;
constexpr double kRowHeight = kTableSize * 1.7;
constexpr double kColumnGap = 18;

enum class Face { kText, kBold, kFigure };

// One thing drawn on a page.
struct Item {
  enum class Kind { kText, kRule, kChart } kind = Kind::kText;
  double x = 0, y = 0;  // the text's baseline start (its end when right-aligned); a rule's start
  double x2 = 0;        // a rule's end
  std::string text;     // in WinAnsiEncoding
  Face face = Face::kText;
  double size = kBodySize;
  bool right = false;
  double grey = 0;  // 0 black, 1 white
  const chart::Chart* chart = nullptr;  // a chart's, in the box from (x, y) down, x2 - x wide
};

Item TextItem(double x, double y, const std::string& utf8, Face face, double size, bool right, double grey);

struct LaidPage {
  std::vector<Item> items;
};

struct LoadedFonts {
  HPDF_Font text = nullptr, bold = nullptr, figure = nullptr;
  HPDF_Font Of(Face f) const { return f == Face::kBold ? bold : f == Face::kFigure ? figure : text; }
};

class Layout {
 public:
  Layout(const Document& doc, const Paper& paper, const LoadedFonts& fonts)
      : doc_(doc), paper_(paper), fonts_(fonts), top_(paper.height - kMargin - 10), bottom_(kMargin + 14),
        left_(kMargin), right_(paper.width - kMargin) {}

  std::vector<LaidPage> Run() {
    Cover();
    for (size_t i = 0; i < doc_.sections.size(); ++i) SectionOf(i);
    // The contents list, now that every section's page is known.
    for (size_t i = 0; i < contents_.size() && i < section_pages_.size(); ++i)
      pages_[contents_[i].first].items[contents_[i].second].text = std::to_string(section_pages_[i] + 1);
    return std::move(pages_);
  }

 private:
  double Width(const std::string& win_ansi, Face face, double size) const {
    HPDF_TextWidth w = HPDF_Font_TextWidth(fonts_.Of(face), reinterpret_cast<const HPDF_BYTE*>(win_ansi.data()),
                                           static_cast<HPDF_UINT>(win_ansi.size()));
    return static_cast<double>(w.width) * size / 1000.0;
  }

  void NewPage() {
    pages_.emplace_back();
    y_ = top_;
  }
  double Room() const { return y_ - bottom_; }

  size_t Put(double x, double y, const std::string& utf8, Face face, double size, bool right = false,
             double grey = 0) {
    pages_.back().items.push_back(TextItem(x, y, utf8, face, size, right, grey));
    return pages_.back().items.size() - 1;
  }

  void Rule(double x1, double x2, double y, double grey) {
    Item item;
    item.kind = Item::Kind::kRule;
    item.x = x1;
    item.x2 = x2;
    item.y = y;
    item.grey = grey;
    pages_.back().items.push_back(std::move(item));
  }

  // `utf8` broken into lines no wider than `width`, at blanks.
  std::vector<std::string> Wrapped(const std::string& utf8, Face face, double size, double width) const {
    std::vector<std::string> lines;
    std::string line;
    size_t at = 0;
    while (at <= utf8.size()) {
      size_t blank = utf8.find(' ', at);
      if (blank == std::string::npos) blank = utf8.size();
      const std::string word = utf8.substr(at, blank - at);
      const std::string joined = line.empty() ? word : line + " " + word;
      if (!line.empty() && Width(InWinAnsi(joined), face, size) > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = joined;
      }
      at = blank + 1;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
  }

  // The height of the start of `b` that must stand on one page with the
  // heading above it: a subheading with two lines of what follows it (and
  // the start of the block after a paragraph there), two lines of a
  // paragraph, a table's header and two rows, a whole chart.
  double StartHeight(const std::vector<Block>& blocks, size_t i) const {
    if (i >= blocks.size()) return 0;
    const Block& b = blocks[i];
    switch (b.kind) {
      case Block::Kind::kSubheading: {
        // A short paragraph that introduces a table or chart stays with it.
        const bool intro = i + 1 < blocks.size() && blocks[i + 1].kind == Block::Kind::kText;
        return kSubheadingSize * 2 + StartHeight(blocks, i + 1) + (intro ? StartHeight(blocks, i + 2) : 0);
      }
      case Block::Kind::kText: {
        const size_t n = std::min<size_t>(2, Wrapped(b.text, Face::kText, kBodySize, right_ - left_).size());
        return static_cast<double>(n) * kBodySize * kLeading + kBodySize * 0.6;
      }
      case Block::Kind::kChart:
        return chart::HeightIn(b.chart, right_ - left_) + kBodySize;
      case Block::Kind::kTable:
      case Block::Kind::kContents: {
        const size_t n = std::min<size_t>(2, b.table.rows.size()) + (b.table.header.empty() ? 0 : 1);
        return static_cast<double>(n) * kRowHeight + kBodySize;
      }
    }
    return 0;
  }

  void Cover() {
    NewPage();
    y_ = paper_.height * 0.7;
    Put(left_, y_, doc_.title, Face::kBold, kTitleSize);
    y_ -= kTitleSize * 1.5;
    if (!doc_.household.empty()) {
      Put(left_, y_, doc_.household, Face::kText, kHeadingSize);
      y_ -= kHeadingSize * 1.6;
    }
    Put(left_, y_, "Prepared " + doc_.date, Face::kText, kBodySize);
    y_ -= kBodySize * kLeading;
    Put(left_, y_, doc_.paper_note, Face::kText, kBodySize, false, 0.35);
    y_ -= kBodySize * kLeading * 2;
    Rule(left_, right_, y_ + kBodySize, 0.6);
    Blocks(doc_.cover);
  }

  void SectionOf(size_t i) {
    const Section& s = doc_.sections[i];
    const double heading = kHeadingSize * 2;
    const bool fresh = pages_.back().items.empty();
    if (!fresh && (s.new_page || Room() < (top_ - bottom_) / 2 ||
                   Room() < heading + StartHeight(s.blocks, 0)))
      NewPage();
    else if (!fresh)
      y_ -= kHeadingSize;
    section_pages_.push_back(pages_.size() - 1);
    y_ -= kHeadingSize;
    Put(left_, y_, s.title, Face::kBold, kHeadingSize);
    y_ -= kHeadingSize * 0.6;
    Rule(left_, right_, y_, 0.5);
    y_ -= kHeadingSize * 0.6;
    Blocks(s.blocks);
  }

  void Blocks(const std::vector<Block>& blocks) {
    for (size_t i = 0; i < blocks.size(); ++i) {
      const Block& b = blocks[i];
      switch (b.kind) {
        case Block::Kind::kSubheading:
          if (Room() < StartHeight(blocks, i)) NewPage();
          y_ -= kSubheadingSize * 1.3;
          Put(left_, y_, b.text, Face::kBold, kSubheadingSize);
          y_ -= kSubheadingSize * 0.7;
          break;
        case Block::Kind::kText:
          for (const std::string& line : Wrapped(b.text, Face::kText, kBodySize, right_ - left_)) {
            if (Room() < kBodySize * kLeading) NewPage();
            y_ -= kBodySize * kLeading;
            Put(left_, y_, line, Face::kText, kBodySize);
          }
          y_ -= kBodySize * 0.6;
          break;
        case Block::Kind::kTable:
        case Block::Kind::kContents:
          TableOf(b);
          break;
        case Block::Kind::kChart:
          ChartOf(b.chart);
          break;
      }
    }
  }

  void ChartOf(const chart::Chart& c) {
    const double height = chart::HeightIn(c, right_ - left_);
    if (Room() < height + kBodySize) NewPage();
    Item item;
    item.kind = Item::Kind::kChart;
    item.x = left_;
    item.x2 = right_;
    item.y = y_ - kBodySize * 0.5;
    item.chart = &c;
    pages_.back().items.push_back(std::move(item));
    y_ -= height + kBodySize;
  }

  void TableOf(const Block& b) {
    const Table& t = b.table;
    const bool contents = b.kind == Block::Kind::kContents;
    size_t columns = t.header.size();
    for (const auto& row : t.rows) columns = std::max(columns, row.size());
    // Each figure column as wide as its widest cell; the label takes the rest.
    std::vector<double> widths(columns, 0);
    auto measure = [&](const std::vector<std::string>& row, Face figures) {
      if (row.size() < 2) return;
      for (size_t c = 1; c < row.size(); ++c)
        widths[c] = std::max(widths[c], Width(InWinAnsi(row[c]), c == 0 ? Face::kText : figures, kTableSize));
    };
    measure(t.header, Face::kText);
    for (const auto& row : t.rows) measure(row, contents ? Face::kText : Face::kFigure);
    std::vector<double> right_edges(columns, right_);
    for (size_t c = columns; c-- > 1;)
      right_edges[c - 1] = right_edges[c] - widths[c] - kColumnGap;
    auto header = [&] {
      if (t.header.empty()) return;
      y_ -= kRowHeight;
      for (size_t c = 0; c < t.header.size(); ++c)
        Put(c == 0 ? left_ : right_edges[c], y_, t.header[c], Face::kBold, kTableSize * 0.9, c != 0, 0.3);
      Rule(left_, right_, y_ - kTableSize * 0.45, 0.6);
    };
    if (Room() < StartHeight({b}, 0)) NewPage();
    header();
    for (const auto& row : t.rows) {
      if (Room() < kRowHeight) {
        NewPage();
        header();
      }
      y_ -= kRowHeight;
      for (size_t c = 0; c < row.size(); ++c) {
        const Face face = c == 0 || contents ? Face::kText : Face::kFigure;
        const size_t at = Put(c == 0 ? left_ : right_edges[c], y_, row[c], face, kTableSize, c != 0);
        if (contents && c == 1) contents_.emplace_back(pages_.size() - 1, at);
      }
    }
    y_ -= kBodySize;
  }

  const Document& doc_;
  const Paper& paper_;
  const LoadedFonts& fonts_;
  const double top_, bottom_, left_, right_;
  double y_ = 0;
  std::vector<LaidPage> pages_;
  std::vector<size_t> section_pages_;                  // the page each section starts on
  std::vector<std::pair<size_t, size_t>> contents_;  // where each contents entry's page number stands
};


Item TextItem(double x, double y, const std::string& utf8, Face face, double size, bool right, double grey) {
  Item item;
  item.x = x;
  item.y = y;
  item.text = InWinAnsi(utf8);
  item.face = face;
  item.size = size;
  item.right = right;
  item.grey = grey;
  return item;
}

HPDF_Date PdfDate(const PlannerTime& when) {
  std::tm tm{};
  gmtime_r(&when.seconds, &tm);
  HPDF_Date d{};
  d.year = tm.tm_year + 1900;
  d.month = tm.tm_mon + 1;
  d.day = tm.tm_mday;
  d.hour = tm.tm_hour;
  d.minutes = tm.tm_min;
  d.seconds = tm.tm_sec;
  d.ind = 'Z';
  return d;
}

void Draw(HPDF_Page page, const LoadedFonts& fonts, const Item& item) {
  if (item.kind == Item::Kind::kChart) {
    chart::DrawPdf(page, *item.chart, {item.x, item.y, item.x2 - item.x}, fonts.text, fonts.bold, InWinAnsi);
    return;
  }
  if (item.kind == Item::Kind::kRule) {
    HPDF_Page_SetGrayStroke(page, static_cast<HPDF_REAL>(item.grey));
    HPDF_Page_SetLineWidth(page, 0.6f);
    HPDF_Page_MoveTo(page, static_cast<HPDF_REAL>(item.x), static_cast<HPDF_REAL>(item.y));
    HPDF_Page_LineTo(page, static_cast<HPDF_REAL>(item.x2), static_cast<HPDF_REAL>(item.y));
    HPDF_Page_Stroke(page);
    return;
  }
  if (item.text.empty()) return;
  HPDF_Font font = fonts.Of(item.face);
  double x = item.x;
  if (item.right) {
    HPDF_TextWidth w = HPDF_Font_TextWidth(font, reinterpret_cast<const HPDF_BYTE*>(item.text.data()),
                                           static_cast<HPDF_UINT>(item.text.size()));
    x -= static_cast<double>(w.width) * item.size / 1000.0;
  }
  HPDF_Page_SetGrayFill(page, static_cast<HPDF_REAL>(item.grey));
  HPDF_Page_BeginText(page);
  HPDF_Page_SetFontAndSize(page, font, static_cast<HPDF_REAL>(item.size));
  HPDF_Page_TextOut(page, static_cast<HPDF_REAL>(x), static_cast<HPDF_REAL>(item.y), item.text.c_str());
  HPDF_Page_EndText(page);
}

}  // namespace

std::string InWinAnsi(const std::string& utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      out += c < 0x20 || c == 0x7F ? ' ' : static_cast<char>(c);
      ++i;
      continue;
    }
    const size_t len = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
    uint32_t cp = len == 2 ? c & 0x1Fu : len == 3 ? c & 0x0Fu : c & 0x07u;
    bool ok = len > 1 && i + len <= utf8.size();
    for (size_t k = 1; ok && k < len; ++k) {
      const unsigned char cc = static_cast<unsigned char>(utf8[i + k]);
      ok = (cc & 0xC0) == 0x80;
      cp = (cp << 6) | (cc & 0x3Fu);
    }
    out += ok && cp >= 0xA0 && cp <= 0xFF ? static_cast<char>(cp) : '?';
    i += ok ? len : 1;
  }
  return out;
}

Status MakeReportPdf(const Document& doc, const Paper& paper, const Fonts& fonts, const PlannerTime& when,
                     std::string& bytes) {
  for (const std::string* file : {&fonts.text, &fonts.bold, &fonts.figure}) {
    std::FILE* f = std::fopen(file->c_str(), "rb");
    if (!f) return Status::Error("cannot read the font " + *file);
    std::fclose(f);
  }
  HaruError failure;
  std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, void (*)(HPDF_Doc)> pdf(HPDF_New(OnHaruError, &failure), HPDF_Free);
  if (!pdf) return Status::Error("the PDF library could not start");
  HPDF_Doc d = pdf.get();
  HPDF_SetCompressionMode(d, HPDF_COMP_ALL);
  LoadedFonts loaded;
  auto load = [&](const std::string& file) -> HPDF_Font {
    const char* name = HPDF_LoadTTFontFromFile(d, file.c_str(), HPDF_TRUE);
    return name ? HPDF_GetFont(d, name, "WinAnsiEncoding") : nullptr;
  };
  loaded.text = load(fonts.text);
  loaded.bold = load(fonts.bold);
  loaded.figure = load(fonts.figure);
  if (!loaded.text || !loaded.bold || !loaded.figure || failure.code != HPDF_OK)
    return Status::Error("cannot load the fonts: " + Describe(failure));
  const std::string title = InWinAnsi(doc.title);
  HPDF_SetInfoAttr(d, HPDF_INFO_TITLE, title.c_str());
  HPDF_SetInfoAttr(d, HPDF_INFO_CREATOR, "kovex report");
  HPDF_SetInfoDateAttr(d, HPDF_INFO_CREATION_DATE, PdfDate(when));
  HPDF_SetInfoDateAttr(d, HPDF_INFO_MOD_DATE, PdfDate(when));

  const std::vector<LaidPage> pages = Layout(doc, paper, loaded).Run();
  const std::string household = doc.household.empty() ? "Household plan" : "Household plan of " + doc.household;
  for (size_t n = 0; n < pages.size(); ++n) {
    HPDF_Page page = HPDF_AddPage(d);
    if (!page || failure.code != HPDF_OK) return Status::Error(Describe(failure));
    HPDF_Page_SetWidth(page, static_cast<HPDF_REAL>(paper.width));
    HPDF_Page_SetHeight(page, static_cast<HPDF_REAL>(paper.height));
    std::vector<Item> frame;
    auto put = [&](double x, double y, const std::string& text, Face face, double size, bool right, double grey) {
      frame.push_back(TextItem(x, y, text, face, size, right, grey));
    };
    if (doc.sample) {
      put(kMargin, paper.height - kMargin + 12, "SAMPLE", Face::kBold, 11, false, 0.45);
      put(paper.width - kMargin, paper.height - kMargin + 12, "the sample household of demonstration mode",
          Face::kText, kSmallSize, true, 0.45);
    }
    const double foot = kMargin - 18;
    put(kMargin, foot, household, Face::kText, kSmallSize, false, 0.35);
    put(paper.width / 2 + 30, foot, "Page " + std::to_string(n + 1) + " of " + std::to_string(pages.size()),
        Face::kText, kSmallSize, true, 0.35);
    put(paper.width - kMargin, foot, "Prepared " + doc.date, Face::kText, kSmallSize, true, 0.35);
    Item rule;
    rule.kind = Item::Kind::kRule;
    rule.x = kMargin;
    rule.x2 = paper.width - kMargin;
    rule.y = foot + 11;
    rule.grey = 0.7;
    frame.push_back(rule);
    for (const Item& item : pages[n].items) Draw(page, loaded, item);
    for (const Item& item : frame) Draw(page, loaded, item);
  }
  HPDF_SaveToStream(d);
  HPDF_UINT32 size = HPDF_GetStreamSize(d);
  bytes.assign(size, '\0');
  HPDF_UINT32 got = size;
  HPDF_ReadFromStream(d, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &got);
  if (failure.code != HPDF_OK || got != size) return Status::Error(Describe(failure));
  return Status::Ok();
}

}  // namespace kovex::report
