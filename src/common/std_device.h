// The real device: screen on standard output, keyboard on standard input
// (at a terminal through the line editor), printer lines appended to a file.
//
// Screen and printer output is kept and sent at once before every answer is
// read, and before the program hands over or ends (Finish), so that a screen
// takes one write, not one per piece of text, and a printout opens the
// printer file once. Input never takes what belongs to the next program:
// from a pipe or a terminal it is read a byte at a time, so nothing past the
// current line is consumed; from a regular file it is read in blocks, and
// Finish moves the file back to the end of the last line read.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/console.h"
#include "common/line_editor.h"
#include "common/printer_file.h"
#include "common/printer_index.h"

namespace kovex {

// What clears the screen: at a terminal that can (its TERM is set and not
// "dumb"), the ANSI codes for "cursor home" and "erase the screen"; else,
// as into a file or at a terminal that would show those codes as they
// stand, a form feed.
std::string_view ClearScreenText(bool terminal, const char* term);

class StdDevice : public Device {
 public:
  // printer_path: the file printer lines are appended to; a link there is
  // followed only when `follow_links` (a printer the user named).
  explicit StdDevice(std::string printer_path, bool follow_links = PrinterChosenByUser());
  ~StdDevice() override { Finish(); }
  StdDevice(const StdDevice&) = delete;
  StdDevice& operator=(const StdDevice&) = delete;

  void Write(std::string_view text) override;
  void Clear() override;
  std::optional<std::string> ReadLine() override;
  void PrinterLine(std::string_view line) override;
  // Sends the printer lines kept so far, then gives the first failure.
  Status TakePrinterError() override;
  // When the printer file is a regular file (or not there yet), each
  // printout that reaches it whole is noted in its index
  // (common/printer_index.h): the printer file's length at the start and
  // the lines printed. Its lines go to the printer file at its end.
  // Notes the printout dated by the planner's clock (SOURCE_DATE_EPOCH
  // fixes it).
  void PrintoutStart(std::string_view program, int module) override;
  void PrintoutEnd() override;

  // Sends the screen output kept so far to standard output and the printer
  // lines to the printer file.
  void Flush();
  // Flush, and give back the input read past the last line taken, so that
  // the next program (or whoever reads standard input next) starts there.
  // Before every hand-over and exit.
  void Finish();

 private:
  // More input into in_; false at end of input or on an error.
  bool Refill();
  // Appends the kept printer lines to the printer file; a failure is kept
  // in printed_ and the lines are dropped.
  void FlushPrinter();

  std::string printer_path_;
  bool out_is_terminal_;
  std::string_view clear_;  // ClearScreenText of this output and terminal
  bool in_is_terminal_;
  bool in_is_file_ = false;  // a regular file: read ahead, then seek back
  // The default printer file is opened without following a link (one could
  // be planted in the data folder); a printer the user named is followed.
  bool printer_follows_links_;
  // How printing went since it was last taken: the first failure.
  Status printed_ = Status::Ok();
  bool index_warned_ = false;
  // The printout under way: where it started, and its lines so far.
  std::optional<Printout> printout_;
  std::string out_;      // screen output not yet written
  std::string printer_;  // printer lines not yet written, each with its line end
  std::string in_;       // input read and not yet taken, from in_at_ on
  size_t in_at_ = 0;
  // Set up when standard input and output are a terminal.
  std::unique_ptr<LineEditor> editor_;
  // What stands on the screen line since its start: the prompt.
  std::string line_so_far_;
};


}  // namespace kovex
