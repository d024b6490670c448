/*
 * Tests that an import takes back what an export gave, refuses a bad document with the place of
 * each problem, and changes the data folder whole or not at all. The document tests pass text to
 * ParseImport, much of it built by Edited, which exports two sound records and applies a change.
 * The folder tests run on a MemoryDisk, where a chosen system call can be made to fail or to end
 * the program partway. A failure is judged by its message and the folder's contents, a kill by
 * what FinishImport and RemoveLeftovers then make of the same disk through a second DataStore.
 */
#include "cli/import.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>

#include "cli/data_files.h"
#include "common/data_store.h"
#include "testing/memory_disk.h"
#include "testing/testing.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;


using Json = nlohmann::ordered_json;

// Every known file, each record full of varied bytes: values, foreign bytes
// in reserved fields and fillers, NaNs, texts that are no UTF-8.
std::vector<DataFile> Scrambled() {
  std::vector<DataFile> files;
  // The seed is fixed, so a failing run can be repeated. It runs on from file to file, so that the
  // records differ from one another.
  uint32_t seed = 12345;
  for (const FileDescription* d : DataFileDescriptions()) {
    Record rec(d->length, ' ');
    for (size_t i = 0; i < rec.size(); ++i) {
      seed = seed * 1103515245 + 12345;
      // Bits 16 to 23 are taken because the low bits of such a generator repeat after a few steps.
      rec[i] = static_cast<uint8_t>(seed >> 16);
    }
    // And a few fields in their plain form, so that values travel too.
    for (const FieldDescription& f : d->fields)
      if (f.offset % 3 == 0) WriteField(f, {FieldContent::Form::kNumber, 42, {}}, rec);
    files.push_back({d, rec});
  }
  return files;
}

TEST(Import, TheExportReadsBackToTheSameBytes) {
  // The trip is made twice over: the records must come back equal, and exporting them again must
  // give the same text. The second check also catches a field that returns with its bytes intact
  // but is then written in another form.
  std::vector<DataFile> original = Scrambled();
  std::string text = ExportJson(original).dump(2);
  std::vector<DataFile> back;
  EXPECT_EQ(ParseImport(text, back), std::vector<std::string>{});
  // An assertion that stops the test, since the loop below indexes both vectors by the same i.
  ASSERT_EQ(back.size(), original.size());
  for (size_t i = 0; i < back.size(); ++i) {
    EXPECT_EQ(back[i].description, original[i].description);
    EXPECT_EQ(back[i].record, original[i].record) << original[i].description->file;
  }
  EXPECT_EQ(ExportJson(back).dump(2), text);
}

TEST(Import, DamagedFilesOfAnyLengthComeBackByteForByte) {
  uint32_t seed = 777;
  // The comma operator steps the seed first and then yields its upper 16 bits, a number from 0 to
  // 65535.
  auto next = [&seed] { return seed = seed * 1103515245 + 12345, seed >> 16; };
  for (int round = 0; round < 40; ++round) {
    std::vector<DataFile> original;
    std::vector<Record> bytes;
    for (const FileDescription* d : DataFileDescriptions()) {
      // Shorter, exactly as long or longer than the record, at random.
      Record b(next() % (2 * d->length + 2));
      // The length drawn above runs from 0 to twice the record's length plus one. For the 64 bytes
      // of GEN1.DAT that is 0 to 129, so empty files and files more than twice too long both
      // occur.
      for (uint8_t& x : b) x = static_cast<uint8_t>(next());
      DataFile f{d, b};
      // A damaged file is held in three parts: the record at its full length, `length` when the
      // file is shorter, and `extra` for the bytes beyond. With a record of 64, a file of 3 bytes
      // sets length to 3, and one of 70 puts 6 bytes in extra. A file of exactly 64 sets neither.
      if (b.size() < d->length) f.length = b.size();
      if (b.size() > d->length) f.extra.assign(b.begin() + static_cast<std::ptrdiff_t>(d->length), b.end());
      // Pads a short file with zeros, or drops what has just gone to `extra`. The padding is no
      // part of the file, so Bytes() has to leave it out.
      f.record.resize(d->length, 0);
      // Makes sure the split made by hand above joins up again before the import is judged by it.
      ASSERT_EQ(f.Bytes(), b);
      original.push_back(f);
      bytes.push_back(b);
    }
    std::string text = ExportJson(original).dump(2);
    std::vector<DataFile> back;
    ASSERT_EQ(ParseImport(text, back), std::vector<std::string>{}) << "round " << round;
    ASSERT_EQ(back.size(), bytes.size());
    // Bytes() is compared and not the record alone, because the true length of a damaged file lies
    // in the other two parts.
    for (size_t i = 0; i < back.size(); ++i) EXPECT_EQ(back[i].Bytes(), bytes[i]) << back[i].description->file;
    EXPECT_EQ(ExportJson(back).dump(2), text);
  }
}

