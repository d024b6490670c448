#include "common/control_record.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/data_store.h"
#include "testing/testing.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;


TEST(ControlRecord, EncodesTheDocumentedBytes) {
  ControlRecord c;
  c.value = {7, 0, 0, 5, 0, 0, 4, 3, 0, 1};
  Record want = {0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x20, 0x20, 0x20, 0x00,
                 0x00, 0x04, 0x00, 0x03, 0x00, 0x20, 0x20, 0x00, 0x00, 0x20, 0x20, 0x01, 0x00};
  EXPECT_EQ(EncodeControl(c), want);
  EXPECT_EQ(DecodeControl(want).value, c.value);
}

TEST(ControlRecord, RoundsClampsAndIgnoresFiller) {
  ControlRecord c;
  c.value = {2.5f, -2.5f, 11.4f, 1e9f, -1e9f, 32767.4f, -32768, 0, 0, 0};
  ControlRecord back = DecodeControl(EncodeControl(c));
  EXPECT_EQ(back.value[0], 3);
  EXPECT_EQ(back.value[1], -3);
  EXPECT_EQ(back.value[2], 11);
  EXPECT_EQ(back.value[3], 32767);
  EXPECT_EQ(back.value[4], -32768);
  EXPECT_EQ(back.value[5], 32767);
  EXPECT_EQ(back.value[6], -32768);
  // Halves at the ends round out of range and are held at the ends.
  EXPECT_EQ(ToStoredWhole(32767.5f), 32767);
  EXPECT_EQ(ToStoredWhole(-32768.5f), -32768);
  EXPECT_EQ(ToStoredWhole(32766.5f), 32767);
  EXPECT_EQ(ToStoredWhole(std::nanf("")), 0);
  Record rec(27, 0);
  rec[8] = 0x0B;
  rec[10] = rec[11] = rec[12] = 0x20;
  EXPECT_EQ(DecodeControl(rec).value[4], 11);
}

TEST(ControlRecord, MissingOrShortFileReadsAsZeros) {
  TempDir dir;
  DataStore store(dir.path());
  EXPECT_EQ(ReadControl(store).value, (std::array<float, 10>{}));
  dir.Put("OPNS.CTR", {0x07, 0x00, 0x02});  // the second field is cut after its low byte
  ControlRecord c = ReadControl(store);
  EXPECT_EQ(c.run_mode(), 7);
  EXPECT_EQ(c.presentation_flag(), 2);
  EXPECT_EQ(c.selected_module(), 0);
  EXPECT_EQ(c.printer_type(), 0);
}

}  // namespace
}  // namespace kovex
