// The interface in English: the window, the task's messages and the page's own texts, with the
// English translation loaded as nameart loads it under an English locale.
#include "program/Translation.h"
#include "FakeBrowser.h"
#include "FakeMessageBoxes.h"
#include "app/FormMain.h"
#include "task/TaskController.h"
#include "automation/TaskStatus.h"
#include "browser/LoadFailure.h"
#include "generate/GenerationSettings.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

namespace {

bool hasChinese(const QString& text)
{
    // The pattern is static, so it is compiled once for every call; a single character from any of
    // the three ranges is enough for the text to count.
    static const QRegularExpression han(QStringLiteral("[\\x{3000}-\\x{303f}\\x{4e00}-\\x{9fff}"
                                                       "\\x{ff00}-\\x{ffef}]"));
    return text.contains(han);
}

// Each test runs in a process of its own: each loads the translation.
class EnglishTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // This runs once before the suite's first fixture is built, so every FormMain constructed
        // below already takes its texts from the English translation; the streamed message names
        // the file the loader looks for beside the programs.
        ASSERT_TRUE(installTranslation(UiLanguage::English, QStringLiteral(NAMEART_PROGRAM_FOLDER)))
            << "nameart_en.qm beside the programs";
    }
};

class TranslationTest : public EnglishTest
{
protected:
    // The members are declared in the order boxes, browser, form, so both fakes exist when the
    // window is built; the fixture keeps the raw pointer only to look at the fake, and never
    // deletes it.
    TranslationTest() : browser(new FakeBrowser), form(browser, boxes, builtInProfile(), "/nowhere")
    {
        // The window is shown so that widths, positions and size hints read by the fit tests come
        // from a laid-out window.
        form.show();
    }

    // Every text of the window a user reads, with the control saying it.
    QList<std::pair<QString, QString>> readableTexts() const
    {
        // The window title is paired with the form's own object name, so the title is checked like
        // any caption.
        QList<std::pair<QString, QString>> texts{{form.objectName(), form.windowTitle()}};
        for (QWidget* widget : form.findChildren<QWidget*>()) {
            const QString name = widget->objectName();
            // Every widget adds its tool tip, even an empty one, so one control can appear several
            // times; empty entries harm neither the contains check nor the Chinese check.
            texts.append({name, widget->toolTip()});
            if (auto* label = qobject_cast<QLabel*>(widget))
                texts.append({name, label->text()});
            if (auto* button = qobject_cast<QAbstractButton*>(widget))
                texts.append({name, button->text()});
            if (auto* frame = qobject_cast<QGroupBox*>(widget))
                texts.append({name, frame->title()});
        }
        return texts;
    }

    FakeMessageBoxes boxes;
    FakeBrowser* browser;
    FormMain form;
};

TEST_F(TranslationTest, TheWindowSpeaksEnglish)
{
    // Each expected caption is tied to its control's object name, and the check compares whole
    // pairs, so the right English on the wrong control still fails.
    const std::pair<const char*, const char*> captions[] = {
        {"FrmUserLogin", "Site login"},
        {"LbUserName", "User:"},
        {"LbPassWord", "Password:"},
        {"CmdAddLogin", "Start"},
        {"Frame1", "Page settings"},
        {"Option1", "Friend table"},
        {"Option2", "Name art"},
        {"ChkEveryFriend", "Unique"},
        {"CmdSavePicture", "Save picture…"},
        {"LbSite", "Site:"},
    };
    const auto texts = readableTexts();
    for (const auto& [name, english] : captions) {
        const std::pair<QString, QString> caption{QString::fromUtf8(name),
                                                  QString::fromUtf8(english)};
        EXPECT_TRUE(texts.contains(caption)) << name << ": " << english;
    }
    EXPECT_EQ(form.TextName->toolTip(), QStringLiteral("Write your name here"));
    EXPECT_EQ(form.LbStatus->text(), QStringLiteral("Ready"));
    // This second pass covers every text the window shows, including controls the table above
    // leaves out.
    for (const auto& [name, text] : readableTexts())
        EXPECT_FALSE(hasChinese(text)) << name.toStdString() << ": " << text.toStdString();
}

// The room a control's caption takes: its text and, for a check box or an option button, the
// indicator before it.
int captionWidth(QWidget* widget)
{
    const QStyle* style = widget->style();
    // A label's size hint already holds its margins and indent, so it is used as it stands.
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->sizeHint().width();
    // Callers pass only labels and buttons, so this cast is not null here.
    auto* button = qobject_cast<QAbstractButton*>(widget);
    const int text = button->fontMetrics().horizontalAdvance(button->text());
    if (qobject_cast<QPushButton*>(widget)) {
        // The text against the button's room for it: what its frame leaves.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents =
            style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // The frame's share is the button's width less its contents rectangle. For example, an
        // 80-pixel button with 64 pixels of contents needs text of at most 64; a 70-pixel text
        // gives 86 and fails.
        return text + button->width() - contents.width();
    }
    // An option button's caption needs the round indicator and its spacing in addition to the
    // text.
    if (qobject_cast<QRadioButton*>(widget))
        return text + style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, widget) +
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, widget);
    // Any other button is measured as a check box, with its square indicator and spacing.
    return text + style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget) +
           style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, widget);
}

