#include "browser/ResourceFilter.h"

#include "browser/TaskTrace.h"

// Every request of a top-level page passes here, those of a submitted form and of a redirect
// among them: the one place that sees when each page of the task was asked for.
void ResourceFilter::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    if (info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame)
        TaskTrace::line(QStringLiteral("page asked for: %1 %2")
                            .arg(QString::fromLatin1(info.requestMethod()),
                                 info.requestUrl().toString(QUrl::FullyEncoded)));
    if (m_skipping && isSkippable(info.resourceType()))
        info.block(true);
}

bool ResourceFilter::isSkippable(QWebEngineUrlRequestInfo::ResourceType type)
{
    switch (type) {
    case QWebEngineUrlRequestInfo::ResourceTypeImage:
    case QWebEngineUrlRequestInfo::ResourceTypeFavicon:
    case QWebEngineUrlRequestInfo::ResourceTypeMedia:
    case QWebEngineUrlRequestInfo::ResourceTypeFontResource:
        return true;
    default:
        return false;
    }
}