// A document of GEN1.DAT and OPNS.CTR with one entry changed by `edit`.
std::string Edited(const std::function<void(Json&)>& edit) {
  TempDir dir;
  // The order matters: the document lists OPNS.CTR first, so a check of the parsed files finds
  // GEN1.DAT at index 1, and a search of the text meets the fields of OPNS.CTR first.
  std::vector<DataFile> files = {{FindDataFile("OPNS.CTR"), Record(27, ' ')}, {FindDataFile("GEN1.DAT"), {}}};
  // The 27 bytes replace the blanks given above. The leading 7, 0 is exported as the run mode's
  // value 7, which the test of repeated names looks for in the text.
  files[0].record = Record{7, 0, 0, 0, 0, 0, 5, 0, 0, 0, ' ', ' ', ' ', 0, 0, 4, 0, 3, 0, ' ', ' ', 0, 0, ' ', ' ',
                           1, 0};
  files[1].record = Record(64, ' ');
  // The first 24 bytes become six groups of 0, 0, 0, 0x40, and the other 40 stay blank. The cases
  // rely on the form these bytes are exported in: inflation rate must come out with a "value", or
  // adding a "hex" beside it would not give the problem of both.
  for (size_t i = 0; i < 24; i += 4) files[1].record[i] = files[1].record[i + 1] = files[1].record[i + 2] = 0;
  for (size_t i = 0; i < 24; i += 4) files[1].record[i + 3] = 0x40;
  Json doc = ExportJson(files);
  edit(doc);
  // Dumped without indentation, so that an entry reads "value":7 with no space in it. The test of
  // repeated names searches for that exact text.
  return doc.dump();
}

