#include "browser/LoadMatcher.h"

#include <utility>

LoadMatcher::LoadMatcher(SameDocument sameDocument) : m_sameDocument(std::move(sameDocument)) {}

void LoadMatcher::navigationAsked(std::string address, double atMs)
{
    ++m_navigation;
    m_asked = std::move(address);
    m_askedAt = atMs;
    m_startSinceAsked = false;
    m_finishOwed = true;
    m_watching = false;
    m_navigationPending = true;
}

void LoadMatcher::navigationUnderway()
{
    m_navigationPending = false;
}

void LoadMatcher::loadStarted()
{
    m_startSinceAsked = true;
}

LoadMatcher::Answer LoadMatcher::loadFinished(const Finish& finish)
{
    if (finish.loadingAgain)
        return {};
    if (finishOfAnEarlierLoad(finish)) {
        m_watching = true;
        return {Action::StartPolling, std::nullopt, {}, m_navigation};
    }
    std::optional<LoadFailure> failure;
    if (finish.outcome == Outcome::Failed)
        failure = finish.failure;
    return report(failure, finish.address);
}

// The navigation asked for has had no start of its own reported, and the finish is of another
// address: the load it replaced ended as it was asked for. A replaced load that the engine folds
// into the new one reports the new one's address.
bool LoadMatcher::finishOfAnEarlierLoad(const Finish& finish) const
{
    return m_finishOwed && !m_startSinceAsked && !m_sameDocument(m_asked, finish.address);
}

// A question to the page that has not been answered yet is not asked again: a page busy with a
// script of its own answers late, and the questions would pile up.
LoadMatcher::Answer LoadMatcher::pollDue()
{
    if (m_pollUnderway || !m_watching)
        return {};
    m_pollUnderway = true;
    return {Action::PollNow, std::nullopt, {}, m_navigation};
}

// An error page stands in for a page that could not be loaded; why, the engine has not said.
LoadMatcher::Answer LoadMatcher::documentAnswered(unsigned navigation,
                                                  const std::optional<Document>& document)
{
    m_pollUnderway = false;
    if (navigation != m_navigation || !m_watching || !document || !documentAsked(*document))
        return {};
    std::optional<LoadFailure> failure;
    if (document->protocol == "chrome-error:")
        failure = LoadFailure{LoadFailure::Kind::Other, 0, "error page"};
    Answer arrival = report(failure, m_asked);
    arrival.action = Action::StopPolling;
    return arrival;
}

// Its time origin is its navigation's start, give or take a millisecond: the page's clock and the
// program's are read in different processes and rounded differently.
bool LoadMatcher::documentAsked(const Document& document) const
{
    return document.timeOrigin >= m_askedAt - 1 && document.readyState == "complete";
}

LoadMatcher::Answer LoadMatcher::arrivalDue(const Answer& arrival)
{
    if (arrival.navigation != m_navigation || !m_watching)
        return {};
    Answer load = arrival;
    load.action = Action::ReportLoad;
    return load;
}

void LoadMatcher::loadReported()
{
    m_finishOwed = false;
    m_watching = false;
    m_navigationPending = false;
}

LoadMatcher::Answer LoadMatcher::report(std::optional<LoadFailure> failure,
                                        std::string address) const
{
    if (failure && isAbortedLoad(*failure))
        failure.reset();
    return {Action::ReportLoad, std::move(failure), std::move(address), m_navigation};
}
