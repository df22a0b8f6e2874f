// WordPress's new-post page, whichever editor it shows, over a scripted browser.
#include "sites/WordPressPostEditor.h"
#include "FakeWordPress.h"
#include "sites/BlockEditor.h"
#include "sites/ClassicEditor.h"
#include "sites/ClassicEntry.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

const QString kTitle = QStringLiteral("Title");
const QString kEntry = QStringLiteral("<table><tr><td><a href='x'><img src='y'/></a></td></tr>"
                                      "</table>");

// The page tells which editor the blog uses; each is filled its own way.
TEST(WordPressPostEditorTest, FillsTheEditorThePageShows)
{
    for (const bool classic : {false, true}) {
        SCOPED_TRACE(classic ? "classic" : "block");
        FakeBrowser browser;
        FakeWordPress site;
        site.classicEditor = classic;
        site.attach(browser);
        browser.showPage({"http://wp.test/wp-admin/post-new.php",
                          {ClassicEditor::kTitleField, ClassicEditor::kContentField},
                          ""});
        EXPECT_EQ(WordPressPostEditor(browser, 400).fill(kTitle, kEntry), QStringList());
        EXPECT_EQ(browser.scripts.first(), WordPressPostEditor::editorKindScript());
        EXPECT_EQ(browser.scripts.contains(BlockEditor::fillScript()), !classic);
        EXPECT_EQ(browser.scripts.contains(ClassicEditor::textViewScript()), classic);
        if (classic)
            EXPECT_EQ(browser.values.value(ClassicEditor::kContentField),
                      QString::fromStdString(classicEntry(kEntry.toStdString())));
        else
            EXPECT_EQ(site.content, BlockEditor::blockContent(kEntry));
    }
}

// A page that shows neither (a plugin's own editor, an error page) is not waited for past the
// bound, and nothing is written.
TEST(WordPressPostEditorTest, APageWithNeitherEditorFailsAtTheBound)
{
    FakeBrowser browser;
    browser.scriptAnswer = [](const QString& script, const QMap<QString, QString>&) {
        return script == WordPressPostEditor::editorKindScript() ? std::optional(QVariant(""))
                                                                 : std::nullopt;
    };
    browser.showPage({"http://wp.test/wp-admin/post-new.php", {}, ""});
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(WordPressPostEditor(browser, 400).fill(kTitle, kEntry),
              QStringList{"新文章页面在 0.4 秒内没有显示编辑器"});
    EXPECT_GE(clock.elapsed(), 400);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_TRUE(browser.values.isEmpty());
    EXPECT_EQ(browser.scripts.filter(WordPressPostEditor::editorKindScript()).size(),
              browser.scripts.size());
}

} // namespace
