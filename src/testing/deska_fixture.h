// Moved beside its program: deska/deska_fixture.h.
#pragma once

#include "deska/deska_fixture.h"
