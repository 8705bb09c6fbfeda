/*
 * Runs HTTP transfers on libcurl behind a table of C functions that take integer handles. Each
 * client owns a multi handle and a worker thread; callers create a connection, send one request on
 * it, poll until it is finished, read the results and destroy it. Calls only queue work under the
 * client's mutex and wake the worker, which adds, drives and removes the transfers. Process-wide
 * settings have a mutex of their own, and the table itself can be replaced as a whole.
 */
#include "platform/plugins/CurlEntryPoints.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/engyn/net/CurlApi.hpp"

namespace Engyn::Plugins {

namespace {

// Guards the four settings below. The certificates and the body limit are copied into a client
// when it is created, so a later change affects new clients only.
std::mutex g_settingsMutex;
CurlPinLookup g_pinLookup;
std::string g_trustedPem;
int64_t g_maxBodySize = 32LL * 1024 * 1024;
const CurlEntryPoints* g_override = nullptr;
constexpr size_t MaxHeaderBlock = 1024 * 1024;

const CurlApi& Api() {
  return OpenedCurl();
}

// One transfer. Written by the worker inside multi_perform and read by the main thread, both
// under the client's mutex.
struct Conn {
  int32_t id = 0;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::vector<uint8_t> body;
  std::string headerBlock;
  // curl writes its message here through a raw pointer, and the callbacks get the Conn's address
  // as well. A Conn must therefore stay where it is while its easy handle lives, which is why it
  // is held by shared_ptr.
  char errorBuffer[CURL_ERROR_SIZE] = {};
  CURLcode code = CURLE_OK;
  // Set by the first send and never cleared, so a connection carries one request.
  bool sent = false;
  // True once the easy handle has joined the multi handle. Together with finished it tells whether
  // the handle still has to be removed, since a completed transfer is removed before it is
  // settled.
  bool added = false;
  bool destroyed = false;
  bool finished = false;
  bool tooLarge = false;
  int64_t maxBody = 0;
  long status = 0;
  double connectTime = 0, totalTime = 0, downloadSize = 0, downloadSpeed = 0;

  // The easy handle goes first, as it refers to the header list without owning it. By now it must
  // have left the multi handle.
  ~Conn() {
    if (easy) Api().easy_cleanup(easy);
    if (headers) Api().slist_free_all(headers);
  }
};

struct Client {
  std::mutex mutex;
  std::condition_variable resumed;
  CURLM* multi = nullptr;
  std::thread worker;
  bool stop = false;
  bool paused = false;
  int32_t nextId = 1;
  std::string pin;
  std::string trustedPem;
  int64_t maxBody = 0;
  std::map<int32_t, std::shared_ptr<Conn>> conns;
  // Handed from the main thread to the worker, which alone touches the multi handle.
  std::vector<std::shared_ptr<Conn>> toAdd;
  // Holds a reference until the worker has taken the handle out of the multi handle, so a Conn is
  // not freed in the middle of a transfer.
  std::vector<std::shared_ptr<Conn>> toRemove;

  void Run();
  void Settle(Conn& c, CURLcode code);
};

// Collects the body, called from multi_perform with the client's mutex held. With a limit of 100
// and 90 bytes stored, a piece of 20 makes 110 and ends the transfer. The bytes so far are
// dropped, and swapping with an empty vector also releases their memory, which clear() would not.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* c = static_cast<Conn*>(user);
  const size_t n = size * count;
  if (static_cast<int64_t>(c->body.size() + n) > c->maxBody) {
    c->tooLarge = true;
    std::vector<uint8_t>().swap(c->body);
    return CURL_WRITEFUNC_ERROR;
  }
  c->body.insert(c->body.end(), data, data + n);
  return n;
}

// Gets one header line per call, status line included. Returning 0 for a line that is not empty
// makes curl stop with a write error.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* c = static_cast<Conn*>(user);
  const size_t n = size * count;
  // The block of the last answer only (an interim 100 precedes it).
  if (n >= 5 && std::string_view(data, 5) == "HTTP/") c->headerBlock.clear();
  // A header block past this ends the transfer, as an over-long body does.
  if (c->headerBlock.size() + n > MaxHeaderBlock) return 0;
  c->headerBlock.append(data, n);
  return n;
}

