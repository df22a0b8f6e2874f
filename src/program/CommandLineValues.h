#pragma once

#include "app/ValuesForThisRun.h"

struct ProgramArguments;

// The account and generation values given on the command line, for the window to show. They
// win over the values kept from the last run, for this run only.
ValuesForThisRun valuesForThisRun(const ProgramArguments& arguments);