// Each case makes one change to a sound document and expects exactly one problem, so a check that
// also sets off a second message fails here.
TEST(Import, EachProblemOfABadDocumentIsNamedByItsPlace) {
  struct Case {
    std::function<void(Json&)> edit;
    std::string problem;  // "" for a document taken as it is
    std::function<void(const std::vector<DataFile>&)> check = nullptr;  // of a document taken
  };
  const Case cases[] = {
      // A text that exactly fills its field is no problem (it stands in it
      // whole, no blank after it); one byte more is.
      {[](Json& d) { d["GEN1.DAT"]["balance sheet date"]["value"] = "10/15/1990"; }, "",
       [](const std::vector<DataFile>& files) {
         // GEN1.DAT is the second file of the document, hence index 1. The field is found by name,
         // and its offset and width come from the description and not from numbers repeated here.
         for (const FieldDescription& f : files.at(1).description->fields) {
           if (f.name != "balance sheet date") continue;
           // The text "10/15/1990" is 10 characters long, so this width is what makes the case one
           // of an exact fit. In a wider field it would prove nothing about the limit.
           ASSERT_EQ(f.width, 10u);
           EXPECT_EQ(std::string(files[1].record.begin() + static_cast<std::ptrdiff_t>(f.offset),
                                 files[1].record.begin() + static_cast<std::ptrdiff_t>(f.offset + f.width)),
                     "10/15/1990");
         }
       }},
      {[](Json& d) { d["GEN1.DAT"]["inflation rate"]["value"] = "five"; }, "GEN1.DAT inflation rate: not a number"},
      {[](Json& d) { d["GEN1.DAT"]["inflation rate"]["value"] = 1e39; },
       "GEN1.DAT inflation rate: not a finite 32-bit real"},
      {[](Json& d) { d["GEN1.DAT"]["inflation rate"]["value"] = nullptr; }, "GEN1.DAT inflation rate: not a number"},
      {[](Json& d) { d["GEN1.DAT"]["inflation rate"].erase("value"); }, "GEN1.DAT inflation rate: no \"value\""},
      {[](Json& d) { d["GEN1.DAT"]["inflation rate"]["hex"] = "00000000"; },
       "GEN1.DAT inflation rate: both \"value\" and \"hex\""},
      {[](Json& d) { d["GEN1.DAT"]["inflation rate"]["valeu"] = 1; },
       "GEN1.DAT inflation rate: unknown entry \"valeu\""},
      {[](Json& d) { d["GEN1.DAT"]["inflation rate"]["unit"] = "dollars"; },
       "GEN1.DAT inflation rate: unit is percent, not \"dollars\""},
      {[](Json& d) { d["GEN1.DAT"]["inflation rate"]["code"] = "F(1)"; },
       "GEN1.DAT inflation rate: code is F(2), not \"F(1)\""},
      {[](Json& d) { d["GEN1.DAT"]["retirement bypass answer"]["code"] = "H(1)"; },
       "GEN1.DAT retirement bypass answer: this field has no code, not \"H(1)\""},
      {[](Json& d) { d["GEN1.DAT"]["inflation rate"] = 5; }, "GEN1.DAT inflation rate: not an object"},
      {[](Json& d) { d["GEN1.DAT"].erase("marginal tax bracket"); }, "GEN1.DAT marginal tax bracket: missing"},
      {[](Json& d) { d["GEN1.DAT"]["inflation"] = {{"value", 5}}; }, "GEN1.DAT inflation: unknown field"},
      {[](Json& d) { d["GEN9.DAT"] = Json::object(); }, "GEN9.DAT: unknown file"},
      {[](Json& d) { d["GEN1.DAT"] = Json::array(); }, "GEN1.DAT: not an object of fields"},
      {[](Json& d) { d["GEN1.DAT"]["balance sheet date"]["value"] = "10/15/1990 "; },
       "GEN1.DAT balance sheet date: text too long: 11 bytes, the field holds 10"},
      {[](Json& d) { d["GEN1.DAT"]["balance sheet date"]["value"] = "10\n15"; },
       "GEN1.DAT balance sheet date: a text holding a control character"},
      {[](Json& d) { d["GEN1.DAT"]["balance sheet date"]["value"] = 101590; },
       "GEN1.DAT balance sheet date: not a text"},
      {[](Json& d) { d["GEN1.DAT"]["reserved bytes 8-11"]["hex"] = "2020202G"; }, "GEN1.DAT reserved bytes 8-11: bad hex"},
      {[](Json& d) { d["GEN1.DAT"]["reserved bytes 8-11"]["hex"] = "202020"; },
       "GEN1.DAT reserved bytes 8-11: hex of 3 bytes, the field has 4"},
      {[](Json& d) {
         // The hex is taken out before the value goes in. With both present the entry would have
         // two things wrong with it, and the case is about the kind of entry alone.
         d["GEN1.DAT"]["reserved bytes 8-11"].erase("hex");
         d["GEN1.DAT"]["reserved bytes 8-11"]["value"] = 0;
       },
       "GEN1.DAT reserved bytes 8-11: reserved bytes take \"hex\", not \"value\""},
      {[](Json& d) { d["OPNS.CTR"]["run mode"]["value"] = 2.5; },
       "OPNS.CTR run mode: not a whole number from -32768 to 32767"},
      {[](Json& d) { d["OPNS.CTR"]["run mode"]["value"] = 32768; },
       "OPNS.CTR run mode: not a whole number from -32768 to 32767"},
      {[](Json& d) { d = Json::array(); }, "not an object of data files"},
      {[](Json& d) { d["GEN1.DAT"]["length of the file"] = {{"value", 64}}; },
       "GEN1.DAT length of the file: not a whole number of bytes below the record's 64"},
      {[](Json& d) { d["GEN1.DAT"]["length of the file"] = {{"value", -1}}; },
       "GEN1.DAT length of the file: not a whole number of bytes below the record's 64"},
      {[](Json& d) { d["GEN1.DAT"]["length of the file"] = {{"value", 3}, {"unit", "hex"}}; },
       "GEN1.DAT length of the file: unit is bytes, not \"hex\""},
      {[](Json& d) { d["GEN1.DAT"]["bytes past the record"] = {{"hex", ""}}; },
       "GEN1.DAT bytes past the record: bad hex"},
      {[](Json& d) { d["GEN1.DAT"]["bytes past the record"] = {{"hex", "AB"}, {"bytes", "60-60"}}; },
       "GEN1.DAT bytes past the record: bytes is 64-64, not \"60-60\""},
      {[](Json& d) { d["GEN1.DAT"]["bytes past the record"] = {{"hex", "AB"}, {"value", 1}}; },
       "GEN1.DAT bytes past the record: unknown entry \"value\""},
      {[](Json& d) {
         // Each entry is acceptable by itself: 3 is below the record's 64, and one byte may follow
         // the record. Together they contradict each other, since a file cannot end at byte 3 and
         // also run past byte 64.
         d["GEN1.DAT"]["length of the file"] = {{"value", 3}};
         d["GEN1.DAT"]["bytes past the record"] = {{"hex", "AB"}};
       },
       "GEN1.DAT bytes past the record: a file's length is given once"},
  };
  for (const Case& c : cases) {
    // Edited builds its document afresh on each call, so one case's change does not reach the
    // next.
    std::string doc = Edited(c.edit);
    std::vector<DataFile> files;
    if (c.problem.empty()) {
      EXPECT_EQ(ParseImport(doc, files), std::vector<std::string>{}) << doc;
      EXPECT_EQ(files.size(), 2u);
      // The size is tested again because EXPECT_EQ lets the test go on after a mismatch, and the
      // check reads the second file.
      if (c.check && files.size() == 2) c.check(files);
      continue;
    }
    EXPECT_EQ(ParseImport(doc, files), std::vector<std::string>{c.problem}) << doc;
    // A refused document must leave no records behind, not even those of its sound files, or a
    // caller could write part of an import.
    EXPECT_TRUE(files.empty());
  }
  // Whole numbers may be written as reals, and the limits are in range.
  std::vector<DataFile> files;
  // The value 2.0 is dumped with its decimal point and so is read as a real, unlike 2. The other
  // two values are the ends of a signed 16-bit number; 32768, one past the upper end, is refused
  // above.
  EXPECT_TRUE(ParseImport(Edited([](Json& d) {
                            d["OPNS.CTR"]["run mode"]["value"] = 2.0;
                            d["OPNS.CTR"]["value 5"]["value"] = -32768;
                            d["OPNS.CTR"]["value 9"]["value"] = 32767;
                          }),
                          files)
                  .empty());
}

