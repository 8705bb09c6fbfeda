#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Lanternfold::Network {

// The managed HTTP request of the platform: what a request carries, with the restricted
// headers as properties of their own.
struct ManagedHttpRequest {
  std::string Url;
  std::string Method = "GET";
  // Whole request and read/write time-outs; 0 leaves the platform's default.
  int64_t TimeoutMilliseconds = 0;
  int64_t ReadWriteTimeoutMilliseconds = 0;
  std::string Connection, Referer, TransferEncoding, ContentType, Expect, Accept, UserAgent;
  // -1 when none was given.
  int64_t ContentLength = -1;
  // Seconds since the epoch; none is the earliest date (no condition).
  std::optional<int64_t> IfModifiedSince;
  std::vector<std::pair<std::string, std::string>> Headers;
  // Empty: the platform's default proxy.
  std::string Proxy;
  // The plain pin the server's key must match; empty keeps the standard chain check.
  std::string PinnedPublicKey;

  // Whether the platform keeps a header name for a property of its own.
  static bool IsRestricted(const std::string& name);
};

struct ManagedHttpResponse {
  int32_t StatusCode = 0;
  std::string StatusDescription;
  std::vector<std::pair<std::string, std::string>> Headers;
  std::vector<uint8_t> Body;
  bool HasError() const { return StatusCode < 200 || StatusCode > 399; }
};

// How one exchange went. Written by a pool thread; published by `Done`, set last.
struct ManagedHttpExchange {
  std::atomic<bool> Posted{false};
  std::atomic<bool> Done{false};
  std::atomic<bool> Abort{false};
  bool PostingFailed = false;
  bool TimedOut = false;
  std::string Failure;
  std::optional<ManagedHttpResponse> Response;
};

// Runs the exchange on the calling thread (libcurl through the engine's opened table).
void PerformManagedHttp(const ManagedHttpRequest& request, std::span<const uint8_t> body,
                        ManagedHttpExchange& exchange, size_t maxBodySize);
// Runs the exchange on the small worker pool; `exchange` tells the main thread how it went.
void StartManagedHttp(ManagedHttpRequest request, std::vector<uint8_t> body,
                      std::shared_ptr<ManagedHttpExchange> exchange, size_t maxBodySize);

}  // namespace Lanternfold::Network
