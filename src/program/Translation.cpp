#include "program/Translation.h"

#include "base/UiText.h"
#include "generate/ProgramFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>

QString translationFileName(UiLanguage language)
{
    if (language == UiLanguage::Chinese)
        return {};
    return QStringLiteral("nameart_%1.qm").arg(QString::fromLatin1(languageCode(language)));
}

bool installTranslation(UiLanguage language, const QString& programFolder)
{
    const QString fileName = translationFileName(language);
    if (fileName.isEmpty())
        return false;
    const DataFile file = findDataFile(QFile::encodeName(programFolder).toStdString(),
                                       QFile::encodeName(fileName).toStdString());
    // One translator for the whole run, kept until the program ends.
    static QTranslator translator;
    if (!file.found || !translator.load(QFile::decodeName(file.path.c_str())))
        return false;
    QCoreApplication::installTranslator(&translator);
    setUiTextTranslator([](const char* context, const char* source) {
        return QCoreApplication::translate(context, source).toStdString();
    });
    return true;
}