TEST(Import, ProblemsOfTheTextItselfAndRepeatedNames) {
  std::vector<DataFile> files;
  // The text is 14 characters long, so column 15 is the place just past its end, where the parser
  // wanted a key.
  EXPECT_EQ(ParseImport("{\"GEN1.DAT\": {", files),
            std::vector<std::string>{"not a JSON document: parse error at line 1, column 15: syntax error while "
                                     "parsing object key - unexpected end of input; expected string literal"});
  // A Json object holds a key once, so the repeat has to be made in the text. The first "value":7
  // belongs to run mode, which then reads "value":8,"value":7. Should the search find nothing,
  // insert throws and the test fails.
  std::string twice = Edited([](Json&) {});
  twice.insert(twice.find("\"value\":7"), "\"value\":8,");
  std::vector<std::string> problems = ParseImport(twice, files);
  EXPECT_EQ(problems, std::vector<std::string>{"OPNS.CTR run mode value: given twice"});
  // Every problem is reported, not only the first.
  problems = ParseImport(Edited([](Json& d) {
                           // One bad value in each of the two files, so the check has to go on
                           // past a bad field and past a bad file to count both.
                           d["GEN1.DAT"]["inflation rate"]["value"] = "x";
                           d["OPNS.CTR"]["mode flag"]["value"] = 0.5;
                         }),
                         files);
  EXPECT_EQ(problems.size(), 2u);
}

