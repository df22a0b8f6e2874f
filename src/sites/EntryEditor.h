#pragma once

#include <QString>
#include <QStringList>

// A blog's editor as the entry filler sees it: the title and the whole entry go in, and what the
// editor then holds is read back. Nothing is saved, submitted or published.
class EntryEditor
{
public:
    virtual ~EntryEditor() = default;

    // What failed, each in a few words for the user; empty when the editor holds the title and
    // the whole entry.
    virtual QStringList fill(const QString& title, const QString& entry) = 0;
};
