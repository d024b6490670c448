// Every exit status of the planner's programs and of the kovex command, in
// one table. Where sysexits.h has a name for a status, the constant is named
// after it (EX_USAGE is kExitUsage); 1, 127 and 130 are our own.
#pragma once

namespace kovex {

// The session or the subcommand ended as asked.
inline constexpr int kExitOk = 0;
// A program: its input ended before the session did.
inline constexpr int kExitEndOfInput = 1;
// EX_USAGE. The kovex command: an unknown option or argument.
inline constexpr int kExitUsage = 64;
// EX_DATAERR. kovex import: the document has problems; nothing was written.
inline constexpr int kExitDataError = 65;
// EX_NOINPUT. A subcommand's input cannot be read or holds nothing to work
// on: the file to import, the printer file, the retirement figures.
inline constexpr int kExitNoInput = 66;
// EX_SOFTWARE. A program stopped on an unexpected failure.
inline constexpr int kExitSoftware = 70;
// EX_CANTCREAT. The data folder, or a file a subcommand writes, cannot be
// made.
inline constexpr int kExitCannotCreate = 73;
// EX_IOERR. A data file cannot be read or written; for a program, the
// control record the way on needs could not be written, so it cannot go on.
inline constexpr int kExitIoError = 74;
// EX_TEMPFAIL. Another session holds the data folder.
inline constexpr int kExitTempFail = 75;
// The program to start is missing or cannot be started.
inline constexpr int kExitCannotStart = 127;
// Interrupted with Ctrl-C at a terminal.
inline constexpr int kExitInterrupted = 130;

}  // namespace kovex
