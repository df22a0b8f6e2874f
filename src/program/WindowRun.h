#pragma once

#include "sites/SiteProfileCatalog.h"

#include <optional>

class QApplication;
struct ProgramArguments;

// The window's run: shown to the user until it is closed, or driven by the unattended run
// (--auto), or only asked to forget a stored password. Returns the exit status.
int runWindow(QApplication& app, const ProgramArguments& arguments,
              const SiteProfileCatalog& catalog, const std::optional<SiteProfile>& chosen);
