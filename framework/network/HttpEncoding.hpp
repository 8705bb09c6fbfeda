#pragma once
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Network {

// A body its decoder rejected; the decoder's own failure is the inner exception.
class HttpDecodingException : public Engyn::Exception {
 public:
  using Engyn::Exception::Exception;
};

// The body encodings of requests and answers: "gzip" (RFC 1952), "deflate" (raw RFC 1951) and
// "lz4" (decoded length and payload length, 32-bit little-endian each, then one LZ4 block, or the
// bytes themselves when the block would not be smaller).
class HttpEncoding {
 public:
  static constexpr std::string_view Deflate = "deflate";
  static constexpr std::string_view Gzip = "gzip";
  static constexpr std::string_view LZ4 = "lz4";
  static constexpr std::array<std::string_view, 3> CompressedEncodings = {Deflate, Gzip, LZ4};
  static constexpr std::string_view DefaultBodyCompression = Gzip;
  // The largest body a decoder gives, the transport's body bound; a larger one is a decoding
  // failure, and nothing beyond the bound is allocated.
  static constexpr size_t DefaultMaxDecodedSize = size_t{64} << 20;

  static size_t MaxDecodedSize() { return _maxDecodedSize.load(std::memory_order_relaxed); }
  static void SetMaxDecodedSize(size_t bytes) { _maxDecodedSize.store(bytes, std::memory_order_relaxed); }

  // Exactly one of the three names (case matters).
  static bool IsCompressed(std::string_view name);
  // An empty name gives the data back; an unknown one fails with "Unknown encoding.".
  static std::vector<uint8_t> Encode(std::span<const uint8_t> data, std::string_view name);
  // As Encode; a body the decoder rejects, or one that decodes past MaxDecodedSize(), is an
  // HttpDecodingException.
  static std::vector<uint8_t> Decode(std::span<const uint8_t> data, std::string_view name);
  static std::vector<uint8_t> Decode(std::span<const uint8_t> data, std::string_view name,
                                     size_t maxDecodedSize);

 private:
  static inline std::atomic<size_t> _maxDecodedSize{DefaultMaxDecodedSize};
};

}  // namespace Lanternfold::Network
