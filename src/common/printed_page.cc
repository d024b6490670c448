// The frame of a printed illustration.
#include "common/printed_page.h"

#include <string>

namespace kovex {

void PageRule(Printer& p) { p.PrintLine("    " + std::string(71, '-')); }

void PageStart(Printer& p, const ControlRecord& ctl, std::string_view heading) {
  if (Is(ctl.printer_type(), 1)) p.EmptyLines(4);
  PageRule(p);
  std::string text = Is(ctl.mode_flag(), 4) ? std::string(heading) : "SAMPLE " + std::string(heading);
  // The text is centred with SAMPLE counted in: 30 characters get an indent of 25, and 31 get 24,
  // the half being dropped. The underline shares this indent.
  std::string indent((80 - text.size()) / 2, ' ');
  p.PrintLine(indent + text);
  p.PrintLine(indent + std::string(text.size(), '-'));
  p.PrintLine();
}

void PageEnd(Printer& p, const ControlRecord& ctl) {
  PageRule(p);
  p.EmptyLines(Is(ctl.printer_type(), 1) ? 2 : 9);
  p.PrintLine();
}

}  // namespace kovex
