#include "app/WindowSettings.h"

#include "sites/SiteProfile.h"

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

bool WindowSettings::restore(QWidget& window) const
{
    for (const KeptControl& kept : kKept) {
        QVariant value = m_store->value(QLatin1String(kept.key));
        auto* control = window.findChild<QWidget*>(QLatin1String(kept.controlName));
        if (!control || !value.isValid())
            continue;
        const QMetaProperty property = userProperty(control);
        if (value.convert(property.metaType()))
            property.write(control, value);
    }
    return restorePlace(window);
}

// The kept size always; the kept place only when a screen still shows it.
bool WindowSettings::restorePlace(QWidget& window) const
{
    const QSize size = m_store->value(QLatin1String(kSizeKey)).toSize();
    if (!size.isValid()) {
        const QByteArray geometry = m_store->value(QLatin1String(kGeometryKey)).toByteArray();
        return !geometry.isEmpty() && window.restoreGeometry(geometry);
    }
    window.resize(size);
    const QPoint place = m_store->value(QLatin1String(kPlaceKey)).toPoint();
    if (!QGuiApplication::screenAt(place))
        return false;
    window.move(place);
    return true;
}

void WindowSettings::restoreSite(const SiteControls& site) const
{
    if (!site.chooseSite(m_store->value(QLatin1String(kSiteKey)).toString()))
        return;
    const QString base = m_store->value(QLatin1String(kSiteBaseKey)).toString();
    if (!base.isEmpty())
        site.address->setText(base);
    if (const SiteProfile* chosen = site.chosen(); chosen && chosen->friends.offersSources())
        site.chooseFriends(m_store->value(QLatin1String(kFriendSourceKey)).toString());
}

void WindowSettings::save(const QWidget& window, const SiteControls& site)
{
    for (const KeptControl& kept : kKept) {
        const auto* control = window.findChild<const QWidget*>(QLatin1String(kept.controlName));
        if (control && !m_held.contains(QLatin1String(kept.controlName)))
            m_store->setValue(QLatin1String(kept.key), userProperty(control).read(control));
    }
    m_store->setValue(QLatin1String(kSizeKey), window.size());
    m_store->setValue(QLatin1String(kPlaceKey), window.pos());
    m_store->remove(QLatin1String(kGeometryKey));
    saveSite(site);
    m_store->sync();
}

void WindowSettings::saveSite(const SiteControls& site)
{
    const SiteProfile* chosen = site.chosen();
    if (!chosen)
        return;
    if (!m_held.contains(site.site->objectName()))
        m_store->setValue(QLatin1String(kSiteKey), site.site->currentData());
    if (m_held.contains(site.address->objectName()))
        return;
    const QString base = site.address->text().trimmed();
    m_store->setValue(QLatin1String(kSiteBaseKey),
                      sameBase(base.toStdString(), chosen->base) ? QString() : base);
    if (chosen->friends.offersSources() && !m_held.contains(site.friends->objectName()))
        m_store->setValue(QLatin1String(kFriendSourceKey), site.friends->currentData());
}

// Every kept control's change is kept: text boxes, buttons and lists alike. The connections end
// with whichever of the window and these settings goes first.
void WindowSettings::keepChanges(QWidget& window, const SiteControls& site)
{
    if (m_keepingChanges)
        return;
    m_keepingChanges = true;
    QObject::connect(&m_pendingSave, &QTimer::timeout, &window,
                     [this, &window, site] { save(window, site); });
    const auto changed = [this] { m_pendingSave.start(); };
    QList<QWidget*> controls{site.site, site.address, site.friends};
    for (const KeptControl& kept : kKept)
        controls << window.findChild<QWidget*>(QLatin1String(kept.controlName));
    for (QWidget* control : controls) {
        if (auto* box = qobject_cast<QLineEdit*>(control))
            QObject::connect(box, &QLineEdit::textChanged, &m_pendingSave, changed);
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            QObject::connect(button, &QAbstractButton::toggled, &m_pendingSave, changed);
        else if (auto* list = qobject_cast<QComboBox*>(control))
            QObject::connect(list, &QComboBox::currentIndexChanged, &m_pendingSave, changed);
    }
}

void WindowSettings::holdForThisRun(const QString& controlName)
{
    m_held.insert(controlName);
}