TEST(Import, ADocumentPastWhatTheFormatHoldsIsRefusedWithItsPlace) {
  // 200000 fields make about 2.5 million bytes. That is below the limit of 4194304, so the
  // document is refused for its fields and not for its length.
  std::string unknown_fields = "{\"GEN1.DAT\": {";
  for (int i = 0; i < 200000; ++i) unknown_fields += (i ? ",\"k" : "\"k") + std::to_string(i) + "\": 1";
  unknown_fields += "}}";
  // 150 files are enough to pass the cap: 100 are named, and one closing line counts the other 50.
  std::string unknown_files = "{";
  for (int i = 0; i < 150; ++i) unknown_files += (i ? ",\"F" : "\"F") + std::to_string(i) + ".DAT\": {}";
  unknown_files += "}";
  // The two documents of brackets stand on either side of the size limit. One byte over, the text
  // is refused for its length; at exactly 4194304 bytes it is read, and stopped by its nesting.
  const struct {
    std::string doc;
    std::vector<std::string> first;  // the first problems
    size_t count;                    // how many are given
  } cases[] = {
      {std::string(kMaxImportBytes + 1, '['),
       {"the document is longer than the 4194304 bytes an import takes"}, 1},
      {std::string(kMaxImportBytes, '['), {"nested deeper than a field's entry"}, 1},
      {"{\"GEN1.DAT\": {\"inflation rate\": {\"value\": [1]}}}",
       {"GEN1.DAT inflation rate value: nested deeper than a field's entry"}, 1},
      {"{\"GEN1.DAT\": {\"inflation rate\": {\"value\": {\"a\": 1}}}}",
       {"GEN1.DAT inflation rate value: nested deeper than a field's entry"}, 1},
      {unknown_fields, {"GEN1.DAT k0: unknown field", "GEN1.DAT k1: unknown field"}, kMostProblemsNamed + 1},
      {unknown_files, {"F0.DAT: unknown file", "F1.DAT: unknown file"}, kMostProblemsNamed + 1},
      // What the parser last read is cut short.
      {"{\"GEN1.DAT\": \"" + std::string(100000, 'x'),
       {"not a JSON document: parse error at line 1, column 100015: syntax error while parsing value - invalid "
        "string: missing closing quote; last read: '\"" +
        std::string(200 - 125, 'x') + "..."},
       1},
  };
  // In the last case the parser's message is cut to 200 bytes before the dots are added. The words
  // up to the opening quote of the string take 125 of them, which leaves 75 of the 100000 x's.
  for (const auto& c : cases) {
    // Only the start of the document labels a failure, as some of them run to millions of bytes.
    SCOPED_TRACE(c.doc.substr(0, 60));
    std::vector<DataFile> files;
    std::vector<std::string> problems = ParseImport(c.doc, files);
    // Stops the test on a wrong count, because the range and the back() below need that many
    // problems to be there.
    ASSERT_EQ(problems.size(), c.count);
    EXPECT_EQ(std::vector<std::string>(problems.begin(), problems.begin() + static_cast<std::ptrdiff_t>(c.first.size())),
              c.first);
    if (c.count > kMostProblemsNamed) {
      EXPECT_TRUE(problems.back().starts_with("and ")) << problems.back();
    }
    EXPECT_TRUE(files.empty());
  }
  std::vector<DataFile> files;
  // 200000 unknown fields less the 100 named. The known fields that GEN1.DAT lacks here add
  // nothing to the count.
  EXPECT_EQ(ParseImport(unknown_fields, files).back(), "and 199900 more problems");
}

// The folder starts with the three states a change can meet: GEN1.DAT at its full 64 bytes,
// GEN2.DAT absent, and GEN3.DAT with 7 of its 140 bytes. Putting back therefore means restoring
// bytes, deleting a new file and restoring a short one.
class WriteAllOrNothingTest : public ::testing::Test {
 protected:
  WriteAllOrNothingTest() : store(disk.folder(), disk) {
    disk.Put("GEN1.DAT", Record(64, 'a'));
    disk.Put("GEN3.DAT", Record(7, 'c'));  // short: its whole former bytes come back
  }
  std::vector<DataFile> Files() {
    return {{FindDataFile("GEN1.DAT"), Record(64, '1')},
            {FindDataFile("GEN2.DAT"), Record(112, '2')},
            {FindDataFile("GEN3.DAT"), Record(140, '3')}};
  }
  // Must stay declared before `store`: members are built in this order and destroyed in reverse,
  // and the store is given the disk when it is built.
  MemoryDisk disk;
  DataStore store;
};

