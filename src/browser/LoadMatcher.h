#pragma once

#include "browser/LoadFailure.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Which finish the engine reports belongs to which navigation the program asked for, and whether
// the browser is busy meanwhile. Fed the engine's events, it answers what to do about each.
//
// Each finish belongs to the navigation that asked for it. The engine reports a load's start only
// when it is not loading already, and folds a load that a navigation replaces into the replacing
// one, reporting a single finish for both under the new address. But it can also report the finish
// of the load before the one asked for after that navigation (a blank page replacing a slow one
// whose next page is asked for a few milliseconds later): it then reports neither the start nor
// the finish of the new one. So a finish counts for the navigation only when a start has been
// reported since the navigation, or when its address is the one asked for. Otherwise the page is
// polled for its document until the one made after the navigation has loaded, and that is
// reported as the load.
//
// A finish that comes while the engine is loading again is followed by that load's own, and is
// not reported. Loads the page starts itself (a link, a form) are reported as they finish.
class LoadMatcher
{
public:
    // Whether two addresses name the same document as the engine reports them: the asked one
    // first, then the finish's.
    using SameDocument = std::function<bool(std::string_view asked, std::string_view finished)>;

    enum class Outcome
    {
        Succeeded,
        Failed,
        Stopped, // the user or the program stopped the load; nothing failed
    };

    // A top-level load's end as the engine reports it.
    struct Finish
    {
        std::string address;
        Outcome outcome = Outcome::Succeeded;
        LoadFailure failure;       // why, when it failed
        bool loadingAgain = false; // the engine already runs a load after this one
    };

    // What the page says of the document it shows.
    struct Document
    {
        double timeOrigin = 0;  // when its navigation started, in milliseconds since the epoch
        std::string readyState; // "loading", "interactive" or "complete"
        std::string protocol;   // of its address, e.g. "http:"; "chrome-error:" on an error page
    };

    enum class Action
    {
        None,         // nothing to report (yet)
        ReportLoad,   // a load has ended: say its error, if any, then that the document is complete
        StartPolling, // an earlier load's finish came in place of the one asked for: poll the page
        PollNow,      // ask the page about its document now, for the poll numbered in the answer
        // The document asked for has loaded: stop polling, and report the load from an event of
        // its own, through arrivalDue(): the engine answers no question to the page while it is
        // still handing over the answer to this one.
        StopPolling,
    };

    struct Answer
    {
        Action action = Action::None;
        // To be said before the document is complete: a failure the user loses something by (a
        // load replaced by another is not one).
        std::optional<LoadFailure> error;
        std::string address;     // of the load that failed
        unsigned navigation = 0; // the navigation it is for; PollNow: the poll's number
    };

    explicit LoadMatcher(SameDocument sameDocument);

    // The program asked for address at atMs (milliseconds since the epoch); polling for the one
    // before ends.
    void navigationAsked(std::string address, double atMs);
    // The engine has shown it took the navigation on (a load started, the address changed), or
    // the browser has stopped waiting for it to: a navigation inside the document reports no
    // load at all.
    void navigationUnderway();
    // The engine reported a load's start.
    void loadStarted();
    Answer loadFinished(const Finish& finish);
    // The polling timer's tick: PollNow, unless a question to the page is still under way.
    Answer pollDue();
    // The page's answer to poll number navigation; nothing when it gave none that can be read.
    Answer documentAnswered(unsigned navigation, const std::optional<Document>& document);
    // The event of its own that a StopPolling answer asked for: ReportLoad, unless the load was
    // reported meanwhile or another navigation was asked for.
    Answer arrivalDue(const Answer& arrival);
    // The browser reports the load ReportLoad asked for: nothing is owed or polled for any more.
    // Apart from the answer, as the browser may wait for the page before it reports (the trace
    // asks the page for its size): until then, the load is still under way.
    void loadReported();

    // Busy on top of the engine's own loading: from a navigation until the engine takes it on,
    // and from an earlier load's finish in place of the one asked for until that is reported.
    bool busy() const { return m_navigationPending || m_watching; }

private:
    Answer report(std::optional<LoadFailure> failure, std::string address) const;
    // The finish is of the load before the one asked for, which has not started yet.
    bool finishOfAnEarlierLoad(const Finish& finish) const;
    // The document shown was made after the navigation and has loaded.
    bool documentAsked(const Document& document) const;

    SameDocument m_sameDocument;
    std::string m_asked;  // the address of the latest navigation asked for
    double m_askedAt = 0; // and when
    unsigned m_navigation = 0;
    bool m_navigationPending = false;
    bool m_startSinceAsked = false;
    bool m_finishOwed = false; // the navigation's finish has not been reported yet
    bool m_watching = false;   // an earlier load's finish came in its place
    bool m_pollUnderway = false;
};
