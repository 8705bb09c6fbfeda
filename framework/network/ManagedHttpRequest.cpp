/*
 * Performs HTTP exchanges with libcurl, either blocking the caller or on a small pool of
 * background threads. One Transfer per exchange is handed to the libcurl callbacks, which feed the
 * request body, collect headers and body, and watch for an abort. The outcome goes into the
 * ManagedHttpExchange shared with the caller: a response, a failure text, or both when an answer
 * was cut short. Done is set last, after the other results are written.
 */
#include "framework/network/ManagedHttpRequest.hpp"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/engyn/net/CurlApi.hpp"

namespace Lanternfold::Network {

namespace {

// The size check comes first because std::equal reads as many characters from b as a has. The
// casts matter since tolower is undefined for negative values.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Returns a view into the input, so the result must not outlive it. It also removes the line
// ending libcurl leaves on header lines.
std::string_view Trim(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// Lives on the stack of PerformManagedHttp while the callbacks hold a pointer to it, so it must
// stay in place until the transfer returns. The body is a view, not a copy.
struct Transfer {
  const ManagedHttpRequest* request;
  std::span<const uint8_t> body;
  size_t sent = 0;
  ManagedHttpExchange* exchange;
  ManagedHttpResponse response;
  size_t maxBody;
  bool tooLarge = false;
  bool gotStatus = false;
};

size_t OnRead(char* out, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  // Hands out what fits: a 10-byte body with a 4-byte buffer goes as 4, 4 and 2, and Posted is set
  // on the third call. A further call returns 0, which ends the upload.
  const size_t n = std::min(size * count, t->body.size() - t->sent);
  if (n > 0) std::memcpy(out, t->body.data() + t->sent, n);
  t->sent += n;
  if (t->sent == t->body.size()) t->exchange->Posted = true;
  return n;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  // Enforces the limit on bytes that really arrive, as a server need not declare a length. With a
  // limit of 100 and 90 stored, a chunk of 20 is refused; exactly 100 is accepted. Returning 0 for
  // a non-empty chunk makes libcurl stop the transfer.
  if (t->response.Body.size() + n > t->maxBody) {
    t->tooLarge = true;
    return 0;
  }
  t->response.Body.insert(t->response.Body.end(), data, data + n);
  return n;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  std::string_view line = Trim(std::string_view(data, size * count));
  if (line.starts_with("HTTP/")) {
    t->gotStatus = true;
    // One exchange can bring several header blocks, such as an interim 100 before the final
    // answer; clearing here keeps only the last block.
    t->response.Headers.clear();
    const size_t first = line.find(' ');
    // In "HTTP/1.1 404 Not Found" the blanks are at 8 and 12, leaving "Not Found". A status line
    // without a reason gives an empty description.
    const size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
    t->response.StatusDescription =
        second == std::string_view::npos ? std::string() : std::string(Trim(line.substr(second + 1)));
    return size * count;
  }
  const size_t colon = line.find(':');
  // Skips the blank line closing a block and lines without a name. Repeated names stay separate
  // entries in arrival order.
  if (colon != std::string_view::npos && colon > 0)
    t->response.Headers.emplace_back(std::string(Trim(line.substr(0, colon))),
                                     std::string(Trim(line.substr(colon + 1))));
  return size * count;
}

// A non-zero result makes libcurl end the transfer, so setting Abort takes effect at the next
// progress call.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->exchange->Abort ? 1 : 0;
}

std::string HttpDate(int64_t seconds) {
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  // The reentrant form is needed because several pool threads may format dates at once.
  gmtime_r(&t, &tm);
  char text[64];
  std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &tm);
  return text;
}

// A few threads for the exchanges in flight; they end with the process.
class Pool {
 public:
  static Pool& Instance() {
    static Pool* pool = new Pool();  // never joined: a transfer may still run at exit
    return *pool;
  }
  void Run(std::function<void()> job) {
    {
      std::lock_guard lock(_mutex);
      _jobs.push_back(std::move(job));
      // The new thread blocks on the mutex until Run leaves this scope. With four threads busy, a
      // fifth job waits in the queue.
      if (_idle == 0 && _threads < MaxThreads) {
        ++_threads;
        std::thread([this] { Work(); }).detach();
      }
    }
    _ready.notify_one();
  }

