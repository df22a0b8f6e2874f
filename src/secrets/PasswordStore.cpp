#include "secrets/PasswordStore.h"

#include "sites/SiteProfile.h"

#include <QEventLoop>
#include <memory>

QString passwordKey(const std::string& siteBase, const QString& account)
{
    const std::optional<BaseAddress> base = parseBaseAddress(siteBase);
    // Scheme and host are the same in any case; a path is not.
    const QString site =
        base ? QString::fromStdString(base->scheme + "://" + base->authority).toLower() +
                   QString::fromStdString(base->path)
             : QString::fromStdString(siteBase).trimmed();
    return site + QLatin1Char(' ') + account;
}

PasswordAnswer waitForAnswer(const std::function<void(PasswordStore::Answered)>& call)
{
    auto answer = std::make_shared<std::optional<PasswordAnswer>>();
    QEventLoop loop;
    call([answer, &loop](const PasswordAnswer& given) {
        *answer = given;
        loop.quit();
    });
    // A store that answers inside call has already filled answer, so the loop is never entered;
    // otherwise it runs until the callback quits it.
    if (!answer->has_value())
        loop.exec();
    return **answer;
}
