#pragma once

#include <QWebEngineUrlRequestInterceptor>
#include <atomic>

// Turns away a page's images, media and fonts while skipping is on: pages that are only read
// and left load without the parts nobody sees. Documents, frames, style sheets and scripts
// always load. Traces each top-level page asked for. The engine may consult it from a thread
// other than the window's.
class ResourceFilter final : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT

public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void setSkipping(bool skipping) { m_skipping = skipping; }
    bool skipping() const { return m_skipping; }

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

    static bool isSkippable(QWebEngineUrlRequestInfo::ResourceType type);

private:
    std::atomic<bool> m_skipping{false};
};