// Records the outcome while the easy handle is still valid. The caller holds the mutex, so whoever
// sees finished set also sees the figures that go with it.
void Client::Settle(Conn& c, CURLcode code) {
  // curl reports its own write error when OnBody stops a transfer, so the flag is what turns it
  // into the size error.
  c.code = c.tooLarge ? CURLE_FILESIZE_EXCEEDED : code;
  Api().easy_getinfo(c.easy, CURLINFO_RESPONSE_CODE, &c.status);
  Api().easy_getinfo(c.easy, CURLINFO_CONNECT_TIME, &c.connectTime);
  Api().easy_getinfo(c.easy, CURLINFO_TOTAL_TIME, &c.totalTime);
  curl_off_t size = 0, speed = 0;
  Api().easy_getinfo(c.easy, CURLINFO_SIZE_DOWNLOAD_T, &size);
  Api().easy_getinfo(c.easy, CURLINFO_SPEED_DOWNLOAD_T, &speed);
  c.downloadSize = static_cast<double>(size);
  c.downloadSpeed = static_cast<double>(speed);
  // curl's own text is kept when there is one. The buffer starts out zeroed and its last byte is
  // never written, so the copy stays terminated.
  if (c.code != CURLE_OK && !c.errorBuffer[0]) {
    const char* text = c.tooLarge ? "Response body larger than the limit" : Api().easy_strerror(c.code);
    std::strncpy(c.errorBuffer, text, CURL_ERROR_SIZE - 1);
  }
  c.finished = true;
}

// The worker's loop. It holds the mutex all the way except while waiting, so callers get in during
// the pause or the poll. Removals and additions queued in that time are applied before the next
// perform.
void Client::Run() {
  std::unique_lock lock(mutex);
  while (!stop) {
    if (paused) {
      // Waiting releases the mutex. Continue goes back to the loop's head, so a stop that arrives
      // during a pause is noticed.
      resumed.wait(lock, [this] { return stop || !paused; });
      continue;
    }
    for (auto& c : toRemove)
      if (c->added && !c->finished) Api().multi_remove_handle(multi, c->easy);
    toRemove.clear();  // the last reference of a destroyed connection goes here
    for (auto& c : toAdd) {
      // Destroyed after sending but before the worker got to it: it is in both queues. It is never
      // added, and clearing this queue drops the last reference.
      if (c->destroyed) continue;
      c->added = Api().multi_add_handle(multi, c->easy) == CURLM_OK;
      if (!c->added) Settle(*c, CURLE_FAILED_INIT);
    }
    toAdd.clear();
    int running = 0;
    Api().multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = Api().multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      // Both values are copied first, because removing the handle invalidates the message that
      // curl returned.
      CURL* easy = msg->easy_handle;
      CURLcode code = msg->data.result;
      Api().multi_remove_handle(multi, easy);
      for (auto& [id, c] : conns)
        if (c->easy == easy) Settle(*c, code);
    }
    lock.unlock();
    // Sleeps without the mutex until there is traffic, a wake-up or one second has passed. A
    // wake-up sent just before the poll begins is not lost, since curl lets it end the next poll.
    Api().multi_poll(multi, nullptr, 0, 1000, nullptr);
    lock.lock();
  }
}

Client* ClientOf(CurlHandle handle) {
  return reinterpret_cast<Client*>(handle);
}

// Needs the client's mutex, as the worker and the callers share the map. Null means an unknown or
// destroyed id.
std::shared_ptr<Conn> Find(Client& client, int32_t id) {
  auto it = client.conns.find(id);
  return it == client.conns.end() ? nullptr : it->second;
}

// Waking is the one multi call that other threads make while the worker runs, and curl allows it
// from any thread.
void Wake(Client& client) {
  Api().multi_wakeup(client.multi);
}

// The request's headers, one "name: value" per line.
curl_slist* HeaderList(std::string_view block) {
  curl_slist* list = nullptr;
  while (!block.empty()) {
    size_t end = block.find('\n');
    // Without a newline end is npos, and the rest of the block is the last line. "A: 1\nB: " gives
    // "A: 1" and "B;".
    std::string line(block.substr(0, end));
    block = end == std::string_view::npos ? std::string_view() : block.substr(end + 1);
    if (line.empty()) continue;
    // "name;" is how curl sends a header with an empty value.
    if (line.size() >= 2 && line.ends_with(": ")) line = line.substr(0, line.size() - 2) + ";";
    list = Api().slist_append(list, line.c_str());
  }
  // The body goes as given: no 100-continue round trip, no content type of curl's own.
  list = Api().slist_append(list, "Expect:");
  return list;
}

