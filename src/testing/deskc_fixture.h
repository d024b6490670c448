// Moved beside its program: deskc/deskc_fixture.h.
#pragma once

#include "deskc/deskc_fixture.h"
