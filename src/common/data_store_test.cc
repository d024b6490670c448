#include "common/data_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/console.h"
#include "testing/test_device.h"
#include "testing/testing.h"

namespace kovex {
namespace {

TEST(Fields, RealAndTextFields) {
  Record rec;
  PutReal(rec, 0, 10, 1e-7f);
  EXPECT_EQ(rec, (Record{0x95, 0xBF, 0xD6, 0x33, ' ', ' ', ' ', ' ', ' ', ' '}));
  EXPECT_EQ(GetReal(rec, 0), 1e-7f);
  PutText(rec, 10, 10, "10/15/90 and more");
  EXPECT_EQ(GetText(rec, 10, 10), "10/15/90 a");
  PutText(rec, 10, 10, "1");
  EXPECT_EQ(GetText(rec, 10, 10), "1         ");
  EXPECT_EQ(GetReal(rec, 20), 0.0f) << "bytes past the end read as zero";
}

TEST(DataStore, ReadsZeroFilledAndWritesWhole) {
  TempDir dir;
  DataStore store(dir.path());
  EXPECT_EQ(store.Read("A.DAT", 6), Record(6, 0));
  EXPECT_FALSE(dir.Exists("A.DAT")) << "reading does not create the file";
  dir.Put("A.DAT", {1, 2});
  EXPECT_EQ(store.Read("A.DAT", 4), (Record{1, 2, 0, 0}));
  ASSERT_FALSE(store.Write("A.DAT", {9, 8, 7}));
  EXPECT_EQ(dir.Bytes("A.DAT"), (Record{9, 8, 7}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary left";
}

TEST(DataStore, FailedWriteIsReportedAndShown) {
  if (::geteuid() == 0) GTEST_SKIP() << "root ignores directory permissions";
  TempDir dir;
  DataStore store(dir.path());
  dir.Put("A.DAT", {1});
  ::chmod(dir.path().c_str(), 0555);
  std::optional<std::string> err = store.Write("A.DAT", {2});
  ::chmod(dir.path().c_str(), 0755);
  ASSERT_TRUE(err.has_value());
  EXPECT_NE(err->find("A.DAT"), std::string::npos);
  EXPECT_EQ(dir.Bytes("A.DAT"), Record{1});
}

TEST(DataStore, FailedRenameIsReportedEvenForRoot) {
  TempDir dir;
  DataStore store(dir.path());
  std::filesystem::create_directory(dir / "A.DAT");  // nothing can be renamed onto it
  std::optional<std::string> err = store.Write("A.DAT", {2});
  ASSERT_TRUE(err.has_value());
  EXPECT_NE(err->find("A.DAT"), std::string::npos);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary left";
}

TEST(DataStore, FailedWriteThroughWarnWaitsForReturn) {
  TempDir dir;
  DataStore store(dir.path() / "missing-folder");
  TestDevice dev({""});
  Console con(dev);
  EXPECT_FALSE(WriteOrWarn(con, store, "B.DAT", {1}));
  EXPECT_NE(dev.screen().find("Could not write B.DAT"), std::string::npos);
  EXPECT_EQ(dev.answers_left(), 0u);
}

TEST(DataStore, DeletesOnlyNamesEndingInDat) {
  TempDir dir;
  DataStore store(dir.path());
  for (const char* n : {"A.DAT", "GEN1.DAT", "OPNS.CTR", "notes.txt", "X.dat"}) dir.Put(n, {1});
  std::filesystem::create_directory(dir / "SUB.DAT");
  EXPECT_FALSE(store.DeleteAllEndingIn(".DAT"));
  EXPECT_FALSE(dir.Exists("A.DAT"));
  EXPECT_FALSE(dir.Exists("GEN1.DAT"));
  EXPECT_TRUE(dir.Exists("OPNS.CTR"));
  EXPECT_TRUE(dir.Exists("notes.txt"));
  EXPECT_TRUE(dir.Exists("X.dat"));
  EXPECT_TRUE(dir.Exists("SUB.DAT"));
}

}  // namespace
}  // namespace kovex