// Prepares the easy handle and reports whether every option was accepted. What it creates belongs
// to the Conn, so a failure half way is cleaned up by the destructor.
bool Configure(Client& client, Conn& c, const CurlRequestRecord& r) {
  c.easy = Api().easy_init();
  if (!c.easy) return false;
  CURLcode rc = CURLE_OK;
  // After the first failure the remaining options are skipped and that error is kept.
  auto set = [&](CURLoption option, auto value) {
    if (rc == CURLE_OK) rc = Api().easy_setopt(c.easy, option, value);
  };
  std::string url = r.Url ? r.Url : "";
  // The query is joined as it stands, without its own question mark and without escaping.
  if (r.Query && r.Query[0]) url += std::string("?") + r.Query;
  const std::string method = r.Method ? r.Method : "GET";
  set(CURLOPT_URL, url.c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  // The back end's answers are taken as they are: no redirect, no content decoding.
  set(CURLOPT_FOLLOWLOCATION, 0L);
  set(CURLOPT_HTTP_CONTENT_DECODING, 0L);
  set(CURLOPT_NOSIGNAL, 1L);
  // The request's proxy exactly, and none from the environment; loopback is never proxied.
  set(CURLOPT_PROXY, r.Proxy ? r.Proxy : "");
  set(CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
  // Whole seconds, and zero or less leaves curl's default of no limit.
  if (r.Timeout > 0) set(CURLOPT_TIMEOUT, static_cast<long>(r.Timeout));
  // Ends the transfer when it stays below one byte per second for this many seconds, however long
  // it takes in total.
  if (r.ActivityTimeout > 0) {
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(r.ActivityTimeout));
  }
  set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(c.maxBody));
  set(CURLOPT_ERRORBUFFER, c.errorBuffer);
  set(CURLOPT_WRITEFUNCTION, &OnBody);
  set(CURLOPT_WRITEDATA, &c);
  set(CURLOPT_HEADERFUNCTION, &OnHeader);
  set(CURLOPT_HEADERDATA, &c);
  if (method == "HEAD") {
    set(CURLOPT_NOBODY, 1L);
  } else if (r.Body || method == "POST" || method == "PUT") {
    // The size has to be set before the body, because curl copies that many bytes at once and
    // would otherwise stop at the first zero byte. A negative length counts as 0.
    const long length = r.Body ? std::max<int32_t>(r.BodyLength, 0) : 0;
    set(CURLOPT_POSTFIELDSIZE, length);
    set(CURLOPT_COPYPOSTFIELDS, r.Body ? reinterpret_cast<const char*>(r.Body) : "");
    // Giving curl a body turns the request into a POST, so any other method, even GET with a body,
    // has to be named.
    if (method != "POST") set(CURLOPT_CUSTOMREQUEST, method.c_str());
  } else if (method != "GET") {
    set(CURLOPT_CUSTOMREQUEST, method.c_str());
  }
  // curl keeps only the pointer, so the list is stored in the Conn and freed after the easy
  // handle.
  c.headers = HeaderList(r.Headers ? r.Headers : "");
  set(CURLOPT_HTTPHEADER, c.headers);
  if (!client.trustedPem.empty()) {
    // The copy flag makes curl keep its own bytes, so this local may go out of scope.
    curl_blob blob{client.trustedPem.data(), client.trustedPem.size(), CURL_BLOB_COPY};
    set(CURLOPT_CAINFO_BLOB, &blob);
  }
  // An empty pin leaves the option unset.
  if (!client.pin.empty()) set(CURLOPT_PINNEDPUBLICKEY, client.pin.c_str());
  return rc == CURLE_OK;
}

// Runs f on the connection under the client's mutex. A zero handle or unknown id gives the result
// type's zero value, so callers cannot tell that from a real 0. The lambda has to return
// something, which is why the buffer getters return an unused 0.
template <class F>
auto WithConn(CurlHandle handle, int32_t id, F f) -> decltype(f(std::declval<Conn&>())) {
  Client* client = ClientOf(handle);
  if (!client) return {};
  std::lock_guard lock(client->mutex);
  auto c = Find(*client, id);
  if (!c) return {};
  return f(*c);
}

