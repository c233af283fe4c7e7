#include "tests/support/app_fixture.h"
