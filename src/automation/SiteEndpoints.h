#pragma once

#include "automation/SiteProfile.h"

#include <QString>
#include <QUrl>

// The built-in site by its three service hosts, and the author's pages.
// The hosts default to the real site; `atBase` points all three at one base (the simulated site
// used by the demo and the tests). The task itself reads the site from its SiteProfile; this
// form converts to the built-in profile at these hosts.
struct SiteEndpoints
{
    QString mainHost = QStringLiteral("www.renren.com");
    QString friendListHost = QStringLiteral("friend.renren.com");
    QString blogHost = QStringLiteral("blog.renren.com");

    // All three hosts at the authority (host and port) of base; an invalid base changes nothing.
    static SiteEndpoints atBase(const QUrl& base);

    // The built-in profile with its pages at these hosts.
    operator SiteProfile() const; // NOLINT(google-explicit-constructor): callers pass either

    // The author's pages are bundled with the program. Their addresses hold none of the
    // substrings by which the page-load dispatcher tells the site's pages apart, so showing
    // them while a task runs does nothing.
    static QString authorHomePage() { return QStringLiteral("qrc:/nameart/pages/author.html"); }
    static QString authorUpdatePage() { return QStringLiteral("qrc:/nameart/pages/update.html"); }
};
