// Print positions, prompts and the printer line buffer.
#include "common/console.h"

#include <cmath>
#include <string>

#include "common/answers.h"
#include "common/format.h"
#include "common/text.h"

namespace kovex {

void LineWriter::Print(std::string_view text) {
  // Whether typed or read from a file, no control character reaches the
  // screen or the printer (an escape there would drive the terminal).
  if (!IsPrintable(text)) {
    const std::string clean = Printable(text);
    Emit(clean);
    column_ += static_cast<int>(clean.size());
    return;
  }
  Emit(text);
  column_ += static_cast<int>(text.size());
}

void LineWriter::PrintLine(std::string_view text) {
  if (!text.empty()) Print(text);
  EndLine();
  column_ = 1;
}

void LineWriter::EmptyLines(int count) {
  for (int i = 0; i < count; ++i) PrintLine();
}

void LineWriter::Tab(int column) {
  if (column < 1) column = 1;
  if (column_ > column) PrintLine();
  if (column_ < column) Print(std::string(column - column_, ' '));
}

void LineWriter::Picture(float v, std::string_view picture) { Print(FormatPicture(v, picture)); }

void LineWriter::PictureLine(float v, std::string_view picture) {
  Picture(v, picture);
  PrintLine();
}

void LineWriter::LabelledLine(std::string_view label, float v, std::string_view picture) {
  Print(label);
  PictureLine(v, picture);
}

void LineWriter::LabelledLine(int column, std::string_view label, float v, std::string_view picture) {
  Tab(column);
  LabelledLine(label, v, picture);
}

void LineWriter::Number(float v) { Print(FormatPlain(v)); }

void LineWriter::Rule() { PrintLine(std::string(78, '-')); }

void Printer::EndLine() {
  device_.PrinterLine(pending_);
  pending_.clear();
}

void Console::Clear() {
  device_.Clear();
  ResetColumn();
}

std::string Console::ReadOrEnd() {
  std::optional<std::string> line = device_.ReadLine();
  if (!line) throw EndOfInput();  // the print position stays after the prompt
  ResetColumn();                  // the typed line ends with Return
  return *line;
}

float Console::ReadReal(std::string_view prompt) {
  for (;;) {
    Print(prompt);
    std::string line = ReadOrEnd();
    if (std::optional<float> v = ParseReal(line)) return *v;
    PrintLine("?Redo from start");
  }
}

std::optional<float> Console::ReadRealOrReturn(std::string_view prompt) {
  for (;;) {
    Print(prompt);
    std::string line = ReadOrEnd();
    if (line.find_first_not_of(' ') == std::string::npos) return std::nullopt;
    if (std::optional<float> v = ParseReal(line)) return v;
    PrintLine("?Redo from start");
  }
}

std::string Console::ReadText(std::string_view prompt) {
  Print(prompt);
  std::string text = ReadOrEnd();
  // Stored texts hold printable characters only (an arrow key typed at the
  // prompt would otherwise reach the screen and the printer as an escape
  // sequence).
  return Printable(text);
}

void ShowFailureAndWait(Console& con, std::string_view error, std::string_view what_follows) {
  con.PrintLine();
  con.PrintLine("   *** " + std::string(error));
  con.PrintLine("   *** " + std::string(what_follows));
  con.ReadReal("   Press Return to Continue:...... ");
}

}  // namespace kovex
