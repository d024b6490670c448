// The rates DESKD's modules work with.
#include "deskd/deskd_figures.h"

#include "common/real_math.h"

namespace kovex {

Rates Rates::Of(float yield, float inflation, float tax_bracket) {
  return Rates{yield, inflation, tax_bracket, AfterTaxRate(tax_bracket, yield)};
}

Rates SampleRates() { return Rates{10, 5, 35, 6.5f}; }

}  // namespace kovex
