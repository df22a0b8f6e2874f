// Filling WordPress's classic editor, over a scripted browser whose page plays the editor.
#include "sites/ClassicEditor.h"
#include "FakeWordPress.h"
#include "sites/BlockEditor.h"
#include "sites/ClassicEntry.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

const QString kTitle = QStringLiteral("朋友们，你们咋都在我名字里...赞");
const QString kEntry =
    QStringLiteral("<table border='0' cellspacing='0' cellpadding='0'><tr><td width='30' "
                   "height='30'><a href='http://wp.test/?author=3'target='_blank'><img src=\"x\" "
                   "alt='姓名: O'Brien \\ 𠮷'/></a></td></tr></table>");

// The page written for a classic post, as the text area should hold it.
QString classicText()
{
    return QString::fromStdString(classicEntry(kEntry.toStdString()));
}

class ClassicEditorTest : public testing::Test
{
public: // the cases below arrange the fixture
    ClassicEditorTest() { reset(); }

    // A new post page in the classic editor's Visual view.
    void reset()
    {
        browser.values.clear();
        browser.scripts.clear();
        browser.storedValue = nullptr;
        site = FakeWordPress();
        site.classicEditor = true;
        site.attach(browser);
        browser.showPage({"http://wp.test/wp-admin/post-new.php",
                          {ClassicEditor::kTitleField, ClassicEditor::kContentField},
                          ""});
    }

    QString held(const char* field) const { return browser.values.value(QString(field)); }

    FakeBrowser browser;
    FakeWordPress site;
    ClassicEditor editor{browser, 400};
};

// The entry goes into the text area of the Text view, as the page for a classic post is
// written, once the editor is ready; the page then learns of the change.
TEST_F(ClassicEditorTest, FillsTheTextViewOnceTheEditorIsReady)
{
    site.readyAfterAsking = 3;
    EXPECT_EQ(editor.fill(kTitle, kEntry), QStringList());
    EXPECT_EQ(held(ClassicEditor::kTitleField), kTitle);
    EXPECT_EQ(held(ClassicEditor::kContentField), classicText());
    EXPECT_EQ(site.readyAsked, 4);
    EXPECT_TRUE(site.textView);
    EXPECT_TRUE(site.settled);
    // Switched to the Text view once, before anything is written, and nothing of the block
    // editor's.
    EXPECT_EQ(browser.scripts.filter(ClassicEditor::textViewScript()).size(), 1);
    EXPECT_FALSE(browser.scripts.contains(BlockEditor::fillScript()));
    EXPECT_EQ(browser.scripts.last(), ClassicEditor::settleScript());
}

// Nothing goes into a text area the Visual view would overwrite; what the editor holds is
// compared whole.
TEST_F(ClassicEditorTest, WhatFailsIsSaidWithinTheBound)
{
    const struct
    {
        const char* what;
        std::function<void(ClassicEditorTest&)> arrange;
        QString failure;
        bool written;
    } cases[] = {
        {"never ready", [](ClassicEditorTest& t) { t.site.readyAfterAsking = -1; },
         "经典编辑器在 0.4 秒内没有准备好", false},
        {"stays in the Visual view", [](ClassicEditorTest& t) { t.site.textViewComes = false; },
         "经典编辑器无法切换到文本视图", false},
        {"keeps less than was written",
         [](ClassicEditorTest& t) {
             t.browser.storedValue = [](const QString&, const QString& text) {
                 return text.chopped(1);
             };
         },
         QStringLiteral("编辑框中的内容与生成的页面不符（应为 %1 个字符，实为 %2 个字符）")
             .arg(classicText().size())
             .arg(classicText().size() - 1),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        c.arrange(*this);
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(editor.fill(kTitle, kEntry), QStringList{c.failure});
        EXPECT_LT(clock.elapsed(), 5000);
        EXPECT_EQ(browser.values.contains(ClassicEditor::kContentField), c.written);
    }
}

} // namespace
