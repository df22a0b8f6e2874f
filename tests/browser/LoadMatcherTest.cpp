/*
 * Drives LoadMatcher through scripted orders of engine events. After each event it checks the
 * action asked for, whether the browser is still held busy and any failure to be reported. Feeder
 * turns each Event into the matching LoadMatcher call and keeps state between calls the way the
 * browser does. The navigation number from a PollNow is handed back with the page's answer, and
 * the StopPolling answer is handed back when its own event is due. A ReportLoad is acknowledged at
 * once with loadReported. Each Row becomes a separate parameterised test named from its
 * description.
 */
#include "browser/LoadMatcher.h"

#include <cctype>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Action = LoadMatcher::Action;
using Kind = LoadFailure::Kind;
using Outcome = LoadMatcher::Outcome;

// One event fed to the matcher, as the browser feeds the engine's.
struct Event
{
    enum class Type
    {
        Asked,    // Navigate
        Underway, // the engine took the navigation on (load start, address change) or the guard
        Started,  // the engine reported a load's start
        Finished, // and its end
        Tick,     // the polling timer
        Answered, // the page's answer to the last question
        Due,      // the event of its own the last StopPolling asked for
    };
    Type type = Type::Asked;
    std::string address;
    double ms = 0; // Asked: when; Answered: the document's time origin
    Outcome outcome = Outcome::Succeeded;
    LoadFailure failure;
    // Marks a finish the engine reports while it is already loading again; the matcher then waits
    // for that later load's own finish.
    bool loadingAgain = false;
    bool readable = true; // Answered: the answer could be read
    std::string readyState;
    std::string protocol;
};

// Fills only type, address and time. Every other field keeps its default, so a finish built here
// is a success with no failure.
Event of(Event::Type type, std::string address = {}, double ms = 0)
{
    Event event;
    event.type = type;
    event.address = std::move(address);
    event.ms = ms;
    return event;
}

Event asked(std::string address, double atMs)
{
    return of(Event::Type::Asked, std::move(address), atMs);
}

Event underway()
{
    return of(Event::Type::Underway);
}

Event started()
{
    return of(Event::Type::Started);
}

Event finished(std::string address)
{
    return of(Event::Type::Finished, std::move(address));
}

Event failed(std::string address, Kind kind, int code)
{
    Event event = finished(std::move(address));
    event.outcome = Outcome::Failed;
    // The table never looks at the engine's text; only the kind and code decide the answer.
    event.failure = {kind, code, "engine words"};
    return event;
}

Event stopped(std::string address)
{
    Event event = finished(std::move(address));
    event.outcome = Outcome::Stopped;
    return event;
}

// The engine is loading again as it reports this finish.
Event finishedLoadingAgain(std::string address)
{
    Event event = finished(std::move(address));
    event.loadingAgain = true;
    return event;
}

Event tick()
{
    return of(Event::Type::Tick);
}

Event document(double timeOrigin, std::string readyState, std::string protocol = "http:")
{
    Event event = of(Event::Type::Answered, {}, timeOrigin);
    event.readyState = std::move(readyState);
    event.protocol = std::move(protocol);
    return event;
}

Event unreadableAnswer()
{
    Event event = of(Event::Type::Answered);
    event.readable = false;
    return event;
}

Event due()
{
    return of(Event::Type::Due);
}

// What the matcher answers, and whether it holds the browser busy after the browser has acted on
// the answer (on top of the engine's own loading, which the table leaves out).
struct Expect
{
    Action action = Action::None;
    bool busy = false;
    bool error = false; // a failure to be said
    int errorCode = 0;
    std::string errorAddress;
};

// A failure to be said with the answer: its code and the address it is said under.
Expect failure(Action action, int code, std::string address)
{
    // busy stays set unless the action is ReportLoad. A failure said with StopPolling still waits
    // for its arrival event, while one said with ReportLoad ends the wait because the Feeder
    // acknowledges it.
    return {action, action != Action::ReportLoad, true, code, std::move(address)};
}

// No action, but the navigation asked for still holds the browser.
const Expect busy{Action::None, true, false, 0, {}};
// No action, and nothing held beyond the engine's own loading.
const Expect idle{Action::None, false, false, 0, {}};
const Expect startPolling{Action::StartPolling, true, false, 0, {}};
const Expect pollNow{Action::PollNow, true, false, 0, {}};
const Expect stopPolling{Action::StopPolling, true, false, 0, {}};
// The Feeder acknowledges a report before busy is read, so a reported load leaves nothing held.
const Expect reported{Action::ReportLoad, false, false, 0, {}};