// Writes no terminator, so the buffer needs just the bytes that the matching length call reported.
void Copy(std::string_view from, uint8_t* buffer) {
  if (buffer && !from.empty()) std::memcpy(buffer, from.data(), from.size());
}

}  // namespace

extern "C" {

// Returns 0 if curl gives no multi handle, and the unique_ptr then frees the client. The thread
// starts last, once every field it reads is set.
CurlHandle LFEngynCurlCreate() {
  auto client = std::make_unique<Client>();
  client->multi = Api().multi_init();
  if (!client->multi) return 0;
  {
    std::lock_guard lock(g_settingsMutex);
    client->trustedPem = g_trustedPem;
    client->maxBody = g_maxBodySize;
  }
  Client* raw = client.release();
  raw->worker = std::thread([raw] { raw->Run(); });
  return reinterpret_cast<CurlHandle>(raw);
}

// Stops the worker first, and only after the join may this thread touch the multi handle.
// Transfers still under way are then removed and the connections freed before the multi handle is
// cleaned up. The handle must not be used afterwards.
void LFEngynCurlDestroy(CurlHandle handle) {
  Client* client = ClientOf(handle);
  if (!client) return;
  {
    std::lock_guard lock(client->mutex);
    client->stop = true;
  }
  // The worker may be waiting out a pause or sitting in the poll, so both are woken.
  client->resumed.notify_all();
  Wake(*client);
  client->worker.join();
  for (auto& [id, c] : client->conns)
    if (c->added && !c->finished) Api().multi_remove_handle(client->multi, c->easy);
  for (auto& c : client->toRemove)
    if (c->added && !c->finished) Api().multi_remove_handle(client->multi, c->easy);
  client->conns.clear();
  client->toAdd.clear();
  client->toRemove.clear();
  Api().multi_cleanup(client->multi);
  delete client;
}

// Looks up the pin for a name and uses it for requests sent from now on. Without a lookup function
// the pin becomes empty.
void LFEngynCurlSetConfig(CurlHandle handle, const char* name) {
  Client* client = ClientOf(handle);
  if (!client) return;
  CurlPinLookup lookup;
  {
    std::lock_guard lock(g_settingsMutex);
    lookup = g_pinLookup;
  }
  // Called with neither mutex held, so a lookup that is slow or changes the settings blocks
  // nobody.
  std::string pin = lookup ? lookup(name ? name : "") : std::string();
  std::lock_guard lock(client->mutex);
  client->pin = std::move(pin);
}

// Ids start at 1, leaving 0 to mean failure. The body limit is taken from the client here.
int32_t LFEngynCurlCreateConn(CurlHandle handle) {
  Client* client = ClientOf(handle);
  if (!client) return 0;
  std::lock_guard lock(client->mutex);
  auto c = std::make_shared<Conn>();
  c->id = client->nextId++;
  if (client->nextId <= 0) client->nextId = 1;
  c->maxBody = client->maxBody;
  client->conns[c->id] = c;
  return c->id;
}

// The id is unknown from here on, while the curl handle is left to the worker, which may still
// have it in the multi handle. During a pause that removal waits until the client resumes.
void LFEngynCurlDestroyConn(CurlHandle handle, int32_t id) {
  Client* client = ClientOf(handle);
  if (!client) return;
  {
    std::lock_guard lock(client->mutex);
    auto it = client->conns.find(id);
    if (it == client->conns.end()) return;
    it->second->destroyed = true;
    client->toRemove.push_back(std::move(it->second));
    client->conns.erase(it);
  }
  Wake(*client);
}

int32_t LFEngynCurlSend(CurlHandle handle, const CurlRequestRecord* request) {
  Client* client = ClientOf(handle);
  if (!client || !request) return 0;
  {
    std::lock_guard lock(client->mutex);
    auto c = Find(*client, request->Id);
    if (!c || c->sent) return 0;
    // Set before the setup, so a request that cannot be set up uses up the connection too. The
    // call then returns 0, but the connection counts as finished and its error can be read.
    c->sent = true;
    if (!Configure(*client, *c, *request)) {
      c->code = CURLE_FAILED_INIT;
      std::strncpy(c->errorBuffer, "Cannot set up the transfer", CURL_ERROR_SIZE - 1);
      c->finished = true;
      return 0;
    }
    client->toAdd.push_back(c);
  }
  // Woken after the mutex is released, so the worker does not run straight into a held lock.
  Wake(*client);
  return 1;
}

// Gives 1 once the transfer has ended, whether well or with an error. An unknown id gives 0, the
// same as one still running.
int32_t LFEngynCurlUpdateConn(CurlHandle handle, int32_t id) {
  return WithConn(handle, id, [](Conn& c) { return static_cast<int32_t>(c.finished); });
}

int32_t LFEngynCurlIsFinished(CurlHandle handle, int32_t id) {
  return LFEngynCurlUpdateConn(handle, id);
}

// Stays 0 until the transfer is settled, and also when no answer came.
int32_t LFEngynCurlGetResponseCode(CurlHandle handle, int32_t id) {
  return WithConn(handle, id, [](Conn& c) { return static_cast<int32_t>(c.status); });
}

int32_t LFEngynCurlGetErrorCode(CurlHandle handle, int32_t id) {
  return WithConn(handle, id, [](Conn& c) { return static_cast<int32_t>(c.code); });
}

int32_t LFEngynCurlGetErrorLength(CurlHandle handle, int32_t id) {
  return WithConn(handle, id, [](Conn& c) { return static_cast<int32_t>(std::strlen(c.errorBuffer)); });
}

void LFEngynCurlGetError(CurlHandle handle, int32_t id, uint8_t* buffer) {
  WithConn(handle, id, [buffer](Conn& c) {
    Copy(c.errorBuffer, buffer);
    return 0;
  });
}

// Meant to be read once the connection is finished. Before that the worker can append between this
// call and the copy, which takes the whole body as it is at that moment.
int32_t LFEngynCurlGetBodyLength(CurlHandle handle, int32_t id) {
  return WithConn(handle, id, [](Conn& c) { return static_cast<int32_t>(c.body.size()); });
}

void LFEngynCurlGetBody(CurlHandle handle, int32_t id, uint8_t* buffer) {
  WithConn(handle, id, [buffer](Conn& c) {
    if (buffer && !c.body.empty()) std::memcpy(buffer, c.body.data(), c.body.size());
    return 0;
  });
}

// Covers the raw block of the last answer, its status line and line ends included.
int32_t LFEngynCurlGetHeadersLength(CurlHandle handle, int32_t id) {
  return WithConn(handle, id, [](Conn& c) { return static_cast<int32_t>(c.headerBlock.size()); });
}

void LFEngynCurlGetHeaders(CurlHandle handle, int32_t id, uint8_t* buffer) {
  WithConn(handle, id, [buffer](Conn& c) {
    Copy(c.headerBlock, buffer);
    return 0;
  });
}

// In seconds, as curl reports it, and 0 until the transfer is settled.
double LFEngynCurlGetConnectTime(CurlHandle handle, int32_t id) {
  return WithConn(handle, id, [](Conn& c) { return c.connectTime; });
}

double LFEngynCurlGetTotalTime(CurlHandle handle, int32_t id) {
  return WithConn(handle, id, [](Conn& c) { return c.totalTime; });
}

double LFEngynCurlGetDownloadSize(CurlHandle handle, int32_t id) {
  return WithConn(handle, id, [](Conn& c) { return c.downloadSize; });
}

double LFEngynCurlGetDownloadSpeed(CurlHandle handle, int32_t id) {
  return WithConn(handle, id, [](Conn& c) { return c.downloadSpeed; });
}

// While paused the worker does not drive curl, so transfers stand still and new requests stay
// queued. The wake-up ends a poll so that a pause is noticed, and the notification ends the wait
// on resuming.
void LFEngynCurlOnApplicationPause(CurlHandle handle, int32_t paused) {
  Client* client = ClientOf(handle);
  if (!client) return;
  {
    std::lock_guard lock(client->mutex);
    client->paused = paused != 0;
  }
  client->resumed.notify_all();
  Wake(*client);
}

// The worker carries the transfers; nothing is left to do per frame.
void LFEngynCurlUpdate(CurlHandle) {}

void LFEngynCurlSetVerbose(CurlHandle, int32_t) {}

// Works without a client, since the version belongs to the library.
int32_t LFEngynCurlGetVersionInfoLength(CurlHandle) {
  return static_cast<int32_t>(std::strlen(Api().version()));
}

void LFEngynCurlGetVersionInfo(CurlHandle, uint8_t* buffer) {
  Copy(Api().version(), buffer);
}

// The HTTP client carries no streams.
int32_t LFEngynCurlSendStreamMessage(CurlHandle, int32_t, const CurlMessageRecord*) {
  return 0;
}

int32_t LFEngynCurlGetStreamMessageLenght(CurlHandle, int32_t) {
  return 0;
}

void LFEngynCurlGetStreamMessage(CurlHandle, int32_t, uint8_t*) {}

}  // extern "C"

