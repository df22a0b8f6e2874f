#include "browser/ScriptText.h"

namespace {

// Characters that would end a JavaScript string literal or change its meaning: control
// characters, the line and paragraph separators, and surrogates (a lone one does not survive
// the way to the page, and a pair split between two pieces of a long value would be two).
bool needsEscape(char16_t unit)
{
    return unit < 0x20 || unit == 0x7f || unit == 0x2028 || unit == 0x2029 ||
           (unit >= 0xd800 && unit <= 0xdfff);
}

} // namespace

namespace ScriptText {

// Other characters, Chinese among them, travel as they are: escaping each as six characters
// would make the script several times the size of the text.
QString literal(QStringView text)
{
    QString quoted;
    quoted.reserve(text.size() + text.size() / 16 + 2);
    quoted += u'"';
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit == u'"' || unit == u'\\') {
            quoted += u'\\';
            quoted += c;
        } else if (needsEscape(unit)) {
            quoted += QStringLiteral("\\u%1").arg(unsigned(unit), 4, 16, QChar(u'0'));
        } else {
            quoted += c;
        }
    }
    return quoted + u'"';
}

QString elementByNameOrId(const QString& nameOrId)
{
    return QStringLiteral("(document.getElementsByName(%1)[0] || document.getElementById(%1))")
        .arg(literal(nameOrId));
}

} // namespace ScriptText
