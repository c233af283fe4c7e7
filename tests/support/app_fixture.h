#pragma once
// Window tests: the three windows created as the main block creates them, without the loop.
#include <gtest/gtest.h>
