#include "app/CommandLineValues.h"

#include "app/CommandLine.h"
#include "app/FormMain.h"
#include "app/WindowSettings.h"
#include "sites/SiteProfileFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

void setForThisRun(QWidget* control, WindowSettings* settings)
{
    if (settings)
        settings->holdForThisRun(control->objectName());
}

void setText(QLineEdit* box, const std::string& text, WindowSettings* settings)
{
    box->setText(QString::fromStdString(text));
    setForThisRun(box, settings);
}

} // namespace

void fillFromCommandLine(FormMain& form, const ProgramArguments& arguments,
                         WindowSettings* settings)
{
    if (arguments.email)
        setText(form.TxtUserName, *arguments.email, settings);
    if (arguments.password)
        setText(form.TxtPassWord, *arguments.password, settings);
    if (arguments.name && !arguments.name->empty())
        setText(form.TextName, *arguments.name, settings);
    // A profile chosen here comes at its own address unless --site gives one.
    if (arguments.profile) {
        form.chooseSite(QString::fromStdString(profileIdOf(*arguments.profile)));
        setForThisRun(form.CmbSite, settings);
        setForThisRun(form.TxtSite, settings);
    }
    if (arguments.site)
        setText(form.TxtSite, *arguments.site, settings);
    // After the profile, which brings its own default source.
    if (arguments.friends && form.chooseFriendSource(QString::fromStdString(*arguments.friends)))
        setForThisRun(form.CmbFriends, settings);
    for (const auto& [value, box] : {std::pair{&arguments.width, form.TxtWidth},
                                     {&arguments.height, form.TxtHeight},
                                     {&arguments.blankRows, form.TextLine},
                                     {&arguments.perRow, form.TextNtd}})
        if (*value)
            setText(box, **value, settings);
    if (arguments.everyFriend) {
        form.ChkEveryFriend->setChecked(true);
        setForThisRun(form.ChkEveryFriend, settings);
    }
    if (arguments.glyphSize) {
        form.setGlyphSize(std::stoi(*arguments.glyphSize));
        setForThisRun(form.CmbGlyphSize, settings);
    }
    if (arguments.glyphFont)
        form.glyphFontPath = QString::fromStdString(*arguments.glyphFont);
    if (arguments.mode) {
        (*arguments.mode == "table" ? form.Option1 : form.Option2)->setChecked(true);
        setForThisRun(form.Option1, settings);
        setForThisRun(form.Option2, settings);
    }
}
