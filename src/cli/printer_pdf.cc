// Cutting a printer file into pages and drawing them with libharu.
#include "cli/printer_pdf.h"

#include <hpdf.h>

#include "cli/haru_error.h"
#include <iconv.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "common/text.h"

namespace kovex {

namespace {

struct Line {
  size_t start;  // byte offset in the printer file
  std::string_view text;
};

std::vector<Line> LinesOf(std::string_view contents) {
  std::vector<Line> lines;
  size_t at = 0;
  while (at < contents.size()) {
    size_t end = contents.find('\n', at);
    if (end == std::string_view::npos) end = contents.size();
    lines.push_back({at, contents.substr(at, end - at)});
    at = end + 1;
  }
  return lines;
}

bool IsBlank(std::string_view s) { return s.find_first_not_of(" \t\r\f") == std::string_view::npos; }

// Line `i` as it is drawn, cut at the widest line a page takes (noted in
// `cut`).
std::string DrawnLine(const std::vector<Line>& lines, size_t i, std::vector<size_t>& cut) {
  std::string drawn = PrintableLine(lines[i].text);
  size_t columns = 0, at = 0;
  while (at < drawn.size() && columns < kPdfMaxColumns) {
    ++columns;
    ++at;
    while (at < drawn.size() && (static_cast<unsigned char>(drawn[at]) & 0xC0) == 0x80) ++at;
  }
  if (at < drawn.size()) {
    drawn.resize(at);
    cut.push_back(i + 1);
  }
  return drawn;
}

// Pages of 66 lines from lines [from, to), wholly blank ones left out.
void PlainPages(const std::vector<Line>& lines, size_t from, size_t to, Pagination& result) {
  for (size_t first = from; first < to; first += kPlainPageLines) {
    size_t last = std::min(to, first + kPlainPageLines);
    bool blank = true;
    Page page;
    for (size_t i = first; i < last; ++i) {
      blank = blank && IsBlank(lines[i].text);
      page.push_back(DrawnLine(lines, i, result.cut_lines));
    }
    if (!blank) result.pages.push_back(std::move(page));
  }
}

// The line numbers [first, first + lines) of each printout, or nullopt when
// an entry does not start at a line, runs past the file's end or overlaps
// the one before.
std::optional<std::vector<std::pair<size_t, size_t>>> Spans(const std::vector<Line>& lines,
                                                            const std::vector<Printout>& index) {
  std::vector<std::pair<size_t, size_t>> spans;
  size_t next = 0;  // the first line the next printout may start at
  for (const Printout& p : index) {
    auto at = std::lower_bound(lines.begin() + static_cast<std::ptrdiff_t>(next), lines.end(), p.start,
                               [](const Line& l, uint64_t start) { return l.start < start; });
    if (at == lines.end() || at->start != p.start) return std::nullopt;
    size_t first = static_cast<size_t>(at - lines.begin());
    if (p.lines == 0 || p.lines > lines.size() - first) return std::nullopt;
    spans.emplace_back(first, first + static_cast<size_t>(p.lines));
    next = first + static_cast<size_t>(p.lines);
  }
  return spans;
}

}  // namespace

std::string PrintableLine(std::string_view line) {
  std::string out;
  size_t column = 0;
  size_t i = 0;
  auto put = [&](std::string_view glyph) {
    out += glyph;
    ++column;
  };
  while (i < line.size()) {
    unsigned char c = static_cast<unsigned char>(line[i]);
    if (c == '\t') {
      do put(" ");
      while (column % 8 != 0);
      ++i;
      continue;
    }
    if (c < 0x20 || c == 0x7F) {
      put(" ");
      ++i;
      continue;
    }
    if (c < 0x80) {
      put(line.substr(i, 1));
      ++i;
      continue;
    }
    size_t len = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    uint32_t cp = len == 2 ? c & 0x1F : len == 3 ? c & 0x0F : c & 0x07;
    bool ok = len != 0 && i + len <= line.size();
    for (size_t k = 1; ok && k < len; ++k) {
      unsigned char cc = static_cast<unsigned char>(line[i + k]);
      ok = (cc & 0xC0) == 0x80;
      cp = (cp << 6) | (cc & 0x3F);
    }
    static constexpr uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    ok = ok && cp >= kLeast[len] && !(cp >= 0xD800 && cp <= 0xDFFF) && cp <= 0x10FFFF;
    if (!ok) {
      put("\xEF\xBF\xBD");
      ++i;
      continue;
    }
    if (cp < 0xA0) {
      put(" ");  // a C1 control character
    } else {
      put(line.substr(i, len));
    }
    i += len;
  }
  out.erase(out.find_last_not_of(' ') + 1);
  return out;
}

Pagination PrinterPages(std::string_view contents, const std::optional<std::vector<Printout>>& index) {
  Pagination result;
  std::vector<Line> lines = LinesOf(contents);
  std::optional<std::vector<std::pair<size_t, size_t>>> spans;
  if (index) {
    spans = Spans(lines, *index);
    if (!spans) result.warning = "the printer index does not fit the printer file; pages of 66 lines are taken";
  }
  size_t done = 0;
  auto plain = [&](size_t to) {
    PlainPages(lines, done, to, result);
    result.sources.resize(result.pages.size());
  };
  if (spans) {
    for (size_t k = 0; k < spans->size(); ++k) {
      auto [first, last] = (*spans)[k];
      plain(first);
      Page page;
      for (size_t i = first; i < last; ++i) page.push_back(DrawnLine(lines, i, result.cut_lines));
      result.pages.push_back(std::move(page));
      result.sources.push_back((*index)[k]);
      done = last;
    }
  }
  plain(lines.size());
  return result;
}

Pagination ChoosePages(const Pagination& p, const PageChoice& choice) {
  Pagination chosen;
  chosen.warning = p.warning;
  for (size_t i = 0; i < p.pages.size(); ++i) {
    const std::optional<Printout>& s = p.sources[i];
    if ((choice.module != 0 || !choice.since.empty()) && !(s && s->dated())) continue;
    if (choice.module != 0 && s->module != choice.module) continue;
    // The dates are written so that their order is the order of their texts.
    if (!choice.since.empty() && s->when < choice.since) continue;
    chosen.pages.push_back(p.pages[i]);
    chosen.sources.push_back(s);
  }
  if (choice.last != 0 && chosen.pages.size() > choice.last) {
    const auto drop = static_cast<std::ptrdiff_t>(chosen.pages.size() - choice.last);
    chosen.pages.erase(chosen.pages.begin(), chosen.pages.begin() + drop);
    chosen.sources.erase(chosen.sources.begin(), chosen.sources.begin() + drop);
  }
  return chosen;
}

std::string PageFooter(const std::optional<Printout>& source) {
  if (!source || !source->dated()) return "Undated printout";
  return "Printed " + source->when + " by " + source->program + ", module " + std::to_string(source->module);
}

namespace {

// Each character of DejaVu Sans Mono is 1233/2048 of the font size wide.
constexpr double kAdvance = 1233.0 / 2048.0;
constexpr double kSheetWidth = 612, kSheetHeight = 792;

}  // namespace

PdfLayout LayoutOf(const Page& page) {
  size_t columns = 80;
  for (const std::string& l : page) columns = std::max(columns, TextColumns(l));
  size_t rows = std::max(kPlainPageLines, page.size());
  double leading = (kSheetHeight - 2 * kPdfMargin) / static_cast<double>(rows);
  double font_size = std::min(leading * 0.9, (kSheetWidth - 2 * kPdfMargin) / (static_cast<double>(columns) * kAdvance));
  return {font_size, leading, font_size * kAdvance};
}

namespace {


}  // namespace

namespace {

// The pages in the single-byte encoding WinAnsiEncoding (Windows code page
// 1252: ASCII, Latin-1 and a few more), or nullopt when a character is not
// in it.
std::optional<std::vector<Page>> InWinAnsi(const std::vector<Page>& pages) {
  iconv_t to_1252 = ::iconv_open("CP1252", "UTF-8");
  if (to_1252 == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::unique_ptr<void, int (*)(iconv_t)> closer(to_1252, ::iconv_close);
  std::vector<Page> out;
  for (const Page& page : pages) {
    Page converted;
    for (const std::string& line : page) {
      std::string text = line, bytes(line.size(), '\0');  // one byte for each character at most
      char* in = text.data();
      char* to = bytes.data();
      size_t in_left = text.size(), out_left = bytes.size();
      if (::iconv(to_1252, &in, &in_left, &to, &out_left) == static_cast<size_t>(-1)) return std::nullopt;
      bytes.resize(bytes.size() - out_left);
      converted.push_back(std::move(bytes));
    }
    out.push_back(std::move(converted));
  }
  return out;
}

}  // namespace

Status MakePdf(const std::vector<Page>& utf8_pages, const std::string& font_file, std::string& bytes,
              const std::vector<std::string>& footers) {
  std::FILE* f = std::fopen(font_file.c_str(), "rb");
  if (!f) return Status::Error("cannot read the font " + font_file);
  std::fclose(f);
  HaruError failure;
  std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, void (*)(HPDF_Doc)> pdf(HPDF_New(OnHaruError, &failure), HPDF_Free);
  if (!pdf) return Status::Error("the PDF library could not start");
  HPDF_Doc doc = pdf.get();
  HPDF_SetCompressionMode(doc, HPDF_COMP_ALL);
  // A single-byte encoding when every character has its place in it: the
  // font is then a plain TrueType font whose text every reader maps back by
  // the encoding. This libharu's UTF-8 encoder writes a ToUnicode map that
  // readers reject ("Invalid 'begincidrange' operator"), so it is taken only
  // for text beyond that encoding.
  std::optional<std::vector<Page>> single_byte = InWinAnsi(utf8_pages);
  const std::vector<Page>& pages = single_byte ? *single_byte : utf8_pages;
  const char* encoding = single_byte ? "WinAnsiEncoding" : "UTF-8";
  if (!single_byte) {
    HPDF_UseUTFEncodings(doc);
    HPDF_SetCurrentEncoder(doc, "UTF-8");
  }
  const char* name = HPDF_LoadTTFontFromFile(doc, font_file.c_str(), HPDF_TRUE);
  HPDF_Font font = name ? HPDF_GetFont(doc, name, encoding) : nullptr;
  if (!font || failure.code != HPDF_OK)
    return Status::Error("cannot load the font " + font_file + ": " + Describe(failure));
  for (size_t n = 0; n < pages.size(); ++n) {
    const Page& lines = pages[n];
    PdfLayout layout = LayoutOf(lines);
    HPDF_Page page = HPDF_AddPage(doc);
    HPDF_Page_SetWidth(page, static_cast<HPDF_REAL>(kSheetWidth));
    HPDF_Page_SetHeight(page, static_cast<HPDF_REAL>(kSheetHeight));
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, font, static_cast<HPDF_REAL>(layout.font_size));
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].empty()) continue;
      double baseline = kSheetHeight - kPdfMargin - layout.leading * static_cast<double>(i + 1);
      HPDF_Page_TextOut(page, static_cast<HPDF_REAL>(kPdfMargin), static_cast<HPDF_REAL>(baseline), lines[i].c_str());
    }
    HPDF_Page_EndText(page);
    // Below the last line a page can have, in the bottom margin.
    if (n < footers.size() && !footers[n].empty()) {
      HPDF_Page_BeginText(page);
      HPDF_Page_SetFontAndSize(page, font, 8);
      HPDF_Page_TextOut(page, static_cast<HPDF_REAL>(kPdfMargin), static_cast<HPDF_REAL>(kPdfMargin / 2),
                        footers[n].c_str());
      HPDF_Page_EndText(page);
    }
  }
  HPDF_SaveToStream(doc);
  HPDF_UINT32 size = HPDF_GetStreamSize(doc);
  bytes.assign(size, '\0');
  HPDF_UINT32 got = size;
  HPDF_ReadFromStream(doc, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &got);
  if (failure.code != HPDF_OK || got != size) return Status::Error(Describe(failure));
  return Status::Ok();
}

}  // namespace kovex
