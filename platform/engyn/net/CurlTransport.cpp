/*
 * Carries web requests over libcurl, either side by side on one multi handle that Poll drives, or
 * one at a time on the calling thread through Perform. Both ways set up a Transfer with Configure,
 * let libcurl's callbacks collect headers, body and progress in it, and hand the response that
 * Outcome builds to Finish. Requests begun for Poll sit in two maps until Take removes them on
 * completion, cancellation or destruction, so the owner has to keep calling Poll for them to end.
 * The maps and the multi handle have no lock here: calls that use them must not overlap between
 * threads.
 */
#include "platform/engyn/net/CurlTransport.hpp"

#include <openssl/crypto.h>
#include <openssl/opensslv.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/SharedLibrary.hpp"
#include "platform/engyn/net/CurlApi.hpp"
#include "platform/engyn/net/HeaderNames.hpp"
#include "platform/engyn/net/WebRequest.hpp"

namespace Engyn {

namespace {

// The TLS library's functions of the certificate hook, opened with libcurl (which loads it anyway)
// rather than linked: a start that sends nothing does not load it.
struct SslApi {
// clang-format off
#define ENGYN_SSL_FUNCTIONS(X)             \
  X(CRYPTO_get_ex_new_index)               \
  X(SSL_CTX_get_ex_data)                   \
  X(SSL_CTX_set_ex_data)                   \
  X(SSL_CTX_set_verify)                    \
  X(SSL_get_SSL_CTX)                       \
  X(SSL_get_ex_data_X509_STORE_CTX_idx)    \
  X(X509_STORE_CTX_get_current_cert)       \
  X(X509_STORE_CTX_get_error_depth)        \
  X(X509_STORE_CTX_get_ex_data)            \
  X(i2d_X509)
// clang-format on
#define ENGYN_SSL_MEMBER(name) decltype(&::name) name = nullptr;
  // Each member takes its pointer type from OpenSSL's own header, and the same list drives the
  // binding in Opened, so a function added to the list is declared and bound together.
  ENGYN_SSL_FUNCTIONS(ENGYN_SSL_MEMBER)
#undef ENGYN_SSL_MEMBER
};

struct Libraries {
  CurlApi curl;
  SslApi ssl;
};

// The static's initialiser runs once even when several threads arrive together. If it throws,
// nothing is kept and the next call tries again.
const Libraries& Opened() {
  static const Libraries libraries = [] {
    Libraries l;
    const SharedLibrary library = SharedLibrary::Open("libcurl.so.4");
// The prefix is added here: the entry easy_init is bound from the symbol curl_easy_init.
#define ENGYN_CURL_BIND(name) library.Bind(l.curl.name, "curl_" #name);
    ENGYN_CURL_FUNCTIONS(ENGYN_CURL_BIND)
#undef ENGYN_CURL_BIND
    // The soname of the major version the headers are of (libssl.so.3 for 3.x).
    const std::string sslName = "libssl.so." + std::to_string(OPENSSL_VERSION_MAJOR);
    const SharedLibrary ssl = SharedLibrary::Open(sslName.c_str());
#define ENGYN_SSL_BIND(name) ssl.Bind(l.ssl.name, #name);
    ENGYN_SSL_FUNCTIONS(ENGYN_SSL_BIND)
#undef ENGYN_SSL_BIND
    l.curl.global_init(CURL_GLOBAL_DEFAULT);
    return l;
  }();
  return libraries;
}

const CurlApi& Curl() {
  return OpenedCurl();
}

const SslApi& Ssl() {
  return Opened().ssl;
}

// One slot number serves all contexts: OnSslContext stores the transfer under it and OnVerify
// reads it back. It is negative when OpenSSL could not give one, which OnSslContext checks before
// use.
int SslIndex() {
  static int index =
      Ssl().CRYPTO_get_ex_new_index(CRYPTO_EX_INDEX_SSL_CTX, 0, nullptr, nullptr, nullptr, nullptr);
  return index;
}

// The end also loses CR and LF, since libcurl hands over header lines with their line ending. The
// result is a view into the caller's characters and lives no longer than they do.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

WebResponse Failure(std::string error) {
  WebResponse r;
  r.result = WebRequestResult::ConnectionError;
  r.error = std::move(error);
  return r;
}

}  // namespace

// libcurl's functions are opened with the first user: the many libraries libcurl brings (TLS,
// name lookup, compression, directories) stay out of runs that send nothing.
const CurlApi& OpenedCurl() {
  return Opened().curl;
}

// Holds the libcurl state, and the callbacks that libcurl and OpenSSL call through plain C
// function pointers. That is why they are static and get their Transfer through a user pointer.
struct CurlTransport::Impl {
  // One request on one easy handle.
  struct Transfer {
    // Shared ownership keeps the request alive while libcurl works on it, which also keeps the raw
    // pointer used as key in byRequest valid.
    std::shared_ptr<WebRequest> request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    WebResponse response;
    std::string statusLine;
    // libcurl writes into this buffer during the transfer, so it must outlive the easy handle. It
    // does: the destructor's body closes the handle before the members go.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    WebRequest::CertificateCheck check;
    bool leafChecked = false;
    bool leafAccepted = false;
    // Tells Outcome that the caller's check refused the leaf, which libcurl's own result code
    // cannot distinguish from another failed handshake.
    bool certificateRejected = false;
    bool bodyTooLarge = false;
    CURLcode code = CURLE_OK;

