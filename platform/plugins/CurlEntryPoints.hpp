#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace Engyn::Plugins {

// A native HTTP client's handle: 0 is none.
using CurlHandle = uintptr_t;

// One request as handed to LFEngynCurlSend. Texts are NUL-terminated UTF-8 and, like the body,
// stay valid until the connection is destroyed.
struct CurlRequestRecord {
  int32_t Id = 0;
  const char* Url = "";
  const char* Query = "";
  const char* Method = "";
  int32_t Timeout = 0;
  int32_t ActivityTimeout = 0;
  const char* Proxy = "";
  // Every header as "name: value\n".
  const char* Headers = "";
  const uint8_t* Body = nullptr;
  int32_t BodyLength = 0;
};

struct CurlMessageRecord {
  const uint8_t* Message = nullptr;
  int32_t MessageLength = 0;
};

// The HTTP entry points of the native library. A bool is a 32-bit integer, nonzero meaning
// true; a buffer holds exactly the length the library announced. Main thread only.
struct CurlEntryPoints {
  CurlHandle (*LFEngynCurlCreate)() = nullptr;
  void (*LFEngynCurlDestroy)(CurlHandle) = nullptr;
  void (*LFEngynCurlSetConfig)(CurlHandle, const char* name) = nullptr;
  int32_t (*LFEngynCurlCreateConn)(CurlHandle) = nullptr;
  void (*LFEngynCurlDestroyConn)(CurlHandle, int32_t id) = nullptr;
  int32_t (*LFEngynCurlSend)(CurlHandle, const CurlRequestRecord* request) = nullptr;
  int32_t (*LFEngynCurlUpdateConn)(CurlHandle, int32_t id) = nullptr;
  int32_t (*LFEngynCurlGetResponseCode)(CurlHandle, int32_t id) = nullptr;
  int32_t (*LFEngynCurlGetErrorCode)(CurlHandle, int32_t id) = nullptr;
  int32_t (*LFEngynCurlGetErrorLength)(CurlHandle, int32_t id) = nullptr;
  void (*LFEngynCurlGetError)(CurlHandle, int32_t id, uint8_t* buffer) = nullptr;
  int32_t (*LFEngynCurlGetBodyLength)(CurlHandle, int32_t id) = nullptr;
  void (*LFEngynCurlGetBody)(CurlHandle, int32_t id, uint8_t* buffer) = nullptr;
  int32_t (*LFEngynCurlGetHeadersLength)(CurlHandle, int32_t id) = nullptr;
  void (*LFEngynCurlGetHeaders)(CurlHandle, int32_t id, uint8_t* buffer) = nullptr;
  double (*LFEngynCurlGetConnectTime)(CurlHandle, int32_t id) = nullptr;
  double (*LFEngynCurlGetTotalTime)(CurlHandle, int32_t id) = nullptr;
  double (*LFEngynCurlGetDownloadSize)(CurlHandle, int32_t id) = nullptr;
  double (*LFEngynCurlGetDownloadSpeed)(CurlHandle, int32_t id) = nullptr;
  void (*LFEngynCurlOnApplicationPause)(CurlHandle, int32_t paused) = nullptr;
  // Exported, bound, not called by the transport.
  void (*LFEngynCurlUpdate)(CurlHandle) = nullptr;
  int32_t (*LFEngynCurlIsFinished)(CurlHandle, int32_t id) = nullptr;
  void (*LFEngynCurlSetVerbose)(CurlHandle, int32_t verbose) = nullptr;
  int32_t (*LFEngynCurlGetVersionInfoLength)(CurlHandle) = nullptr;
  void (*LFEngynCurlGetVersionInfo)(CurlHandle, uint8_t* buffer) = nullptr;
  int32_t (*LFEngynCurlSendStreamMessage)(CurlHandle, int32_t id, const CurlMessageRecord* message) = nullptr;
  int32_t (*LFEngynCurlGetStreamMessageLenght)(CurlHandle, int32_t id) = nullptr;
  void (*LFEngynCurlGetStreamMessage)(CurlHandle, int32_t id, uint8_t* buffer) = nullptr;
};

// This build's entry points, or the table set for tests.
const CurlEntryPoints& CurlEntries();
// Replaces the table CurlEntries() gives (tests); none restores this build's. Returns the previous.
const CurlEntryPoints* SetCurlEntryPoints(const CurlEntryPoints* table);

// Gives the plain pin ("sha256//" + Base64) of a certificate-set name, empty for none. The
// framework owns the pin table; the client asks at LFEngynCurlSetConfig.
using CurlPinLookup = std::function<std::string(const std::string& name)>;
void SetCurlPinLookup(CurlPinLookup lookup);
// PEM roots trusted instead of the system's by clients created afterwards (tests); "" for none.
void SetCurlTrustedCertificates(std::string pem);
// Largest answer body a client created afterwards takes in; a longer one fails the transfer.
void SetCurlMaxBodySize(int64_t bytes);
int64_t CurlMaxBodySize();

}  // namespace Engyn::Plugins
