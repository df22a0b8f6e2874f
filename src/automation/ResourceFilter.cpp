#include "automation/ResourceFilter.h"

void ResourceFilter::interceptRequest(QWebEngineUrlRequestInfo& info)
{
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