    Transfer() = default;
    // libcurl holds this object's address as callback data, so a copy would own the same handles
    // and yet receive no callbacks.
    Transfer(const Transfer&) = delete;
    ~Transfer() {
      // The easy handle goes first because it still points at the header list, which libcurl does
      // not copy.
      if (easy) Curl().easy_cleanup(easy);
      if (headers) Curl().slist_free_all(headers);
    }
  };

  CurlTransportOptions options;
  CURLM* multi = nullptr;
  // Keyed by easy handle, which is what libcurl's completion messages name. The unique_ptr keeps a
  // Transfer at a fixed address when the map rehashes, as the callbacks need.
  std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers;
  // The way from a request to its handle, for Cancel. BeginAt adds to both maps and Take erases
  // from both, so they stay in step.
  std::unordered_map<const WebRequest*, CURL*> byRequest;

  // Appends a piece of the body, or ends the transfer when the piece would pass the request's
  // limit. This covers bodies that declare no length, which the size option set in Configure
  // cannot judge beforehand.
  static size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // Compares with the room left rather than adding, so the sum cannot overflow, and the min
    // keeps the subtraction from going below zero. With a limit of 100 and 90 bytes held, a piece
    // of 10 fits and one of 11 is refused.
    if (n > t->request->MaxBodySize() - std::min(t->response.body.size(), t->request->MaxBodySize())) {
      t->bodyTooLarge = true;
      // Swapping with an empty vector gives the memory back at once; clear() would keep the
      // capacity.
      std::vector<uint8_t>().swap(t->response.body);
      return CURL_WRITEFUNC_ERROR;
    }
    t->response.body.insert(t->response.body.end(), data, data + n);
    return n;
  }

