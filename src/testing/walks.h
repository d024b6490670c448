// Answer lists of whole sessions, for the end-to-end tests.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace kovex::testing::e2e {

// Appends `answers`, or `n` Returns, to `to`.
void Add(std::vector<std::string>& to, std::initializer_list<const char*> answers);
void Returns(std::vector<std::string>& to, int n);

// A total analysis in regular mode, started at KOVEX's main menu: figures
// typed into modules 2, 3 and 4, one student in module 5, module 6 entered
// and its analysis printed, modules 7, 8 and 9 entered (module 8's page
// printed), the recap, back at KOVEX's menu and out (status 0).
std::vector<std::string> RegularWalk();

// The same total analysis on a laser printer (set at KOVEX's utilities menu
// first), printing the four illustrations of modules 2, 3, 4 and 6 (66, 66,
// 66 and 63 lines) and no other page.
std::vector<std::string> PrintingWalk();

}  // namespace kovex::testing::e2e
