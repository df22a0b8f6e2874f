#pragma once

#include "generate/GenerationSettings.h"
#include "generate/PageGenerator.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <variant>

class RunningTask;
class TaskView;

// The task's side of page generation: fetch the friends (from the page shown, or through the
// site's routes), let the core write the page from the settings as the window holds them now,
// put it into the page file and open the blog new-entry page.
//
// Each returns what failed (no friend list on the page, no font, no page file), or nothing
// when the run ended as a task expects: with the page written, or without a page because the
// browser was busy (the task then waits, and asks the user once it has waited too long).
class PageGenerators : public QObject
{
public:
    // programFolder: where the font files are looked for first.
    PageGenerators(RunningTask& task, TaskView& view, QString programFolder);

    std::optional<QString> MakeName();
    std::optional<QString> GetInfo();

    // The friends are in and the page is about to be written (friends read through the site's
    // routes only: from the page shown, generation is one step).
    std::function<void()> onGenerating;

    // The closing message's word on friends the latest page left out; empty when all appear.
    const QString& leftOutNote() const { return m_leftOutNote; }

    // The payload of the latest fetch; an unsuccessful fetch keeps the earlier one.
    const std::string& pageData() const { return sPageData; }

    // The font file of that name (kFontFileName, kFallbackFontFileName) beside the program or
    // in the installed data folder.
    QString fontFilePath(const char* fileName) const;
    // Where HZK16 was looked for when it is missing; its path otherwise.
    QString fontPlaces() const;

private:
    // The page in mode from the site's friends as the profile says where they are, or what
    // failed reading them.
    std::variant<GenerationResult, QString> generateFromSite(PageMode mode);
    void fetchPayload();
    // The page from the latest payload, in the given mode, with the boxes' current texts.
    GenerationResult generate(PageMode mode);
    // Takes the window's settings as they are now, with what the task adds, for this page.
    const GenerationSettings& takeSettings(PageMode mode);
    // Writes a generated page into the page file and opens the new-entry page.
    std::optional<QString> publishPage(const GenerationResult& result);
    void openEditor();

    RunningTask& m_task;
    TaskView& m_view;
    QString m_programFolder;
    std::string sPageData;
    QString m_leftOutNote;
    // What the latest page was generated with.
    GenerationSettings m_settings;
};
