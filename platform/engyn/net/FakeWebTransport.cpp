/*
 * Simulates web requests without a network, counting time in calls of Poll. Begin settles the
 * answer at once through Answer and queues it; each Poll moves the queue one frame on, and Outcome
 * turns a due answer into the result handed to Finish. Perform takes the same path in one call,
 * without waiting. The mutex guards the handlers, the queue and the log of sent requests, and
 * finished requests are reported after it is released.
 */
#include "platform/engyn/net/FakeWebTransport.hpp"

#include <algorithm>
#include <cmath>

namespace Engyn {

FakeWebTransport::~FakeWebTransport() {
  // Swapped out under the lock, so that Finish runs without it and a completion handler may call
  // the transport's locking methods.
  std::vector<Waiting> waiting;
  {
    std::lock_guard lock(_mutex);
    waiting.swap(_pending);
  }
  for (auto& w : waiting) {
    WebResponse r;
    r.result = WebRequestResult::ConnectionError;
    r.error = "Request aborted";
    Finish(*w.request, std::move(r));
  }
}

void FakeWebTransport::On(std::string urlPrefix, Handler handler) {
  std::lock_guard lock(_mutex);
  for (auto& [prefix, h] : _handlers)
    if (prefix == urlPrefix) {
      h = std::move(handler);
      return;
    }
  _handlers.emplace_back(std::move(urlPrefix), std::move(handler));
}

void FakeWebTransport::On(std::string urlPrefix, FakeWebResponse response) {
  On(std::move(urlPrefix), [response](const WebRequest&) { return response; });
}

FakeWebResponse FakeWebTransport::Answer(const WebRequest& request) {
  _sent.push_back({request.Method(), request.Url(), request.RequestHeaders(), request.Body()});
  const Handler* best = nullptr;
  size_t bestLength = 0;
  for (const auto& [prefix, handler] : _handlers)
    if (request.Url().starts_with(prefix) && (!best || prefix.size() > bestLength)) {
      best = &handler;
      bestLength = prefix.size();
    }
  if (!best) {
    FakeWebResponse unknown;
    unknown.connectionError = UnknownHostError;
    return unknown;
  }
  return (*best)(request);
}

WebResponse FakeWebTransport::Outcome(const WebRequest& request, FakeWebResponse&& answer) {
  WebResponse r;
  if (!answer.connectionError.empty()) {
    r.result = WebRequestResult::ConnectionError;
    r.error = std::move(answer.connectionError);
    return r;
  }
  if (request.GetCertificateCheck() && request.Scheme() == "https" &&
      !request.GetCertificateCheck()(answer.certificateDer)) {
    r.result = WebRequestResult::ConnectionError;
    r.error = "Server certificate rejected by the certificate check";
    return r;
  }
  r.responseCode = answer.responseCode;
  r.headers = std::move(answer.headers);
  r.body.assign(answer.body.begin(), answer.body.end());
  if (answer.responseCode >= 400) {
    r.result = WebRequestResult::ProtocolError;
    r.error = "HTTP/1.1 " + std::to_string(answer.responseCode);
  }
  return r;
}

static WebResponse Timeout() {
  WebResponse r;
  r.result = WebRequestResult::ConnectionError;
  r.error = "Request timeout";
  return r;
}

void FakeWebTransport::Begin(const std::shared_ptr<WebRequest>& request) {
  std::lock_guard lock(_mutex);
  Waiting p{request, Answer(*request), 0, -1};
  p.framesLeft = std::max(0, p.response.delayFrames);
  // A time-out of 0.04 s at 1/60 s a frame is 2.4 frames, rounded up to 3; a tiny one still gets 1
  // frame. Without one, -1 stays and Poll skips the check.
  if (request->Timeout() > 0)
    p.timeoutFrames = std::max(1, static_cast<int>(std::ceil(request->Timeout() / _frameSeconds)));
  _pending.push_back(std::move(p));
}

void FakeWebTransport::Cancel(WebRequest& request) {
  std::lock_guard lock(_mutex);
  std::erase_if(_pending, [&](const Waiting& p) { return p.request.get() == &request; });
}

void FakeWebTransport::Poll() {
  std::vector<std::pair<std::shared_ptr<WebRequest>, WebResponse>> done;
  {
    std::lock_guard lock(_mutex);
    for (auto it = _pending.begin(); it != _pending.end();) {
      ++it->framesRun;
      // The answer wins a tie: with 3 time-out frames, delayFrames 2 is answered at the third
      // Poll, while delayFrames 3 times out there.
      if (it->timeoutFrames >= 0 && it->framesRun >= it->timeoutFrames && it->framesLeft > 0) {
        done.emplace_back(it->request, Timeout());
      } else if (it->framesLeft == 0) {
        done.emplace_back(it->request, Outcome(*it->request, std::move(it->response)));
      } else {
        ReportProgress(*it->request,
                       static_cast<float>(it->framesRun) / static_cast<float>(it->response.delayFrames + 1),
                       1.f);
        --it->framesLeft;
        ++it;
        continue;
      }
      it = _pending.erase(it);
    }
  }
  // Outside the lock: completion handlers may send again.
  for (auto& [request, response] : done) Finish(*request, std::move(response));
}

void FakeWebTransport::Perform(const std::shared_ptr<WebRequest>& request, double timeoutSeconds) {
  FakeWebResponse answer;
  {
    std::lock_guard lock(_mutex);
    answer = Answer(*request);
  }
  // Nothing sleeps here: a delay of 6 frames at 1/60 s counts as 0.1 s and is late for a limit of
  // 0.05 s.
  bool late = answer.delayFrames * _frameSeconds > timeoutSeconds;
  Finish(*request, late ? Timeout() : Outcome(*request, std::move(answer)));
}

std::vector<FakeWebTransport::SentRequest> FakeWebTransport::Requests() const {
  std::lock_guard lock(_mutex);
  return _sent;
}

size_t FakeWebTransport::Pending() const {
  std::lock_guard lock(_mutex);
  return _pending.size();
}

}  // namespace Engyn
