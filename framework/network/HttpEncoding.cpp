/*
 * Turns request and answer bodies into gzip, raw deflate or lz4 form and back, picking the codec
 * by name. Gzip and deflate share one pair of zlib routines that differ only in windowBits, while
 * lz4 has its own framing with an 8-byte header. Each decoder takes a bound and checks it before
 * its output grows. Inside, a bad body is a FormatError; the public Decode wraps what a decoder
 * throws in an HttpDecodingException. The only shared state is the atomic default bound.
 */
#include "framework/network/HttpEncoding.hpp"

#include <lz4.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace Lanternfold::Network {

namespace {

// No lz4 block expands by more than this, so a larger claim is refused before allocating.
constexpr uint64_t kMaxLz4Ratio = 255;

// zlib's windowBits of a gzip member (a raw deflate stream is -15).
constexpr int GzipWindowBits = 15 + 16;

// windowBits: -15 raw deflate, GzipWindowBits gzip.
std::vector<uint8_t> ZlibEncode(std::span<const uint8_t> data, int windowBits) {
  z_stream zs{};
  if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw Engyn::InvalidOperationError("deflateInit2 failed");
  // deflateBound gives the worst-case size for this stream's settings, so one deflate call with
  // Z_FINISH can write everything and no output loop is needed.
  std::vector<uint8_t> out(deflateBound(&zs, static_cast<uLong>(data.size())) + 32);
  zs.next_in = const_cast<Bytef*>(data.data());
  zs.avail_in = static_cast<uInt>(data.size());
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(out.size());
  int rc = deflate(&zs, Z_FINISH);
  // total_out is read here while the stream is still set up; deflateEnd then frees zlib's state
  // before the result check, so a failure doesn't leak it.
  out.resize(zs.total_out);
  deflateEnd(&zs);
  if (rc != Z_STREAM_END) throw Engyn::InvalidOperationError("deflate failed");
  return out;
}

// The caller has already checked needed against bound. With capacity 16384 and needed 20000 it
// reserves 32768, or 24000 if that is the bound.
void Grow(std::vector<uint8_t>& out, size_t needed, size_t bound) {
  // Doubling, but never a capacity past the bound.
  if (needed <= out.capacity()) return;
  out.reserve(std::min(bound, std::max(needed, out.capacity() * 2)));
}

// Decodes through a fixed chunk, because the stream does not tell its decoded size in advance.
// Each throw is preceded by inflateEnd, since z_stream has no destructor to free its state.
std::vector<uint8_t> ZlibDecode(std::span<const uint8_t> data, int windowBits, size_t bound) {
  z_stream zs{};
  if (inflateInit2(&zs, windowBits) != Z_OK) throw Engyn::InvalidOperationError("inflateInit2 failed");
  std::vector<uint8_t> out;
  uint8_t chunk[16384];
  zs.next_in = const_cast<Bytef*>(data.data());
  zs.avail_in = static_cast<uInt>(data.size());
  int rc = Z_OK;
  for (;;) {
    // The end of a member is handled at the top of the next pass, after its last chunk has been
    // appended below.
    if (rc == Z_STREAM_END) {
      // A gzip body may be several members one after another (as a proxy may send it): each is
      // decoded into the same output, within the same bound. Anything else after a member is a
      // fault of the body, not an end of it.
      if (windowBits != GzipWindowBits || zs.avail_in == 0) break;
      // 0x1f 0x8b are the two bytes that start a gzip member.
      if (zs.avail_in < 2 || zs.next_in[0] != 0x1f || zs.next_in[1] != 0x8b) {
        inflateEnd(&zs);
        throw Engyn::FormatError("trailing bytes after the gzip member");
      }
      // The reset keeps next_in and avail_in, so decoding goes on at the next member. It clears
      // total_out, which is why the bound is checked against out.size().
      if (inflateReset(&zs) != Z_OK) {
        inflateEnd(&zs);
        throw Engyn::InvalidOperationError("inflateReset failed");
      }
      rc = Z_OK;
    }
    zs.next_out = chunk;
    zs.avail_out = sizeof(chunk);
    rc = inflate(&zs, Z_NO_FLUSH);
    if (rc != Z_OK && rc != Z_STREAM_END) {
      std::string msg = zs.msg ? zs.msg : "truncated or corrupt stream";
      inflateEnd(&zs);
      throw Engyn::FormatError(msg);
    }
    const size_t produced = sizeof(chunk) - zs.avail_out;
    // out.size() never exceeds bound, so the subtraction cannot wrap. With bound 20000 and 16384
    // bytes held, a chunk of 3616 still fits and 3617 fails.
    if (produced > bound - out.size()) {
      inflateEnd(&zs);
      throw Engyn::FormatError("decoded body too large");
    }
    Grow(out, out.size() + produced, bound);
    out.insert(out.end(), chunk, chunk + produced);
    // Input is used up with room left in the chunk and no end mark, so more input was needed. A
    // full chunk proves nothing, as zlib may hold more output, and the loop runs again.
    if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) {
      inflateEnd(&zs);
      throw Engyn::FormatError("truncated stream");
    }
  }
  inflateEnd(&zs);
  return out;
}

