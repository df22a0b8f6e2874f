#pragma once

#include <QString>

// nameart --render PAGE --png FILE: the picture of a page file written by nameart-gen or the
// window (GBK), made without a task and without showing the window. Prints the outcome in
// one line; returns 0 when the picture is saved, 1 with the reason on standard error.
int renderPageFile(const QString& pagePath, const QString& pngPath, int timeLimitSeconds);
