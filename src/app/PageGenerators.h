#pragma once

#include "generate/GenerationSettings.h"
#include "generate/PageGenerator.h"

#include <QString>
#include <optional>
#include <string>
#include <variant>

class FormMain;

// The window's side of page generation: fetch the friend-list payload from the browser, let
// the core write the page from the boxes' current texts, put it into the page file and open
// the blog new-entry page.
//
// Each returns what failed (no friend list on the page, no font, no page file), or nothing
// when the run ended as a task expects: with the page written, or without a page because the
// browser was busy (the task then waits, and asks the user once it has waited too long).
class PageGenerators
{
public:
    explicit PageGenerators(FormMain& form) : m_form(form) {}

    std::optional<QString> MakeName();
    std::optional<QString> GetInfo();

    // The closing message's word on friends the latest page left out; empty when all appear.
    const QString& leftOutNote() const { return m_leftOutNote; }

    // The payload of the latest fetch; an unsuccessful fetch keeps the earlier one.
    const std::string& pageData() const { return sPageData; }

private:
    // The page in mode from the site's friends as the profile says where they are, or what
    // failed reading them.
    std::variant<GenerationResult, QString> generateFromSite(PageMode mode);
    void fetchPayload();
    // The page from the latest payload, in the given mode, with the boxes' current texts.
    GenerationResult generate(PageMode mode) const;
    // Writes a generated page into the page file and opens the new-entry page.
    std::optional<QString> publishPage(const GenerationResult& result);
    void openEditor();

    FormMain& m_form;
    std::string sPageData;
    QString m_leftOutNote;
};
