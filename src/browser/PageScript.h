#pragma once

#include <QString>
#include <QVariant>
#include <optional>

class QWebEnginePage;

// The program's own scripts run in a page's main world, each waited for in a local event loop
// bounded by a time limit. While one waits, the window's events keep being handled.
namespace PageScript {

struct Answer
{
    bool answered = false; // the page answered within the time limit
    // The script's value; nothing when the page did not answer in time or the script threw.
    std::optional<QVariant> value;
};

Answer run(QWebEnginePage& page, const QString& script, int timeoutMs);

// The value is the boolean true.
bool isTrue(const std::optional<QVariant>& value);

} // namespace PageScript
