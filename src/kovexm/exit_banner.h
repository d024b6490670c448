// The framed banner KOVEXM leaves on the screen when the user leaves the
// system: the product word in large letters, the planner's name, version,
// owner's rights notice and the line that says how to start again.
#pragma once

#include <string>
#include <vector>

namespace kovex {

// The banner, one text per screen line, top to bottom.
std::vector<std::string> ExitBannerLines();

}  // namespace kovex
