#pragma once

#include "sites/EntryEditor.h"

#include <QString>
#include <QStringList>

class Browser;

// Fills WordPress's classic editor (the Classic Editor plugin's, and the one every post had
// before the block editor) on its new-post page. The entry goes into the editor's HTML (Text)
// view, the text area itself, so that the visual editor never parses and rewrites the markup;
// the title into its field. Both are read back. Nothing is saved or published.
//
// The entry written is not the generated page as it is but classicEntry() of it: WordPress runs
// its paragraph filter over a classic post when it is shown, and a user may switch the editor to
// Visual and back, and the page must come out of both with its grid whole.
class ClassicEditor : public EntryEditor
{
public:
    static constexpr int kDefaultReadyBoundMs = 30000;
    static constexpr int kScriptTimeoutMs = 5000;

    // The editor's own elements, by name: the title field and the text area.
    static constexpr const char* kTitleField = "post_title";
    static constexpr const char* kContentField = "content";

    // The scripts the editor is driven with; a fake page answers them by these texts.
    static const QString& readyScript();
    static const QString& textViewScript();
    static const QString& settleScript();

    explicit ClassicEditor(Browser& browser, int readyBoundMs = kDefaultReadyBoundMs)
        : m_browser(browser), m_readyBoundMs(readyBoundMs)
    {
    }

    QStringList fill(const QString& title, const QString& entry) override;

private:
    Browser& m_browser;
    int m_readyBoundMs;
};
