#pragma once

#include <QVariant>
#include <functional>
#include <optional>

class Browser;
class QString;

// Asks the page one of the program's scripts again and again, a short pause between, until its
// answer is neither nothing nor false nor null nor an empty text, or boundMs has passed, or
// wanted (when given) says the answer is no longer wanted. The window's events keep being
// handled meanwhile. The answer that ended the wait, or nothing.
std::optional<QVariant> waitForPageAnswer(Browser& browser, const QString& script, int boundMs,
                                          const std::function<bool()>& wanted = {},
                                          int pollMs = 100, int scriptTimeoutMs = 5000);