TEST_F(WriteAllOrNothingTest, WritesEveryFile) {
  EXPECT_TRUE(IsOk(WriteAllOrNothing(store, Files())));
  EXPECT_EQ(disk.Bytes("GEN1.DAT"), Record(64, '1'));
  EXPECT_EQ(disk.Bytes("GEN2.DAT"), Record(112, '2'));
  EXPECT_EQ(disk.Bytes("GEN3.DAT"), Record(140, '3'));
}

// What the three files hold: as before the import, or as it writes them.
using Folder = std::map<std::string, std::optional<Record>>;
// An empty optional means that there is no such file, which is not the same as a file of no bytes.
const Folder kBefore = {{"GEN1.DAT", Record(64, 'a')}, {"GEN2.DAT", std::nullopt}, {"GEN3.DAT", Record(7, 'c')}};
const Folder kImported = {
    {"GEN1.DAT", Record(64, '1')}, {"GEN2.DAT", Record(112, '2')}, {"GEN3.DAT", Record(140, '3')}};

Folder Holds(const MemoryDisk& disk) {
  Folder f;
  for (const char* name : {"GEN1.DAT", "GEN2.DAT", "GEN3.DAT"}) f[name] = disk.Bytes(name);
  return f;
}

// Nothing but the data files is left: no temporary file, no journal.
void ExpectOnlyDataFiles(const MemoryDisk& disk) {
  for (const std::string& name : disk.Names())
    EXPECT_TRUE(name == "GEN1.DAT" || name == "GEN2.DAT" || name == "GEN3.DAT") << name << " left behind";
}

