/*
 * Checks whether a host accepts a TCP connection without holding up the calling thread. Send
 * parses the target and starts one worker, which resolves the name, tries the addresses in turn
 * until one connects, and publishes the outcome in _state. Collect then joins the worker and hands
 * the outcome over. A joinable thread, not _state, marks the ping as in flight, so a finished ping
 * must be collected before Send accepts another.
 */
#include "framework/login/NetworkPing.hpp"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace Lanternfold::Login {

namespace {

// One address: a non-blocking connect, waited for in short slices so a cancel is seen soon.
bool Connects(const addrinfo& address, std::chrono::steady_clock::time_point deadline,
              const std::atomic<bool>& cancel) {
  const int fd =
      ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
  if (fd < 0) return false;
  bool reached = false;
  if (::connect(fd, address.ai_addr, address.ai_addrlen) == 0) {
    reached = true;
  } else if (errno == EINPROGRESS) {
    while (!cancel) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
              .count();
      if (left <= 0) break;
      pollfd p{fd, POLLOUT, 0};
      // The wait is worked out again each round and capped at 100 ms: with 250 ms left, the polls
      // last up to 100, 100 and then about 50 ms.
      const int ready = ::poll(&p, 1, static_cast<int>(std::min<int64_t>(left, 100)));
      if (ready < 0 && errno != EINTR) break;
      if (ready <= 0) continue;
      int error = 0;
      socklen_t length = sizeof error;
      // Writable only means the connect has ended; a refused connection shows up here as a
      // non-zero SO_ERROR.
      reached = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
      break;
    }
  }
  ::close(fd);
  return reached;
}

}  // namespace

NetworkPing::~NetworkPing() {
  // The flag must be set before the join so that the worker leaves its loops early; destroying a
  // thread that is still joinable would end the process.
  _cancel = true;
  if (_worker.joinable()) _worker.join();
}

std::optional<std::pair<std::string, std::string>> NetworkPing::HostAndPort(const std::string& target) {
  const size_t scheme = target.find("://");
  if (scheme == std::string::npos || scheme == 0) return std::nullopt;
  const std::string name = target.substr(0, scheme);
  std::string_view rest = std::string_view(target).substr(scheme + 3);
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (const size_t at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
  std::string host, port;
  if (rest.starts_with("[")) {
    const size_t close = rest.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    host = std::string(rest.substr(1, close - 1));
    rest = rest.substr(close + 1);
    if (!rest.empty() && rest[0] != ':') return std::nullopt;
    if (!rest.empty()) port = std::string(rest.substr(1));
  } else {
    const size_t colon = rest.rfind(':');
    // Without a colon, the npos count makes substr take the whole rest as the host.
    host = std::string(rest.substr(0, colon));
    if (colon != std::string_view::npos) port = std::string(rest.substr(colon + 1));
  }
  if (port.empty()) port = name == "https" || name == "wss" ? "443" : "80";
  if (host.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  return std::make_pair(host, port);
}

bool NetworkPing::Send(const std::string& target, int timeoutMilliseconds) {
  if (_worker.joinable()) return false;
  auto address = HostAndPort(target);
  if (!address) return false;
  _cancel = false;
  // Set before the thread starts, otherwise this store could overwrite the outcome of a quick
  // worker.
  _state = Running;
  _worker = std::thread([this, host = address->first, port = address->second, timeoutMilliseconds] {
    Run(host, port, timeoutMilliseconds);
  });
  return true;
}

void NetworkPing::Run(std::string host, std::string port, int timeoutMilliseconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  bool reached = false;
  if (::getaddrinfo(host.c_str(), port.c_str(), &hints, &found) == 0) {
    for (addrinfo* a = found; a && !reached && !_cancel; a = a->ai_next)
      reached = Connects(*a, deadline, _cancel);
    ::freeaddrinfo(found);
  }
  _state = reached ? Reached : Failed;
}

std::optional<bool> NetworkPing::Collect() {
  const int state = _state.load();
  if (state != Reached && state != Failed) return std::nullopt;
  if (_worker.joinable()) _worker.join();
  _state = Idle;
  return state == Reached;
}

}  // namespace Lanternfold::Login
