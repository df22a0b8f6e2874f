#include "app/WindowSettings.h"

#include "app/FormMain.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMetaProperty>
#include <QSettings>

namespace {

// Each kept control with its key in the settings file. A text box keeps its text, a button
// its checked state (the control's user property). Both option buttons are kept, so the one
// that was selected is selected again.
struct KeptControl
{
    const char* key;
    const char* controlName;
};

constexpr KeptControl kKept[] = {
    {"account/email", "TxtUserName"},
    {"generation/friendTable", "Option1"},
    {"generation/nameArt", "Option2"},
    {"generation/name", "TextName"},
    {"generation/height", "TxtHeight"},
    {"generation/width", "TxtWidth"},
    {"generation/blankRows", "TextLine"},
    {"generation/perRow", "TextNtd"},
    {"generation/everyFriend", "ChkEveryFriend"},
    {"generation/glyphSize", "CmbGlyphSize"},
};

// The window's size and place as numbers, not Qt's geometry record: Qt 6.8 fits a restored
// record into the screen where 6.4 keeps it, so the same file gave two windows.
constexpr const char* kSizeKey = "window/size";
constexpr const char* kPlaceKey = "window/position";
// Where earlier versions kept Qt's record; still read when nothing newer is kept.
constexpr const char* kGeometryKey = "window/geometry";
constexpr const char* kSiteKey = "site/profile";
// Empty while the address is the profile's own, so that a changed profile's own is followed.
constexpr const char* kSiteBaseKey = "site/base";
// The friends' source chosen for a site that offers more than one, by its name.
constexpr const char* kFriendSourceKey = "site/friends";

QMetaProperty userProperty(const QWidget* control)
{
    return control->metaObject()->userProperty();
}

} // namespace

WindowSettings::WindowSettings(std::unique_ptr<QSettings> store) : m_store(std::move(store))
{
    m_pendingSave.setSingleShot(true);
    m_pendingSave.setInterval(0);
}

WindowSettings::~WindowSettings() = default;

std::unique_ptr<WindowSettings> WindowSettings::forUser()
{
    return std::make_unique<WindowSettings>(
        std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                    QStringLiteral("nameart"), QStringLiteral("nameart")));
}

bool WindowSettings::restore(FormMain& form) const
{
    for (const KeptControl& kept : kKept) {
        QVariant value = m_store->value(QLatin1String(kept.key));
        auto* control = form.findChild<QWidget*>(QLatin1String(kept.controlName));
        if (!control || !value.isValid())
            continue;
        const QMetaProperty property = userProperty(control);
        if (value.convert(property.metaType()))
            property.write(control, value);
    }
    return restorePlace(form);
}

// The kept size always; the kept place only when a screen still shows it.
bool WindowSettings::restorePlace(FormMain& form) const
{
    const QSize size = m_store->value(QLatin1String(kSizeKey)).toSize();
    if (!size.isValid()) {
        const QByteArray geometry = m_store->value(QLatin1String(kGeometryKey)).toByteArray();
        return !geometry.isEmpty() && form.restoreGeometry(geometry);
    }
    form.resize(size);
    const QPoint place = m_store->value(QLatin1String(kPlaceKey)).toPoint();
    if (!QGuiApplication::screenAt(place))
        return false;
    form.move(place);
    return true;
}

void WindowSettings::restoreSite(FormMain& form) const
{
    if (!form.chooseSite(m_store->value(QLatin1String(kSiteKey)).toString()))
        return;
    const QString base = m_store->value(QLatin1String(kSiteBaseKey)).toString();
    if (!base.isEmpty())
        form.TxtSite->setText(base);
    if (form.CmbFriends->isVisibleTo(&form))
        form.chooseFriendSource(m_store->value(QLatin1String(kFriendSourceKey)).toString());
}

void WindowSettings::save(const FormMain& form)
{
    for (const KeptControl& kept : kKept) {
        const auto* control = form.findChild<const QWidget*>(QLatin1String(kept.controlName));
        if (control && !m_held.contains(QLatin1String(kept.controlName)))
            m_store->setValue(QLatin1String(kept.key), userProperty(control).read(control));
    }
    m_store->setValue(QLatin1String(kSizeKey), form.size());
    m_store->setValue(QLatin1String(kPlaceKey), form.pos());
    m_store->remove(QLatin1String(kGeometryKey));
    saveSite(form);
    m_store->sync();
}

void WindowSettings::saveSite(const FormMain& form)
{
    if (!m_held.contains(form.CmbSite->objectName()) && form.CmbSite->currentIndex() >= 0)
        m_store->setValue(QLatin1String(kSiteKey), form.CmbSite->currentData());
    if (m_held.contains(form.TxtSite->objectName()) || form.CmbSite->currentIndex() < 0)
        return;
    const SiteProfile& chosen = form.siteChoices()[std::size_t(form.CmbSite->currentIndex())];
    const QString base = form.TxtSite->text().trimmed();
    m_store->setValue(QLatin1String(kSiteBaseKey),
                      sameBase(base.toStdString(), chosen.base) ? QString() : base);
    if (chosen.friends.offersSources() && !m_held.contains(form.CmbFriends->objectName()))
        m_store->setValue(QLatin1String(kFriendSourceKey), form.CmbFriends->currentData());
}

// The connections end with whichever of the window and these settings goes first.
void WindowSettings::keepChanges(FormMain& form)
{
    if (m_keepingChanges)
        return;
    m_keepingChanges = true;
    QObject::connect(&m_pendingSave, &QTimer::timeout, &form, [this, &form] { save(form); });
    const auto changed = [this] { m_pendingSave.start(); };
    for (const KeptControl& kept : kKept) {
        QWidget* control = form.findChild<QWidget*>(QLatin1String(kept.controlName));
        if (auto* box = qobject_cast<QLineEdit*>(control))
            QObject::connect(box, &QLineEdit::textChanged, &m_pendingSave, changed);
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            QObject::connect(button, &QAbstractButton::toggled, &m_pendingSave, changed);
    }
    QObject::connect(form.CmbSite, &QComboBox::currentIndexChanged, &m_pendingSave, changed);
    QObject::connect(form.TxtSite, &QLineEdit::textChanged, &m_pendingSave, changed);
}

void WindowSettings::holdForThisRun(const QString& controlName)
{
    m_held.insert(controlName);
}