  // Called by libcurl once per header line. It returns the full byte count even for lines it
  // ignores, because any other number makes libcurl abort the transfer.
  static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::string_view line = Trim(std::string_view(data, size * count));
    if (line.starts_with("HTTP/")) {  // a new response (after a redirect or an interim answer)
      t->statusLine = std::string(line);
      // Only the headers of the last response remain: after a 302 followed by a 200, those of the
      // 302 are gone.
      t->response.headers.clear();
      return size * count;
    }
    size_t colon = line.find(':');
    // Skips lines that are no header, such as the blank one that closes the block.
    if (colon == std::string_view::npos || colon == 0) return size * count;
    std::string_view name = Trim(line.substr(0, colon)), value = Trim(line.substr(colon + 1));
    for (auto& [n, v] : t->response.headers)
      if (HeaderNamesEqual(n, name)) {
        // A repeated name is joined to its first entry: two Vary lines with "a" and "b" become one
        // header "a, b". Names are compared through HeaderNamesEqual, and the first spelling is
        // kept.
        v.append(", ").append(value);
        return size * count;
      }
    t->response.headers.emplace_back(std::string(name), std::string(value));
    return size * count;
  }

  static int OnProgress(void* user, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal,
                        curl_off_t upNow) {
    auto* t = static_cast<Transfer*>(user);
    auto ratio = [](curl_off_t now, curl_off_t total) {
      // The total is 0 while the length is unknown, so the ratio stays 0 instead of dividing by
      // zero.
      return total > 0 ? static_cast<float>(static_cast<double>(now) / static_cast<double>(total)) : 0.f;
    };
    // Done means done: a finished download shows 1 only when the request ends.
    ReportProgress(*t->request, std::min(ratio(downNow, downTotal), 0.99f), ratio(upNow, upTotal));
    // Anything but 0 would tell libcurl to abort.
    return 0;
  }

  // OpenSSL calls this per certificate of the chain, root first; the leaf comes at depth 0.
  static int OnVerify(int preverifyOk, X509_STORE_CTX* store) {
    if (!preverifyOk) return 0;  // the chain check stays in force; the caller's check comes on top
    // Certificates above the leaf have passed the chain check by now and need nothing more.
    if (Ssl().X509_STORE_CTX_get_error_depth(store) != 0) return 1;
    // OpenSSL passes no user pointer here, so the transfer is reached in steps: from the store to
    // its SSL, from there to the SSL_CTX, and from that to the slot OnSslContext filled.
    auto* ssl = static_cast<SSL*>(
        Ssl().X509_STORE_CTX_get_ex_data(store, Ssl().SSL_get_ex_data_X509_STORE_CTX_idx()));
    auto* t = ssl ? static_cast<Transfer*>(Ssl().SSL_CTX_get_ex_data(Ssl().SSL_get_SSL_CTX(ssl), SslIndex()))
                  : nullptr;
    // Without a transfer or a check there is nobody to approve the leaf, so the handshake fails.
    if (!t || !t->check) return 0;
    if (t->leafChecked) return t->leafAccepted;
    t->leafChecked = true;
    X509* leaf = Ssl().X509_STORE_CTX_get_current_cert(store);
    // With a null target i2d_X509 only reports the length of the DER form; the second call writes
    // it.
    int length = leaf ? Ssl().i2d_X509(leaf, nullptr) : -1;
    if (length > 0) {
      std::vector<uint8_t> der(static_cast<size_t>(length));
      // i2d_X509 moves the pointer it is given past the bytes written, so it gets a copy and not
      // the vector's own pointer.
      unsigned char* out = der.data();
      Ssl().i2d_X509(leaf, &out);
      try {
        t->leafAccepted = t->check(der);
      } catch (const std::exception& e) {
        // A std::exception from the check counts as a rejection, rather than unwinding through the
        // C frames of OpenSSL and libcurl.
        Debug::LogException(e);
        t->leafAccepted = false;
      }
    }
    t->certificateRejected = !t->leafAccepted;
    return t->leafAccepted;
  }

  // Runs when libcurl has prepared the context and before the handshake. An error returned here
  // ends the connection attempt, so a request whose check cannot be installed does not go on
  // without it.
  static CURLcode OnSslContext(CURL*, void* sslContext, void* user) {
    auto* ctx = static_cast<SSL_CTX*>(sslContext);
    if (SslIndex() < 0 || !Ssl().SSL_CTX_set_ex_data(ctx, SslIndex(), user)) return CURLE_SSL_CERTPROBLEM;
    Ssl().SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER, &OnVerify);
    return CURLE_OK;
  }

  // Sets up `t` for its request; false with the response filled when that cannot be done.
  bool Configure(Transfer& t, double timeoutSeconds, const CurlHop* hop = nullptr) {
    const WebRequest& req = *t.request;
    t.easy = Curl().easy_init();
    if (!t.easy) {
      t.response = Failure("Cannot start the transfer");
      return false;
    }
    CURLcode rc = CURLE_OK;
    // After the first failure the remaining options are skipped and `rc` keeps that error for the
    // single test at the end. easy_setopt is variadic, so the type passed must be the one the
    // option reads: 0L, not 0.
    auto set = [&](CURLoption option, auto value) {
      if (rc == CURLE_OK) rc = Curl().easy_setopt(t.easy, option, value);
    };
    const bool pinned = req.GetCertificateCheck() && req.Scheme() == "https";
    set(CURLOPT_URL, hop ? hop->url.c_str() : req.Url().c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A redirect never leads to a local file, and a checked request never leaves TLS.
    set(CURLOPT_REDIR_PROTOCOLS_STR, pinned ? "https" : "http,https");
    set(CURLOPT_FOLLOWLOCATION, req.FollowRedirects() ? 1L : 0L);
    if (req.FollowRedirects()) set(CURLOPT_MAXREDIRS, hop ? hop->redirectsLeft : options.maxRedirects);
    if (!req.ContentDecoding()) set(CURLOPT_HTTP_CONTENT_DECODING, 0L);
    if (req.Proxy()) {
      set(CURLOPT_PROXY, req.Proxy()->c_str());
      // A proxy of the desktop or of a build machine must not catch a server on this machine.
      set(CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    }
    // The transfer ends when it stays below 1 byte per second for this long. libcurl counts whole
    // seconds, so the time is rounded up: 0.2 becomes 1 and 2.5 becomes 3.
    if (req.ActivityTimeout() > 0) {
      set(CURLOPT_LOW_SPEED_LIMIT, 1L);
      set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(std::max(1.0, std::ceil(req.ActivityTimeout()))));
    }
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_ERRORBUFFER, t.errorBuffer);
    set(CURLOPT_WRITEFUNCTION, &OnBody);
    set(CURLOPT_WRITEDATA, &t);
    set(CURLOPT_HEADERFUNCTION, &OnHeader);
    set(CURLOPT_HEADERDATA, &t);
    set(CURLOPT_XFERINFOFUNCTION, &OnProgress);
    set(CURLOPT_XFERINFODATA, &t);
    set(CURLOPT_NOPROGRESS, 0L);
    // Rounded up to whole milliseconds, 1.2345 s giving 1235, since a value cut down to 0 would
    // mean no limit. With 0 or less the option is left alone and the transfer has no overall
    // limit.
    if (timeoutSeconds > 0)
      set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(1.0, std::ceil(timeoutSeconds * 1000.0))));
    // A declared length past the limit ends the request before its body comes.
    if (req.MaxBodySize() < static_cast<size_t>(std::numeric_limits<curl_off_t>::max()))
      set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(req.MaxBodySize()));

    // A hop replaces the address, the method, the redirects left and, if it says so, the body.
    // Headers, proxy and limits still come from the request.
    const std::string& method = hop ? hop->method : req.Method();
    static const std::vector<uint8_t> none;
    const auto& body = hop && hop->dropBody ? none : req.Body();
    // POST and PUT go this way even when empty, so that they state a length of 0. The size has to
    // be set before the copy is made: otherwise libcurl would take the body for a C string and
    // stop at its first zero byte.
    const bool sendsBody = !body.empty() || method == "POST" || method == "PUT";
    if (method == "HEAD") {
      set(CURLOPT_NOBODY, 1L);
    } else if (sendsBody) {
      set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
      set(CURLOPT_COPYPOSTFIELDS, body.empty() ? "" : reinterpret_cast<const char*>(body.data()));
      // Setting post fields turns the request into a POST, so another method, such as PUT or a
      // DELETE with a body, has to be named over it.
      if (method != "POST") set(CURLOPT_CUSTOMREQUEST, method.c_str());
    } else if (method != "GET") {
      set(CURLOPT_CUSTOMREQUEST, method.c_str());
    }

    bool hasContentType = false;
    for (const auto& [name, value] : req.RequestHeaders()) {
      hasContentType |= HeaderNamesEqual(name, "Content-Type");
      // "Name;" is how curl sends a header with an empty value.
      std::string line = value.empty() ? name + ";" : name + ": " + value;
      // slist_append copies the text, so `line` may go at the end of the turn.
      t.headers = Curl().slist_append(t.headers, line.c_str());
    }
    // For post fields libcurl would add a form content type of its own. A body without a declared
    // type is sent as plain bytes instead, and "Content-Type:" with nothing after it removes the
    // header.
    if (!hasContentType)
      t.headers = Curl().slist_append(
          t.headers, body.empty() ? "Content-Type:" : "Content-Type: application/octet-stream");
    t.headers = Curl().slist_append(t.headers, "Expect:");  // no 100-continue round trip
    set(CURLOPT_HTTPHEADER, t.headers);

    if (!options.trustedCertificatesPem.empty()) {
      // CURL_BLOB_COPY makes libcurl keep its own copy, so the blob need not outlive this block.
      // The const_cast only satisfies the struct's field type.
      curl_blob blob{const_cast<char*>(options.trustedCertificatesPem.data()),
                     options.trustedCertificatesPem.size(), CURL_BLOB_COPY};
      set(CURLOPT_CAINFO_BLOB, &blob);
    }
    if (pinned) {
      t.check = req.GetCertificateCheck();
      // The check must see every handshake: no shared connection, no resumed session.
      set(CURLOPT_FRESH_CONNECT, 1L);
      set(CURLOPT_FORBID_REUSE, 1L);
      set(CURLOPT_SSL_SESSIONID_CACHE, 0L);
      set(CURLOPT_SSL_CTX_FUNCTION, &OnSslContext);
      set(CURLOPT_SSL_CTX_DATA, &t);
    }
    if (rc != CURLE_OK) {
      t.response = Failure(pinned && rc == CURLE_NOT_BUILT_IN
                               ? "Certificate checks are not available"
                               : std::string("Cannot set up the transfer: ") + Curl().easy_strerror(rc));
      return false;
    }
    return true;
  }

  // Empties the transfer's response and classifies it. It needs `code` set and the easy handle
  // still open, as the status is read from the handle.
  static WebResponse Outcome(Transfer& t) {
    WebResponse r = std::move(t.response);
    long status = 0;
    Curl().easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    r.responseCode = status;
    if (t.code == CURLE_OK) {
      // An HTTP error is a finished exchange for libcurl, so it is told apart by status: a 404
      // keeps its body and headers and has its status line as error. A status of 0, as for a file
      // URL, counts as success.
      if (status >= 400) {
        r.result = WebRequestResult::ProtocolError;
        r.error = t.statusLine.empty() ? "HTTP/1.1 " + std::to_string(status) : t.statusLine;
      } else {
        r.result = WebRequestResult::Success;
        r.error.clear();
      }
      return r;
    }
    r.result = t.code == CURLE_WRITE_ERROR ? WebRequestResult::DataProcessingError
                                           : WebRequestResult::ConnectionError;
    // Comes before the other cases because OnBody's refusal reaches here as a mere write error.
    // The second code is libcurl's own, for a declared length past the limit.
    if (t.bodyTooLarge || t.code == CURLE_FILESIZE_EXCEEDED) {
      r.result = WebRequestResult::DataProcessingError;
      r.error =
          "Response body larger than the limit of " + std::to_string(t.request->MaxBodySize()) + " bytes";
      r.body.clear();
      r.body.shrink_to_fit();
    } else if (t.certificateRejected) {
      r.error = "Server certificate rejected by the certificate check";
    } else if (t.code == CURLE_OPERATION_TIMEDOUT) {
      r.error = "Request timeout";
    } else if (t.code == CURLE_UNSUPPORTED_PROTOCOL) {
      r.error = "Unsupported protocol";
    } else {
      // The buffer holds the detailed text when libcurl wrote one; the general text for the code
      // stands in when it is empty.
      r.error = t.errorBuffer[0] ? std::string(t.errorBuffer) : std::string(Curl().easy_strerror(t.code));
    }
    return r;
  }

  // Takes a transfer out of both maps and off the multi handle, and passes ownership to the
  // caller. The easy handle must leave the multi handle before it is closed, which happens when
  // the returned pointer dies. Null for a handle not held here.
  std::unique_ptr<Transfer> Take(CURL* easy) {
    auto it = transfers.find(easy);
    if (it == transfers.end()) return nullptr;
    auto t = std::move(it->second);
    transfers.erase(it);
    byRequest.erase(t->request.get());
    Curl().multi_remove_handle(multi, easy);
    return t;
  }
};

