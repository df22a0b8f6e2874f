#include "automation/SiteEndpoints.h"

SiteEndpoints SiteEndpoints::atBase(const QUrl& base)
{
    SiteEndpoints site;
    if (!base.isValid() || base.host().isEmpty())
        return site;
    const QString authority = base.authority(QUrl::FullyEncoded);
    site.mainHost = site.friendListHost = site.blogHost = authority;
    return site;
}

namespace {

std::string movedTo(const QString& host, const std::string& address)
{
    const std::size_t pathStart = address.find('/', address.find("://") + 3);
    return "http://" + host.toStdString() + address.substr(pathStart);
}

} // namespace

SiteEndpoints::operator SiteProfile() const
{
    SiteProfile site = builtInProfile();
    site.base = "http://" + mainHost.toStdString();
    site.login.page = movedTo(mainHost, site.login.page);
    site.friends.page = movedTo(friendListHost, site.friends.page);
    site.editor.page = movedTo(blogHost, site.editor.page);
    return site;
}