// The captions keep the window's places: each fits the box it has there.
TEST_F(TranslationTest, EveryCaptionFitsItsControl)
{
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        const std::string name = widget->objectName().toStdString();
        if (qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget)) {
            EXPECT_LE(captionWidth(widget), widget->width()) << name;
            // The control must also be tall enough for one line of its font.
            EXPECT_LE(widget->fontMetrics().height(), widget->height()) << name;
        }
        if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
            EXPECT_LE(frame->fontMetrics().horizontalAdvance(frame->title()) + 8, frame->width())
                << name;
        }
    }
}

// A caption's text ends before the box after it begins.
TEST_F(TranslationTest, NoCaptionRunsIntoItsBox)
{
    const std::pair<QWidget*, QWidget*> captioned[] = {
        {form.LbUserName, form.TxtUserName}, {form.LbPassWord, form.TxtPassWord},
        {form.Label1, form.TextNtd},         {form.Option2, form.TextName},
        {form.Label3, form.TxtHeight},       {form.Label2, form.TextLine},
    };
    for (const auto& [caption, box] : captioned) {
        // The caption's preferred right edge must not pass the left edge of the box it labels;
        // Option2 is an option button that labels TextName.
        EXPECT_LE(caption->x() + caption->sizeHint().width(), box->x())
            << caption->objectName().toStdString();
        // The box must still keep at least 30 pixels to type in after its caption.
        EXPECT_GE(box->width(), 30) << box->objectName().toStdString() << " keeps room to type";
    }
}

// "Remember password" stays in the account frame's title row, clear of the title.
TEST_F(TranslationTest, TheRememberBoxSitsBesideTheAccountFramesTitle)
{
    EXPECT_EQ(form.ChkRememberPassword->text(), "Remember password");
    const QRect box = form.ChkRememberPassword->geometry();
    EXPECT_GE(box.width(), captionWidth(form.ChkRememberPassword));
    // The left edge is in the parent's coordinates, so it is compared with the frame's title width
    // plus the same 8 pixels as the frame test.
    EXPECT_GT(box.x(),
              8 + form.FrmUserLogin->fontMetrics().horizontalAdvance(form.FrmUserLogin->title()));
    EXPECT_LE(box.right(), form.FrmUserLogin->width());
}

// The start button's caption still tells start from stop once translated.
TEST_F(TranslationTest, TheStartButtonTurnsIntoTheStopButtonAndBack)
{
    // Both fields are filled so that the start is not refused for an empty account.
    form.TxtUserName->setText(QStringLiteral("someone"));
    form.TxtPassWord->setText(QStringLiteral("secret"));
    // The queued Ok answers the fake message box when the start asks to confirm.
    boxes.answers.append(MessageBoxes::Answer::Ok);
    form.CmdAddLogin->click();
    EXPECT_EQ(form.CmdAddLogin->text(), QStringLiteral("Stop"));
    // A second click on the same button stops the task, which brings the caption back.
    form.CmdAddLogin->click();
    EXPECT_EQ(form.CmdAddLogin->text(), QStringLiteral("Start"));
}

// Only the translation is needed here; no window is built.
TEST_F(EnglishTest, TheTaskSaysItsStepsAndFailuresInEnglish)
{
    // Two failures of different kinds; the expected strings below show the reason each one gives.
    const LoadFailure refused{LoadFailure::Kind::Network, -102, {}};
    const LoadFailure notFound{LoadFailure::Kind::HttpStatus, 404, {}};
    const std::pair<QString, const char*> cases[] = {
        {TaskStatus::loggingIn(2), "Logging in (attempt 2)…"},
        {TaskStatus::loadFailed(TaskStep::LoginPage,
                                QString::fromStdString(loadFailureReason(refused)),
                                QStringLiteral("http://a/")),
         "Cannot open the login page: connection refused (http://a/)"},
        {QString::fromStdString(loadFailureReason(notFound)), "the server answered HTTP 404"},
        {QCoreApplication::translate("TaskController", TaskController::kEmptyAccount),
         "Neither the user name nor the password may be empty"},
        {QString::fromStdString(PageTexts::translated().namePrefix), "Name: "},
    };
    for (const auto& [said, english] : cases)
        EXPECT_EQ(said, QString::fromUtf8(english));
    // Only the prompt's ending is fixed; the next line still requires the whole prompt to be free
    // of Chinese.
    EXPECT_TRUE(TaskController::confirmPrompt().endsWith(QStringLiteral("Click [OK] to start")));
    EXPECT_FALSE(hasChinese(TaskController::confirmPrompt()));
    EXPECT_FALSE(hasChinese(QString::fromStdString(PageTexts::translated().tip)));
}

} // namespace
