// The console and printer layer: the only place where screen, keyboard and
// printer are reached. Screens are scripts of the operations below; the
// device behind them is real (standard input and output, a printer file) in
// the programs and scripted in tests.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/status.h"

namespace kovex {

// What the console drives. Screen text may hold '\n'; Clear blanks the
// screen; ReadLine gives one typed line without its line end, or nullopt at
// end of input; PrinterLine receives one finished printer line.
class Device {
 public:
  virtual ~Device() = default;
  virtual void Write(std::string_view text) = 0;
  virtual void Clear() = 0;
  virtual std::optional<std::string> ReadLine() = 0;
  virtual void PrinterLine(std::string_view line) = 0;
  // How printing went since the last call: a failure's error text is the
  // first failure's ("Could not print to PRINTER.TXT: reason"). Lines after
  // a failure are not printed until it has been taken.
  virtual Status TakePrinterError() { return Status::Ok(); }
  // Around the lines of one printout (a printed illustration), so that the
  // device can note where each one starts.
  // `program` and `module` say where it was printed.
  virtual void PrintoutStart(std::string_view /*program*/, int /*module*/) {}
  virtual void PrintoutEnd() {}
};

// Thrown when the keyboard has nothing more to give; the program ends at once
// without writing anything.
struct EndOfInput : std::runtime_error {
  EndOfInput() : std::runtime_error("end of input") {}
};

// One print position (screen or printer): text, line ends, tab to column,
// pictures and plain numbers. Columns are 1-based.
class LineWriter {
 public:
  virtual ~LineWriter() = default;
  void Print(std::string_view text);                        // stays on the line
  void PrintLine(std::string_view text = {});               // then ends the line
  void EmptyLines(int count);                               // that many empty lines
  void Tab(int column);
  void Picture(float v, std::string_view picture);          // stays on the line
  void PictureLine(float v, std::string_view picture);      // then ends the line
  // A label and its figure on one line: the label, the figure in the picture,
  // the line end.
  void LabelledLine(std::string_view label, float v, std::string_view picture);
  // The same from the given column.
  void LabelledLine(int column, std::string_view label, float v, std::string_view picture);
  void Number(float v);                                     // plain number, stays
  void Rule();                                              // 78 hyphens, line end
  int column() const { return column_; }

 protected:
  virtual void Emit(std::string_view text) = 0;  // text without line ends
  virtual void EndLine() = 0;
  void ResetColumn() { column_ = 1; }

 private:
  int column_ = 1;
};

class Console;

class Printer : public LineWriter {
 public:
  explicit Printer(Device& d) : device_(d) {}

  // The lines printed between the two make one printout, printed by
  // `program` for `module`.
  void StartPrintout(std::string_view program = {}, int module = 0) { device_.PrintoutStart(program, module); }
  void EndPrintout() { device_.PrintoutEnd(); }

 protected:
  void Emit(std::string_view text) override { pending_ += text; }
  void EndLine() override;

 private:
  Device& device_;
  std::string pending_;
};

class Console : public LineWriter {
 public:
  explicit Console(Device& d) : device_(d), printer_(d) {}

  void Clear();
  // Prints the prompt, reads a line and converts it; text that is not a
  // number prints "?Redo from start" and asks again. Empty line: 0.
  float ReadReal(std::string_view prompt);
  // As ReadReal, but a line of nothing or blanks alone (Return) is nullopt,
  // apart from a typed 0.
  std::optional<float> ReadRealOrReturn(std::string_view prompt);
  // Prints the prompt and reads the typed line as it stands, less any
  // control characters.
  std::string ReadText(std::string_view prompt);

  Printer& printer() { return printer_; }
  Device& device() { return device_; }

 protected:
  void Emit(std::string_view text) override { device_.Write(text); }
  void EndLine() override { device_.Write("\n"); }

 private:
  std::string ReadOrEnd();
  Device& device_;
  Printer printer_;
};

// Shows a failure on the screen: the error, what follows from it, and a wait
// for Return, so that nothing failed passes unseen.
void ShowFailureAndWait(Console& con, std::string_view error, std::string_view what_follows);

}  // namespace kovex
