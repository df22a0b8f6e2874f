/*
 * Finds the site profiles in the program's folders and the user's configuration folder, and merges
 * a --profile choice into what the window offers. Profile files that were left out are reported
 * twice: on standard error in the command lines' language, and as a status-bar notice in the
 * window's.
 */
#include "program/SiteChoices.h"

#include "base/UiText.h"
#include "generate/ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>
#include <cstdio>

namespace {

// The user's own profiles: sites/ in nameart's folder of the configuration folder.
std::string userSitesFolder()
{
    // When Qt knows no configuration folder, the empty string goes on as the user's folder.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (config.isEmpty())
        return {};
    // A configuration folder ".../.config" gives ".../.config/nameart/sites".
    return QFile::encodeName(QDir(config).filePath(QStringLiteral("nameart/sites"))).toStdString();
}

} // namespace

SiteProfileCatalog findProfiles()
{
    return findSiteProfiles(siteProfileFolders(runningProgramFolder(), userSitesFolder()));
}

std::vector<SiteProfile> siteChoices(const SiteProfileCatalog& catalog,
                                     const std::optional<SiteProfile>& chosen)
{
    std::vector<SiteProfile> choices;
    // A found profile with the chosen one's id is dropped, so the chosen one replaces it. The
    // others keep their order, and the chosen one comes last.
    for (const SiteProfile& profile : catalog.profiles)
        if (!chosen || profile.id != chosen->id)
            choices.push_back(profile);
    if (chosen)
        choices.push_back(*chosen);
    return choices;
}

void reportLeftOut(const SiteProfileCatalog& catalog)
{
    for (const LeftOutProfile& left : catalog.leftOut)
        std::fprintf(
            stderr, "nameart: %s\n",
            withArguments(commandLineText("main", "site profile left out: %1"), {left.message})
                .c_str());
}

QString leftOutNotice(const SiteProfileCatalog& catalog)
{
    QStringList messages;
    for (const LeftOutProfile& left : catalog.leftOut)
        messages << QString::fromStdString(left.message);
    // With nothing left out, the empty string leaves the status bar without a notice.
    if (messages.isEmpty())
        return {};
    // Goes through the window's translation, from Chinese source texts; the messages are joined by
    // the translated separator.
    return QCoreApplication::translate("main", "站点配置未载入：") +
           messages.join(QCoreApplication::translate("main", "；"));
}
