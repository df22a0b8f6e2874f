// Filling WordPress's block editor, over a scripted browser whose page plays the editor.
#include "sites/BlockEditor.h"
#include "FakeWordPress.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

const QString kTitle = QStringLiteral("朋友们，你们咋都在我名字里...赞");
// Markup with what a script literal or the editor could trip over: quotes, backslashes, a
// line break, a script end tag and characters outside the Basic Multilingual Plane.
const QString kEntry = QStringLiteral("<table border='0'><tr><td><a href='http://wp.test/?author=3'"
                                      "target='_blank'><img src=\"x\" alt='姓名: O'Brien \\ 𠮷'>"
                                      "</a></td></tr>\n</script></table>");

class BlockEditorTest : public testing::Test
{
protected:
    BlockEditorTest() { site.attach(browser); }

    FakeBrowser browser;
    FakeWordPress site;
    BlockEditor editor{browser};
};

TEST_F(BlockEditorTest, MakesThePostOneCustomHtmlBlockAndReadsItBackWhole)
{
    site.readyAfterAsking = 3;
    EXPECT_EQ(editor.fill(kTitle, kEntry), QStringList());
    EXPECT_EQ(site.title, kTitle);
    EXPECT_EQ(site.content, "<!-- wp:html -->\n" + kEntry + "\n<!-- /wp:html -->");
    EXPECT_FALSE(site.welcomeGuide);
    EXPECT_TRUE(site.preview);
    EXPECT_EQ(site.readyAsked, 4);
    // Asked until ready, then filled once, both read back, and then switched to the preview,
    // which the task does not wait for.
    EXPECT_EQ(browser.scripts.count(BlockEditor::fillScript()), 1);
    EXPECT_EQ(browser.scripts.mid(browser.scripts.size() - 3),
              QStringList({BlockEditor::titleScript(), BlockEditor::contentScript(),
                           BlockEditor::previewScript()}));
    EXPECT_FALSE(browser.scripts.contains(BlockEditor::previewStateScript()));
}

// A long entry keeps the editor busy after the fill (a 2,265-friend table kept it busy for more
// than 5 s): the title and the content are read back as soon as it answers, not given up on.
TEST_F(BlockEditorTest, AnEditorBusyWithALongEntryIsWaitedForByBothReadBacks)
{
    site.keepContent = [this](const QString& entry) {
        browser.pageBusyMs = 10000;
        return entry;
    };
    EXPECT_EQ(editor.fill(kTitle, kEntry), QStringList());
    EXPECT_EQ(site.title, kTitle);
}

TEST_F(BlockEditorTest, AnEditorThatIsNeverReadyFailsAtTheBound)
{
    site.readyAfterAsking = -1;
    BlockEditor editor{browser, 400};
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(editor.fill(kTitle, kEntry), QStringList{"区块编辑器在 0.4 秒内没有准备好"});
    EXPECT_GE(clock.elapsed(), 400);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_FALSE(browser.scripts.contains(BlockEditor::fillScript()));
    EXPECT_TRUE(site.content.isEmpty());
}

// What the editor holds is compared whole: one character lost or changed is a failure.
TEST_F(BlockEditorTest, AnEditorThatKeepsOtherContentIsAFailure)
{
    const struct
    {
        std::function<QString(const QString&)> keep;
        QString failure;
    } cases[] = {
        {[](const QString& entry) { return entry.chopped(1); },
         QStringLiteral("区块编辑器中的内容与生成的页面不符（应为 %1 个字符，实为 %2 个字符）")
             .arg(BlockEditor::blockContent(kEntry).size())
             .arg(BlockEditor::blockContent(kEntry).size() - 1)},
        {[](const QString& entry) { return QString(entry).replace("'_blank'", "'_blank' rel"); },
         QStringLiteral("区块编辑器中的内容与生成的页面不符（应为 %1 个字符，实为 %2 个字符）")
             .arg(BlockEditor::blockContent(kEntry).size())
             .arg(BlockEditor::blockContent(kEntry).size() + 4)},
        {[](const QString& entry) { return QString(entry).replace("O'Brien", "O’Brien"); },
         QStringLiteral("区块编辑器中的内容与生成的页面不符（应为 %1 个字符，实为 %1 个字符）")
             .arg(BlockEditor::blockContent(kEntry).size())},
    };
    for (const auto& c : cases) {
        site.keepContent = c.keep;
        EXPECT_EQ(editor.fill(kTitle, kEntry), QStringList{c.failure});
    }
}

// The preview is for the user's eyes: an editor that keeps showing the source still holds the
// whole entry, and the task does not fail for it.
TEST_F(BlockEditorTest, APreviewThatCannotStartIsNoFailure)
{
    site.previewComes = false;
    EXPECT_EQ(editor.fill(kTitle, kEntry), QStringList());
    EXPECT_FALSE(site.preview);
    EXPECT_EQ(browser.scripts.count(BlockEditor::previewScript()), 1);
    EXPECT_EQ(site.content, BlockEditor::blockContent(kEntry));
}

// An entry that did not arrive whole is still shown as the editor holds it.
TEST_F(BlockEditorTest, AnEntryThatDidNotArriveWholeIsStillShownAsItsPreview)
{
    site.keepContent = [](const QString& entry) { return entry.chopped(1); };
    EXPECT_EQ(editor.fill(kTitle, kEntry).size(), 1);
    EXPECT_TRUE(site.preview);
}

TEST_F(BlockEditorTest, AnEditorPageWithoutTheEditorsScriptsFails)
{
    browser.scriptAnswer = [](const QString& script, const QMap<QString, QString>&) {
        return script == BlockEditor::readyScript() ? std::optional<QVariant>(true) : std::nullopt;
    };
    EXPECT_EQ(editor.fill(kTitle, kEntry), QStringList{"无法写入区块编辑器"});
}

} // namespace
