// The HTTP body decoders (gzip, raw deflate, lz4, none; zlib-wrapped streams, seeded, come in as
// bodies the others must refuse cleanly). Input: one byte picking the encoding, two bytes (little
// endian) setting the decoded-size bound, then the body. A body decodes within the bound or fails
// with HttpDecodingException, and what the encoder writes decodes back to the same bytes.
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
  if (size < 3) return 0;
  constexpr std::string_view names[] = {HttpEncoding::Gzip, HttpEncoding::Deflate, HttpEncoding::LZ4, ""};
  const std::string_view name = names[data[0] % 4];
  // 0xFFFF stands for the default bound; anything else is a bound of 0 to 1 MiB in 16-byte steps.
  const unsigned raw = data[1] | unsigned{data[2]} << 8;
  const size_t bound = raw == 0xFFFF ? HttpEncoding::DefaultMaxDecodedSize : size_t{raw} * 16;
  const std::span<const uint8_t> body(data + 3, size - 3);
  try {
    const std::vector<uint8_t> decoded = HttpEncoding::Decode(body, name, bound);
    if (name.empty()) {
      FuzzCheck(decoded.size() == body.size(), "no encoding changed the body");
    } else {
      FuzzCheck(decoded.size() <= bound, "a decoded body beyond the bound");
    }
  } catch (const HttpDecodingException&) {
    FuzzCheck(!name.empty(), "no encoding refused a body");
  }
  const std::vector<uint8_t> encoded = HttpEncoding::Encode(body, name);
  try {
    const std::vector<uint8_t> back = HttpEncoding::Decode(encoded, name, bound);
    FuzzCheck(back.size() == body.size() && std::equal(back.begin(), back.end(), body.begin()),
              "an encoded body does not decode back");
  } catch (const HttpDecodingException&) {
    FuzzCheck(body.size() > bound, "an encoded body within the bound refused");
  }
  return 0;
}
