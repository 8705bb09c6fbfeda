/*
 * Packs a folder's files into one run of bytes and unpacks such bytes again. FilesOf loads and
 * sorts the files, Write lays them out behind a header, and Read walks the same layout through a
 * Cursor, copying out each name and its content. FilesOf and Read apply the same name rule and
 * limits, so a list from FilesOf gives a pack that Read accepts. Read reports faults through its
 * return value and error text, while FilesOf throws IOError.
 */
#include "platform/engyn/assets/BundlePack.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>

#include "platform/engyn/core/Exceptions.hpp"

namespace Engyn {

namespace {

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutU16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

// Reads forward through the bytes; every take is checked against what is left.
struct Cursor {
  std::span<const uint8_t> bytes;
  size_t at = 0;
  size_t Left() const { return bytes.size() - at; }
  // With fewer than four bytes left, v and the position stay untouched and the caller gets false.
  bool U32(uint32_t& v) {
    if (Left() < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
    at += 4;
    return true;
  }
  bool U16(uint16_t& v) {
    if (Left() < 2) return false;
    v = static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
    at += 2;
    return true;
  }
  // Does no check of its own: n must not exceed Left(), because subspan past the end is undefined.
  // Read compares each length before it calls this.
  std::span<const uint8_t> Take(size_t n) {
    std::span<const uint8_t> part = bytes.subspan(at, n);
    at += n;
    return part;
  }
};

}  // namespace

bool BundlePack::IsSafeSegment(std::string_view name) {
  // No ".." anywhere: the loaders refuse such names, so no pack holds one either.
  if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == '-';
  });
}

bool BundlePack::Read(std::span<const uint8_t> bytes, std::vector<File>& files, std::string& error) {
  files.clear();
  // Entries read before the fault are dropped too, so a caller never sees half a pack.
  auto fail = [&](std::string why) {
    files.clear();
    error = std::move(why);
    return false;
  };
  Cursor in{bytes};
  if (in.Left() < Magic.size() || !std::equal(Magic.begin(), Magic.end(), bytes.begin()))
    return fail("not a bundle pack");
  in.at = Magic.size();
  uint32_t format = 0, count = 0;
  if (!in.U32(format) || format != Format) return fail("unknown bundle pack format");
  if (!in.U32(count)) return fail("bundle pack cut short");
  // Both bounds on the count come before reserve, so a false count cannot ask for much memory. The
  // 7 is 2 + 4 + 1: with 20 bytes left at most 2 files fit, and a count of 3 is refused.
  if (count > MaxFiles) return fail("too many files in the bundle pack");
  // Each file takes at least its two lengths and one name byte.
  if (count > in.Left() / 7) return fail("bundle pack cut short");
  std::set<std::string, std::less<>> seen;
  files.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    uint16_t nameLength = 0;
    if (!in.U16(nameLength) || nameLength > in.Left()) return fail("bundle pack cut short");
    std::span<const uint8_t> nameBytes = in.Take(nameLength);
    std::string name(nameBytes.begin(), nameBytes.end());
    if (name.size() > MaxNameLength || !IsSafeSegment(name)) return fail("bad file name in the bundle pack");
    if (!seen.insert(name).second) return fail("a file twice in the bundle pack");
    uint32_t length = 0;
    if (!in.U32(length) || length > in.Left()) return fail("bundle pack cut short");
    std::span<const uint8_t> content = in.Take(length);
    files.push_back({std::move(name), std::vector<uint8_t>(content.begin(), content.end())});
  }
  if (in.Left() != 0) return fail("bytes after the bundle pack");
  error.clear();
  return true;
}

// Sizes are narrowed without a check, so the list must already keep the limits that Read enforces;
// a list from FilesOf does.
std::vector<uint8_t> BundlePack::Write(const std::vector<File>& files) {
  std::vector<uint8_t> out(Magic.begin(), Magic.end());
  PutU32(out, Format);
  PutU32(out, static_cast<uint32_t>(files.size()));
  for (const File& file : files) {
    PutU16(out, static_cast<uint16_t>(file.name.size()));
    out.insert(out.end(), file.name.begin(), file.name.end());
    PutU32(out, static_cast<uint32_t>(file.bytes.size()));
    out.insert(out.end(), file.bytes.begin(), file.bytes.end());
  }
  return out;
}

std::vector<BundlePack::File> BundlePack::FilesOf(const std::filesystem::path& folder) {
  std::vector<File> files;
  std::error_code ec;
  // If the folder cannot be opened, ec is set and the loop runs zero times; the test after the
  // loop then throws.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file()) continue;
    std::string name = entry.path().filename().string();
    if (!IsSafeSegment(name) || name.size() > MaxNameLength)
      throw IOError("The file name \"" + name + "\" cannot go into a bundle pack");
    std::ifstream in(entry.path(), std::ios::binary);
    if (!in) throw IOError("Cannot read " + entry.path().string());
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() > UINT32_MAX) throw IOError("The file " + entry.path().string() + " is too large");
    files.push_back({std::move(name), std::move(bytes)});
  }
  if (ec) throw IOError("Cannot read the folder " + folder.string() + ": " + ec.message());
  if (files.size() > MaxFiles) throw IOError("Too many files in " + folder.string());
  // Directory order is unspecified, so the sort is what makes the same files give the same pack
  // bytes.
  std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.name < b.name; });
  return files;
}

}  // namespace Engyn
