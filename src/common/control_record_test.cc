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
  // A short record reads as far as it goes, the rest as zeros; a field cut
  // after its low byte reads as that byte.
  const struct {
    Record bytes;
    float run_mode, presentation, selected, disk_setup, value5;
  } cases[] = {
      {{}, 0, 0, 0, 0, 0},
      {{0x07, 0x00, 0x02}, 7, 2, 0, 0, 0},                                  // the second field cut
      {{0x07, 0x00, 0x00, 0x00, 0x06}, 7, 0, 6, 0, 0},                      // the module cut
      {{0x07, 0x00, 0x00, 0x00, 0x05, 0x00, 0x02}, 7, 0, 5, 2, 0},          // 7 bytes: the disk set-up cut
      {{0x07, 0x00, 0x00, 0x00, 0x05, 0x00, 0x02, 0x01}, 7, 0, 5, 258, 0},  // 8 bytes: whole
      {{0x07, 0x00, 0x00, 0x00, 0x05, 0x00, 0x02, 0x00, 0x0B}, 7, 0, 5, 2, 11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes.size());
    dir.Put("OPNS.CTR", c.bytes);
    const ControlRecord ctl = ReadControl(store);
    EXPECT_EQ(ctl.run_mode(), c.run_mode);
    EXPECT_EQ(ctl.presentation_flag(), c.presentation);
    EXPECT_EQ(ctl.selected_module(), c.selected);
    EXPECT_EQ(ctl.disk_setup(), c.disk_setup);
    EXPECT_EQ(ctl.value[4], c.value5);
    EXPECT_EQ(ctl.printer_type(), 0);
  }
}

}  // namespace
}  // namespace kovex
