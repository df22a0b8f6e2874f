// The usage page the author's first link opens, bundled with the program: it names every
// control of the window by the caption the window shows, in Chinese and in English, and asks
// nothing of any site.
#include "FakeBrowser.h"
#include "FakeMessageBoxes.h"
#include "app/FormMain.h"
#include "program/Translation.h"

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The author's own line and the link to this very page are no controls it explains; the status
// texts change with the task.
const QStringList kNotExplained{"Label4", "Label5", "LbStatus", "LbFriendsShown"};

// A caption as a sentence quotes it: without its closing colon, and without blanks ("密  码:"
// spaces its two characters out).
QString quotable(QString caption)
{
    caption.remove(QRegularExpression(QStringLiteral("[:：]$")));
    return caption.remove(QRegularExpression(QStringLiteral("\\s")));
}

class UsagePageTest : public testing::Test
{
protected:
    UsagePageTest() : browser(new FakeBrowser), form(browser, boxes, builtInProfile(), "/nowhere")
    {
    }

    // Every caption of the window: its frames' titles, its labels and buttons.
    QList<std::pair<QString, QString>> captions() const
    {
        QList<std::pair<QString, QString>> found;
        for (QWidget* widget : form.findChildren<QWidget*>()) {
            QString caption;
            if (auto* label = qobject_cast<QLabel*>(widget))
                caption = label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                caption = button->text();
            else if (auto* frame = qobject_cast<QGroupBox*>(widget))
                caption = frame->title();
            if (!caption.isEmpty() && !kNotExplained.contains(widget->objectName()))
                found.append({widget->objectName(), caption});
        }
        return found;
    }

    // The page the window opens as it starts, as the program holds it, its markup left out.
    QString pageText() const
    {
        EXPECT_FALSE(browser->navigations.isEmpty());
        const QString address = browser->navigations.value(0);
        EXPECT_TRUE(address.startsWith(QStringLiteral("qrc:"))) << address.toStdString();
        QFile page(address.mid(3));
        EXPECT_TRUE(page.open(QIODevice::ReadOnly)) << address.toStdString();
        const QString html = QString::fromUtf8(page.readAll());
        // Loaded whole from the program: nothing it would fetch.
        for (const char* fetches : {"<img", "<script", "<link", "<iframe", "src=", "url("})
            EXPECT_FALSE(html.contains(QLatin1String(fetches))) << fetches;
        return QString(html).remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    }

    void expectEveryCaptionOnThePage()
    {
        const QString text = quotable(pageText());
        const auto shown = captions();
        EXPECT_GE(shown.size(), 18);
        for (const auto& [name, caption] : shown)
            EXPECT_TRUE(text.contains(quotable(caption)))
                << name.toStdString() << ": " << caption.toStdString();
    }

    FakeMessageBoxes boxes;
    FakeBrowser* browser;
    FormMain form;
};

TEST_F(UsagePageTest, NamesEveryControlInChinese)
{
    EXPECT_EQ(browser->navigations.value(0), QStringLiteral("qrc:/nameart/pages/author.html"));
    expectEveryCaptionOnThePage();
}

// Each test runs in a process of its own: the translation is loaded here only.
class EnglishUsagePageTest : public UsagePageTest
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(
            installTranslation(UiLanguage::English, QStringLiteral(NAMEART_PROGRAM_FOLDER)));
    }
};

TEST_F(EnglishUsagePageTest, NamesEveryControlInEnglish)
{
    EXPECT_EQ(browser->navigations.value(0), QStringLiteral("qrc:/nameart/pages/en/author.html"));
    expectEveryCaptionOnThePage();
}

} // namespace
