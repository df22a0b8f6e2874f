#include "automation/SignInPage.h"

#include "browser/Browser.h"

#include <QVariantMap>

namespace {

constexpr int kScriptTimeoutMs = 5000;

} // namespace

// The fields looked at are those of the form that holds a known field, or of every form when
// none does (a second step's own form). A field counts when the user could type into it, it is
// shown, and it is empty or required; buttons, boxes to tick and hidden fields never do, nor do
// the traps for robots that anti-spam plugins hide off the screen or from the keyboard. Its
// label is the one the page gives it, else its accessible name, placeholder, name or id.
const QString& SignInPage::script()
{
    static const QString script = QStringLiteral(
        "(function (known) {"
        "  var find = function (key) {"
        "    return document.getElementsByName(key)[0] || document.getElementById(key);"
        "  };"
        "  var user = known.length ? find(known[0]) : null, form = null;"
        "  known.forEach(function (key) { var e = find(key); if (!form && e && e.form) form = "
        "e.form; });"
        "  var forms = form ? [form] : Array.prototype.slice.call(document.forms);"
        "  var skipped = ['hidden', 'submit', 'button', 'reset', 'image', 'checkbox', 'radio',"
        "                 'file', 'range', 'color'];"
        "  var asked = [];"
        "  forms.forEach(function (f) {"
        "    Array.prototype.forEach.call(f.elements, function (e) {"
        "      if (['INPUT', 'TEXTAREA', 'SELECT'].indexOf(e.tagName) < 0) return;"
        "      if (skipped.indexOf((e.type || '').toLowerCase()) >= 0) return;"
        "      if (known.indexOf(e.name) >= 0 || known.indexOf(e.id) >= 0) return;"
        "      if (e.disabled || e.readOnly) return;"
        "      var box = e.getBoundingClientRect(), style = getComputedStyle(e);"
        "      if (!box.width || !box.height || box.right <= 0 || box.bottom <= 0) return;"
        "      if (style.visibility === 'hidden' || style.opacity === '0') return;"
        "      if (e.tabIndex < 0 || e.getAttribute('aria-hidden') === 'true') return;"
        "      if (e.value && !e.required) return;"
        "      var label = e.labels && e.labels.length ? e.labels[0].innerText : '';"
        "      label = (label || e.getAttribute('aria-label') || e.placeholder || e.name || e.id"
        "               || '').replace(/\\s+/g, ' ').trim().replace(/\\s*[:：]$/, '');"
        "      asked.push(label);"
        "    });"
        "  });"
        "  return {userField: !!user, asked: asked};"
        "})((window.nameartKnownFields || '').split('\\n').filter(function (k) { return k; }))");
    return script;
}

std::optional<SignInForm> SignInPage::read(Browser& browser, const QStringList& knownFields)
{
    if (!browser.setPageText(QString::fromUtf8(kKnownFieldsVariable),
                             knownFields.join(QLatin1Char('\n'))))
        return std::nullopt;
    const std::optional<QVariant> answer = browser.runScript(script(), kScriptTimeoutMs);
    if (!answer || answer->typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap page = answer->toMap();
    SignInForm form;
    form.userField = page.value(QStringLiteral("userField")).toBool();
    for (const QVariant& label : page.value(QStringLiteral("asked")).toList())
        form.asked << label.toString();
    return form;
}
