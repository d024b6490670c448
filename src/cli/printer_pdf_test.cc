/*
 * Checks how a printer file becomes PDF pages: built text goes through PrinterPages, whose pages
 * and sources are narrowed by ChoosePages, labelled by PageFooter or handed to MakePdf. Tab,
 * control-character and invalid-byte handling is checked on PrintableLine directly, and sheet
 * geometry on LayoutOf. The files are built in memory, while MakePdf reads the real font named by
 * the KOVEX_PDF_FONT macro.
 */
#include "cli/printer_pdf.h"

#include <gtest/gtest.h>

#include "testing/testing.h"

namespace kovex {
namespace {

// Each line ends in a newline, so the size of the text so far is the byte offset where the next
// line starts, as an index entry needs.
std::string Lines(const std::string& prefix, int n) {
  std::string s;
  for (int i = 1; i <= n; ++i) s += prefix + std::to_string(i) + "\n";
  return s;
}

TEST(PrinterPages, EachIndexedPrintoutIsOnePageAndTheRestGoesInPagesOf66) {
  // A stray line before, a printout of 63 lines, a blank stretch, one of 66,
  // then 70 lines no printout covers.
  std::string file = "stray\n";
  size_t first = file.size();
  file += Lines("laser ", 63);
  file += "\n\n";
  size_t second = file.size();
  file += Lines("regular ", 66);
  file += Lines("tail ", 70);
  Pagination p = PrinterPages(file, std::vector<Printout>{{first, 63}, {second, 66}});
  EXPECT_EQ(p.warning, "");
  ASSERT_EQ(p.pages.size(), 5u);
  EXPECT_EQ(p.pages[0], Page{"stray"});
  EXPECT_EQ(p.pages[1].size(), 63u);
  EXPECT_EQ(p.pages[1].front(), "laser 1");
  EXPECT_EQ(p.pages[1].back(), "laser 63");
  EXPECT_EQ(p.pages[2].size(), 66u);  // the blank stretch makes no page
  EXPECT_EQ(p.pages[2].front(), "regular 1");
  EXPECT_EQ(p.pages[3].size(), 66u);
  EXPECT_EQ(p.pages[3].front(), "tail 1");
  EXPECT_EQ(p.pages[4], (Page{"tail 67", "tail 68", "tail 69", "tail 70"}));
}

TEST(PrinterPages, ChosenByModuleDateAndFromTheEnd) {
  // An undated printout, then three dated ones.
  std::string file;
  std::vector<Printout> index;
  // The two zeros are the start and line count, filled in below once the offset is known.
  const Printout dated[] = {{0, 0, "2026-01-05 10:00:00", "DESKA", 2},
                            {0, 0, "2026-02-01 09:30:00", "DESKC", 6},
                            {0, 0, "2026-03-01 08:00:00", "DESKA", 2}};
  // No date is given, so this page drops out as soon as a module or a date is asked for.
  index.push_back({0, 1});
  file += "old\n";
  for (const Printout& d : dated) {
    Printout p = d;
    // Must be taken before the line is appended, or it would point past the printout.
    p.start = file.size();
    p.lines = 1;
    file += d.when + "\n";
    index.push_back(p);
  }
  Pagination all = PrinterPages(file, index);
  ASSERT_EQ(all.pages.size(), 4u);
  EXPECT_EQ(PageFooter(all.sources[0]), "Undated printout");
  EXPECT_EQ(PageFooter(all.sources[2]), "Printed 2026-02-01 09:30:00 by DESKC, module 6");
  struct Case {
    PageChoice choice;
    std::vector<std::string> first_lines;
  } cases[] = {
      {{}, {"old", "2026-01-05 10:00:00", "2026-02-01 09:30:00", "2026-03-01 08:00:00"}},
      {{.last = 2}, {"2026-02-01 09:30:00", "2026-03-01 08:00:00"}},
      {{.module = 2}, {"2026-01-05 10:00:00", "2026-03-01 08:00:00"}},
      {{.last = 1, .module = 2}, {"2026-03-01 08:00:00"}},
      {{.since = "2026-02-01"}, {"2026-02-01 09:30:00", "2026-03-01 08:00:00"}},
      {{.since = "2026-02-01 09:31"}, {"2026-03-01 08:00:00"}},
      {{.module = 5}, {}},
  };
  // Dates compare as text: "2026-02-01" is a prefix of "2026-02-01 09:30:00" and so sorts before
  // it, keeping that page, while "2026-02-01 09:31" sorts after it. `last` counts what the other
  // filters left: module 2 leaves two pages, of which one stays.
  for (const Case& c : cases) {
    Pagination p = ChoosePages(all, c.choice);
    ASSERT_EQ(p.sources.size(), p.pages.size());
    std::vector<std::string> first;
    for (const Page& page : p.pages) first.push_back(page.front());
    EXPECT_EQ(first, c.first_lines) << c.choice.last << " " << c.choice.since << " " << c.choice.module;
  }
}

TEST(PrinterPages, WithoutAFittingIndexPagesOf66Lines) {
  std::string file = Lines("line ", 140);
  // One bad entry discards the whole index. The second line starts at byte 7, so offset 1 matches
  // no line start; offset 7 does, but the ten lines before it already claim that line.
  const std::vector<std::vector<Printout>> unfitting = {
      {{1, 10}},            // not the start of a line
      {{0, 141}},           // past the end
      {{0, 10}, {7, 10}},   // overlapping
      {{70, 3}, {0, 3}},    // out of order
      {{0, 0}},             // no lines
  };
  for (const std::vector<Printout>& index : unfitting) {
    Pagination p = PrinterPages(file, index);
    EXPECT_NE(p.warning, "");
    // 140 lines make pages of 66, 66 and 8.
    ASSERT_EQ(p.pages.size(), 3u);
    EXPECT_EQ(p.pages[1].front(), "line 67");
    EXPECT_EQ(p.pages[2].size(), 8u);
  }
  Pagination none = PrinterPages(file, std::nullopt);
  EXPECT_EQ(none.warning, "");
  EXPECT_EQ(none.pages.size(), 3u);
  EXPECT_TRUE(PrinterPages("", std::nullopt).pages.empty());
  EXPECT_TRUE(PrinterPages("\n  \n\n", std::nullopt).pages.empty());
  // A last line without its line end is a line.
  EXPECT_EQ(PrinterPages("a\nb", std::nullopt).pages, std::vector<Page>{(Page{"a", "b"})});
}

TEST(PrinterPages, LinesAreDrawnAsPrintableUtf8) {
  // A tab after one column adds seven blanks, after seven columns one. A broken sequence costs one
  // U+FFFD and a single byte, so the cut euro sign gives two.
  const std::pair<std::string, std::string> cases[] = {
      {"$    1,234   ", "$    1,234"},
      {"a\tb", "a       b"},
      {"1234567\tx", "1234567 x"},
      {"form\ffeed\r", "form feed"},
      {"caf\xE9!", "caf\xEF\xBF\xBD!"},
      {"\xE2\x82\xAC 5", "\xE2\x82\xAC 5"},
      {"\xC2\x85next", " next"},
      {"cut \xE2\x82", "cut \xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const auto& [in, want] : cases) EXPECT_EQ(PrintableLine(in), want) << in;
}

TEST(PrinterPages, ALineWiderThanAPageIsCutThereAndNamed) {
  std::string euros;
  for (int i = 0; i < 140; ++i) euros += "\xE2\x82\xAC";  // three bytes, one column each
  const std::string contents = std::string(132, 'a') + "\n" + std::string(133, 'b') + "\n" + euros + "\n" +
                               std::string(65536, 'c') + "\nlast\n";
  // The limit counts characters, not bytes: 132 columns pass whole, and the euro line keeps 396
  // bytes.
  Pagination p = PrinterPages(contents, std::nullopt);
  ASSERT_EQ(p.pages.size(), 1u);
  const Page& page = p.pages[0];
  ASSERT_EQ(page.size(), 5u);
  EXPECT_EQ(page[0], std::string(132, 'a'));
  EXPECT_EQ(page[1], std::string(132, 'b'));
  EXPECT_EQ(page[2], euros.substr(0, 132 * 3));
  EXPECT_EQ(page[3], std::string(132, 'c'));
  EXPECT_EQ(page[4], "last");
  EXPECT_EQ(p.cut_lines, (std::vector<size_t>{2, 3, 4}));
  std::string pdf;
  Status made = MakePdf(p.pages, KOVEX_PDF_FONT, pdf);
  EXPECT_TRUE(made.ok()) << made.error();
}

TEST(PrinterPdf, LayoutFitsTheSheet) {
  // Height decides here: 720 / 66 gives a leading of about 10.9 and a font size of 9.8, below the
  // 11.2 the width would allow.
  PdfLayout plain = LayoutOf(Page(66, std::string(80, 'x')));
  EXPECT_LE(66 * plain.leading, 792 - 2 * kPdfMargin + 1e-9);
  EXPECT_LE(80 * plain.char_width, 612 - 2 * kPdfMargin + 1e-9);
  EXPECT_LT(plain.font_size, plain.leading);
  EXPECT_GT(plain.font_size, 9);
  // Now width decides: 540 points over 120 columns give a font size of about 7.5.
  PdfLayout wide = LayoutOf(Page{std::string(120, 'x')});
  EXPECT_LE(120 * wide.char_width, 612 - 2 * kPdfMargin + 1e-9);
  EXPECT_LT(wide.font_size, plain.font_size);
  PdfLayout long_page = LayoutOf(Page(100, "x"));
  EXPECT_LE(100 * long_page.leading, 792 - 2 * kPdfMargin + 1e-9);
}

TEST(PrinterPdf, MakesADocumentOrSaysWhyNot) {
  std::string pdf;
  ASSERT_TRUE(testing::IsOk(MakePdf({Page{"ONE", "", "  \xE2\x82\xAC 1,234"}, Page{"TWO"}}, KOVEX_PDF_FONT, pdf)));
  EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
  // The font's name stands in the PDF's dictionaries, outside the compressed streams, so a plain
  // search finds it.
  EXPECT_NE(pdf.find("DejaVuSansMono"), std::string::npos);
  // The font file is opened before libharu starts, so this text holds no library error.
  EXPECT_EQ(testing::ErrorOf(MakePdf({Page{"x"}}, "/no/such/font.ttf", pdf)), "cannot read the font /no/such/font.ttf");
}

}  // namespace
}  // namespace kovex
