#pragma once

#include "program/UiLanguage.h"

#include <QString>

// The file of the translation into that language: "nameart_en.qm" for the window's texts,
// written in Chinese; "nameart_zh.qm" for the command lines' texts, written in English.
QString translationFileName(UiLanguage language);

// Puts the texts of the core and of the command lines into that language for the rest of the
// run. Needs no application, so that --help and a refused argument are answered in it. The
// translation is looked for beside the program, then in the installed data folder, as the font
// is. Returns false, leaving every text as written, when it is not found.
bool loadTranslation(UiLanguage language, const QString& programFolder);

// The same, and the window's texts too: the application must exist.
bool installTranslation(UiLanguage language, const QString& programFolder);
