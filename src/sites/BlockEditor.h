#pragma once

#include "sites/EntryEditor.h"

#include <QString>
#include <QStringList>

class Browser;

// Fills WordPress's block editor on its new-post page from the page's own scripts: the title,
// and the whole entry as exactly one Custom HTML block, which keeps the markup as it is. The
// editor's own content is then read back and compared. Nothing is saved or published.
class BlockEditor : public EntryEditor
{
public:
    // How long the editor may take to become ready once its page has loaded, and how often it is
    // asked.
    static constexpr int kDefaultReadyBoundMs = 30000;
    static constexpr int kReadyPollMs = 100;
    static constexpr int kScriptTimeoutMs = 5000;
    // Reading back a long entry waits for the editor to serialise it, and the title waits as
    // long: the editor may still be busy laying out the entry.
    static constexpr int kReadBackTimeoutMs = 60000;
    // How long the block may take to show its preview once selected.
    static constexpr int kPreviewBoundMs = 5000;
    // The longest the block's source box is kept out of the layout after the fill: past the
    // read-back and the preview's bound.
    static constexpr int kSourceHeldMs = kReadBackTimeoutMs + kScriptTimeoutMs + kPreviewBoundMs;

    // The scripts the editor is driven with; a fake page answers them by these texts.
    static const QString& readyScript();
    static const QString& fillScript();
    static const QString& previewScript();
    static const QString& previewStateScript();
    static const QString& titleScript();
    static const QString& contentScript();
    // Whether the editor's welcome guide is open, on every version of the editor.
    static const QString& welcomeGuideScript();
    // Page variables the fill script takes the title and the entry from.
    static constexpr const char* kTitleVariable = "nameartTitle";
    static constexpr const char* kEntryVariable = "nameartEntry";

    // What the editor's content is once it holds exactly one Custom HTML block of entry.
    static QString blockContent(const QString& entry);

    explicit BlockEditor(Browser& browser, int readyBoundMs = kDefaultReadyBoundMs)
        : m_browser(browser), m_readyBoundMs(readyBoundMs)
    {
    }

    QStringList fill(const QString& title, const QString& entry) override;

private:
    // The editor's calls that differ between its versions.
    static const QString& editorApiScript();

    void startPreview();

    Browser& m_browser;
    int m_readyBoundMs;
};
