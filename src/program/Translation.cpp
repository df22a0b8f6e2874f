/*
 * Loads the run's one translation file and routes texts through it. loadTranslation feeds the
 * core's and the command lines' texts through setUiTextTranslator, which needs no application.
 * installTranslation also hands it to Qt, so the window's texts follow. The translator is a
 * function-local static and lives until the program ends.
 */
#include "program/Translation.h"

#include "base/UiText.h"
#include "generate/ProgramFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>

namespace {

// One translator for the whole run, kept until the program ends.
QTranslator& translator()
{
    static QTranslator translator;
    return translator;
}

} // namespace

QString translationFileName(UiLanguage language)
{
    // English gives "nameart_en.qm".
    return QStringLiteral("nameart_%1.qm").arg(QString::fromLatin1(languageCode(language)));
}

bool loadTranslation(UiLanguage language, const QString& programFolder)
{
    const DataFile file =
        findDataFile(QFile::encodeName(programFolder).toStdString(),
                     QFile::encodeName(translationFileName(language)).toStdString());
    // A missing file, or one QTranslator cannot load, leaves every text as written.
    if (!file.found || !translator().load(QFile::decodeName(file.path.c_str())))
        return false;
    // Asked directly: an application, which installTranslator needs, may not exist yet.
    setUiTextTranslator([](const char* context, const char* source) {
        const QString text = translator().translate(context, source);
        // A text with no translation falls back to its source as written.
        return text.isEmpty() ? std::string(source) : text.toStdString();
    });
    return true;
}

bool installTranslation(UiLanguage language, const QString& programFolder)
{
    if (!loadTranslation(language, programFolder))
        return false;
    // Reached only after loadTranslation has succeeded again here, so the command lines'
    // translator is set even when this is called alone.
    QCoreApplication::installTranslator(&translator());
    return true;
}
