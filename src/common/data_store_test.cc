/*
 * Tests the field codecs briefly and the data store at length: reading, saving, deleting and
 * clearing up after itself. Many tests run the store on a MemoryDisk, which logs its calls and
 * fails those named with Fail, so that the order of a save's steps and the outcome of a failure
 * can be checked. A failure is armed for one call, optionally after some that pass. Tests that
 * need real links, FIFOs or ACLs use a TempDir instead.
 */
#include "common/data_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <tuple>

#include "common/console.h"
#include "testing/memory_disk.h"
#include "testing/test_device.h"
#include "testing/testing.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;


namespace fs = std::filesystem;

// 1e-7f has the bits 0x33D6BF95, so 0x95 is stored first and six blanks follow the figure. The
// text written at offset 10 grows the record to 20 bytes, which puts offset 20 just past its end.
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

// Counts hidden names too, so a temporary file left by a save, whose name starts with a dot, would
// show up.
size_t Entries(const fs::path& dir) { return std::distance(fs::directory_iterator(dir), {}); }

// A missing file and a short one both yield a record of the length asked for, filled up with
// zeros; only the status tells them apart.
TEST(DataStore, ReadsZeroFilledAndWritesWhole) {
  TempDir dir;
  DataStore store(dir.path());
  ReadResult missing = store.ReadFile("A.DAT", 6);
  EXPECT_EQ(missing.status, ReadStatus::kNotFound);
  EXPECT_EQ(missing.record, Record(6, 0));
  EXPECT_FALSE(dir.Exists("A.DAT")) << "reading does not create the file";
  dir.Put("A.DAT", {1, 2});
  EXPECT_EQ(store.ReadFile("A.DAT", 4).status, ReadStatus::kOkay);
  EXPECT_EQ(store.Read("A.DAT", 4), (Record{1, 2, 0, 0}));
  ASSERT_TRUE(IsOk(store.Write("A.DAT", {9, 8, 7})));
  EXPECT_EQ(dir.Bytes("A.DAT"), (Record{9, 8, 7}));
  EXPECT_EQ(Entries(dir.path()), 1u) << "no temporary left";
}

// The order is what lets a save survive a crash: the new bytes are synced under a temporary name
// before the rename, so A.DAT holds either the old record or the new one. The folder is synced
// last because the rename is a change to the folder.
TEST(DataStore, SaveWritesSyncsClosesRenamesThenSyncsTheFolder) {
  MemoryDisk disk;
  DataStore store(disk.folder(), disk);
  disk.Put("A.DAT", {1, 1, 1}, 0640);
  disk.ClearCalls();
  ASSERT_TRUE(IsOk(store.Write("A.DAT", {9, 8, 7})));
  std::vector<std::string> order;
  // The lstat and fchmod calls are left out, so this test does not fix where in the sequence they
  // come.
  for (const std::string& c : disk.calls())
    if (c.rfind("lstat", 0) != 0 && c.rfind("fchmod", 0) != 0) order.push_back(c);
  EXPECT_EQ(order, (std::vector<std::string>{
                       "open A.DAT read nofollow nonblock",
                       "fstat A.DAT",
                       "read A.DAT",
                       "close A.DAT",
                       "open .A.DAT.*.tmp write create excl nofollow 0600",
                       "listxattr A.DAT",
                       "write .A.DAT.*.tmp 3",
                       "fsync .A.DAT.*.tmp",
                       "close .A.DAT.*.tmp",
                       "rename .A.DAT.*.tmp A.DAT",
                       "open . read folder",
                       "fsync .",
                       "close .",
                   }));
  EXPECT_EQ(disk.Bytes("A.DAT"), (Record{9, 8, 7}));
  EXPECT_EQ(disk.Names(), std::vector<std::string>{"A.DAT"});

  // With the folder's descriptor given (the session lock's), that is synced
  // and the folder is not opened again.
  const int folder = disk.Open(disk.folder(), O_RDONLY | O_DIRECTORY, 0);
  ASSERT_GE(folder, 0);
  store.UseFolderDescriptor(folder);
  // Drops the Open made above from the log, or it would be counted below. The record saved next
  // must differ from the file's, since an equal one writes nothing.
  disk.ClearCalls();
  ASSERT_TRUE(IsOk(store.Write("A.DAT", {1, 2, 3})));
  EXPECT_EQ(disk.CallsOf("open").size(), 2u) << "the file to compare and the temporary file";
  EXPECT_EQ(disk.CallsOf("fsync").back(), "fsync .");
}

