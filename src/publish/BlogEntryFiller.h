#pragma once

#include "sites/BlockEditor.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

class RunningTask;

// The last step of a task: the generated page goes from the page file into the blog's
// new-entry form, the file is deleted and the task ends. Publishing is left to the user.
class BlogEntryFiller
{
public:
    explicit BlogEntryFiller(RunningTask& task) : m_task(task) {}

    void AddNew();

    // How long an editor that starts in its loaded page (WordPress's) may take to be ready.
    void setEditorReadyBound(int ms) { m_editorReadyBoundMs = ms; }

private:
    // What failed, in a message for the user, or nothing when the editor holds the whole page.
    std::optional<QString> fillEntryForm(const std::function<bool()>& thisTaskRuns);
    void endTask();

    RunningTask& m_task;
    std::optional<std::uint32_t> m_fillingTask; // the task whose fill is under way
    int m_editorReadyBoundMs = BlockEditor::kDefaultReadyBoundMs;
};

// The fixed title of every entry, in both generation modes.
inline constexpr const char* kEntryTitle =
    QT_TRANSLATE_NOOP("BlogEntryFiller", "朋友们，你们咋都在我名字里...赞");
