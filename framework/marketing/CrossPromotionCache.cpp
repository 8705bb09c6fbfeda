/*
 * Keeps files in one folder, each named by the SHA-256 of its URL plus a known extension. Lookup,
 * reading, writing and removal go through PathFor, which gives no path for a URL that isn't http
 * or https or when no folder is set. Prune works the other way round: it lists the folder and
 * deletes cache files that no URL in the given list maps to.
 */
#include "framework/marketing/CrossPromotionCache.hpp"

#include <array>
#include <exception>
#include <fstream>
#include <set>
#include <system_error>

#include "framework/base/Log.hpp"
#include "platform/engyn/app/AtomicFile.hpp"

namespace Lanternfold::CrossPromotion {

namespace fs = std::filesystem;

namespace {

constexpr const char* Tag = "CrossPromotion";
constexpr size_t HashChars = 64;

// One constant for each round in Compress. A changed value would change every file name and orphan
// the files already stored.
constexpr std::array<uint32_t, 64> K = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// Valid for n from 1 to 31; with 0 the left shift would be by 32, which is undefined. The calls
// here use 2 to 25.
constexpr uint32_t Rotr(uint32_t x, int n) {
  return (x >> n) | (x << (32 - n));
}

// Reads exactly 64 bytes and folds them into h, so the blocks of a message must be passed in
// order.
void Compress(std::array<uint32_t, 8>& h, const uint8_t* block) {
  std::array<uint32_t, 64> w{};
  // Bytes are joined with the highest first, whatever the machine's byte order: 01 02 03 04
  // becomes 0x01020304.
  for (int i = 0; i < 16; ++i)
    w[i] = (uint32_t{block[i * 4]} << 24) | (uint32_t{block[i * 4 + 1]} << 16) |
           (uint32_t{block[i * 4 + 2]} << 8) | uint32_t{block[i * 4 + 3]};
  for (int i = 16; i < 64; ++i) {
    const uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
    const uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
    w[i] = w[i - 16] + s0 + w[i - 7] + s1;
  }
  uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], hh = h[7];
  for (int i = 0; i < 64; ++i) {
    const uint32_t t1 = hh + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + ((e & f) ^ (~e & g)) + K[i] + w[i];
    const uint32_t t2 = (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
    hh = g;
    g = f;
    f = e;
    e = d + t1;
    d = c;
    c = b;
    b = a;
    a = t1 + t2;
  }
  // Adding to the state from before the rounds, instead of replacing it, chains this block to the
  // earlier ones. Overflow wraps, as unsigned arithmetic does.
  h[0] += a;
  h[1] += b;
  h[2] += c;
  h[3] += d;
  h[4] += e;
  h[5] += f;
  h[6] += g;
  h[7] += hh;
}

bool IsHttpScheme(std::string_view url) {
  const size_t colon = url.find("://");
  if (colon == std::string_view::npos) return false;
  std::string scheme(url.substr(0, colon));
  for (char& ch : scheme) ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
  return (scheme == "http" || scheme == "https") && url.size() > colon + 3;
}

}  // namespace

std::string CrossPromotionCache::Sha256Hex(std::string_view bytes) {
  std::array<uint32_t, 8> h = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                               0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  size_t full = bytes.size() / 64;
  for (size_t i = 0; i < full; ++i) Compress(h, data + i * 64);
  // Holds the last partial block, then the byte 0x80, zeros, and the message length in the final 8
  // bytes.
  std::array<uint8_t, 128> tail{};
  const size_t rest = bytes.size() % 64;
  for (size_t i = 0; i < rest; ++i) tail[i] = data[full * 64 + i];
  tail[rest] = 0x80;
  // The 0x80 byte and the length need 9 bytes: 55 remaining bytes still fit in one block (55 + 9 =
  // 64), 56 need a second.
  const size_t tailSize = rest < 56 ? 64 : 128;
  const uint64_t bits = static_cast<uint64_t>(bytes.size()) * 8;
  // The length is in bits with the highest byte first: for 3 bytes the last byte is 24 and the
  // seven before it are 0.
  for (int i = 0; i < 8; ++i) tail[tailSize - 1 - i] = static_cast<uint8_t>(bits >> (8 * i));
  Compress(h, tail.data());
  if (tailSize == 128) Compress(h, tail.data() + 64);
  static constexpr char Hex[] = "0123456789abcdef";
  std::string out;
  out.reserve(HashChars);
  for (uint32_t word : h)
    for (int shift = 28; shift >= 0; shift -= 4) out += Hex[(word >> shift) & 0xF];
  return out;
}

std::string CrossPromotionCache::ExtensionOf(std::string_view url) {
  const size_t end = url.find_first_of("?#");
  const std::string_view path = url.substr(0, end);
  const size_t slash = path.rfind('/');
  const std::string_view segment = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const size_t dot = segment.rfind('.');
  if (dot == std::string_view::npos) return {};
  const std::string_view ext = segment.substr(dot + 1);
  // Case matters, so "PNG" gives no extension. The list must match the one in IsCacheFileName, or
  // Prune would pass over files stored with a new extension.
  if (ext == "png" || ext == "jpg" || ext == "assetBundle") return std::string(ext);
  return {};
}

std::optional<std::string> CrossPromotionCache::FileNameFor(std::string_view url) {
  if (!IsHttpScheme(url)) return std::nullopt;
  // The whole URL is hashed, query included, so "?v=1" and "?v=2" are stored as separate files.
  std::string name = Sha256Hex(url);
  const std::string ext = ExtensionOf(url);
  if (!ext.empty()) name += "." + ext;
  return name;
}

// Protects other files in the folder from Prune: only 64 lowercase hex digits, alone or with a
// known extension, count as a cache file.
bool CrossPromotionCache::IsCacheFileName(std::string_view name) {
  if (name.size() < HashChars) return false;
  for (size_t i = 0; i < HashChars; ++i) {
    const char ch = name[i];
    if (!((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f'))) return false;
  }
  const std::string_view rest = name.substr(HashChars);
  return rest.empty() || rest == ".png" || rest == ".jpg" || rest == ".assetBundle";
}

std::optional<fs::path> CrossPromotionCache::PathFor(std::string_view url) const {
  const std::optional<std::string> name = FileNameFor(url);
  if (!name || _folder.empty()) return std::nullopt;
  return _folder / *name;
}

bool CrossPromotionCache::Has(std::string_view url) const {
  const std::optional<fs::path> path = PathFor(url);
  std::error_code ec;
  return path && fs::is_regular_file(*path, ec);
}

bool CrossPromotionCache::Read(std::string_view url, std::vector<uint8_t>& bytes) const {
  // Emptied first, so a failed read never leaves a caller with the previous content.
  bytes.clear();
  const std::optional<fs::path> path = PathFor(url);
  if (!path) return false;
  std::error_code ec;
  const uintmax_t size = fs::file_size(*path, ec);
  // Checked before the buffer is sized, so an oversized file costs no memory.
  if (ec || size > MaxFileBytes) return false;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return false;
  bytes.resize(static_cast<size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // The file may have become shorter since its size was taken; a partial result is discarded.
  if (static_cast<size_t>(in.gcount()) != bytes.size()) {
    bytes.clear();
    return false;
  }
  return true;
}

bool CrossPromotionCache::Write(std::string_view url, const std::vector<uint8_t>& bytes) const {
  const std::optional<fs::path> path = PathFor(url);
  if (!path || bytes.size() > MaxFileBytes) return false;
  // A failed write is logged and reported as false, so a full disk doesn't stop the caller with an
  // exception.
  try {
    Engyn::AtomicFile::WriteUnflushed(
        *path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return true;
  } catch (const std::exception& e) {
    Base::Log::w(Tag, std::string("cannot cache a picture: ") + e.what());
    return false;
  }
}

bool CrossPromotionCache::Remove(std::string_view url) const {
  const std::optional<fs::path> path = PathFor(url);
  std::error_code ec;
  // Also false when there was no such file, since nothing was removed.
  return path && fs::remove(*path, ec);
}

size_t CrossPromotionCache::Prune(const std::vector<std::string>& keep) const {
  std::set<std::string> kept;
  // URLs that give no file name are skipped. An empty list keeps nothing, so every cache file
  // goes.
  for (const std::string& url : keep)
    if (const std::optional<std::string> name = FileNameFor(url)) kept.insert(*name);
  size_t removed = 0;
  std::error_code ec;
  if (_folder.empty() || !fs::is_directory(_folder, ec)) return 0;
  // Collected first and deleted afterwards, because it is unspecified whether a running directory
  // iterator notices removals.
  std::vector<fs::path> doomed;
  for (fs::directory_iterator it(_folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (it->is_regular_file(ec) && IsCacheFileName(name) && !kept.count(name)) doomed.push_back(it->path());
  }
  for (const fs::path& path : doomed)
    if (fs::remove(path, ec)) ++removed;
  return removed;
}

}  // namespace Lanternfold::CrossPromotion
