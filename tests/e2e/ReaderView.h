#pragma once

#include <QString>
#include <QVariant>
#include <memory>

class QWebEngineProfile;
class QWebEngineView;

// A page as an anonymous reader sees it: a view of its own, with a profile of its own that holds
// no session, at a given width, the page's images loaded.
class ReaderView
{
public:
    ReaderView();
    ~ReaderView();
    ReaderView(const ReaderView&) = delete;
    ReaderView& operator=(const ReaderView&) = delete;

    // Loads the address in a window whose page is width CSS pixels wide (the scroll bar, if
    // any, comes on top of that, as on a phone where it takes no room) and waits until every image
    // of the page has arrived or failed, but those the page loads lazily (WordPress marks images
    // with a width and height so): their boxes are laid out from those. False when the page did not
    // load in time.
    bool open(const QString& url, int width, int height = 900);
    // The value of a script's last expression; an invalid value when it threw or took too long.
    QVariant evaluate(const QString& script);

private:
    std::unique_ptr<QWebEngineProfile> m_profile;
    std::unique_ptr<QWebEngineView> m_view;
};
