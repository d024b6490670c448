/*
 * Checks that fields of a record survive being read and written back, and that values are refused
 * at the right bounds. The main test runs a table of byte patterns through ReadField, compares the
 * form and value it gets, then passes that content to WriteField and expects the same record
 * again. The others cover a record shorter than its field, the three value checks with their error
 * texts, and the UTF-8 test that ReadField and CheckText both rely on. No test depends on another
 * or shares state with it.
 */
#include "common/file_description.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace kovex {
namespace {

using Form = FieldContent::Form;

// Each field reads as a value exactly when its writer would give back the
// same bytes from that value; anything else reads as its raw bytes. Either
// way, writing what was read gives back every byte.
TEST(FileDescription, ReadsValuesOrBytesAndWritesThemBack) {
  // For kNumber only `number` is compared; for the other forms only `text`, which then holds
  // either the stripped text or all the raw bytes.
  struct Case {
    const char* what;
    FieldKind kind;
    Record bytes;
    Form form;
    double number;
    std::string text;
  };
  // Numbers stand with their lowest byte first: 00 00 80 3F is 0x3F800000, the real 1.0, and FE FF
  // is 0xFFFE, the whole number -2. Expected strings with zero bytes inside are given a length,
  // since a plain literal would end at the first zero.
  const Case cases[] = {
      {"real with blank filler", FieldKind::kReal, {0x00, 0x00, 0x80, 0x3F, ' ', ' '}, Form::kNumber, 1.0, ""},
      {"1E-7 stand-in", FieldKind::kReal, {0x95, 0xBF, 0xD6, 0x33, ' ', ' '}, Form::kNumber, 1e-7f, ""},
      {"negative zero", FieldKind::kReal, {0x00, 0x00, 0x00, 0x80, ' ', ' '}, Form::kNumber, -0.0, ""},
      {"real never written", FieldKind::kReal, {0, 0, 0, 0, 0, 0}, Form::kBytes, 0, std::string(6, '\0')},
      {"foreign filler", FieldKind::kReal, {0x00, 0x00, 0x80, 0x3F, 'X', ' '}, Form::kBytes, 0,
       std::string("\x00\x00\x80\x3FX ", 6)},
      {"NaN", FieldKind::kReal, {0x00, 0x00, 0xC0, 0x7F, ' ', ' '}, Form::kBytes, 0,
       std::string("\x00\x00\xC0\x7F  ", 6)},
      {"infinity", FieldKind::kReal, {0x00, 0x00, 0x80, 0x7F, ' ', ' '}, Form::kBytes, 0,
       std::string("\x00\x00\x80\x7F  ", 6)},
      {"whole number", FieldKind::kWhole, {0xFE, 0xFF, ' ', ' '}, Form::kNumber, -2, ""},
      {"whole with zero filler", FieldKind::kWhole, {0x07, 0x00, 0, 0}, Form::kBytes, 0,
       std::string("\x07\x00\x00\x00", 4)},
      {"text", FieldKind::kText, {'1', '0', '/', '1', '5', '/', '9', '0', ' ', ' '}, Form::kText, 0, "10/15/90"},
      {"UTF-8 text", FieldKind::kText, {0xC3, 0xA9, 't', 0xC3, 0xA9, ' '}, Form::kText, 0, "\xC3\xA9t\xC3\xA9"},
      {"blank text", FieldKind::kText, Record(6, ' '), Form::kText, 0, ""},
      {"text never written", FieldKind::kText, Record(6, 0), Form::kBytes, 0, std::string(6, '\0')},
      {"UTF-8 cut at the width", FieldKind::kText, {'a', 'b', 'c', 'd', 'e', 0xC3}, Form::kBytes, 0, "abcde\xC3"},
      {"Latin-1 text", FieldKind::kText, {'c', 'a', 'f', 0xE9, ' ', ' '}, Form::kBytes, 0, "caf\xE9  "},
      {"reserved", FieldKind::kReserved, {0x00, 0x00, 0x80, 0x3F, ' ', ' '}, Form::kBytes, 0,
       std::string("\x00\x00\x80\x3F  ", 6)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The field starts at byte 2, behind two marker bytes, so code that ignored the offset would
    // fail. Its width is that of the case's bytes.
    FieldDescription f{2, c.bytes.size(), c.kind, "", "x", ""};
    Record rec = {'<', '<'};
    for (uint8_t b : c.bytes) rec.push_back(b);
    rec.push_back('>');
    FieldContent got = ReadField(f, rec);
    EXPECT_EQ(got.form, c.form);
    if (c.form == Form::kNumber) {
      EXPECT_EQ(got.number, c.number);
      // -0.0 == 0.0 is true, so only the sign bit shows that a negative zero kept its sign.
      EXPECT_EQ(std::signbit(got.number), std::signbit(c.number));
    } else {
      EXPECT_EQ(got.text, c.text);
    }
    Record back = {'<', '<'};
    // The field's bytes start out as '?', so one that WriteField left alone would show up as a
    // difference; the markers on both sides show a write outside the field.
    back.resize(rec.size() - 1, '?');
    back.push_back('>');
    WriteField(f, got, back);
    EXPECT_EQ(back, rec);
  }
}

TEST(FileDescription, FieldsPastTheRecordEndReadAsZeros) {
  FieldDescription f{4, 6, FieldKind::kReal, "", "x", ""};
  // The field covers bytes 4 to 9 and the record ends after byte 5. The real's four bytes read as
  // zeros, but the filler at bytes 8 and 9 is absent and so not blank, which makes the result raw
  // bytes rather than the number 0.
  Record shorter = {1, 2, 3, 4, 0x00, 0x00};
  FieldContent got = ReadField(f, shorter);
  EXPECT_EQ(got.form, Form::kBytes);
  EXPECT_EQ(got.text, std::string(6, '\0'));
  EXPECT_EQ(ByteRange(f), "4-9");
}

// The values a field can take, at and just past each bound; a failure is a
// data error with the reason the set and import commands both give.
TEST(FileDescription, ChecksValuesAgainstTheFieldKind) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
  // `real` and `whole` say whether CheckReal and CheckWhole should accept v.
  struct Case {
    double v;
    bool real, whole;
  };
  // 32767 and -32768 are the last whole numbers accepted, and their neighbours 32768 and -32769
  // pass only as reals. FLT_MAX itself is still a real, while 1e39 is finite as a double yet too
  // large for 32 bits.
  for (const Case& c : {Case{0, true, true}, Case{32767, true, true}, Case{-32768, true, true},
                        Case{32768, true, false}, Case{-32769, true, false}, Case{2.5, true, false},
                        Case{FLT_MAX, true, false}, Case{1e39, false, false}, Case{-1e39, false, false},
                        Case{inf, false, false}, Case{nan, false, false}}) {
    Status real = CheckReal(c.v), whole = CheckWhole(c.v);
    EXPECT_EQ(real.ok(), c.real) << c.v;
    EXPECT_EQ(whole.ok(), c.whole) << c.v;
    if (!real.ok()) {
      EXPECT_EQ(real.error(), "not a finite 32-bit real");
    }
    if (!whole.ok()) {
      EXPECT_EQ(whole.exit_status(), kExitDataError);
      EXPECT_EQ(whole.error(), "not a whole number from -32768 to 32767");
    }
  }
  const FieldDescription name{0, 4, FieldKind::kText, "", "name", "text"};
  EXPECT_TRUE(CheckText(name, "Jo\xc3\xa9").ok());  // 4 bytes, 3 letters
  EXPECT_EQ(CheckText(name, "Jones").error(), "text too long: 5 bytes, the field holds 4");
  // Three bytes would fit the width of 4, so it is the tab alone that fails here.
  EXPECT_EQ(CheckText(name, "a\tb").error(), "a text holding a control character");
}

TEST(FileDescription, PrintableUtf8) {
  EXPECT_TRUE(IsPrintableUtf8("Plain text, 1/2/91 ~"));
  EXPECT_TRUE(IsPrintableUtf8("\xE2\x82\xAC \xF0\x9F\x98\x80"));  // euro sign, an emoji
  // In order: a tab, DEL, the control character U+0085, an overlong "/", a surrogate, a code point
  // above U+10FFFF, a euro sign without its last byte, and a continuation byte on its own.
  for (const char* bad : {"tab\there", "\x7F", "\xC2\x85", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82",
                          "\x80"})
    EXPECT_FALSE(IsPrintableUtf8(bad)) << bad;
}

}  // namespace
}  // namespace kovex