 private:
  static constexpr int MaxThreads = 4;
  void Work() {
    std::unique_lock lock(_mutex);
    for (;;) {
      ++_idle;
      // The condition is tested before sleeping, so a thread that has just started finds its job
      // even if the notification came earlier.
      _ready.wait(lock, [this] { return !_jobs.empty(); });
      --_idle;
      auto job = std::move(_jobs.front());
      _jobs.pop_front();
      // Jobs run unlocked; otherwise a slow transfer would block Run and the other workers.
      lock.unlock();
      job();
      lock.lock();
    }
  }
  std::mutex _mutex;
  std::condition_variable _ready;
  std::deque<std::function<void()>> _jobs;
  int _threads = 0;
  int _idle = 0;
};

}  // namespace

// Ignores case, so "content-type" matches. Several of these names have their own request field,
// which PerformManagedHttp writes out separately.
bool ManagedHttpRequest::IsRestricted(const std::string& name) {
  static constexpr const char* restricted[] = {"Accept",
                                               "Connection",
                                               "Content-Length",
                                               "Content-Type",
                                               "Date",
                                               "Expect",
                                               "Host",
                                               "If-Modified-Since",
                                               "Range",
                                               "Referer",
                                               "Transfer-Encoding",
                                               "User-Agent",
                                               "Proxy-Connection"};
  return std::any_of(std::begin(restricted), std::end(restricted),
                     [&](const char* r) { return EqualsNoCase(name, r); });
}

