/*
 * Wraps a table of native entry points as an HTTP client and its connections. Curl holds the
 * native handle; a Connection holds an id and a plain pointer to its Curl, so it must not outlive
 * that object. Calls go through NativeClient, which throws once the client is disposed. Texts and
 * bodies are read in two steps, first the length and then the bytes into a buffer of that size.
 */
#include "framework/network/Curl.hpp"

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Network {

namespace {

// Returns the pointer it was given, so the check and the call fit in one expression. A missing
// entry is reported by the call that needs it, not when the table is obtained.
template <class F>
F Need(F f, const char* name) {
  if (!f) throw Engyn::NotSupportedError(std::string(Curl::PluginModuleName) + " lacks " + name);
  return f;
}

// The name is used both as member and as text, so the error reads like "lf_engyn_plugins lacks
// LFEngynCurlUpdate".
#define LF_CALL(entries, name) Need((entries).name, #name)

// A length from the native side, checked before it sizes a buffer.
size_t Checked(int32_t length, size_t maxLength, const char* what) {
  // Must come before the cast to size_t, which would turn -1 into a huge length. Zero and negative
  // lengths both mean an empty result.
  if (length < 1) return 0;
  if (static_cast<size_t>(length) > maxLength)
    throw Curl::TransportError(std::string("Native ") + what + " of " + std::to_string(length) +
                               " bytes is larger than the limit of " + std::to_string(maxLength));
  return static_cast<size_t>(length);
}

// The error text is libcurl's, a line at most.
constexpr size_t MaxErrorLength = 4096;

}  // namespace

Curl::Curl() : _entries(&Engyn::Plugins::CurlEntries()) {
  // If the native side returns 0, the object behaves like a disposed one: IsValidInstance is false
  // and NativeClient throws.
  _handle = LF_CALL(*_entries, LFEngynCurlCreate)();
}

uintptr_t Curl::NativeClient() const {
  if (_handle == 0) throw Engyn::ObjectDisposedError(DisposedMessage);
  return _handle;
}

void Curl::SetConfig(const std::string& name) {
  LF_CALL(*_entries, LFEngynCurlSetConfig)(NativeClient(), name.c_str());
}

std::unique_ptr<Curl::Connection> Curl::CreateConnection() {
  const int32_t id = LF_CALL(*_entries, LFEngynCurlCreateConn)(NativeClient());
  return std::make_unique<Connection>(*this, id);
}

void Curl::Update() {
  LF_CALL(*_entries, LFEngynCurlUpdate)(NativeClient());
}

void Curl::Dispose() {
  if (_handle == 0) return;
  // The handle is cleared before the native call, so a second Dispose, such as the destructor's
  // after an explicit one, returns early.
  const uintptr_t handle = std::exchange(_handle, 0);
  // Called without Need, since Dispose also runs from the destructor, where an exception would end
  // the program.
  if (_entries->LFEngynCurlDestroy) _entries->LFEngynCurlDestroy(handle);
}

void Curl::SetPause(bool paused) {
  LF_CALL(*_entries, LFEngynCurlOnApplicationPause)(NativeClient(), paused ? 1 : 0);
}

void Curl::SetVerbose(bool verbose) {
  LF_CALL(*_entries, LFEngynCurlSetVerbose)(NativeClient(), verbose ? 1 : 0);
}

std::string Curl::VersionInfo() {
  const size_t length =
      Checked(LF_CALL(*_entries, LFEngynCurlGetVersionInfoLength)(NativeClient()), MaxErrorLength, "version");
  std::string text(length, '\0');
  if (length > 0)
    LF_CALL(*_entries, LFEngynCurlGetVersionInfo)(NativeClient(), reinterpret_cast<uint8_t*>(text.data()));
  return text;
}

// Turns a libcurl result into an HTTP-like status, so callers handle transfer failures and server
// answers alike. Several codes share one status: 6 and 7 both give 475, while 60 and 90 give 476.
int32_t Curl::GetResponseErrorCode(int32_t code) {
  switch (code) {
    case 1:
    case 2:
    case 3:
      return 400;
    case 5:
    case 6:
    case 7:
    case 9:
    case 22:
    case 35:
    case 47:
    case 51:
    case 52:
    case 55:
    case 56:
    case 70:
    case 73:
      return 475;
    case 28:
      return 408;
    case 42:
      return 409;
    case 53:
    case 54:
    case 58:
    case 59:
    case 60:
    case 64:
    case 66:
    case 90:
      return 476;
    default:
      // Unlisted codes stay recognisable above 600: 23 becomes 623. Zero would become 600, so
      // Error tests for it before calling.
      return 600 + code;
  }
}

int32_t Curl::Connection::Send(const RequestStruct& record) {
  // No id is passed here; the record carries it in its Id field, which must be set from this
  // connection's Id.
  return LF_CALL(_owner->Entries(), LFEngynCurlSend)(_owner->NativeClient(), &record);
}

bool Curl::Connection::Update() {
  return LF_CALL(_owner->Entries(), LFEngynCurlUpdateConn)(_owner->NativeClient(), _id) != 0;
}

bool Curl::Connection::Finished() {
  return LF_CALL(_owner->Entries(), LFEngynCurlIsFinished)(_owner->NativeClient(), _id) != 0;
}

int32_t Curl::Connection::Code() {
  return LF_CALL(_owner->Entries(), LFEngynCurlGetResponseCode)(_owner->NativeClient(), _id);
}

std::string Curl::Connection::Headers(size_t maxLength) {
  const auto& e = _owner->Entries();
  // The limit is applied before the string is allocated. With a length of zero the native copy
  // call is skipped.
  const size_t length = Checked(LF_CALL(e, LFEngynCurlGetHeadersLength)(_owner->NativeClient(), _id),
                                maxLength, "header block");
  std::string text(length, '\0');
  if (length > 0)
    LF_CALL(e, LFEngynCurlGetHeaders)(_owner->NativeClient(), _id, reinterpret_cast<uint8_t*>(text.data()));
  return text;
}

std::vector<uint8_t> Curl::Connection::Body(size_t maxLength) {
  const auto& e = _owner->Entries();
  const size_t length =
      Checked(LF_CALL(e, LFEngynCurlGetBodyLength)(_owner->NativeClient(), _id), maxLength, "body");
  std::vector<uint8_t> body(length);
  if (length > 0) LF_CALL(e, LFEngynCurlGetBody)(_owner->NativeClient(), _id, body.data());
  return body;
}

int32_t Curl::Connection::ErrorCode() {
  return LF_CALL(_owner->Entries(), LFEngynCurlGetErrorCode)(_owner->NativeClient(), _id);
}

std::string Curl::Connection::ErrorMessage() {
  const auto& e = _owner->Entries();
  const size_t length = Checked(LF_CALL(e, LFEngynCurlGetErrorLength)(_owner->NativeClient(), _id),
                                MaxErrorLength, "error text");
  std::string text(length, '\0');
  if (length > 0)
    LF_CALL(e, LFEngynCurlGetError)(_owner->NativeClient(), _id, reinterpret_cast<uint8_t*>(text.data()));
  return text;
}

// Reads the code first and fetches the text only for a failure. Code 28 gives an error with status
// 408 and the native message.
std::optional<Base::Error> Curl::Connection::Error() {
  const int32_t code = ErrorCode();
  if (code == 0) return std::nullopt;
  return Base::Error(GetResponseErrorCode(code), ErrorMessage());
}

double Curl::Connection::ConnectTime() {
  return LF_CALL(_owner->Entries(), LFEngynCurlGetConnectTime)(_owner->NativeClient(), _id);
}

double Curl::Connection::TotalTime() {
  return LF_CALL(_owner->Entries(), LFEngynCurlGetTotalTime)(_owner->NativeClient(), _id);
}

double Curl::Connection::DownloadSize() {
  return LF_CALL(_owner->Entries(), LFEngynCurlGetDownloadSize)(_owner->NativeClient(), _id);
}

double Curl::Connection::DownloadSpeed() {
  return LF_CALL(_owner->Entries(), LFEngynCurlGetDownloadSpeed)(_owner->NativeClient(), _id);
}

// The flag makes repeated calls harmless. The owner is tested first because NativeClient would
// throw on a disposed client, and this also runs from the destructor.
void Curl::Connection::Dispose() {
  if (_disposed) return;
  _disposed = true;
  // A client disposed first has freed its connections with it.
  if (_owner->IsValidInstance() && _owner->Entries().LFEngynCurlDestroyConn)
    _owner->Entries().LFEngynCurlDestroyConn(_owner->NativeClient(), _id);
}

}  // namespace Lanternfold::Network
