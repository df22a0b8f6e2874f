#pragma once

#include "FaultSettings.h"

#include <condition_variable>
#include <httplib.h>
#include <mutex>

namespace sitesim {

// Fails, stalls or cuts off the requests for the paths a test named, before any page
// sees them. Runs on the server's worker threads.
class RequestFaults
{
public:
    explicit RequestFaults(const FaultSettings& faults);

    // True when the request has been dealt with here and must not reach its page.
    bool intercept(const httplib::Request& request, httplib::Response& response);

    // Lets every stalled request go, still unanswered; later ones are not held at all.
    // Called when the server stops, so that no worker waits forever.
    void release();

private:
    void stall(const httplib::Request& request);

    const FaultSettings& faults_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool released_ = false;
};

// Closes the connection the request came on, so that no answer can follow.
void closeConnection(const httplib::Request& request);

} // namespace sitesim