// Lowest byte first whatever the machine's order: 300 is stored as 2C 01 00 00.
void PutU32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
uint32_t GetU32(const uint8_t* p) {
  // Each byte is widened before its shift; as a plain int, a high byte of 0x80 or more shifted by
  // 24 would reach the sign bit.
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

std::vector<uint8_t> Lz4Encode(std::span<const uint8_t> data) {
  // This check comes before the casts: LZ4 takes int sizes, and the header holds 32-bit lengths.
  if (data.size() > static_cast<size_t>(LZ4_MAX_INPUT_SIZE))
    throw Engyn::ArgumentError("Body too large for lz4");
  const int size = static_cast<int>(data.size());
  std::vector<uint8_t> out(8 + static_cast<size_t>(LZ4_compressBound(size)));
  int n = size == 0
              ? 0
              : LZ4_compress_default(reinterpret_cast<const char*>(data.data()),
                                     reinterpret_cast<char*>(out.data() + 8), size, LZ4_compressBound(size));
  // Covers a failed call, empty input and a block that gains nothing. Five bytes need a six-byte
  // block, so they are stored as they are, 13 bytes with the header; an empty body becomes a
  // header of zeros.
  if (n <= 0 || n >= size) {
    // Not smaller: the bytes themselves, both lengths equal.
    out.resize(8 + data.size());
    if (!data.empty()) std::memcpy(out.data() + 8, data.data(), data.size());
    n = size;
  } else {
    out.resize(8 + static_cast<size_t>(n));
  }
  PutU32(out.data(), static_cast<uint32_t>(size));
  PutU32(out.data() + 4, static_cast<uint32_t>(n));
  return out;
}

std::vector<uint8_t> Lz4Decode(std::span<const uint8_t> data, size_t bound) {
  if (data.size() < 8) throw Engyn::FormatError("lz4 body shorter than its header");
  const uint32_t decoded = GetU32(data.data());
  const uint32_t payload = GetU32(data.data() + 4);
  // The size was checked to be at least 8, so the subtraction cannot wrap.
  if (payload > data.size() - 8) throw Engyn::FormatError("lz4 payload longer than the body");
  if (decoded > bound) throw Engyn::FormatError("decoded body too large");
  const uint8_t* in = data.data() + 8;
  // Encode writes equal lengths only for stored bytes, so this needs no decompression. The copy
  // stays within the body because decoded is at most payload here.
  if (payload >= decoded) return std::vector<uint8_t>(in, in + decoded);
  // The product is taken in 64 bits, as it can pass 32. A payload of 10 may claim at most 2550
  // bytes, and an empty one nothing.
  if (decoded > uint64_t{payload} * kMaxLz4Ratio)
    throw Engyn::FormatError("lz4 decoded length larger than its payload allows");
  std::vector<uint8_t> out(decoded);
  int n = LZ4_decompress_safe(reinterpret_cast<const char*>(in), reinterpret_cast<char*>(out.data()),
                              static_cast<int>(payload), static_cast<int>(decoded));
  // A block that ends early is refused too, otherwise the tail of out would be zeros passed off as
  // data.
  if (n < 0 || static_cast<uint32_t>(n) != decoded)
    throw Engyn::FormatError("lz4 block does not match its length");
  return out;
}

[[noreturn]] void Unknown() {
  throw Engyn::NotSupportedError("Unknown encoding.");
}

}  // namespace

bool HttpEncoding::IsCompressed(std::string_view name) {
  return std::find(CompressedEncodings.begin(), CompressedEncodings.end(), name) != CompressedEncodings.end();
}

std::vector<uint8_t> HttpEncoding::Encode(std::span<const uint8_t> data, std::string_view name) {
  if (name.empty()) return std::vector<uint8_t>(data.begin(), data.end());
  if (name == LZ4) return Lz4Encode(data);
  if (name == Deflate) return ZlibEncode(data, -15);
  if (name == Gzip) return ZlibEncode(data, GzipWindowBits);
  Unknown();
}

std::vector<uint8_t> HttpEncoding::Decode(std::span<const uint8_t> data, std::string_view name) {
  // The bound is read at each call, so SetMaxDecodedSize affects later decodes and not one already
  // running.
  return Decode(data, name, MaxDecodedSize());
}

std::vector<uint8_t> HttpEncoding::Decode(std::span<const uint8_t> data, std::string_view name,
                                          size_t maxDecodedSize) {
  if (name.empty()) return std::vector<uint8_t>(data.begin(), data.end());
  // Set before each decoder runs, so that the handler can name the encoding that failed.
  const char* what = nullptr;
  try {
    if (name == LZ4) {
      what = "LZ4 decoding failed";
      return Lz4Decode(data, maxDecodedSize);
    }
    if (name == Deflate) {
      what = "deflate decoding failed";
      return ZlibDecode(data, -15, maxDecodedSize);
    }
    if (name == Gzip) {
      what = "gzip decoding failed";
      return ZlibDecode(data, GzipWindowBits, maxDecodedSize);
    }
  } catch (const std::exception&) {
    throw HttpDecodingException(what, std::current_exception());
  }
  // Outside the try block, so an unknown name stays a NotSupportedError and is not reported as a
  // bad body.
  Unknown();
}

}  // namespace Lanternfold::Network
