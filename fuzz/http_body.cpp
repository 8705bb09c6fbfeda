// The HTTP body decoders (gzip, raw deflate, lz4, none; zlib-wrapped streams, seeded, come in as
// bodies the others must refuse cleanly). Input: one byte picking the encoding, then the body. A body decodes
// or fails with HttpDecodingException, never more than the decoders' bound, and what the encoder writes
// decodes back to the same bytes.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "framework/network/HttpEncoding.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using Lanternfold::Network::HttpDecodingException;
using Lanternfold::Network::HttpEncoding;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  constexpr std::string_view names[] = {HttpEncoding::Gzip, HttpEncoding::Deflate, HttpEncoding::LZ4, ""};
  const std::string_view name = names[data[0] % 4];
  const std::span<const uint8_t> body(data + 1, size - 1);
  try {
    const std::vector<uint8_t> decoded = HttpEncoding::Decode(body, name);
    FuzzCheck(decoded.size() <= (size_t{256} << 20), "a decoded body beyond the bound");
    if (name.empty()) FuzzCheck(decoded.size() == body.size(), "no encoding changed the body");
  } catch (const HttpDecodingException&) {
    FuzzCheck(!name.empty(), "no encoding refused a body");
  }
  const std::vector<uint8_t> encoded = HttpEncoding::Encode(body, name);
  const std::vector<uint8_t> back = HttpEncoding::Decode(encoded, name);
  FuzzCheck(back.size() == body.size() && std::equal(back.begin(), back.end(), body.begin()),
            "an encoded body does not decode back");
  return 0;
}
