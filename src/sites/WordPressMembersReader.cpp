#include "sites/WordPressMembersReader.h"

#include "automation/Browser.h"
#include "automation/LoadFailure.h"
#include "automation/TaskStatus.h"

namespace {

std::string str(const QString& text)
{
    return text.toStdString();
}

} // namespace

WordPressMembersReader::Result WordPressMembersReader::read()
{
    const Answer nonce = get(m_route.nonceAddress);
    if (nonce.failure)
        return {{}, nonce.failure};
    m_nonce = nonce.body.trimmed();

    const std::string meAddress = currentUserAddress(m_route.base, m_route.route);
    const Answer me = get(meAddress);
    if (me.failure)
        return {{}, me.failure};
    const AccountRights rights = parseAccountRights(str(me.body));
    if (!rights.known)
        return {{},
                TaskStatus::membersFailed(
                    QCoreApplication::translate("WordPressMembersReader", "回答中没有账号的权限"),
                    QString::fromStdString(meAddress))};
    if (!rights.listUsers)
        return {{}, TaskStatus::membersNotListable(m_account)};

    Result result;
    int pages = 1;
    for (int page = 1; page <= pages; ++page) {
        if (progress)
            progress(page, page == 1 ? 0 : pages);
        const std::string address =
            membersPageAddress(m_route.base, m_route.route, m_route.perPage, page);
        const Answer answer = get(address);
        if (answer.failure)
            return {{}, answer.failure};
        if (page == 1) {
            const std::optional<int> total = parseTotalPages(str(answer.totalPages));
            if (!total)
                return {{},
                        TaskStatus::membersFailed(
                            QCoreApplication::translate("WordPressMembersReader",
                                                        "回答中没有总页数（X-WP-TotalPages）"),
                            QString::fromStdString(address))};
            pages = *total;
        }
        MembersPage members = parseMembersPage(str(answer.body));
        if (!members.error.empty())
            return {{},
                    TaskStatus::membersFailed(QString::fromStdString(members.error),
                                              QString::fromStdString(address))};
        result.members.insert(result.members.end(), members.members.begin(), members.members.end());
    }
    return result;
}

// Every answer but a 200 ends the reading: a route that is switched off answers 404, one that
// refuses the session 401 or 403.
WordPressMembersReader::Answer WordPressMembersReader::get(const std::string& address)
{
    const QString url = QString::fromStdString(address);
    QMap<QString, QString> headers;
    if (!m_nonce.isEmpty())
        headers.insert(QStringLiteral("X-WP-Nonce"), m_nonce);
    const std::optional<FetchAnswer> answer = m_browser.fetch(url, headers);
    if (!answer)
        return {{},
                {},
                TaskStatus::membersFailed(
                    QCoreApplication::translate("WordPressMembersReader", "网站没有应答"), url)};
    if (answer->status == 0)
        return {{},
                {},
                TaskStatus::membersFailed(
                    QCoreApplication::translate("WordPressMembersReader", "网络错误（%1）")
                        .arg(answer->error),
                    url)};
    if (answer->status != 200) {
        const LoadFailure failure{LoadFailure::Kind::HttpStatus, answer->status, {}};
        return {{},
                {},
                TaskStatus::membersFailed(QString::fromStdString(loadFailureReason(failure)), url)};
    }
    return {answer->body, answer->headers.value(QStringLiteral("x-wp-totalpages")), std::nullopt};
}