TEST(DataStore, ASaveOfTheBytesTheFileHoldsWritesNothing) {
  struct Case {
    const char* row;
    Record present;  // empty: no file
    Record saved;
    bool written;
  } cases[] = {
      {"the same bytes", {1, 2, 3}, {1, 2, 3}, false},
      {"one byte changed", {1, 2, 3}, {1, 2, 4}, true},
      {"a shorter file", {1, 2}, {1, 2, 0}, true},
      {"a longer file", {1, 2, 3, 4}, {1, 2, 3}, true},
      {"no file", {}, {0, 0, 0}, true},
  };
  // The shorter file is the row to watch: {1, 2} read with zero fill would equal {1, 2, 0}, so the
  // comparison has to take in the file's true length and not a padded record.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    MemoryDisk disk;
    DataStore store(disk.folder(), disk);
    if (!c.present.empty()) disk.Put("A.DAT", c.present, 0640);
    disk.ClearCalls();
    ASSERT_TRUE(IsOk(store.Write("A.DAT", c.saved)));
    EXPECT_EQ(disk.Bytes("A.DAT"), c.saved);
    EXPECT_EQ(disk.CallsOf("rename").size(), c.written ? 1u : 0u);
    EXPECT_EQ(disk.CallsOf("write").size(), c.written ? 1u : 0u);
    EXPECT_EQ(disk.CallsOf("fsync").size(), c.written ? 2u : 0u);
  }

  // A file that cannot be opened or read to compare is saved as ever.
  for (const char* call : {"open", "read"}) {
    SCOPED_TRACE(call);
    MemoryDisk disk;
    DataStore store(disk.folder(), disk);
    disk.Put("A.DAT", {1, 2, 3}, 0640);
    disk.Fail(call, EIO);
    ASSERT_TRUE(IsOk(store.Write("A.DAT", {1, 2, 3})));
    EXPECT_EQ(disk.CallsOf("rename").size(), 1u);
    EXPECT_EQ(disk.Stat("A.DAT")->st_mode & 07777, 0640u) << "its mode is kept";
  }
}

