#pragma once

#include <QString>

// The author's pages, bundled with the program. The site's own pages come from its profile
// (SiteProfile).
struct SiteEndpoints
{
    // Their addresses hold none of the substrings by which the page-load dispatcher tells the
    // site's pages apart, so showing them while a task runs does nothing.
    static QString authorHomePage() { return QStringLiteral("qrc:/nameart/pages/author.html"); }
    static QString authorUpdatePage() { return QStringLiteral("qrc:/nameart/pages/update.html"); }
};