// Blocks until the transfer ends; request, body and exchange must outlive the call. Redirects are
// not followed and the body stays encoded, so the caller sees the server's answer as sent.
void PerformManagedHttp(const ManagedHttpRequest& request, std::span<const uint8_t> body,
                        ManagedHttpExchange& exchange, size_t maxBodySize) {
  const auto& api = Engyn::OpenedCurl();
  Transfer t{&request, body, 0, &exchange, {}, maxBodySize};
  CURL* easy = api.easy_init();
  curl_slist* headers = nullptr;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  CURLcode rc = CURLE_FAILED_INIT;
  if (easy) {
    rc = CURLE_OK;
    // After the first failing option the rest are skipped, so rc keeps the original error and the
    // transfer is not started. Numbers are passed as long because libcurl reads these options as
    // variadic arguments.
    auto set = [&](CURLoption option, auto value) {
      if (rc == CURLE_OK) rc = api.easy_setopt(easy, option, value);
    };
    set(CURLOPT_URL, request.Url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 0L);
    set(CURLOPT_HTTP_CONTENT_DECODING, 0L);
    set(CURLOPT_NOSIGNAL, 1L);
    if (!request.Proxy.empty()) set(CURLOPT_PROXY, request.Proxy.c_str());
    set(CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    if (request.TimeoutMilliseconds > 0)
      set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.TimeoutMilliseconds));
    // Gives up when less than one byte per second arrives for this period. The option takes whole
    // seconds: 2500 ms becomes 2, and 400 ms becomes 1 because 0 would switch the check off.
    if (request.ReadWriteTimeoutMilliseconds > 0) {
      set(CURLOPT_LOW_SPEED_LIMIT, 1L);
      set(CURLOPT_LOW_SPEED_TIME,
          std::max(1L, static_cast<long>(request.ReadWriteTimeoutMilliseconds / 1000)));
    }
    set(CURLOPT_ERRORBUFFER, errorBuffer);
    set(CURLOPT_WRITEFUNCTION, &OnBody);
    set(CURLOPT_WRITEDATA, &t);
    set(CURLOPT_HEADERFUNCTION, &OnHeader);
    set(CURLOPT_HEADERDATA, &t);
    set(CURLOPT_XFERINFOFUNCTION, &OnProgress);
    set(CURLOPT_XFERINFODATA, &t);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodySize));
    // HEAD must not wait for a body. For uploads libcurl would send PUT, so the request's own
    // method is set over it.
    if (request.Method == "HEAD") {
      set(CURLOPT_NOBODY, 1L);
    } else if (!body.empty() || request.Method == "POST" || request.Method == "PUT") {
      set(CURLOPT_UPLOAD, 1L);
      set(CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(body.size()));
      set(CURLOPT_READFUNCTION, &OnRead);
      set(CURLOPT_READDATA, &t);
      set(CURLOPT_CUSTOMREQUEST, request.Method.c_str());
    } else if (request.Method != "GET") {
      set(CURLOPT_CUSTOMREQUEST, request.Method.c_str());
    }
    // With nothing to send, OnRead cannot be relied on to report completion; a refused connection
    // then does not count as a failed posting.
    if (body.empty()) exchange.Posted = true;
    auto add = [&](const char* name, const std::string& value) {
      // An empty field adds no line, leaving libcurl's default for that header, if it has one.
      if (!value.empty()) headers = api.slist_append(headers, (std::string(name) + ": " + value).c_str());
    };
    add("Connection", request.Connection);
    add("Referer", request.Referer);
    add("Transfer-Encoding", request.TransferEncoding);
    add("Content-Type", request.ContentType);
    add("Accept", request.Accept);
    add("User-Agent", request.UserAgent);
    if (request.IfModifiedSince) add("If-Modified-Since", HttpDate(*request.IfModifiedSince));
    // No 100-continue round trip unless the request asks for one.
    headers =
        api.slist_append(headers, request.Expect.empty() ? "Expect:" : ("Expect: " + request.Expect).c_str());
    // libcurl needs "Name;" to send a header without a value; "Name:" would suppress the header
    // instead.
    for (const auto& [name, value] : request.Headers)
      headers = api.slist_append(headers, (value.empty() ? name + ";" : name + ": " + value).c_str());
    set(CURLOPT_HTTPHEADER, headers);
    if (!request.PinnedPublicKey.empty() && request.Url.starts_with("https")) {
      // The pin decides: the chain's own verdict is not consulted.
      set(CURLOPT_SSL_VERIFYPEER, 0L);
      set(CURLOPT_SSL_VERIFYHOST, 0L);
      set(CURLOPT_PINNEDPUBLICKEY, request.PinnedPublicKey.c_str());
    }
    if (rc == CURLE_OK) rc = api.easy_perform(easy);
  }
  long status = 0;
  if (easy) api.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  t.response.StatusCode = static_cast<int32_t>(status);
  if (rc != CURLE_OK) {
    // The size limit is checked first because libcurl would report only a general write error for
    // it.
    exchange.Failure = t.tooLarge       ? std::string("Response body larger than the limit")
                       : errorBuffer[0] ? std::string(errorBuffer)
                                        : std::string(api.easy_strerror(rc));
    exchange.TimedOut = rc == CURLE_OPERATION_TIMEDOUT;
    // Must be worked out before Posted is forced to true below. A refused connection with a
    // 10-byte body counts; a time-out does not.
    exchange.PostingFailed = !exchange.Posted && !t.gotStatus && !exchange.TimedOut;
    // A failure that still carries an answer (one cut short) keeps its status and headers.
    if (t.gotStatus && !t.tooLarge && !exchange.TimedOut) exchange.Response = std::move(t.response);
  } else {
    // Success means only that an answer arrived in full: a 404 or 500 lands here too.
    exchange.Response = std::move(t.response);
  }
  // libcurl refers to the list without copying it, so it may be freed only after the transfer.
  if (headers) api.slist_free_all(headers);
  if (easy) api.easy_cleanup(easy);
  // Set on failure as well, so code waiting for the body to be sent does not wait forever.
  exchange.Posted = true;
  exchange.Done = true;
}

// Returns at once; the job owns the request and body. The shared exchange stays alive until the
// job ends, even if the caller drops it.
void StartManagedHttp(ManagedHttpRequest request, std::vector<uint8_t> body,
                      std::shared_ptr<ManagedHttpExchange> exchange, size_t maxBodySize) {
  Pool::Instance().Run([request = std::move(request), body = std::move(body), exchange, maxBodySize] {
    PerformManagedHttp(request, body, *exchange, maxBodySize);
  });
}

}  // namespace Lanternfold::Network