// Until the first data file is renamed a failure only has to say that nothing was written. After
// that, files already in place must be put back, and the message says whether that worked.
TEST_F(WriteAllOrNothingTest, EveryFailedStepLeavesTheFolderWholeAndSaysWhatItHolds) {
  struct Failure {
    const char* call;
    int err;
    // How many matching calls go through before one fails. With 0 the first fails. With 1 on the
    // rename of GEN1.DAT, the rename that puts the new file in place succeeds and the later one
    // that puts the old file back fails.
    int pass;
    const char* about;
  };
  const struct {
    std::vector<Failure> failures;
    std::string says;
    // What the folder must hold afterwards. In the last case GEN1.DAT keeps its new bytes, yet
    // GEN2.DAT is gone and GEN3.DAT is old: one failed put-back must not stop the others.
    Folder holds;
  } cases[] = {
      // A read-only folder: no file can be made.
      {{{"open", EROFS, 0, "create"}}, "Could not write GEN1.DAT: Read-only file system; nothing was written", kBefore},
      {{{"write", ENOSPC, 0, ".GEN3.DAT"}}, "Could not write GEN3.DAT: No space left on device; nothing was written",
       kBefore},
      {{{"fsync", EIO, 0, ".GEN2.DAT"}}, "Could not write GEN2.DAT: Input/output error; nothing was written", kBefore},
      {{{"write", ENOSPC, 0, ".IMPORT.JNL"}},
       "Could not write IMPORT.JNL: No space left on device; nothing was written", kBefore},
      {{{"rename", EIO, 0, "rename .GEN1.DAT"}}, "Could not save GEN1.DAT: Input/output error; nothing was written",
       kBefore},
      {{{"rename", EIO, 0, "rename .GEN3.DAT"}},
       "Could not save GEN3.DAT: Input/output error; the files already written were put back as they were", kBefore},
      // The folder's sync after the renames: every file was renamed.
      {{{"fsync", EIO, 1, "fsync .$"}},
       "Could not save the files: the data folder could not be synced: Input/output error; the files already "
       "written were put back as they were",
       kBefore},
      // GEN1.DAT's put-back fails too.
      {{{"rename", EIO, 0, "rename .GEN3.DAT"}, {"rename", EIO, 1, "rename .GEN1.DAT"}},
       "Could not save GEN3.DAT: Input/output error; could not put back GEN1.DAT as it was; the other files are as "
       "they were",
       {{"GEN1.DAT", Record(64, '1')}, {"GEN2.DAT", std::nullopt}, {"GEN3.DAT", Record(7, 'c')}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    // A disk for each case, so that neither the failures set nor the files changed by one case
    // carry over to the next.
    MemoryDisk d;
    d.Put("GEN1.DAT", Record(64, 'a'));
    d.Put("GEN3.DAT", Record(7, 'c'));
    for (const Failure& f : c.failures) d.Fail(f.call, f.err, f.pass, f.about);
    DataStore s(d.folder(), d);
    EXPECT_EQ(ErrorOf(WriteAllOrNothing(s, Files())), c.says);
    EXPECT_EQ(Holds(d), c.holds);
    // The journal matters most here. If it stayed after a failure, the next start would finish an
    // import that was reported as undone.
    ExpectOnlyDataFiles(d);
  }
}

// The rename that puts IMPORT.JNL in place decides the outcome. A kill before it or at it leaves
// the old files, and a kill later leads to the imported ones.
TEST_F(WriteAllOrNothingTest, AKillAtAnyStepIsFinishedOrUndoneByTheNextStart) {
  const struct {
    const char* call;
    int pass;
    const char* about;
    Folder holds;      // after the next start
    // Names the files the next start still had to move. Killed at the rename of GEN1.DAT, all
    // three are left; at GEN3.DAT, only that one. Once every file is in place the note is empty,
    // even though the journal is still there.
    std::string note;  // what the next start says
  } cases[] = {
      {"write", 0, ".GEN2.DAT", kBefore, ""},
      {"rename", 0, "IMPORT.JNL", kBefore, ""},  // the journal is not in place
      {"rename", 0, "rename .GEN1.DAT", kImported,
       "finished the import that was cut short: GEN1.DAT GEN2.DAT GEN3.DAT"},
      {"rename", 0, "rename .GEN3.DAT", kImported, "finished the import that was cut short: GEN3.DAT"},
      {"fsync", 1, "fsync .$", kImported, ""},  // every file renamed, not yet synced
      {"unlink", 0, "IMPORT.JNL", kImported, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.call) + " " + c.about);
    MemoryDisk d;
    d.Put("GEN1.DAT", Record(64, 'a'));
    d.Put("GEN3.DAT", Record(7, 'c'));
    d.Kill(c.call, c.pass, c.about);
    DataStore killed(d.folder(), d);
    // The exception stands for the end of the process, so the call returns no status and the disk
    // stays as it was at that step.
    EXPECT_THROW((void)WriteAllOrNothing(killed, Files()), MemoryDisk::Killed);
    // The next session, under its lock: the import is finished first, then
    // the leftovers cleared.
    DataStore next(d.folder(), d);
    std::string note;
    EXPECT_TRUE(IsOk(next.FinishImport(&note)));
    // Must come after FinishImport: the temporary files hold the bytes an unfinished import has
    // yet to put in place, and clearing them first would lose them.
    next.RemoveLeftovers();
    EXPECT_EQ(note, c.note);
    EXPECT_EQ(Holds(d), c.holds);
    ExpectOnlyDataFiles(d);
  }
}

TEST_F(WriteAllOrNothingTest, ARemovalIsPartOfTheChangeAndOfItsPutBack) {
  // A change without bytes deletes its file. GEN2.DAT is not named, so it must stay as it is,
  // which here means absent.
  const std::vector<FileChange> changes = {{"GEN1.DAT", Record(64, '1')}, {"GEN3.DAT", std::nullopt}};
  const Folder removed = {{"GEN1.DAT", Record(64, '1')}, {"GEN2.DAT", std::nullopt}, {"GEN3.DAT", std::nullopt}};
  {
    MemoryDisk d;
    d.Put("GEN1.DAT", Record(64, 'a'));
    d.Put("GEN3.DAT", Record(7, 'c'));
    // By the time GEN3.DAT is deleted GEN1.DAT is already renamed, so the next start has only the
    // deletion left to do and names that file alone.
    d.Kill("unlink", 0, "unlink GEN3.DAT");
    DataStore killed(d.folder(), d);
    EXPECT_THROW((void)killed.WriteAllOrNothing(changes), MemoryDisk::Killed);
    DataStore next(d.folder(), d);
    std::string note;
    EXPECT_TRUE(IsOk(next.FinishImport(&note)));
    EXPECT_EQ(note, "finished the import that was cut short: GEN3.DAT");
    EXPECT_EQ(Holds(d), removed);
    ExpectOnlyDataFiles(d);
  }
  {
    MemoryDisk d;
    d.Put("GEN1.DAT", Record(64, 'a'));
    d.Put("GEN3.DAT", Record(7, 'c'));
    // The same step fails but the program lives on, so the change is undone and not finished:
    // GEN1.DAT gets its old bytes back.
    d.Fail("unlink", EIO, 0, "unlink GEN3.DAT");
    DataStore store(d.folder(), d);
    EXPECT_EQ(ErrorOf(store.WriteAllOrNothing(changes)),
              "Could not delete GEN3.DAT: Input/output error; the files already written were put back as they were");
    EXPECT_EQ(Holds(d), kBefore);
    ExpectOnlyDataFiles(d);
  }
}

TEST(ImportJournal, AJournalThatIsNotWholeOrNamesOtherFilesIsRemovedAndNothingMoved) {
  // A good journal has a first line with its number, a line for each file with its temporary file,
  // and a closing "end". Each text here breaks one of these rules and keeps the others, so each
  // rule is tested by itself.
  for (const std::string journal : {
           "kovex import journal 1\nGEN1.DAT .GEN1.DAT.abcdef.tmp\n",                  // cut short
           "kovex import journal 1\n../victim .GEN1.DAT.abcdef.tmp\nend\n",           // not a data file
           "kovex import journal 1\nGEN1.DAT .GEN2.DAT.abcdef.tmp\nend\n",            // another file's temporary
           "kovex import journal 1\nGEN1.DAT ../../etc/passwd\nend\n",                // not a temporary file
           "kovex import journal 2\nGEN1.DAT .GEN1.DAT.abcdef.tmp\nend\n",            // not ours
       }) {
    SCOPED_TRACE(journal);
    MemoryDisk d;
    d.Put("GEN1.DAT", {1});
    // Both temporary files exist, so a rename the journal asks for could succeed. If nothing
    // moves, it is because the journal was refused.
    d.Put(".GEN1.DAT.abcdef.tmp", {2});
    d.Put(".GEN2.DAT.abcdef.tmp", {3});
    d.Put("IMPORT.JNL", Record(journal.begin(), journal.end()));
    DataStore store(d.folder(), d);
    // True even for a journal that will be refused: whether it is whole is settled by
    // FinishImport.
    EXPECT_TRUE(store.ImportUnfinished());
    std::string note;
    EXPECT_EQ(ErrorOf(store.FinishImport(&note)),
              "Could not finish the import cut short (IMPORT.JNL): it is not a whole journal of the data files; it "
              "is removed, and nothing it names was put in place");
    EXPECT_EQ(d.Bytes("GEN1.DAT"), Record{1});
    // The refusal removes the journal, so the same error does not come back at every later start.
    EXPECT_FALSE(store.ImportUnfinished());
    EXPECT_TRUE(d.CallsOf("rename").empty());
  }
}

TEST_F(WriteAllOrNothingTest, AFileThatCannotBeReadStopsItBeforeAnyWrite) {
  // A folder under a data file's name makes reading the former bytes fail. Without them the file
  // could not be put back, so the change must stop there.
  disk.PutFolder("GEN2.DAT");
  Status written = WriteAllOrNothing(store, Files());
  ASSERT_FALSE(written.ok());
  EXPECT_NE(written.error().find("nothing was written"), std::string::npos) << written.error();
  // GEN1.DAT comes before GEN2.DAT in the change and is still untouched, which shows that the
  // former files are read before the first one is replaced.
  EXPECT_EQ(disk.Bytes("GEN1.DAT"), Record(64, 'a'));
  EXPECT_TRUE(disk.CallsOf("rename").empty());
}

}  // namespace
}  // namespace kovex
