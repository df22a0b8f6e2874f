#pragma once

#include <QCoreApplication>
#include <QString>

// The author's pages, bundled with the program. The site's own pages come from its profile
// (SiteProfile).
struct SiteEndpoints
{
    // Their addresses hold none of the substrings by which the page-load dispatcher tells the
    // site's pages apart, so showing them while a task runs does nothing.
    // Each language has its own pages: the translation gives their addresses.
    static QString authorHomePage()
    {
        return QCoreApplication::translate("SiteEndpoints", "qrc:/nameart/pages/author.html");
    }
    static QString authorUpdatePage()
    {
        return QCoreApplication::translate("SiteEndpoints", "qrc:/nameart/pages/update.html");
    }
};
