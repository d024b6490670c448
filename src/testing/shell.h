// Shell commands for tests: quoting a word, and running a command line for
// its standard output and exit status.
#pragma once

#include <string>

namespace kovex::testing {

// `s` as one shell word, in single quotes.
std::string ShellQuote(const std::string& s);

struct ShellResult {
  int status = -1;  // exit status; 128 + signal when killed
  std::string out;  // standard output
};

// Runs `command` with /bin/sh; its standard error stays the test's.
ShellResult Shell(const std::string& command);

struct ShellOutput {
  int status = -1;  // exit status; 128 + signal when killed
  std::string out;  // standard output
  std::string err;  // standard error
};

// Runs `command` with /bin/sh and no standard input, keeping its standard
// error apart from its output.
ShellOutput ShellWithErrors(const std::string& command);

// The standard output of `command` alone.
std::string Sh(const std::string& command);

}  // namespace kovex::testing
