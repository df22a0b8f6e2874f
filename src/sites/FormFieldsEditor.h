#pragma once

#include "sites/EntryEditor.h"

#include <QString>
#include <QStringList>
#include <optional>

class Browser;
struct EditorSettings;

// Fills a blog's new-entry form: the title into its title field, the whole entry into its
// editor field, which is then read back and compared. Nothing is submitted.
class FormFieldsEditor : public EntryEditor
{
public:
    FormFieldsEditor(Browser& browser, const EditorSettings& editor)
        : m_browser(browser), m_editor(editor)
    {
    }

    QStringList fill(const QString& title, const QString& entry) override;

private:
    std::optional<QString> checkEditor(const QString& field, const QString& entry);

    Browser& m_browser;
    const EditorSettings& m_editor;
};