struct Step
{
    Event event;
    Expect expect;
};

struct Row
{
    const char* name;
    std::vector<Step> steps;
};

// The page already on screen. A finish at it before any start is reported is not the navigation's
// own, so the matcher starts polling the page instead.
const std::string kShown = "http://site.test/home";
const std::string kSlow = "http://site.test/slow";
const std::string kBlank = "about:blank";
const std::string kNext = "http://site.test/friends?page=2";
const std::string kOther = "http://site.test/blog";

// Each row runs on a fresh Feeder, in order. In the row about the millisecond before the
// navigation, the ask comes at 2000. A document whose time origin is 1998.9 is older and is polled
// on, while one at 1999 counts as the new document. An origin less than a millisecond before the
// ask is taken as the navigation's own because the two clocks round apart.
const Row kRows[] = {
    {"a load reported from its start to its finish",
     {{asked(kNext, 1000), busy},
      {underway(), idle},
      {started(), idle},
      {finished(kNext), reported}}},
    {"a redirect: a start reported since the navigation makes any address its finish",
     {{asked(kNext, 1000), busy},
      {underway(), idle},
      {started(), idle},
      {finished(kOther), reported}}},
    {"no start reported: a finish at the address asked for is its own (a replaced load folded in)",
     {{asked(kNext, 1000), busy}, {finished(kNext), reported}}},
    {"no start reported: the address asked for is compared as the same document",
     {{asked(kNext + "#list", 1000), busy}, {finished(kNext), reported}}},
    {"a failed load is said under the finish's address",
     {{asked(kNext, 1000), busy},
      {underway(), idle},
      {started(), idle},
      {failed(kOther, Kind::Network, -102), failure(Action::ReportLoad, -102, kOther)}}},
    {"an HTTP error status is a failure",
     {{asked(kNext, 1000), busy},
      {started(), busy},
      {failed(kNext, Kind::HttpStatus, 404), failure(Action::ReportLoad, 404, kNext)}}},
    {"a load aborted by the one replacing it is reported without a failure",
     {{asked(kSlow, 1000), busy},
      {underway(), idle},
      {started(), idle},
      {asked(kNext, 1100), busy},
      {failed(kNext, Kind::Network, -3), reported}}},
    {"a stopped load is reported without a failure",
     {{asked(kNext, 1000), busy},
      {underway(), idle},
      {started(), idle},
      {stopped(kNext), reported}}},
    {"two navigations in one event-loop turn: one finish, the second's",
     {{asked(kSlow, 1000), busy},
      {asked(kNext, 1000), busy},
      {underway(), idle},
      {started(), idle},
      {finished(kNext), reported}}},
    {"two navigations in one turn, the first one's abort reported: not the second's finish",
     {{asked(kSlow, 1000), busy},
      {asked(kNext, 1000), busy},
      {failed(kSlow, Kind::Network, -3), startPolling},
      {underway(), busy},
      {started(), busy},
      {finished(kNext), reported}}},
    {"the same address asked twice: the one finish at it is the second's",
     {{asked(kNext, 1000), busy},
      {underway(), idle},
      {started(), idle},
      {asked(kNext, 1010), busy},
      {finished(kNext), reported}}},
    {"the late finish of a replaced blank page: the new page is reported once it has loaded",
     {{asked(kSlow, 1000), busy},
      {underway(), idle},
      {started(), idle},
      {asked(kBlank, 1100), busy},
      {asked(kNext, 1105), busy},
      {finished(kBlank), startPolling},
      {tick(), pollNow},
      {document(1100.4, "complete", "about:"), busy},
      {tick(), pollNow},
      {document(1106.2, "loading"), busy},
      {tick(), pollNow},
      {document(1106.2, "interactive"), busy},
      {tick(), pollNow},
      {document(1106.2, "complete"), stopPolling},
      {due(), reported}}},
    {"a document made in the millisecond before the navigation is its own: the clocks round apart",
     {{asked(kNext, 2000), busy},
      {finished(kShown), startPolling},
      {tick(), pollNow},
      {document(1998.9, "complete"), busy},
      {tick(), pollNow},
      {document(1999, "complete"), stopPolling},
      {due(), reported}}},
    {"an error page in place of the document asked for is a failure at the address asked for",
     {{asked(kNext, 1000), busy},
      {finished(kShown), startPolling},
      {tick(), pollNow},
      {document(1001, "complete", "chrome-error:"), failure(Action::StopPolling, 0, kNext)},
      {due(), failure(Action::ReportLoad, 0, kNext)}}},
    {"a question under way is not asked again until it is answered",
     {{asked(kNext, 1000), busy},
      {finished(kShown), startPolling},
      {tick(), pollNow},
      {tick(), busy},
      {tick(), busy},
      {document(1001, "loading"), busy},
      {tick(), pollNow}}},
    {"an answer that cannot be read is no answer",
     {{asked(kNext, 1000), busy},
      {finished(kShown), startPolling},
      {tick(), pollNow},
      {unreadableAnswer(), busy},
      {tick(), pollNow},
      {document(1001, "complete"), stopPolling}}},
    {"an answer for a navigation since replaced is dropped; the polling has ended",
     {{asked(kNext, 1000), busy},
      {finished(kShown), startPolling},
      {tick(), pollNow},
      {asked(kOther, 1200), busy},
      {document(1201, "complete"), busy},
      {underway(), idle},
      {tick(), idle},
      {started(), idle},
      {finished(kOther), reported}}},
    {"a question still under way from the navigation before holds the next one's back, and its "
     "answer is dropped whatever it says",
     {{asked(kNext, 1000), busy},
      {finished(kShown), startPolling},
      {tick(), pollNow},
      {asked(kOther, 1200), busy},
      {finished(kNext), startPolling},
      {tick(), busy},
      {document(1201, "complete"), busy},
      {tick(), pollNow},
      {document(1201, "complete"), stopPolling},
      {due(), reported}}},
    {"a load reported while its arrival waits for its own event is not reported again",
     {{asked(kNext, 1000), busy},
      {finished(kShown), startPolling},
      {tick(), pollNow},
      {document(1001, "complete"), stopPolling},
      {started(), busy},
      {finished(kNext), reported},
      {due(), idle}}},
    {"an arrival whose navigation was replaced meanwhile is not reported, even while the next "
     "one's page is polled",
     {{asked(kNext, 1000), busy},
      {finished(kShown), startPolling},
      {tick(), pollNow},
      {document(1001, "complete"), stopPolling},
      {asked(kOther, 1010), busy},
      {finished(kNext), startPolling},
      {due(), busy},
      {underway(), busy},
      {started(), busy},
      {finished(kOther), reported}}},
    {"another earlier finish while the page is polled polls on, and the arrival still counts",
     {{asked(kNext, 1000), busy},
      {finished(kBlank), startPolling},
      {tick(), pollNow},
      {document(1001, "complete"), stopPolling},
      {finished(kShown), startPolling},
      {due(), reported}}},
    {"a start reported while the page is polled makes the next finish the navigation's",
     {{asked(kNext, 1000), busy},
      {finished(kBlank), startPolling},
      {started(), busy},
      {finished(kOther), reported},
      {tick(), idle}}},
    {"a finish at the address asked for while the page is polled is its own",
     {{asked(kNext, 1000), busy},
      {finished(kBlank), startPolling},
      {tick(), pollNow},
      {finished(kNext), reported},
      {document(1001, "complete"), idle}}},
    {"a finish while the engine is loading again waits for that load's own",
     {{asked(kNext, 1000), busy},
      {finishedLoadingAgain(kShown), busy},
      {underway(), idle},
      {started(), idle},
      {finishedLoadingAgain(kNext), idle},
      {finished(kNext), reported}}},
    {"once the navigation's load is reported, a load the page starts itself is reported, with "
     "or without a start",
     {{asked(kNext, 1000), busy},
      {underway(), idle},
      {finished(kNext), reported},
      {finished(kShown), reported},
      {started(), idle},
      {finished(kOther), reported}}},
    {"a navigation inside the document reports no load: the address change ends the wait",
     {{asked(kNext, 1000), busy},
      {underway(), idle},
      {started(), idle},
      {finished(kNext), reported},
      {asked(kNext + "#part", 1500), busy},
      {underway(), idle}}},
};