TEST(DataStore, EveryFailedStepOfASaveIsReportedAndKeepsTheOldFile) {
  struct Case {
    const char* call;
    int pass;  // calls of that kind that go through first
    const char* says;
  } cases[] = {
      // The file is opened and closed once first, to compare its bytes.
      {"open", 1, "Could not write A.DAT: Permission denied"},
      {"write", 0, "Could not write A.DAT: No space left on device"},
      {"fsync", 0, "Could not write A.DAT: Input/output error"},
      {"close", 1, "Could not write A.DAT: Input/output error"},
      {"rename", 0, "Could not save A.DAT: Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    MemoryDisk disk;
    DataStore store(disk.folder(), disk);
    disk.Put("A.DAT", {1, 1, 1});
    // The error to inject is worked out from the expected message: "space" gives ENOSPC,
    // "Permission" gives EACCES and the rest EIO. The fsync row, for example, arms EIO.
    int err = std::string(c.says).find("space") != std::string::npos ? ENOSPC
              : std::string(c.says).find("Permission") != std::string::npos ? EACCES
                                                                              : EIO;
    // For open and close the one pass lets the comparison's call through, so that the failure
    // lands on the temporary file.
    disk.Fail(c.call, err, c.pass);
    EXPECT_EQ(ErrorOf(store.Write("A.DAT", {9, 8, 7})), c.says);
    EXPECT_EQ(disk.Bytes("A.DAT"), (Record{1, 1, 1}));
    EXPECT_EQ(disk.Names(), std::vector<std::string>{"A.DAT"}) << "the temporary file is removed";
  }
}

TEST(DataStore, AWriteThatStopsPartWayIsAFailedSave) {
  MemoryDisk disk;
  DataStore store(disk.folder(), disk);
  disk.Put("A.DAT", {1, 1, 1, 1});
  // With two bytes to a write, the record takes two calls: 9, 8 reach the temporary file and the
  // call for 7, 6 fails. Taking the short count for success would replace A.DAT with half a
  // record.
  disk.LimitWrites(2);
  disk.Fail("write", ENOSPC, 1);  // two bytes go, then the disk is full
  EXPECT_EQ(ErrorOf(store.Write("A.DAT", {9, 8, 7, 6})), "Could not write A.DAT: No space left on device");
  EXPECT_EQ(disk.Bytes("A.DAT"), (Record{1, 1, 1, 1}));
  EXPECT_EQ(disk.Names(), std::vector<std::string>{"A.DAT"});
}

TEST(DataStore, ShortWritesAreCarriedOnUntilTheRecordIsWhole) {
  MemoryDisk disk;
  DataStore store(disk.folder(), disk);
  disk.LimitWrites(1);
  disk.Fail("write", EINTR, 1);  // an interrupted write is tried again
  ASSERT_TRUE(IsOk(store.Write("A.DAT", {9, 8, 7})));
  EXPECT_EQ(disk.Bytes("A.DAT"), (Record{9, 8, 7}));
  // One byte per call makes three writes for 9, 8 and 7; the interrupted second call, which writes
  // nothing, is the fourth.
  EXPECT_EQ(disk.CallsOf("write").size(), 4u);
}

TEST(DataStore, AFailedFolderSyncIsReportedButAFolderThatCannotBeSyncedIsNot) {
  MemoryDisk disk;
  DataStore store(disk.folder(), disk);
  disk.Fail("fsync", EIO, 1);  // the file's sync passes, the folder's fails
  EXPECT_EQ(ErrorOf(store.Write("A.DAT", {1})), "Could not save A.DAT: Input/output error");
  // EINVAL is how fsync answers for a descriptor that does not support syncing, as a folder may
  // not on some file systems. The save then counts as done.
  disk.Fail("fsync", EINVAL, 1);
  EXPECT_TRUE(IsOk(store.Write("A.DAT", {2})));
  EXPECT_EQ(disk.Bytes("A.DAT"), Record{2});
}

TEST(DataStore, ATakenTemporaryNameIsNeverReusedAndALinkThereIsNotFollowed) {
  MemoryDisk disk;
  DataStore store(disk.folder(), disk);
  disk.Fail("open", EEXIST);  // the first fresh name is taken
  ASSERT_TRUE(IsOk(store.Write("A.DAT", {5})));
  EXPECT_EQ(disk.CallsOf("open").size(), 3u) << "a second fresh name, then the folder";

  // On the real disk: links planted at the old fixed name and at names of
  // the same shape never receive the record.
  TempDir dir;
  dir.Put("victim.txt", {'v'});
  for (const char* planted : {".OPNS.CTR.tmp", ".OPNS.CTR.AAAAAA.tmp"})
    fs::create_symlink(dir / "victim.txt", dir / planted);
  DataStore real(dir.path());
  ASSERT_TRUE(IsOk(real.Write("OPNS.CTR", {1, 2})));
  EXPECT_EQ(dir.Bytes("victim.txt"), Record{'v'});
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / "OPNS.CTR")));
  EXPECT_EQ(dir.Bytes("OPNS.CTR"), (Record{1, 2}));
}

