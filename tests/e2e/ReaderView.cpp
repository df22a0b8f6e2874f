#include "ReaderView.h"

#include "WaitUntil.h"

#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <optional>

namespace {

constexpr int kLoadTimeoutMs = 60000;
constexpr int kScriptTimeoutMs = 30000;

} // namespace

ReaderView::ReaderView()
    : m_profile(std::make_unique<QWebEngineProfile>()), // off the record: no session
      m_view(std::make_unique<QWebEngineView>())
{
    m_view->setPage(new QWebEnginePage(m_profile.get(), m_view.get()));
}

// The page goes before its profile.
ReaderView::~ReaderView()
{
    m_view.reset();
}

bool ReaderView::open(const QString& url, int width, int height)
{
    m_view->resize(width, height);
    m_view->show();
    bool finished = false, ok = false;
    const auto connection = QObject::connect(m_view.get(), &QWebEngineView::loadFinished,
                                             [&](bool success) { finished = true, ok = success; });
    m_view->load(QUrl(url));
    waitUntil([&] { return finished; }, kLoadTimeoutMs);
    QObject::disconnect(connection);
    if (!ok)
        return false;
    // A phone's scroll bar takes no room from the page; a desktop engine's does: the window is
    // made that much wider, so the page is laid out for exactly the width asked for.
    const int bar = evaluate("innerWidth - document.documentElement.clientWidth").toInt();
    if (bar > 0) {
        m_view->resize(width + bar, height);
        waitUntil(
            [&] { return evaluate("document.documentElement.clientWidth").toInt() == width; });
    }
    return waitUntil(
        [this] {
            return evaluate("Array.prototype.every.call(document.images,"
                            " function (i) {"
                            "   return i.complete || i.loading === 'lazy'; })"
                            " && innerWidth > 0")
                .toBool();
        },
        kLoadTimeoutMs);
}

// An answer that comes after the wait has given up lands in a record of its own.
QVariant ReaderView::evaluate(const QString& script)
{
    const auto answer = std::make_shared<std::optional<QVariant>>();
    m_view->page()->runJavaScript(script, [answer](const QVariant& value) { *answer = value; });
    waitUntil([&] { return answer->has_value(); }, kScriptTimeoutMs);
    return answer->value_or(QVariant());
}
