// The exit statuses named after sysexits.h carry its numbers, so scripts that
// test for EX_USAGE or EX_TEMPFAIL read ours right.
#include "common/exit_status.h"

#include <sysexits.h>

static_assert(kovex::kExitUsage == EX_USAGE);
static_assert(kovex::kExitDataError == EX_DATAERR);
static_assert(kovex::kExitNoInput == EX_NOINPUT);
static_assert(kovex::kExitSoftware == EX_SOFTWARE);
static_assert(kovex::kExitCannotCreate == EX_CANTCREAT);
static_assert(kovex::kExitIoError == EX_IOERR);
static_assert(kovex::kExitTempFail == EX_TEMPFAIL);
