#pragma once

#include "generate/PageGenerator.h"

#include <QString>

// What the window says of the friends a page shows, in the status bar beside the task's step:
// how many the art shows out of how many were read, the characters drawn blank, and, when
// each friend is to appear once and some are left out, the glyph size that would hold them all.
QString friendsShownText(const GenerationResult& result, bool everyFriend);

// The line the closing message adds when each friend is to appear once and some are left out;
// empty when every friend appears, so that the message stays as it always was.
QString friendsLeftOutLine(const GenerationResult& result, bool everyFriend);