bool sameUpToFragment(std::string_view a, std::string_view b)
{
    // Cuts each address at its first '#'. find gives npos when there is none, and substr(0, npos)
    // keeps the whole string. kNext + "#list" therefore matches kNext, which the same-document row
    // relies on.
    return a.substr(0, a.find('#')) == b.substr(0, b.find('#'));
}

// Feeds an event as the browser does; a ReportLoad is acted on at once.
class Feeder
{
public:
    // Calls the matcher, then does what the browser would with the answer before the next event,
    // so busy() reflects the state after the browser has acted.
    LoadMatcher::Answer feed(const Event& event)
    {
        const LoadMatcher::Answer answer = answerTo(event);
        if (answer.action == Action::PollNow)
            m_poll = answer.navigation;
        if (answer.action == Action::StopPolling)
            m_arrival = answer;
        if (answer.action == Action::ReportLoad)
            m_loads.loadReported();
        return answer;
    }

    bool busy() const { return m_loads.busy(); }

private:
    LoadMatcher::Answer answerTo(const Event& event)
    {
        switch (event.type) {
        case Event::Type::Asked:
            m_loads.navigationAsked(event.address, event.ms);
            // Asked, Underway and Started only update the matcher's state; the default Answer
            // carries action None.
            return {};
        case Event::Type::Underway:
            m_loads.navigationUnderway();
            return {};
        case Event::Type::Started:
            m_loads.loadStarted();
            return {};
        case Event::Type::Finished:
            return m_loads.loadFinished(
                {event.address, event.outcome, event.failure, event.loadingAgain});
        case Event::Type::Tick:
            return m_loads.pollDue();
        case Event::Type::Answered:
            // An answer that cannot be read goes in as no document, and the next tick asks again.
            if (!event.readable)
                return m_loads.documentAnswered(m_poll, std::nullopt);
            return m_loads.documentAnswered(
                m_poll, LoadMatcher::Document{event.ms, event.readyState, event.protocol});
        case Event::Type::Due:
            // m_arrival keeps the last StopPolling answer even after a report. The row ending in
            // due() and idle shows the matcher ignoring an arrival already reported.
            return m_loads.arrivalDue(m_arrival);
        }
        return {};
    }

