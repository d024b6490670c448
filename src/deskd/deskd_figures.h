// The economic assumptions DESKD's planning modules work with. Each
// module's own arithmetic stands in its *_figures.h: pure functions over
// plain records of 32-bit reals; each result is worked out in double from
// the stored figures and stored as a real, so no infinity or NaN comes out.
#pragma once

namespace kovex {

// The economic assumptions a module works with, in percent.
struct Rates {
  float yield = 0;        // Y, before-tax yield (GEN1.DAT field 5)
  float inflation = 0;    // F (GEN1.DAT field 1)
  float tax_bracket = 0;  // T, marginal tax bracket (GEN1.DAT field 2)
  float after_tax = 0;    // r = (1 - T/100) x Y

  // Y, F and T as given, r worked out from them.
  static Rates Of(float yield, float inflation, float tax_bracket);
};

// The sample rates of demonstration mode.
Rates SampleRates();  // Y 10, F 5, T 35, r 6.5

}  // namespace kovex
