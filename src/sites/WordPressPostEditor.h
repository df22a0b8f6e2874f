#pragma once

#include "sites/EntryEditor.h"

#include <QString>
#include <QStringList>

class Browser;

// WordPress's new-post page, whichever editor the blog uses: the block editor, or the classic
// one (the Classic Editor plugin, or a site that turned the block editor off). The page tells
// which as soon as it has loaded; the user chooses nothing.
class WordPressPostEditor : public EntryEditor
{
public:
    static constexpr int kDefaultReadyBoundMs = 30000;

    // "block", "classic", or an empty text while the page shows neither.
    static const QString& editorKindScript();

    explicit WordPressPostEditor(Browser& browser, int readyBoundMs = kDefaultReadyBoundMs)
        : m_browser(browser), m_readyBoundMs(readyBoundMs)
    {
    }

    QStringList fill(const QString& title, const QString& entry) override;

private:
    Browser& m_browser;
    int m_readyBoundMs;
};
