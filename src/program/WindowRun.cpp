/*
 * Builds the main window for one run and chooses how it runs: shown to the user until the event
 * loop ends, driven by an AutoDemo for --auto, or ended early after forgetting a stored password.
 * autoRun picks one of the two message-box objects and the form uses it throughout. The keychain
 * store lives on this function's stack, so the form's pointer to it is valid only while the event
 * loop runs inside runWindow. An unattended run with no given password takes one from the store,
 * or returns 1 if storedPassword finds none.
 */
#include "program/WindowRun.h"

#include "app/FormMain.h"
#include "app/QtMessageBoxes.h"
#include "app/RememberedPassword.h"
#include "task/TaskController.h"
#include "app/WindowSettings.h"
#include "browser/WebEngineBrowser.h"
#include "generate/ProgramFiles.h"
#include "program/AutoDemo.h"
#include "program/CommandLine.h"
#include "program/CommandLineValues.h"
#include "program/PasswordOptions.h"
#include "program/SiteChoices.h"
#include "secrets/KeychainPasswordStore.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStandardPaths>

namespace {

QString fromUtf8(const std::optional<std::string>& text)
{
    // An absent text becomes an empty QString.
    return QString::fromStdString(text.value_or(std::string()));
}

// Beside the program's folder in a build tree; an installed program puts them among the
// user's pictures.
QString screenshotFolder(const ProgramArguments& arguments)
{
    // A folder given in the arguments wins over both defaults.
    if (arguments.screenshotFolder)
        return fromUtf8(arguments.screenshotFolder);
    const QString programFolder = QApplication::applicationDirPath();
    // When writesBesideProgram accepts the program folder's encoded path, screenshots go to a
    // sibling folder: a program in /build/bin writes to /build/screenshots.
    if (writesBesideProgram(QFile::encodeName(programFolder).toStdString()))
        return QDir(programFolder).absoluteFilePath(QStringLiteral("../screenshots"));
    return QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation))
        .absoluteFilePath(QStringLiteral("nameart"));
}

int runUnattended(QApplication& app, FormMain& form, AutoMessageBoxes& boxes,
                  const ProgramArguments& arguments)
{
    AutoDemo demo(
        form, boxes,
        {screenshotFolder(arguments), arguments.timeoutSeconds, fromUtf8(arguments.pngPath)});
    // The demo's finished code ends the event loop and becomes the status that app.exec() returns
    // below.
    QObject::connect(&demo, &AutoDemo::finished, &app, [](int code) { QApplication::exit(code); });
    demo.start();
    // The demo lives in this frame, so it outlasts the whole event loop it drives.
    return app.exec();
}

} // namespace

int runWindow(QApplication& app, const ProgramArguments& arguments,
              const SiteProfileCatalog& catalog, const std::optional<SiteProfile>& chosen)
{
    QtMessageBoxes interactiveBoxes;
    AutoMessageBoxes autoBoxes;
    // Both objects live until runWindow returns, so the reference stays valid for the form's whole
    // life.
    MessageBoxes& boxes = arguments.autoRun ? static_cast<MessageBoxes&>(autoBoxes)
                                            : static_cast<MessageBoxes&>(interactiveBoxes);

    // An unattended run neither reads nor changes what the user keeps.
    const std::unique_ptr<WindowSettings> settings =
        arguments.autoRun ? nullptr : WindowSettings::forUser();
    FormMain form(new WebEngineBrowser(nullptr), boxes, builtInProfile(),
                  QApplication::applicationDirPath(), settings.get());
    form.setSiteChoices(siteChoices(catalog, chosen));
    if (const QString notice = leftOutNotice(catalog); !notice.isEmpty())
        form.showStatus(notice);
    interactiveBoxes.setParentWidget(&form);
    form.task().setPageTimeout(arguments.pageTimeoutSeconds);
    form.takeValuesForThisRun(valuesForThisRun(arguments));

    KeychainPasswordStore store;
    if (arguments.forgetPassword)
        return forgetPassword(store, form.profile().base, form.userName());
    if (arguments.autoRun && !arguments.password) {
        const std::optional<QString> password =
            storedPassword(store, form.profile().base, form.userName());
        if (!password)
            return 1;
        // The stored password goes straight into the field, so the unattended run logs in with it.
        form.TxtPassWord->setText(*password);
    }
    // An unattended run touches the store only when told to keep the password.
    if (!arguments.autoRun || arguments.rememberPassword)
        form.setPasswordStore(&store);
    // Checked before the store's first answer; a store that cannot be used unchecks it.
    if (arguments.rememberPassword)
        form.ChkRememberPassword->setChecked(true);
    if (arguments.autoRun)
        QObject::connect(&form.rememberedPassword(), &RememberedPassword::notice, &form,
                         &printError);
    form.showCentred();
    if (!arguments.autoRun)
        return app.exec();
    // The window is shown first, so the demo starts on a visible form.
    return runUnattended(app, form, autoBoxes, arguments);
}
