#pragma once

#include <QString>
#include <QStringView>

// Pieces of the program's scripts made from its values: no value can end a piece early or
// change what the script does.
namespace ScriptText {

// A JavaScript string literal holding text exactly.
QString literal(QStringView text);

// The element a name stands for: the first one carrying it as its name, else the one carrying
// it as its id.
QString elementByNameOrId(const QString& nameOrId);

} // namespace ScriptText