CurlTransport::CurlTransport(CurlTransportOptions options) : _impl(std::make_unique<Impl>()) {
  Curl();  // throws when libcurl cannot be loaded
  _impl->options = std::move(options);
  _impl->multi = Curl().multi_init();
  if (!_impl->multi) throw InvalidOperationError("Cannot start the web transport");
}

CurlTransport::~CurlTransport() {
  // All transfers leave the maps before the first Finish, so a completion handler that cancels
  // another request does not disturb this loop.
  std::vector<std::unique_ptr<Impl::Transfer>> running;
  while (!_impl->transfers.empty()) running.push_back(_impl->Take(_impl->transfers.begin()->first));
  for (auto& t : running) Finish(*t->request, Failure("Request aborted"));
  // Closes the easy handles before the multi handle they belonged to is cleaned up.
  running.clear();
  Curl().multi_cleanup(_impl->multi);
}

void CurlTransport::Begin(const std::shared_ptr<WebRequest>& request) {
  BeginAt(request, nullptr);
}

void CurlTransport::BeginAt(const std::shared_ptr<WebRequest>& request, const CurlHop& hop) {
  BeginAt(request, &hop);
}

void CurlTransport::BeginAt(const std::shared_ptr<WebRequest>& request, const CurlHop* hop) {
  auto t = std::make_unique<Impl::Transfer>();
  t->request = request;
  const double timeout = request->Timeout() > 0 ? request->Timeout() : _impl->options.defaultTimeoutSeconds;
  // A request that cannot be set up is finished here, before Begin returns, and not by a later
  // Poll.
  if (!_impl->Configure(*t, timeout, hop)) {
    Finish(*request, std::move(t->response));
    return;
  }
  CURLMcode mc = Curl().multi_add_handle(_impl->multi, t->easy);
  if (mc != CURLM_OK) {
    Finish(*request, Failure(std::string("Cannot start the transfer: ") + Curl().multi_strerror(mc)));
    return;
  }
  // Written first because the next line moves `t` away.
  _impl->byRequest[request.get()] = t->easy;
  _impl->transfers[t->easy] = std::move(t);
}