TEST(DataStore, AReplacedFileKeepsItsModeAndOwnerANewOneIsPrivate) {
  TempDir dir;
  DataStore store(dir.path());
  ASSERT_TRUE(IsOk(store.Write("NEW.DAT", {1})));
  dir.Put("OLD.DAT", {1});
  ::chmod((dir / "OLD.DAT").c_str(), 0640);
  ASSERT_TRUE(IsOk(store.Write("OLD.DAT", {2})));
  struct stat st;
  ASSERT_EQ(::stat((dir / "NEW.DAT").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  ASSERT_EQ(::stat((dir / "OLD.DAT").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);

  MemoryDisk disk;
  DataStore mem(disk.folder(), disk);
  // Owner and group are one above the process's own, so a save that merely created a file would
  // show the wrong ids. Giving a real file away takes privileges a test run may lack.
  disk.Put("A.DAT", {1}, 0604, ::geteuid() + 1, ::getegid() + 1);
  ASSERT_TRUE(IsOk(mem.Write("A.DAT", {2})));
  EXPECT_EQ(disk.Stat("A.DAT")->st_uid, ::geteuid() + 1);
  EXPECT_EQ(disk.Stat("A.DAT")->st_gid, ::getegid() + 1);
  EXPECT_EQ(disk.Stat("A.DAT")->st_mode & 07777, 0604u);
}

TEST(DataStore, AFileThatCannotBeReadIsReportedOnceAndNeverSavedOver) {
  struct Case {
    const char* name;
    const char* says;
  } cases[] = {
      {"LOCKED.DAT", "Could not read LOCKED.DAT: Permission denied"},
      {"FOLDER.DAT", "Could not read FOLDER.DAT: Is a directory"},
      {"FIFO.DAT", "Could not read FIFO.DAT: not a regular file"},
      {"BAD.DAT", "Could not read BAD.DAT: Input/output error"},
      {"LINK.DAT", "Could not read LINK.DAT: it is a link, which is not followed"},
  };
  MemoryDisk disk;
  disk.Put("victim", {7});
  disk.PutLink("LINK.DAT", "victim");
  disk.Put("LOCKED.DAT", {7}, 0000);
  disk.PutFolder("FOLDER.DAT");
  disk.PutFifo("FIFO.DAT");
  disk.Put("BAD.DAT", {7});
  DataStore store(disk.folder(), disk);
  std::vector<std::string> shown;
  store.SetReadErrorHandler([&](const std::string& e) { shown.push_back(e); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The second pass checks that the same error is returned again but not shown again: five names
    // read twice give ten errors and five messages.
    for (int pass = 0; pass < 2; ++pass) {
      if (std::string(c.name) == "BAD.DAT") disk.Fail("read", EIO);
      ReadResult r = store.ReadFile(c.name, 3);
      EXPECT_EQ(r.status, ReadStatus::kOtherError);
      EXPECT_EQ(r.error, c.says);
      // These zeros look like an empty record, which is why the write below has to be refused:
      // saving them back would wipe out data that merely could not be read.
      EXPECT_EQ(r.record, Record(3, 0));
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), c.says);
    // A read error in the save's own comparison does not stop a save, so for BAD.DAT the refusal
    // has to rest on the ReadFile calls that failed before.
    Status written = store.Write(c.name, {1, 2, 3});
    ASSERT_FALSE(written.ok());
    EXPECT_NE(written.error().find(c.name), std::string::npos);
  }
  EXPECT_EQ(shown.size(), 5u) << "each failure is shown once";
  EXPECT_EQ(disk.Bytes("victim"), Record{7});
  EXPECT_EQ(disk.Stat("LINK.DAT")->st_mode & S_IFMT, static_cast<mode_t>(S_IFLNK));
  EXPECT_EQ(disk.Bytes("LOCKED.DAT"), Record{7});
  EXPECT_EQ(disk.Bytes("BAD.DAT"), Record{7});
  EXPECT_TRUE(disk.CallsOf("rename").empty());
  // Opening a FIFO to read waits for a writer unless O_NONBLOCK is given, so an open of FIFO.DAT
  // without it could hang the program.
  for (const std::string& c : disk.CallsOf("open")) {
    if (c.find("FIFO") != std::string::npos) {
      EXPECT_NE(c.find("nonblock"), std::string::npos) << c;
    }
  }
}

TEST(DataStore, AFifoInPlaceOfADataFileIsRefusedWithoutWaiting) {
  TempDir dir;
  ASSERT_EQ(::mkfifo((dir / "A.DAT").c_str(), 0600), 0);
  DataStore store(dir.path());
  ReadResult r = store.ReadFile("A.DAT", 4);  // would hang if the open waited for a writer
  EXPECT_EQ(r.status, ReadStatus::kOtherError);
  EXPECT_EQ(r.error, "Could not read A.DAT: not a regular file");
}

TEST(DataStore, FailedWriteThroughWarnWaitsForReturn) {
  TempDir dir;
  DataStore store(dir.path() / "missing-folder");
  // The one empty answer is the Return that WriteOrWarn waits for; answers_left falling to 0 shows
  // that it was taken. The folder that does not exist makes the write fail.
  TestDevice dev({""});
  Console con(dev);
  EXPECT_FALSE(WriteOrWarn(con, store, "B.DAT", {1}));
  EXPECT_NE(dev.screen().find("Could not write B.DAT"), std::string::npos);
  EXPECT_EQ(dev.answers_left(), 0u);
}

TEST(DataStore, DeletesOnlyNamesEndingInDatAndReportsAFailedDelete) {
  TempDir dir;
  DataStore store(dir.path());
  for (const char* n : {"A.DAT", "GEN1.DAT", "OPNS.CTR", "notes.txt", "X.dat"}) dir.Put(n, {1});
  // A folder whose name ends in .DAT is passed over without being reported as a failure. The match
  // is case-sensitive, which keeps X.dat.
  fs::create_directory(dir / "SUB.DAT");
  EXPECT_TRUE(IsOk(store.DeleteAllEndingIn(".DAT")));
  EXPECT_FALSE(dir.Exists("A.DAT"));
  EXPECT_FALSE(dir.Exists("GEN1.DAT"));
  EXPECT_TRUE(dir.Exists("OPNS.CTR"));
  EXPECT_TRUE(dir.Exists("notes.txt"));
  EXPECT_TRUE(dir.Exists("X.dat"));
  EXPECT_TRUE(dir.Exists("SUB.DAT"));

  MemoryDisk disk;
  DataStore mem(disk.folder(), disk);
  disk.Put("A.DAT", {1});
  disk.Put("B.DAT", {1});
  // The failure meets the first unlink, A.DAT's; B.DAT must still go before the error is returned.
  disk.Fail("unlink", EACCES);
  EXPECT_EQ(ErrorOf(mem.DeleteAllEndingIn(".DAT")), "Could not delete A.DAT: Permission denied");
  EXPECT_EQ(disk.Names(), std::vector<std::string>{"A.DAT"}) << "the others are still deleted";
}

// Removing one file: it goes; one already gone is no error; a refused
// unlink is reported with the file's name.
TEST(DataStore, RemovesOneFile) {
  const struct {
    const char* what;
    bool present;
    int unlink_error;  // 0: the unlink goes through
    const char* error;  // "" for no error
  } cases[] = {
      {"present", true, 0, ""},
      {"already gone", false, 0, ""},
      {"refused", true, EACCES, "Could not delete A.DAT: Permission denied"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryDisk disk;
    DataStore store(disk.folder(), disk);
    if (c.present) disk.Put("A.DAT", {1});
    if (c.unlink_error) disk.Fail("unlink", c.unlink_error);
    const Status removed = store.Remove("A.DAT");
    EXPECT_EQ(IsOk(removed) ? "" : ErrorOf(removed), std::string(c.error));
    EXPECT_EQ(disk.Names().empty(), !c.unlink_error);
  }
}

TEST(DataStore, AReplacedFileKeepsItsAclAndExtendedAttributes) {
  MemoryDisk disk;
  disk.Put("A.DAT", {1}, 0660);
  disk.PutAttribute("A.DAT", "system.posix_acl_access", "an ACL's bytes");
  disk.PutAttribute("A.DAT", "user.note", "kept");
  disk.PutAttribute("A.DAT", "security.label", "the system's alone");
  disk.Fail("setxattr", EPERM);  // the first in name order: security.label
  DataStore store(disk.folder(), disk);
  ASSERT_TRUE(IsOk(store.Write("A.DAT", {2})));
  // The refused label is missing but the two attributes after it are there: one failure does not
  // end the copying.
  EXPECT_EQ(disk.Attributes("A.DAT"), (std::map<std::string, std::string>{
                                          {"system.posix_acl_access", "an ACL's bytes"}, {"user.note", "kept"}}));
  EXPECT_EQ(disk.Bytes("A.DAT"), Record{2}) << "an attribute that cannot be copied does not stop the save";
  // A file system without them.
  disk.Fail("listxattr", ENOTSUP);
  ASSERT_TRUE(IsOk(store.Write("A.DAT", {3})));
  EXPECT_TRUE(disk.Attributes("A.DAT").empty());
  // A new file has none to take.
  disk.ClearCalls();
  ASSERT_TRUE(IsOk(store.Write("B.DAT", {3})));
  EXPECT_TRUE(disk.CallsOf("listxattr").empty());
}

// The ACL as the system keeps it: version 2, then each entry's tag,
// permissions and id (little-endian).
std::string AclGranting(uint32_t uid) {
  std::string acl;
  // The shifts put the low byte first whatever the machine's byte order: u32(2) appends 02 00 00
  // 00, and the id 65534 becomes FE FF 00 00.
  auto u16 = [&](uint16_t v) { acl += static_cast<char>(v & 0xFF), acl += static_cast<char>(v >> 8); };
  auto u32 = [&](uint32_t v) { u16(static_cast<uint16_t>(v)), u16(static_cast<uint16_t>(v >> 16)); };
  u32(2);
  const uint32_t none = 0xFFFFFFFF;
  const uint16_t kUserObj = 1, kUser = 2, kGroupObj = 4, kMask = 16, kOther = 32;
  // The entries go in ascending tag order, and a named user requires a mask entry. Permission 6 is
  // read and write. The 4-byte version and five 8-byte entries make 44 bytes.
  for (auto [tag, perm, id] : {std::tuple{kUserObj, 6, none}, std::tuple{kUser, 6, uid}, std::tuple{kGroupObj, 0, none},
                               std::tuple{kMask, 6, none}, std::tuple{kOther, 0, none}}) {
    u16(tag);
    u16(static_cast<uint16_t>(perm));
    u32(id);
  }
  return acl;
}

TEST(DataStore, ASaveOnTheRealFileSystemKeepsAUsersAclGrant) {
  TempDir dir;
  dir.Put("A.DAT", {1});
  const std::string path = (dir / "A.DAT").string();
  const std::string acl = AclGranting(65534);
  if (::setxattr(path.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0 ||
      ::setxattr(path.c_str(), "user.kovex", "kept", 4, 0) != 0)
    GTEST_SKIP() << "no ACL or extended attributes here: " << std::strerror(errno);
  // Taken after the ACL is set, since that changes the mode: the group bits then show the mask, so
  // the file reads as 0660 though its owning group has no access.
  struct stat before;
  ASSERT_EQ(::stat(path.c_str(), &before), 0);
  DataStore store(dir.path());
  ASSERT_TRUE(IsOk(store.Write("A.DAT", {2})));
  char got[256];
  ssize_t n = ::getxattr(path.c_str(), "system.posix_acl_access", got, sizeof got);
  ASSERT_GT(n, 0) << std::strerror(errno);
  EXPECT_EQ(std::string(got, static_cast<size_t>(n)), acl) << "user 65534 keeps read and write";
  n = ::getxattr(path.c_str(), "user.kovex", got, sizeof got);
  // A failed call returns -1, which would be an enormous length as a size_t; clamped to 0, it
  // fails the comparison instead.
  EXPECT_EQ(std::string(got, static_cast<size_t>(std::max<ssize_t>(n, 0))), "kept");
  struct stat after;
  ASSERT_EQ(::stat(path.c_str(), &after), 0);
  // If the mode were copied without the ACL, those group bits would turn into a real grant of read
  // and write to the owning group.
  EXPECT_EQ(after.st_mode & 0777, before.st_mode & 0777) << "the owning group gains nothing";
  EXPECT_EQ(dir.Bytes("A.DAT"), Record{2});
}

TEST(DataStore, LeftoverTemporaryFilesOfItsOwnAreRemoved) {
  MemoryDisk disk;
  // Going by these names, a leftover has a leading dot, an upper-case data file name, an optional
  // six-character part and .tmp. The five-character x1Y2z, the lower-case .a.dat and .bashrc.tmp
  // therefore stay.
  for (const char* n : {".A.DAT.x1Y2z3.tmp", ".OPNS.CTR.tmp", ".GEN1.DAT.tmp", "A.DAT", ".bashrc.tmp", "notes.tmp",
                        ".A.DAT.x1Y2z.tmp", ".a.dat.x1Y2z3.tmp"})
    disk.Put(n, {1});
  // A link of the right shape is removed as a link, while a folder of that shape is left.
  disk.PutLink(".KVX6.DAT.AAAAAA.tmp", "../victim.txt");
  disk.PutFolder(".B.DAT.x1Y2z3.tmp");
  DataStore(disk.folder(), disk).RemoveLeftovers();
  EXPECT_EQ(disk.Names(), (std::vector<std::string>{".A.DAT.x1Y2z.tmp", ".B.DAT.x1Y2z3.tmp", ".a.dat.x1Y2z3.tmp",
                                                    ".bashrc.tmp", "A.DAT", "notes.tmp"}));
}

}  // namespace
}  // namespace kovex