// Returns the table in force: the replacement if one is set, otherwise the built-in one, which is
// filled once on the first call. The result is a reference, so a replacement has to outlive its
// users.
const CurlEntryPoints& CurlEntries() {
  static const CurlEntryPoints built = [] {
    CurlEntryPoints t;
// Field and function share one name, so each entry is written once and cannot be paired with the
// wrong function.
#define LF_ENTRY(name) t.name = &::Engyn::Plugins::name;
    LF_ENTRY(LFEngynCurlCreate)
    LF_ENTRY(LFEngynCurlDestroy)
    LF_ENTRY(LFEngynCurlSetConfig)
    LF_ENTRY(LFEngynCurlCreateConn)
    LF_ENTRY(LFEngynCurlDestroyConn)
    LF_ENTRY(LFEngynCurlSend)
    LF_ENTRY(LFEngynCurlUpdateConn)
    LF_ENTRY(LFEngynCurlGetResponseCode)
    LF_ENTRY(LFEngynCurlGetErrorCode)
    LF_ENTRY(LFEngynCurlGetErrorLength)
    LF_ENTRY(LFEngynCurlGetError)
    LF_ENTRY(LFEngynCurlGetBodyLength)
    LF_ENTRY(LFEngynCurlGetBody)
    LF_ENTRY(LFEngynCurlGetHeadersLength)
    LF_ENTRY(LFEngynCurlGetHeaders)
    LF_ENTRY(LFEngynCurlGetConnectTime)
    LF_ENTRY(LFEngynCurlGetTotalTime)
    LF_ENTRY(LFEngynCurlGetDownloadSize)
    LF_ENTRY(LFEngynCurlGetDownloadSpeed)
    LF_ENTRY(LFEngynCurlOnApplicationPause)
    LF_ENTRY(LFEngynCurlUpdate)
    LF_ENTRY(LFEngynCurlIsFinished)
    LF_ENTRY(LFEngynCurlSetVerbose)
    LF_ENTRY(LFEngynCurlGetVersionInfoLength)
    LF_ENTRY(LFEngynCurlGetVersionInfo)
    LF_ENTRY(LFEngynCurlSendStreamMessage)
    LF_ENTRY(LFEngynCurlGetStreamMessageLenght)
    LF_ENTRY(LFEngynCurlGetStreamMessage)
#undef LF_ENTRY
    return t;
  }();
  std::lock_guard lock(g_settingsMutex);
  return g_override ? *g_override : built;
}

// Stores the pointer without copying the table, and null brings the built-in one back. The
// previous pointer is returned so that a caller can restore it.
const CurlEntryPoints* SetCurlEntryPoints(const CurlEntryPoints* table) {
  std::lock_guard lock(g_settingsMutex);
  return std::exchange(g_override, table);
}

// Takes effect at a client's next SetConfig call, while pins already looked up stay.
void SetCurlPinLookup(CurlPinLookup lookup) {
  std::lock_guard lock(g_settingsMutex);
  g_pinLookup = std::move(lookup);
}

void SetCurlTrustedCertificates(std::string pem) {
  std::lock_guard lock(g_settingsMutex);
  g_trustedPem = std::move(pem);
}

void SetCurlMaxBodySize(int64_t bytes) {
  std::lock_guard lock(g_settingsMutex);
  // Zero or less means the largest int32_t, 2147483647 bytes, which is also the most that the body
  // length call can report.
  g_maxBodySize = bytes > 0 ? bytes : std::numeric_limits<int32_t>::max();
}

int64_t CurlMaxBodySize() {
  std::lock_guard lock(g_settingsMutex);
  return g_maxBodySize;
}

}  // namespace Engyn::Plugins
