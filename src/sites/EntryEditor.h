#pragma once

#include "browser/TextDigest.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

class Browser;

// A blog's editor as the entry filler sees it: the title and the whole entry go in, and what the
// editor then holds is read back. Nothing is saved, submitted or published.
class EntryEditor
{
public:
    virtual ~EntryEditor() = default;

    // What failed, each in a few words for the user; empty when the editor holds the title and
    // the whole entry.
    virtual QStringList fill(const QString& title, const QString& entry) = 0;

    // Asked before each step that waits for the page or writes into it: once it says no (the
    // task has stopped), the fill writes nothing more and returns at once, and what it returns
    // is not used.
    void setWanted(std::function<bool()> wanted) { m_wanted = std::move(wanted); }

protected:
    bool wanted() const { return !m_wanted || m_wanted(); }
    // For the editors a fill hands on to.
    const std::function<bool()>& wantedCheck() const { return m_wanted; }

    // The page's answer to one of the editor's scripts (see waitForPageAnswer), asked for as
    // long as the fill is wanted. Without an answer, failed says why: notReady once boundMs has
    // passed, nothing when the fill is no longer wanted (the fill then returns at once).
    struct PageAnswer
    {
        std::optional<QVariant> answer;
        QStringList failed;
    };
    PageAnswer waitForPage(Browser& browser, const QString& script, int boundMs,
                           const QString& notReady, int pollMs = 100,
                           int scriptTimeoutMs = 5000) const;

    // What an editor says when its content cannot be read back, and when it is not the text
    // written (%1 the characters written, %2 the characters held).
    struct ReadBackTexts
    {
        QString unreadable;
        QString differs;
    };
    // The editor's read-back: what it holds (a digest the page computes, so that megabytes
    // never travel back) against what was written. What differs, in a few words for the user,
    // or nothing when it holds the text whole.
    static std::optional<QString> heldTextDiffers(const std::optional<TextDigest>& held,
                                                  const TextDigest& written,
                                                  const ReadBackTexts& texts);

private:
    std::function<bool()> m_wanted;
};
