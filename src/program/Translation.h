#pragma once

#include "program/UiLanguage.h"

#include <QString>

// The file of the translation into that language ("nameart_en.qm"); none for Chinese, the
// language the texts are written in.
QString translationFileName(UiLanguage language);

// Puts the interface into that language for the rest of the run: the window's texts and the
// core's messages. The translation is looked for beside the program, then in the installed data
// folder, as the font is. Returns false, leaving the texts Chinese, when it is not found.
bool installTranslation(UiLanguage language, const QString& programFolder);
