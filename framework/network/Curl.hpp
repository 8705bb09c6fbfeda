#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/base/Error.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/plugins/CurlEntryPoints.hpp"

namespace Lanternfold::Network {

// The native library's HTTP client: one native client per instance, main thread only.
class Curl : public Engyn::IDisposable {
 public:
  static constexpr const char* PluginModuleName = "lf_engyn_plugins";
  static constexpr const char* DisposedMessage = "Native object reference not set or already disposed";
  using RequestStruct = Engyn::Plugins::CurlRequestRecord;
  using MessageStruct = Engyn::Plugins::CurlMessageRecord;

  // libcurl's result codes the mapping names.
  enum class CurlError : int32_t {
    CURLE_OK = 0,
    CURLE_UNSUPPORTED_PROTOCOL = 1,
    CURLE_FAILED_INIT = 2,
    CURLE_URL_MALFORMAT = 3,
    CURLE_COULDNT_RESOLVE_PROXY = 5,
    CURLE_COULDNT_RESOLVE_HOST = 6,
    CURLE_COULDNT_CONNECT = 7,
    CURLE_REMOTE_ACCESS_DENIED = 9,
    CURLE_HTTP_RETURNED_ERROR = 22,
    CURLE_WRITE_ERROR = 23,
    CURLE_OPERATION_TIMEDOUT = 28,
    CURLE_SSL_CONNECT_ERROR = 35,
    CURLE_ABORTED_BY_CALLBACK = 42,
    CURLE_TOO_MANY_REDIRECTS = 47,
    CURLE_PEER_FAILED_VERIFICATION = 51,
    CURLE_GOT_NOTHING = 52,
    CURLE_SSL_ENGINE_NOTFOUND = 53,
    CURLE_SSL_ENGINE_SETFAILED = 54,
    CURLE_SEND_ERROR = 55,
    CURLE_RECV_ERROR = 56,
    CURLE_SSL_CERTPROBLEM = 58,
    CURLE_SSL_CIPHER = 59,
    CURLE_SSL_CACERT = 60,
    CURLE_FILESIZE_EXCEEDED = 63,
    CURLE_USE_SSL_FAILED = 64,
    CURLE_SSL_ENGINE_INITFAILED = 66,
    CURLE_REMOTE_DISK_FULL = 70,
    CURLE_REMOTE_FILE_EXISTS = 73,
    CURLE_SSL_PINNEDPUBKEYNOTMATCH = 90,
    CURLE_SSL_INVALIDCERTSTATUS = 91,
    CURL_LAST = 92,
  };

  class Connection : public Engyn::IDisposable {
   public:
    Connection(Curl& owner, int32_t id) : _owner(&owner), _id(id) {}
    ~Connection() override { Dispose(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    int32_t Send(const RequestStruct& record);
    bool Update();
    bool Finished();
    int32_t Id() const { return _id; }
    int32_t Code();
    // The texts and the body are read with the length the native side reports; one past
    // `maxLength` is refused (a TransportError), so a wrong length never sizes a buffer freely.
    std::string Headers(size_t maxLength);
    std::vector<uint8_t> Body(size_t maxLength);
    int32_t ErrorCode();
    std::string ErrorMessage();
    // None without a transfer error, else the mapped status with the native text.
    std::optional<Base::Error> Error();
    double ConnectTime();
    double TotalTime();
    double DownloadSize();
    double DownloadSpeed();
    void Dispose() override;

    bool Streamed = false;

   private:
    Curl* _owner;
    int32_t _id;
    bool _disposed = false;
  };

  // A length past the bound a getter reported.
  struct TransportError : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  Curl();
  ~Curl() override { Dispose(); }
  Curl(const Curl&) = delete;
  Curl& operator=(const Curl&) = delete;

  // Throws ObjectDisposedError with DisposedMessage after Dispose.
  uintptr_t NativeClient() const;
  bool IsValidInstance() const { return _handle != 0; }
  void SetConfig(const std::string& name);
  std::unique_ptr<Connection> CreateConnection();
  void Update();
  void Dispose() override;
  void SetPause(bool paused);
  void SetVerbose(bool verbose);
  std::string VersionInfo();

  static int32_t GetResponseErrorCode(int32_t code);

  const Engyn::Plugins::CurlEntryPoints& Entries() const { return *_entries; }

 private:
  const Engyn::Plugins::CurlEntryPoints* _entries;
  uintptr_t _handle = 0;
};

}  // namespace Lanternfold::Network
