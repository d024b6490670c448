/*
 * Checks the 258-byte education record from both sides: what the codec writes, what it makes of
 * short or damaged bytes, and whether the field description agrees with it. The layout test builds
 * its expected bytes with the small helpers below instead of the codec, so a mistake made alike in
 * encoding and decoding still shows. The other tests patch single fields at fixed offsets or look
 * them up by name.
 */
#include "deskb/education_file.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <algorithm>
#include <cmath>
#include <limits>

#include "common/data_store.h"
#include "testing/testing.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;


// A numeric field of 10 bytes as the file holds it.
Record Field(float v) {
  Record r(10, ' ');
  // The low byte goes first, whatever the machine's own order: 6.0 has the bits 40C00000 and is
  // stored as 00 00 C0 40, with six blanks after it.
  const uint32_t bits = std::bit_cast<uint32_t>(v);
  for (size_t i = 0; i < 4; ++i) r[i] = static_cast<uint8_t>(bits >> (8 * i));
  return r;
}

Record Text12(const std::string& s) {
  Record r(12, ' ');
  for (size_t i = 0; i < s.size() && i < 12; ++i) r[i] = static_cast<uint8_t>(s[i]);
  return r;
}

void Append(Record& r, const Record& more) { r.insert(r.end(), more.begin(), more.end()); }

TEST(EducationFile, LaysOutTheRecordByteByByte) {
  EducationPlan plan = SamplePlan();
  plan.students[3] = {"Z\xC3\x96\xC3\x96", 1.5f, 18, 4, 7, 0};
  Record expected = Field(6);
  // The null entry stands for student 3, which must encode just like a default Student.
  const Student* students[] = {&plan.students[0], &plan.students[1], nullptr, &plan.students[3]};
  for (const Student* s : students) {
    const Student none;
    const Student& st = s ? *s : none;
    Append(expected, Text12(st.name));
    for (float v : {st.current_age, st.college_age, st.years_of_college, st.yearly_cost, st.saved})
      Append(expected, Field(v));
  }
  // 10 bytes for the cost inflation, then 4 students of 12 + 5 x 10 = 62 bytes: 10 + 248 = 258.
  ASSERT_EQ(expected.size(), 258u);
  EXPECT_EQ(EncodeEducation(plan), expected);
  EXPECT_EQ(DecodeEducation(expected), plan);
  // Student 2 starts at byte 72: its name, then its current age of 15.
  EXPECT_EQ(expected[72], 'T');
  EXPECT_EQ(GetReal(expected, 84), 15.0f);
}

TEST(EducationFile, MissingOrShortFileReadsAsZeros) {
  TempDir dir;
  DataStore store(dir.path());
  EXPECT_EQ(ReadEducation(store), EducationPlan{});
  // 100 bytes hold the inflation and student 1 (10 + 62 = 72) and break off inside student 2.
  Record half(100, 0);
  PutReal(half, 0, 10, 6);
  PutText(half, 10, 12, "ANNA");
  dir.Put(kEducationFile, half);
  EducationPlan plan = ReadEducation(store);
  EXPECT_EQ(plan.cost_inflation, 6);
  EXPECT_EQ(plan.students[0].name, "ANNA");
  EXPECT_EQ(plan.students[1], Student{});
}

TEST(EducationFile, ForeignBytesReadAsPrintableNamesAndFiniteFigures) {
  Record rec = EncodeEducation(SamplePlan());
  PutReal(rec, 0, 10, std::numeric_limits<float>::quiet_NaN());
  PutReal(rec, 22, 10, std::numeric_limits<float>::infinity());
  PutReal(rec, 32, 10, -std::numeric_limits<float>::infinity());
  // An escape, a stray byte, then a character cut short by the field's end.
  const Record name = Text12("\x1b[31mAB\xFF  \xE6\x97");
  // Byte 72 is where student 2's name starts; the figures patched above belong to student 1.
  std::copy(name.begin(), name.end(), rec.begin() + 72);
  EducationPlan plan = DecodeEducation(rec);
  EXPECT_EQ(plan.cost_inflation, 0);
  // An infinity in a file, like a NaN, can only be damage: it reads as 0.
  EXPECT_EQ(plan.students[0].current_age, 0);
  EXPECT_EQ(plan.students[0].college_age, 0);
  EXPECT_EQ(plan.students[1].name, "[31mAB");
}

TEST(EducationFile, DescriptionNamesEveryByteWhereTheCodecPutsIt) {
  const FileDescription& d = EducationFileDescription();
  EXPECT_EQ(d.file, "KVX5.DAT");
  // Each field must start where the one before it ended, so a gap, an overlap or a changed order
  // fails.
  size_t next = 0;
  for (const FieldDescription& f : d.fields) {
    EXPECT_EQ(f.offset, next) << f.name;
    next = f.offset + f.width;
  }
  EXPECT_EQ(next, kEducationLength);
  EducationPlan plan;
  plan.cost_inflation = 6.5f;
  plan.students[2] = {"TOM", 15, 18, 4, 20000, 30000};
  const Record rec = EncodeEducation(plan);
  EXPECT_EQ(GetReal(rec, d.Find("education cost inflation")->offset), 6.5f);
  EXPECT_EQ(ReadField(*d.Find("student 3 name"), rec).text, "TOM");
  EXPECT_EQ(GetReal(rec, d.Find("student 3 age when college starts")->offset), 18.0f);
  EXPECT_EQ(GetReal(rec, d.Find("student 3 amount already saved")->offset), 30000.0f);
  EXPECT_EQ(d.Find("student 3 yearly cost today")->code, "G(5)");
  EXPECT_EQ(d.Find("student 4 name")->offset, 10u + 3 * 62);
}

}  // namespace
}  // namespace kovex