    // The matcher is given the fragment comparison, so addresses that differ only after '#' count
    // as one document.
    LoadMatcher m_loads{sameUpToFragment};
    // Zero until the first PollNow.
    unsigned m_poll = 0;
    LoadMatcher::Answer m_arrival;
};

// Each row is one test, named after its description.
std::string testName(const testing::TestParamInfo<Row>& info)
{
    // Builds a name gtest accepts from the description. Letters and digits are kept and each
    // word's first one is upper-cased; everything else is dropped. An apostrophe does not start a
    // new word, so "one's abort" becomes "OnesAbort".
    std::string name;
    bool wordStarts = true;
    for (const char c : std::string_view(info.param.name)) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += wordStarts ? char(std::toupper(static_cast<unsigned char>(c))) : c;
            wordStarts = false;
        } else if (c != '\'') {
            wordStarts = true;
        }
    }
    return name;
}

// Gives gtest a short text for a row when it prints the parameter.
void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.steps.size() << " events";
}

class LoadMatcherTest : public testing::TestWithParam<Row>
{
};

TEST_P(LoadMatcherTest, AnswersEachEventInTurn)
{
    Feeder feeder;
    const std::vector<Step>& steps = GetParam().steps;
    for (std::size_t at = 0; at < steps.size(); ++at) {
        // Steps count from 1, in the order of the row's list.
        SCOPED_TRACE("step " + std::to_string(at + 1));
        const LoadMatcher::Answer answer = feeder.feed(steps[at].event);
        const Expect& expect = steps[at].expect;
        EXPECT_EQ(answer.action, expect.action);
        EXPECT_EQ(feeder.busy(), expect.busy);
        // ASSERT so that the checks below never read an absent error.
        ASSERT_EQ(answer.error.has_value(), expect.error);
        if (answer.error) {
            EXPECT_EQ(answer.error->code, expect.errorCode);
            // The address is the answer's: the finish's address for a failed load, or the one
            // asked for when an error page came in its place.
            EXPECT_EQ(answer.address, expect.errorAddress);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EventOrders, LoadMatcherTest, testing::ValuesIn(kRows), testName);

// The failure keeps what the engine said of it, for the words the task shows.
TEST(LoadMatcherFailureTest, KeepsTheEnginesAccountOfIt)
{
    // A bare matcher with no Feeder. After a start, the failed finish at the address asked for is
    // the navigation's own, and its failure is passed on with the engine's kind and text.
    LoadMatcher loads(sameUpToFragment);
    loads.navigationAsked(kNext, 1000);
    loads.loadStarted();
    const LoadFailure refused{Kind::Certificate, -202, "net::ERR_CERT_AUTHORITY_INVALID"};
    const auto answer = loads.loadFinished({kNext, Outcome::Failed, refused, false});
    ASSERT_TRUE(answer.error);
    EXPECT_EQ(answer.error->kind, Kind::Certificate);
    EXPECT_EQ(answer.error->engineText, refused.engineText);
}

} // namespace
