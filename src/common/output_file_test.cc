// The output writer on the in-memory disk: what stands where the output
// goes after each way a write can go or fail.
#include "common/output_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <sstream>
#include <streambuf>

#include "testing/memory_disk.h"

namespace kovex {
namespace {

using testing::MemoryDisk;

const Record kOld = {'o', 'l', 'd'};
const Record kNew = {'n', 'e', 'w', '!'};
const std::string kNewText(kNew.begin(), kNew.end());

struct Case {
  const char* what;
  std::function<void(MemoryDisk&)> setup;
  OutputNaming naming;
  int status;                           // expected exit status
  const char* message;                  // expected error, after "cannot write data/out: "
  std::optional<Record> out;            // what "out" holds afterwards (nullopt: no regular file)
  mode_t mode = 0600;                   // its mode, when it is there
};

TEST(OutputFile, WhatStandsWhereTheOutputGoes) {
  // Gives a setup that puts the old file there with the mode asked for; the mode is captured by
  // value because the setup runs later, from the loop over the table.
  const auto old_file = [](mode_t mode) { return [mode](MemoryDisk& d) { d.Put("out", kOld, mode); }; };
  // The old file is put first and the named call made to fail after it, so that each of these rows
  // can ask for the old bytes and mode 0644 to be still there.
  const auto failing = [](const char* call, int err) {
    return [call, err](MemoryDisk& d) {
      d.Put("out", kOld, 0644);
      d.Fail(call, err);
    };
  };
  // The exit status tells what failed: lstat, open and rename give kExitCannotCreate; write, fsync
  // and close give kExitIoError. Successful rows that leave out the mode expect 0600, that of a
  // newly made file, even where a link stood, since the rename puts a new file in the link's
  // place.
  const Case cases[] = {
      {"a new file is the user's alone", [](MemoryDisk&) {}, OutputNaming::kNamedByUser, kExitOk, "", kNew},
      {"a replaced file keeps its mode", old_file(0640), OutputNaming::kNamedByUser, kExitOk, "", kNew, 0640},
      {"written in pieces", [](MemoryDisk& d) { d.LimitWrites(1); }, OutputNaming::kNamedByUser, kExitOk, "",
       kNew},
      {"a default name's link is replaced, not followed",
       [](MemoryDisk& d) {
         d.Put("victim", kOld, 0644);
         d.PutLink("out", "victim");
       },
       OutputNaming::kDefault, kExitOk, "", kNew},
      {"a named link is replaced, not followed",
       [](MemoryDisk& d) {
         // A name the user gave is looked through just to learn the target's type; a regular file
         // there is no ground for refusal, so the link itself is replaced.
         d.Put("victim", kOld, 0644);
         d.PutLink("out", "victim");
       },
       OutputNaming::kNamedByUser, kExitOk, "", kNew},
      {"a dangling link is replaced", [](MemoryDisk& d) { d.PutLink("out", "nowhere"); }, OutputNaming::kNamedByUser,
       kExitOk, "", kNew},
      {"a FIFO is refused", [](MemoryDisk& d) { d.PutFifo("out"); }, OutputNaming::kNamedByUser, kExitCannotCreate,
       "it is a FIFO; name a regular file, - or /dev/null", std::nullopt},
      {"a named link to a FIFO is refused",
       [](MemoryDisk& d) {
         // The look through the link finds the FIFO, and the write is refused before a temporary
         // file is made; out stays a link, hence no bytes are expected.
         d.PutFifo("pipe");
         d.PutLink("out", "pipe");
       },
       OutputNaming::kNamedByUser, kExitCannotCreate, "it is a FIFO; name a regular file, - or /dev/null",
       std::nullopt},
      {"a folder is refused", [](MemoryDisk& d) { d.PutFolder("out"); }, OutputNaming::kNamedByUser,
       kExitCannotCreate, "it is a folder", std::nullopt},
      {"the folder cannot be looked at", failing("lstat", EACCES), OutputNaming::kNamedByUser, kExitCannotCreate,
       "Permission denied", kOld, 0644},
      {"no temporary file can be made", failing("open", EROFS), OutputNaming::kNamedByUser, kExitCannotCreate,
       "Read-only file system", kOld, 0644},
      {"a full disk", failing("write", ENOSPC), OutputNaming::kNamedByUser, kExitIoError, "No space left on device",
       kOld, 0644},
      {"the size limit", failing("write", EFBIG), OutputNaming::kNamedByUser, kExitIoError, "File too large", kOld,
       0644},
      {"a failed sync", failing("fsync", EIO), OutputNaming::kNamedByUser, kExitIoError, "Input/output error", kOld,
       0644},
      {"a failed close", failing("close", EIO), OutputNaming::kNamedByUser, kExitIoError, "Input/output error", kOld,
       0644},
      {"a failed rename", failing("rename", EPERM), OutputNaming::kNamedByUser, kExitCannotCreate,
       "Operation not permitted", kOld, 0644},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryDisk disk;
    c.setup(disk);
    std::ostringstream out;
    Status s = WriteOutput("data", "out", kNewText, c.naming, out, disk);
    EXPECT_EQ(s.exit_status(), c.status);
    EXPECT_EQ(s.error(), c.status == kExitOk ? "" : std::string("cannot write data/out: ") + c.message);
    // Bytes gives no value for a name that is not a regular file, which is how the rows that leave
    // a FIFO, a link or a folder in place match nullopt.
    EXPECT_EQ(disk.Bytes("out"), c.out);
    if (c.out) {
      EXPECT_EQ(disk.Stat("out")->st_mode & 07777, c.mode);
    }
    // Just the two rows that link out to victim have this file; had the link been followed, it
    // would hold the new bytes.
    if (disk.Bytes("victim")) {
      EXPECT_EQ(disk.Bytes("victim"), kOld) << "a link was followed";
    }
    EXPECT_EQ(out.str(), "");
    // A write that fails must take its temporary file away again, whichever step failed.
    for (const std::string& name : disk.Names()) EXPECT_FALSE(name.ends_with(".tmp")) << name << " left behind";
  }
}

// Without the first sync, a crash could leave the final name on data that never reached the disk;
// without the folder's sync, the rename itself could be lost.
TEST(OutputFile, TheNewFileIsSyncedBeforeTheRenameAndTheFolderAfter) {
  MemoryDisk disk;
  std::ostringstream out;
  ASSERT_TRUE(WriteOutput("data", "out", kNewText, OutputNaming::kNamedByUser, out, disk).ok());
  // The call left out is the lstat that looks for a file to replace; what follows is the work of
  // ReplaceFile. The 4 is the length of kNew, written in one piece.
  std::vector<std::string> after_lstat(disk.calls().begin() + 1, disk.calls().end());
  EXPECT_EQ(after_lstat, (std::vector<std::string>{"open .out.*.tmp write create excl nofollow 0600",
                                                    "write .out.*.tmp 4", "fsync .out.*.tmp", "close .out.*.tmp",
                                                    "rename .out.*.tmp out", "open . read folder", "fsync .",
                                                    "close ."}));
}

TEST(OutputFile, AFolderThatCannotBeSyncedIsAFailureWithTheNewFileInPlace) {
  MemoryDisk disk;
  // The 1 lets one fsync pass: the temporary file's succeeds, and the folder's, made after the
  // rename, fails.
  disk.Fail("fsync", EIO, 1);
  std::ostringstream out;
  Status s = WriteOutput("data", "out", kNewText, OutputNaming::kNamedByUser, out, disk);
  EXPECT_EQ(s.exit_status(), kExitIoError);
  EXPECT_EQ(s.error(), "cannot sync the folder of data/out: Input/output error");
  EXPECT_EQ(disk.Bytes("out"), kNew);
}

// The replacement is a new file, so WriteOutput hands the old file's stat to ReplaceFile, from
// which the owner and group are set again.
TEST(OutputFile, AReplacedFileOfAnotherOwnerIsGivenBack) {
  MemoryDisk disk;
  disk.Put("out", kOld, 0640, 1234, 5678);
  std::ostringstream out;
  ASSERT_TRUE(WriteOutput("data", "out", kNewText, OutputNaming::kNamedByUser, out, disk).ok());
  EXPECT_EQ(disk.Stat("out")->st_uid, 1234u);
  EXPECT_EQ(disk.Stat("out")->st_gid, 5678u);
}

// A stream whose every write and flush fails, as standard output on a full
// disk does.
class FullBuffer : public std::streambuf {
 protected:
  // The stream has no buffer, so what is written comes here; the eof result marks the stream bad,
  // and errno supplies the reason that StreamStatus puts into words.
  int overflow(int) override {
    errno = ENOSPC;
    return traits_type::eof();
  }
  int sync() override {
    errno = ENOSPC;
    return -1;
  }
};

TEST(OutputFile, StandardOutputAndTheNullDeviceAreWrittenDirectly) {
  for (const char* name : {"-", "/dev/stdout", "/dev/null"}) {
    SCOPED_TRACE(name);
    MemoryDisk disk;
    std::ostringstream out;
    ASSERT_TRUE(WriteOutput("data", name, kNewText, OutputNaming::kNamedByUser, out, disk).ok());
    EXPECT_EQ(out.str(), std::string(name) == "/dev/null" ? "" : kNewText);
    EXPECT_TRUE(disk.calls().empty()) << "no file is looked at";

    FullBuffer full;
    std::ostream failing(&full);
    // The null device returns before the stream is touched, so it succeeds even with this one; the
    // other two names report the failed write.
    Status s = WriteOutput("data", name, kNewText, OutputNaming::kNamedByUser, failing, disk);
    if (std::string(name) == "/dev/null") {
      EXPECT_TRUE(s.ok());
    } else {
      EXPECT_EQ(s.exit_status(), kExitIoError);
      EXPECT_EQ(s.error(), "cannot write standard output: No space left on device");
    }
  }
}

}  // namespace
}  // namespace kovex