// Drops the transfer and closes its handle without calling Finish, so the canceller gets no
// completion from here. A request that is not running is ignored.
void CurlTransport::Cancel(WebRequest& request) {
  auto it = _impl->byRequest.find(&request);
  if (it != _impl->byRequest.end()) _impl->Take(it->second);
}

void CurlTransport::Poll() {
  if (_impl->transfers.empty()) return;
  int running = 0;
  Curl().multi_perform(_impl->multi, &running);
  // Finished transfers are gathered first and completed after the loop. One already in this list
  // is out of the maps, so a handler cancelling it has no effect and it is still finished.
  std::vector<std::unique_ptr<Impl::Transfer>> done;
  int left = 0;
  while (CURLMsg* msg = Curl().multi_info_read(_impl->multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    CURLcode code = msg->data.result;  // the message dies with the handle's removal
    if (auto t = _impl->Take(msg->easy_handle)) {
      t->code = code;
      done.push_back(std::move(t));
    }
  }
  // Completion handlers may send new requests; the multi handle is settled by now.
  for (auto& t : done) Finish(*t->request, Impl::Outcome(*t));
}

// Waits until a connection has something to do, at most `wait`, and then polls. With nothing
// running it returns at once, so it cannot serve as a sleep.
void CurlTransport::PollFor(std::chrono::milliseconds wait) {
  if (!_impl->transfers.empty())
    Curl().multi_poll(_impl->multi, nullptr, 0, static_cast<int>(wait.count()), nullptr);
  Poll();
}

// Counts a transfer until Poll collects it, even if its last byte has already arrived.
size_t CurlTransport::Running() const {
  return _impl->transfers.size();
}

void CurlTransport::Perform(const std::shared_ptr<WebRequest>& request, double timeoutSeconds) {
  PerformAt(request, nullptr, timeoutSeconds);
}

void CurlTransport::PerformAt(const std::shared_ptr<WebRequest>& request, const CurlHop& hop,
                              double timeoutSeconds) {
  PerformAt(request, &hop, timeoutSeconds);
}

// Blocks the calling thread until the request ends. The transfer is neither in the maps nor on the
// multi handle, so Cancel and Running do not see it. The timeout is taken as given: unlike
// BeginAt, neither the request's own nor the default one steps in for 0.
void CurlTransport::PerformAt(const std::shared_ptr<WebRequest>& request, const CurlHop* hop,
                              double timeoutSeconds) {
  Impl::Transfer t;
  t.request = request;
  if (!_impl->Configure(t, timeoutSeconds, hop)) {
    Finish(*request, std::move(t.response));
    return;
  }
  t.code = Curl().easy_perform(t.easy);
  Finish(*request, Impl::Outcome(t));
}

}  // namespace Engyn
