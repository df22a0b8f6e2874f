#include "RequestFaults.h"

#include "SitePages.h"

#include <arpa/inet.h>
#include <filesystem>
#include <netinet/in.h>
#include <sys/socket.h>

namespace sitesim {
namespace {

std::optional<sockaddr_in> address(int fd, bool peer)
{
    sockaddr_in out{};
    socklen_t size = sizeof out;
    const int result = peer ? getpeername(fd, reinterpret_cast<sockaddr*>(&out), &size)
                            : getsockname(fd, reinterpret_cast<sockaddr*>(&out), &size);
    if (result != 0 || out.sin_family != AF_INET) {
        return std::nullopt;
    }
    return out;
}

bool carries(int fd, const httplib::Request& request)
{
    const auto local = address(fd, false);
    const auto peer = address(fd, true);
    if (!local || !peer) {
        return false;
    }
    char peerHost[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &peer->sin_addr, peerHost, sizeof peerHost);
    return ntohs(local->sin_port) == request.local_port &&
           ntohs(peer->sin_port) == request.remote_port && request.remote_addr == peerHost;
}

} // namespace

// The server does not hand its sockets to the handlers, but a connection is named by its
// two ends, so the one open descriptor with the request's addresses is its socket.
void closeConnection(const httplib::Request& request)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        int fd = -1;
        try {
            fd = std::stoi(entry.path().filename().string());
        } catch (const std::exception&) {
            continue;
        }
        if (carries(fd, request)) {
            shutdown(fd, SHUT_RDWR);
            return;
        }
    }
}

RequestFaults::RequestFaults(const FaultSettings& faults) : faults_(faults) {}

bool RequestFaults::intercept(const httplib::Request& request, httplib::Response& response)
{
    if (faults_.dropPaths.contains(request.path)) {
        closeConnection(request);
        return true;
    }
    if (faults_.stallPaths.contains(request.path)) {
        stall(request);
        return true;
    }
    const auto failure = faults_.failPaths.find(request.path);
    if (failure != faults_.failPaths.end() &&
        (request.method == "GET" || request.method == "HEAD")) {
        response.status = failure->second;
        response.set_content(statusPage(failure->second, "出错了。"), "text/html; charset=utf-8");
        return true;
    }
    return false;
}

void RequestFaults::stall(const httplib::Request& request)
{
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return released_; });
    closeConnection(request);
}

void RequestFaults::release()
{
    {
        std::lock_guard lock(mutex_);
        released_ = true;
    }
    wake_.notify_all();
}

} // namespace sitesim
