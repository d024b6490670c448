// The entry pages of DESKD's modules.
#include "deskd/deskd_entry.h"

#include <string>

#include "common/answers.h"
#include "common/format.h"
#include "common/missing_assumptions.h"
#include "common/module_loop.h"
#include "deskd/deskd_texts.h"

namespace kovex {

namespace {

// Runs entry pages that the modules describe as tables. RunEntryPages fetches the linked figures,
// prints a page's heading and answer rules, and calls AskItem for each item, which shows the value
// and applies the answer to the state through the module's EntryFigure. Answers therefore take
// effect before the page is confirmed, and repeating a page starts from them. Amount, Years,
// Months and LinkedAmount build the table rows.
constexpr size_t kLabelWidth = 62;
constexpr const char* kCountsOnlyNote = "(To Clear, Type 0)";
constexpr const char* kCountsBesideAmountsNote = "(Years, Months: To Clear, Type 0)";
constexpr const char* kAmountPicture = "$##,###,###";

// The picture pads small numbers with blanks on the left; cutting them lets the amount sit inside
// a prompt, as in "$ 1,234".
std::string Dollars(float v) {
  std::string s = FormatPicture(v, "#,###,###");
  return "$ " + s.substr(s.find_first_not_of(' '));
}

void AskItem(Console& con, const EntryItem& item, float& value, const LinkedFigures& linked) {
  con.Print(Dotted(item.label, kLabelWidth));
  if (item.count) {
    con.Number(value);
    con.PrintLine();
  } else {
    con.PictureLine(value, kAmountPicture);
  }
  const char* money = item.count ? "" : "$ ";
  // The member pointer is followed only when the item has a link. An unlinked item gets 0, which
  // sends it to the ordinary prompts below, as does a linked figure that is itself 0.
  const float shared = item.link ? linked.*item.link : 0;
  if (shared != 0) {
    std::string prompt = "     Return for " + std::string(item.link_name) + ": " + Dollars(shared) + ", or New Data";
    ApplyAnswerOrDefault(con.ReadReal(Dotted(prompt, kLabelWidth) + money), shared, value);
  } else if (item.count) {
    // The default is offered in the prompt only while the value is still 0; after that, Return is
    // described as keeping the value.
    const std::string prompt = item.default_value != 0 && value == 0
                                   ? "     Input New Data or Press Return for " + FormatPlainTrimmed(item.default_value)
                                   : "     Input New Data or Press Return for Same";
    ApplyCountAnswer(con.ReadRealOrReturn(Dotted(prompt, kLabelWidth)), item.default_value, item.whole, value);
  } else if (item.default_value != 0 && value == 0) {
    const std::string prompt = "     Input New Data or Press Return for " + FormatPlainTrimmed(item.default_value);
    ApplyAnswerOrDefault(con.ReadReal(Dotted(prompt, kLabelWidth) + money), item.default_value, value);
  } else {
    ApplyAmountAnswer(con.ReadReal(Dotted("     Input New Data or Press Return for Same", kLabelWidth) + money), value);
  }
  con.PrintLine();
}

}  // namespace

EntryItem Amount(const char* label) { return {label, false, nullptr, nullptr, 0}; }
EntryItem Years(const char* label, float default_value) {
  // The closing true sets whole; Months leaves it out and gets false.
  return {label, true, nullptr, nullptr, default_value, true};
}
EntryItem Months(const char* label, float default_value) { return {label, true, nullptr, nullptr, default_value}; }
EntryItem LinkedAmount(const char* label, float LinkedFigures::*link, const char* name) {
  return {label, false, link, name, 0};
}

void RunEntryPages(Console& con, const ControlRecord& ctl, DeskdState& s, int module,
                   const std::vector<EntryPage>& pages, EntryFigure figure) {
  // Taken once, before the first page, so the figures offered on Return stay the same while
  // answers change the state.
  const LinkedFigures linked = Linked(s, Demonstration(ctl));
  for (const EntryPage& page : pages) {
    do {
      ModuleTitleLine(con, module, ctl);
      // The answer rules of the page's items: amounts on the heading line,
      // counts on the line under it.
      bool amounts = false, counts = false;
      // Picks which of the two flags to set, so a mixed page ends with both true and prints both
      // notes.
      for (const EntryItem& item : page.items) (item.count ? counts : amounts) = true;
      con.Print(page.heading);
      con.Tab(47);
      con.PrintLine(amounts ? "(If Changing Data to 0, Type 1)" : kCountsOnlyNote);
      con.Print(std::string(std::string(page.heading).size(), '-'));
      if (amounts && counts) {
        con.Tab(47);
        con.Print(kCountsBesideAmountsNote);
      }
      con.PrintLine();
      if (page.help) con.PrintLine(page.help);
      con.PrintLine();
      for (size_t i = 0; i < page.items.size(); ++i)
        AskItem(con, page.items[i], figure(s, page.first + static_cast<int>(i)), linked);
      con.Rule();
    } while (ReeditRequested(con, kAssumptionsConfirmation));
  }
}

}  // namespace kovex
