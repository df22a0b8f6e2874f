#include "app/SiteChooser.h"

#include "app/Twips.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStatusBar>

namespace {

// The window's texts, in the window's own translation context.
QString windowText(const char* text)
{
    return QCoreApplication::translate("FormMain", text);
}

template <typename Widget> Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QString nameOf(FriendSource source)
{
    const std::string_view name = friendSourceName(source);
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

} // namespace

// The site's controls sit in the status bar, left of the picture button, so that none of the
// window's other controls moves.
SiteChooser::SiteChooser(QStatusBar* statusBar, SiteProfile profile, std::function<bool()> taskRuns,
                         QObject* parent)
    : QObject(parent),
      LbSite(named(new QLabel(windowText(QT_TRANSLATE_NOOP("FormMain", "站点:")), statusBar),
                   "LbSite")),
      CmbSite(named(new QComboBox(statusBar), "CmbSite")),
      TxtSite(named(new QLineEdit(statusBar), "TxtSite")),
      LbFriends(named(new QLabel(windowText(QT_TRANSLATE_NOOP("FormMain", "好友来源:")), statusBar),
                      "LbFriends")),
      CmbFriends(named(new QComboBox(statusBar), "CmbFriends")),
      m_profile(std::move(profile)), m_choices{m_profile}, m_taskRuns(std::move(taskRuns))
{
    CmbSite->setToolTip(windowText(QT_TRANSLATE_NOOP("FormMain", "任务所在的网站")));
    CmbSite->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    TxtSite->setToolTip(
        windowText(QT_TRANSLATE_NOOP("FormMain", "网站地址，例如 http://127.0.0.1:8080")));
    TxtSite->setMinimumWidth(twips(3000));
    statusBar->addPermanentWidget(LbSite);
    statusBar->addPermanentWidget(CmbSite);
    statusBar->addPermanentWidget(TxtSite);
    addFriendSources();
    statusBar->addPermanentWidget(LbFriends);
    statusBar->addPermanentWidget(CmbFriends);
    // Hidden for a site of one source, the status bar never lays them out: they take their
    // own size, ready to be shown.
    LbFriends->resize(LbFriends->sizeHint());
    CmbFriends->resize(CmbFriends->sizeHint());
    setChoices(m_choices);
    connect(CmbSite, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            chooseSite(CmbSite->itemData(index).toString());
    });
    connect(TxtSite, &QLineEdit::textChanged, this, [this] { takeSite(); });
}

void SiteChooser::addFriendSources()
{
    CmbFriends->setToolTip(windowText(
        QT_TRANSLATE_NOOP("FormMain", "好友从哪里来：网站的成员、发表评论的人，或者两者都要")));
    CmbFriends->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const char* const captions[] = {QT_TRANSLATE_NOOP("FormMain", "成员"),
                                    QT_TRANSLATE_NOOP("FormMain", "评论者"),
                                    QT_TRANSLATE_NOOP("FormMain", "成员和评论者")};
    for (const FriendSource source :
         {FriendSource::Members, FriendSource::Commenters, FriendSource::All})
        CmbFriends->addItem(windowText(captions[int(source)]), nameOf(source));
}

QString SiteChooser::address() const
{
    return TxtSite->text();
}

FriendSource SiteChooser::friendSource() const
{
    if (!m_profile.friends.offersSources())
        return FriendSource::Members;
    return friendSourceNamed(CmbFriends->currentData().toString().toStdString())
        .value_or(m_profile.friends.source);
}

bool SiteChooser::chooseFriendSource(const QString& name)
{
    const int index = CmbFriends->findData(name);
    if (index < 0)
        return false;
    CmbFriends->setCurrentIndex(index);
    return true;
}

void SiteChooser::setChoices(std::vector<SiteProfile> profiles)
{
    m_choices = std::move(profiles);
    const QSignalBlocker quiet(CmbSite);
    CmbSite->clear();
    for (const SiteProfile& profile : m_choices)
        CmbSite->addItem(QCoreApplication::translate("SiteProfile", profile.name.c_str()),
                         QString::fromStdString(profile.id));
    if (!m_choices.empty())
        chooseSite(QString::fromStdString(m_choices.front().id));
}

bool SiteChooser::chooseSite(const QString& id)
{
    const int index = CmbSite->findData(id);
    if (index < 0)
        return false;
    {
        const QSignalBlocker quiet(CmbSite);
        CmbSite->setCurrentIndex(index);
    }
    const SiteProfile& chosen = m_choices[std::size_t(index)];
    TxtSite->setText(QString::fromStdString(chosen.base));
    // A site of one source shows no choice; another starts at its own default.
    const bool sources = chosen.friends.offersSources();
    LbFriends->setVisible(sources);
    CmbFriends->setVisible(sources);
    if (sources)
        chooseFriendSource(nameOf(chosen.friends.source));
    takeSite();
    return true;
}

// The profile as chosen, at the address the box holds when that differs from its own (an
// address that is none leaves the profile's own).
void SiteChooser::takeSite()
{
    const int index = CmbSite->currentIndex();
    if (m_taskRuns() || index < 0)
        return;
    const SiteProfile& chosen = m_choices[std::size_t(index)];
    const std::string base = TxtSite->text().trimmed().toStdString();
    m_profile = sameBase(base, chosen.base) ? chosen : withBase(chosen, base);
}

void SiteChooser::lock(bool locked)
{
    if (locked)
        takeSite();
    CmbSite->setEnabled(!locked);
    TxtSite->setEnabled(!locked);
    CmbFriends->setEnabled(!locked);
}

SiteControls SiteChooser::controls()
{
    return {CmbSite,
            TxtSite,
            CmbFriends,
            [this](const QString& id) { return chooseSite(id); },
            [this](const QString& name) { return chooseFriendSource(name); },
            [this]() -> const SiteProfile* {
                const int index = CmbSite->currentIndex();
                return index < 0 ? nullptr : &m_choices[std::size_t(index)];
            }};
}
