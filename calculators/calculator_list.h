#pragma once
// The calculators the program offers, in the order of the calculator menu and of the view panels.

#include "calculators/calculator_description.h"

#include <vector>

class QWidget;
class SaveSequence;
struct PrefixLength;

// Their panels are made in window; the subnet panels share prefixLength, and the subnetting
// report saves through saving, as a script does.
std::vector<CalculatorDescription> MakeCalculators(QWidget* window, PrefixLength& prefixLength,
                                                   SaveSequence& saving);
