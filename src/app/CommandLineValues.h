#pragma once

struct ProgramArguments;
class FormMain;
class WindowSettings;

// Puts the account and generation values given on the command line into the window. They win
// over the values kept from the last run, for this run only: settings keep their old values.
void fillFromCommandLine(FormMain& form, const ProgramArguments& arguments,
                         WindowSettings* settings);
