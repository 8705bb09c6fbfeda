/*
 * Does file work on paths that may be local names or URLs: IsUrl decides, reads of a URL go
 * through Download, and writes to one are refused. Helpers in the unnamed namespace decode text,
 * match patterns, list folders and resolve URIs. Find turns a file, folder or pattern into a file
 * list and reports the folder it searched; Copy and Compare cut that folder off each name to build
 * the path on the other side. Content is written through ReplaceFileAtomically, and
 * g_urlReadTimeout is shared by the downloads.
 */
#include "framework/io/FileUtils.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <regex>

#include "framework/base/Log.hpp"
#include "framework/io/FileStream.hpp"
#include "framework/io/MemoryStream.hpp"
#include "framework/io/UrlDownload.hpp"
#include "framework/utils/StringUtils.hpp"
#include "platform/engyn/app/AtomicFile.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Text.hpp"

namespace fs = std::filesystem;

namespace Lanternfold::IO {

namespace {

constexpr char Separator = '/';
double g_urlReadTimeout = FileUtils::DefaultUrlReadTimeout;

[[noreturn]] void ThrowErrno(int err, const std::string& what, const std::string& path) {
  if (err == ENOENT) throw Engyn::FileNotFoundError("Could not find file '" + path + "'.");
  if (err == EACCES || err == EPERM) throw Engyn::IOError("Access to the path '" + path + "' is denied.");
  throw Engyn::IOError(what + " '" + path + "': " + std::strerror(err));
}

// stat follows symbolic links, so a link to a file counts as one. A missing path or broken link
// gives false, not an error.
bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsDirectory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string DirectoryPart(const std::string& path) {
  size_t slash = path.find_last_of(Separator);
  if (slash == std::string::npos) return {};
  return slash == 0 ? std::string(1, Separator) : path.substr(0, slash);
}

// Replaced through a temporary file renamed over the target, so a crash mid-save leaves the old
// content. A replaced file keeps its mode; a new one is the user's alone, since saves and
// storages may hold the player's identity.
void ReplaceFileAtomically(const std::string& path, std::span<const uint8_t> bytes) {
  fs::path target = path;
  std::error_code ec;
  // A rename over a symbolic link would put a plain file in the link's place, so the link is
  // followed and the file it names is replaced.
  if (fs::is_symlink(target, ec)) target = fs::weakly_canonical(target, ec);
  fs::perms mode = fs::perms::owner_read | fs::perms::owner_write;
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode))
    mode = static_cast<fs::perms>(st.st_mode & 07777);
  Engyn::AtomicFile::Write(target,
                           std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), mode);
}

// Text from bytes with a byte-order mark honoured; malformed UTF-8 becomes U+FFFD.
std::string DecodeText(std::span<const uint8_t> b) {
  auto utf16 = [&](size_t start, bool bigEndian) {
    std::string out;
    out.reserve(b.size());
    for (size_t i = start; i + 1 < b.size(); i += 2) {
      char32_t u = bigEndian ? (b[i] << 8 | b[i + 1]) : (b[i + 1] << 8 | b[i]);
      // A high surrogate and the low one after it make one code point: D83D DE00 gives 0x10000 +
      // (0x3D << 10) + 0x200 = 0x1F600, and the extra step of 2 skips the second half.
      if (u >= 0xD800 && u <= 0xDBFF && i + 3 < b.size()) {
        char32_t lo = bigEndian ? (b[i + 2] << 8 | b[i + 3]) : (b[i + 3] << 8 | b[i + 2]);
        if (lo >= 0xDC00 && lo <= 0xDFFF) {
          u = 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00);
          i += 2;
        }
      }
      Engyn::Utf8::Append(out, u);
    }
    return out;
  };
  auto utf32 = [&](bool bigEndian) {
    std::string out;
    for (size_t i = 4; i + 3 < b.size(); i += 4) {
      char32_t u = bigEndian ? (char32_t(b[i]) << 24 | b[i + 1] << 16 | b[i + 2] << 8 | b[i + 3])
                             : (char32_t(b[i + 3]) << 24 | b[i + 2] << 16 | b[i + 1] << 8 | b[i]);
      Engyn::Utf8::Append(out, u);
    }
    return out;
  };
  // The four-byte marks are tested first, because the little-endian UTF-32 mark FF FE 00 00 begins
  // with the UTF-16 mark FF FE.
  if (b.size() >= 4 && b[0] == 0xFF && b[1] == 0xFE && b[2] == 0 && b[3] == 0) return utf32(false);
  if (b.size() >= 4 && b[0] == 0 && b[1] == 0 && b[2] == 0xFE && b[3] == 0xFF) return utf32(true);
  if (b.size() >= 2 && b[0] == 0xFF && b[1] == 0xFE) return utf16(2, false);
  if (b.size() >= 2 && b[0] == 0xFE && b[1] == 0xFF) return utf16(2, true);
  size_t start = b.size() >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF ? 3 : 0;
  std::string_view text(reinterpret_cast<const char*>(b.data()) + start, b.size() - start);
  if (Engyn::Utf8::IsValid(text)) return std::string(text);
  std::string out;
  size_t pos = 0;
  char32_t cp;
  while (Engyn::Utf8::Next(text, pos, cp)) Engyn::Utf8::Append(out, cp);
  return out;
}

// Cuts the characters in ZeroWidthSpaces from both ends and keeps those in the middle; text made
// of nothing else becomes empty.
std::string TrimZeroWidth(std::string text) {
  auto isZw = [](char32_t cp) { return FileUtils::ZeroWidthSpaces.find(cp) != std::u32string_view::npos; };
  std::u32string cps = Engyn::Utf8::ToCodePoints(text);
  size_t begin = 0, end = cps.size();
  while (begin < end && isZw(cps[begin])) ++begin;
  while (end > begin && isZw(cps[end - 1])) --end;
  if (begin == 0 && end == cps.size()) return text;
  return Engyn::Utf8::FromCodePoints(std::u32string_view(cps).substr(begin, end - begin));
}

detail::UrlResponse Download(const std::string& url) {
  return detail::DownloadUrl(url, g_urlReadTimeout);
}

std::vector<uint8_t> DownloadOrThrow(const std::string& url) {
  detail::UrlResponse response = Download(url);
  if (!response.Ok())
    throw Engyn::IOError("Could not read " + detail::UrlForMessage(url) + ": " + response.error);
  return std::move(response.bytes);
}

// The platform's search pattern: '*' any run of characters, '?' one character.
bool MatchesSearchPattern(std::string_view pattern, std::string_view name) {
  // starP and starN remember the last '*' and where its run ends in the name. On a mismatch the
  // run grows by one character and matching resumes after the star. With "a*b" and "aXbYb" the
  // star takes "X", "b" matches, "Y" fails, and the star grows to "XbY" so that the last "b" ends
  // the name.
  size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    // A star first: a '*' in the name is a letter, not the end of the pattern's star.
    if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++p;
      ++n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::vector<std::string> ListFiles(const std::string& base, const std::string& pattern, bool recursive) {
  std::vector<std::string> out;
  std::error_code ec;
  bool byRelativePath = pattern.find(Separator) != std::string::npos;
  auto consider = [&](const fs::directory_entry& e) {
    std::error_code fec;
    if (!e.is_regular_file(fec)) return;
    std::string full = e.path().string();
    std::string subject =
        byRelativePath ? e.path().lexically_relative(base).string() : e.path().filename().string();
    if (MatchesSearchPattern(pattern, subject)) out.push_back(full);
  };
  if (recursive) {
    for (fs::recursive_directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec))
      consider(*it);
  } else {
    for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) consider(*it);
  }
  if (ec) throw Engyn::IOError("Could not list '" + base + "': " + ec.message());
  std::sort(out.begin(), out.end());
  return out;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

// --- URIs, for Combine and MakeRelativePath -------------------------------------------------

struct Uri {
  std::string scheme, authority, path, query;
  bool hasAuthority = false, hasQuery = false;
};

Uri ParseUri(const std::string& text) {
  Uri u;
  size_t pos = 0;
  size_t colon = text.find(':');
  size_t firstDelim = text.find_first_of("/?#");
  // A colon ends a scheme just when it comes before any '/', '?' or '#', so "dir/a:b" stays a
  // plain path.
  if (colon != std::string::npos && colon > 0 && (firstDelim == std::string::npos || colon < firstDelim)) {
    u.scheme = text.substr(0, colon);
    pos = colon + 1;
  }
  size_t hash = text.find('#', pos);
  std::string rest = text.substr(pos, hash == std::string::npos ? std::string::npos : hash - pos);
  if (StartsWith(rest, "//")) {
    size_t end = rest.find_first_of("/?", 2);
    u.hasAuthority = true;
    u.authority = rest.substr(2, end == std::string::npos ? std::string::npos : end - 2);
    rest = end == std::string::npos ? "" : rest.substr(end);
  }
  size_t q = rest.find('?');
  if (q != std::string::npos) {
    u.hasQuery = true;
    u.query = rest.substr(q + 1);
    rest = rest.substr(0, q);
  }
  u.path = rest;
  return u;
}

// Each ".." drops the segment before it and is ignored when none is left. "/a/b/../c" gives
// "/a/c"; a final "." or ".." leaves a closing '/', so "/a/b/.." gives "/a/".
std::string RemoveDotSegments(std::string_view in) {
  std::vector<std::string_view> segs;
  bool absolute = StartsWith(in, "/");
  bool trailing = false;
  size_t i = absolute ? 1 : 0;
  // i may equal in.size(): after a closing '/' this yields an empty last segment, which puts the
  // '/' back when the segments are joined.
  while (i <= in.size()) {
    size_t j = in.find('/', i);
    std::string_view seg = in.substr(i, j == std::string_view::npos ? std::string_view::npos : j - i);
    trailing = false;
    if (seg == "..") {
      if (!segs.empty()) segs.pop_back();
      trailing = true;
    } else if (seg == ".") {
      trailing = true;
    } else {
      segs.push_back(seg);
    }
    if (j == std::string_view::npos) break;
    i = j + 1;
  }
  std::string out = absolute ? "/" : "";
  for (size_t k = 0; k < segs.size(); ++k) {
    if (k) out += '/';
    out += segs[k];
  }
  if (trailing && !segs.empty()) out += '/';
  return out;
}

std::string ToText(const Uri& u) {
  std::string out;
  if (!u.scheme.empty()) out += u.scheme + ":";
  if (u.hasAuthority) out += "//" + u.authority;
  out += u.path;
  if (u.hasQuery) out += "?" + u.query;
  return out;
}

// Reference resolution of RFC 3986, section 5.2.
std::string ResolveUri(const std::string& base, const std::string& ref) {
  Uri b = ParseUri(base), r = ParseUri(ref), t;
  if (!r.scheme.empty()) {
    t = r;
    t.path = RemoveDotSegments(r.path);
  } else if (r.hasAuthority) {
    t = r;
    t.scheme = b.scheme;
    t.path = RemoveDotSegments(r.path);
  } else {
    t.scheme = b.scheme;
    t.hasAuthority = b.hasAuthority;
    t.authority = b.authority;
    if (r.path.empty()) {
      t.path = b.path;
      t.hasQuery = r.hasQuery || b.hasQuery;
      t.query = r.hasQuery ? r.query : b.query;
    } else {
      if (StartsWith(r.path, "/")) {
        t.path = RemoveDotSegments(r.path);
      } else {
        // What follows the last '/' of the base path is dropped before joining, so a folder used
        // as base must end in '/'.
        std::string merged = b.hasAuthority && b.path.empty()
                                 ? "/" + r.path
                                 : b.path.substr(0, b.path.find_last_of('/') + 1) + r.path;
        t.path = RemoveDotSegments(merged);
      }
      t.hasQuery = r.hasQuery;
      t.query = r.query;
    }
  }
  return ToText(t);
}

// Decodes in one pass, so "%2541" gives "%41", not "A". A '%' without two hex digits after it is
// kept.
std::string PercentDecode(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size() && hex(s[i + 1]) >= 0 && hex(s[i + 2]) >= 0) {
      out += static_cast<char>(hex(s[i + 1]) * 16 + hex(s[i + 2]));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

std::string ToLowerAscii(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// A local path as a file URI's parts (made absolute first).
Uri LocalUri(const std::string& path) {
  Uri u;
  u.scheme = "file";
  u.hasAuthority = true;
  u.path = fs::absolute(path).lexically_normal().generic_string();
  return u;
}

}  // namespace

double FileUtils::UrlReadTimeout() {
  return g_urlReadTimeout;
}

void FileUtils::SetUrlReadTimeout(double seconds) {
  // Written as !(seconds > 0) so that NaN is refused along with zero and negative values.
  if (!(seconds > 0)) throw Engyn::OutOfRangeError("The URL read time-out must be positive.");
  g_urlReadTimeout = seconds;
}

bool FileUtils::IsUrl(std::string_view path) {
  return path.find("://") != std::string_view::npos;
}

bool FileUtils::ExistsFile(const std::string& path) {
  if (IsUrl(path)) return Download(path).Ok();
  return IsRegularFile(path);
}

bool FileUtils::ExistsDirectory(const std::string& path) {
  if (IsUrl(path)) return Download(path).Ok();
  return IsDirectory(path);
}

std::vector<uint8_t> FileUtils::ReadAllBytes(const std::string& path) {
  if (IsUrl(path)) return DownloadOrThrow(path);
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) ThrowErrno(errno, "Could not open file", path);
  std::vector<uint8_t> bytes;
  // ThrowErrno and resize can throw in mid-read; the catch closes the descriptor before passing
  // that on.
  try {
    struct stat st {};
    if (::fstat(fd, &st) != 0) ThrowErrno(errno, "Could not read file", path);
    if (S_ISDIR(st.st_mode)) throw Engyn::IOError("Could not read file '" + path + "': it is a directory");
    // The size is a hint only: files that report none (or change meanwhile) are read to the end.
    size_t capacity = st.st_size > 0 ? static_cast<size_t>(st.st_size) + 1 : 4096;
    size_t filled = 0;
    for (;;) {
      // The spare byte in capacity leaves room for the read that returns 0: a 10-byte file fills
      // 10 of 11 bytes and ends without growing. A full buffer doubles.
      if (filled == bytes.size()) bytes.resize(std::max(capacity, bytes.size() * 2));
      ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
      if (n < 0) {
        if (errno == EINTR) continue;
        ThrowErrno(errno, "Could not read file", path);
      }
      if (n == 0) break;
      filled += static_cast<size_t>(n);
    }
    bytes.resize(filled);
  } catch (...) {
    ::close(fd);
    throw;
  }
  ::close(fd);
  return bytes;
}

// Downloaded text also loses zero-width characters at its ends; local text keeps them.
std::string FileUtils::ReadAllText(const std::string& path) {
  if (IsUrl(path)) return TrimZeroWidth(DecodeText(DownloadOrThrow(path)));
  return DecodeText(ReadAllBytes(path));
}

std::shared_ptr<Stream> FileUtils::ReadFileStream(const std::string& path) {
  if (IsUrl(path)) return std::make_shared<MemoryStream>(DownloadOrThrow(path), false);
  return std::make_shared<FileStream>(path, FileMode::Open, FileAccess::Read);
}

std::string FileUtils::Combine(const std::string& basePath, const std::string& relPath) {
  if (IsUrl(basePath)) return ResolveUri(basePath, relPath);
  if (relPath.empty()) return basePath;
  if (basePath.empty() || relPath.front() == Separator) return relPath;
  if (basePath.back() == Separator) return basePath + relPath;
  return basePath + Separator + relPath;
}

bool FileUtils::IsWritable(const std::string& path) {
  if (IsUrl(path)) return false;
  struct stat st {};
  // A missing path counts as writable, since a write can create it; so does anything that isn't a
  // regular file.
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return true;
  // Read-only is the file's own mode, as it applies to us; not an access check, which root passes.
  mode_t bit = st.st_uid == ::geteuid() ? S_IWUSR : st.st_gid == ::getegid() ? S_IWGRP : S_IWOTH;
  return (st.st_mode & bit) != 0;
}

int64_t FileUtils::FileSize(const std::string& path) {
  if (IsUrl(path)) return 0;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) ThrowErrno(errno, "Could not read file", path);
  return st.st_size;
}

void FileUtils::CheckWritablePath(const std::string& path) {
  if (!IsWritable(path)) throw Engyn::IOError("Path needs to be writable.");
}

void FileUtils::CheckLocalPath(const std::string& path) {
  if (IsUrl(path)) throw Engyn::IOError("Path needs to be local.");
}

// Leaves an empty file, making the folders above it first. With overwrite an existing file is
// emptied in place, not replaced as in WriteAllBytes.
void FileUtils::CreateFile(const std::string& path, bool overwrite) {
  CheckLocalPath(path);
  if (IsRegularFile(path) && !overwrite) throw Engyn::IOError("File already exists.");
  std::string dir = DirectoryPart(path);
  if (!dir.empty()) CreateDirectory(dir);
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) ThrowErrno(errno, "Could not create file", path);
  ::close(fd);
}

void FileUtils::WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes) {
  // Replacing by rename needs no write permission on the old file, so without this check a
  // read-only file would be replaced. It refuses URLs too.
  CheckWritablePath(path);
  ReplaceFileAtomically(path, bytes);  // makes the missing folders too
}

void FileUtils::WriteAllText(const std::string& path, std::string_view text) {
  WriteAllBytes(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// False means the target exists and overwrite is off; other failures throw. The source may be a
// URL, and its mode isn't copied: a new target gets the owner-only mode of ReplaceFileAtomically.
bool FileUtils::CopyFile(const std::string& from, const std::string& to, bool overwrite) {
  if (!IsUrl(to) && IsRegularFile(to) && !overwrite) return false;
  CheckWritablePath(to);
  WriteAllBytes(to, ReadAllBytes(from));
  return true;
}

void FileUtils::CreateDirectory(const std::string& path) {
  CheckLocalPath(path);
  // An existing folder is a success. An error below is also passed over if the folder exists by
  // then, as when another process made it.
  if (IsDirectory(path)) return;
  // The user's alone: the folders made here hold the player's saves and caches.
  if (std::error_code ec = Engyn::AtomicFile::CreateFolders(fs::absolute(path)); ec && !IsDirectory(path))
    ThrowErrno(ec.value(), "Could not create directory", path);
}

// False means there was no such file; a failed removal throws. Given a link to a file, unlink
// removes the link and leaves the file.
bool FileUtils::DeleteFile(const std::string& path) {
  if (IsUrl(path) || !IsRegularFile(path)) return false;
  if (::unlink(path.c_str()) != 0) ThrowErrno(errno, "Could not delete file", path);
  return true;
}

bool FileUtils::DeleteDirectory(const std::string& path) {
  if (IsUrl(path) || !IsDirectory(path)) return false;
  std::error_code ec;
  fs::remove_all(path, ec);
  if (ec) ThrowErrno(ec.value(), "Could not delete directory", path);
  return true;
}

// An empty folder gives an empty list, a failed listing is logged and gives nullopt.
// CheckLocalPath stands outside the try, so a URL still throws.
std::optional<std::vector<std::string>> FileUtils::GetFilesInDirectory(const std::string& path) {
  CheckLocalPath(path);
  try {
    return ListFiles(fs::absolute(path).string(), "*", false);
  } catch (const std::exception& e) {
    Lanternfold::Base::Log::x(e);
    return std::nullopt;
  }
}

bool FileUtils::IsDirectoryEmpty(const std::string& path) {
  std::error_code ec;
  return IsDirectory(path) && fs::is_empty(path, ec) && !ec;
}

std::string FileUtils::CleanPath(std::string path) {
  while (!path.empty() && path.back() == Separator) path.pop_back();
  return path;
}

std::string FileUtils::SetDefaultFileName(const std::string& path, const std::string& filename) {
  if (IsDirectory(path) || (!path.empty() && path.back() == Separator)) return Combine(path, filename);
  return path;
}

// From "/a/b/c.txt" to "/a/d/e.txt": the from side keeps folders a and b, one segment is shared,
// so one "../" is followed by "d/e.txt".
std::string FileUtils::MakeRelativePath(const std::string& fromPath, const std::string& toPath) {
  if (fromPath.empty()) throw Engyn::ArgumentNullError("fromPath");
  if (toPath.empty()) throw Engyn::ArgumentNullError("toPath");
  Uri from = IsUrl(fromPath) ? ParseUri(fromPath) : LocalUri(fromPath);
  Uri to = IsUrl(toPath) ? ParseUri(toPath) : LocalUri(toPath);
  // No relative path leads to another scheme or host, so toPath comes back unchanged. These two
  // ignore ASCII case; path segments don't.
  if (ToLowerAscii(from.scheme) != ToLowerAscii(to.scheme) ||
      ToLowerAscii(from.authority) != ToLowerAscii(to.authority))
    return toPath;
  // Relative to the directory of fromPath: its last segment names a file unless it ends with '/'.
  std::string fromDir = from.path.substr(0, from.path.find_last_of('/') + 1);
  std::vector<std::string_view> a, b;
  auto split = [](std::string_view s, std::vector<std::string_view>& out) {
    for (size_t i = 0; i < s.size();) {
      size_t j = s.find('/', i);
      if (j == std::string_view::npos) j = s.size();
      if (j > i) out.push_back(s.substr(i, j - i));
      i = j + 1;
    }
  };
  split(fromDir, a);
  std::string_view toView = to.path;
  split(toView, b);
  // split drops empty segments and with them the closing '/', so it is remembered here and put
  // back at the end.
  bool toIsDir = !toView.empty() && toView.back() == '/';
  size_t common = 0;
  // The last segment of toPath is compared too, so "a/b" relative to "a/b/" is "../b".
  while (common < a.size() && common < b.size() && a[common] == b[common] &&
         (common + 1 < b.size() || toIsDir))
    ++common;
  std::string rel;
  for (size_t i = common; i < a.size(); ++i) rel += "../";
  for (size_t i = common; i < b.size(); ++i) {
    rel += b[i];
    if (i + 1 < b.size() || toIsDir) rel += '/';
  }
  if (to.hasQuery) rel += "?" + to.query;
  // The directory separator and its alternative are one character on this platform.
  return PercentDecode(rel);
}

// Two zero bytes in a row within the first 512 mark a file as binary. A single zero doesn't, so
// UTF-16 text such as 41 00 42 00 isn't taken for binary.
bool FileUtils::IsBinary(const std::string& path) {
  std::vector<uint8_t> bytes = ReadAllBytes(path);
  size_t n = std::min<size_t>(bytes.size(), 512);
  for (size_t i = 1; i < n; ++i)
    if (bytes[i] == 0 && bytes[i - 1] == 0) return true;
  return false;
}

bool FileUtils::GlobMatch(std::string_view pattern, std::string_view value) {
  return MatchesSearchPattern(pattern, value);
}

bool FileUtils::IsWildcard(std::string_view path) {
  return path.find_first_of("?*") != std::string_view::npos;
}

std::string FileUtils::GetWildcardBasePath(const std::string& path) {
  std::string clean = CleanPath(path);
  size_t wildcard = clean.find_first_of("?*");
  if (wildcard == std::string::npos) return clean;
  size_t slash = clean.find_last_of(Separator, wildcard);
  return slash == std::string::npos ? std::string() : clean.substr(0, slash);
}

std::vector<std::string> FileUtils::Find(const std::string& src) {
  std::optional<std::string> dir;
  return Find(src, dir);
}

// dirOut tells the caller how to read the result: unset when src is a single file, otherwise the
// folder searched, with a closing '/' once it was listed, ready to be cut off each name.
std::vector<std::string> FileUtils::Find(const std::string& src, std::optional<std::string>& dirOut) {
  CheckLocalPath(src);
  dirOut.reset();
  if (IsRegularFile(src)) return {src};
  std::string base, pattern;
  bool recursive;
  if (IsDirectory(src)) {
    base = src;
    pattern = "*";
    recursive = true;
  } else {
    std::string path = src;
    recursive = path.find("**") != std::string::npos;
    for (size_t at; (at = path.find("**")) != std::string::npos;) path.replace(at, 2, "*");
    base = GetWildcardBasePath(path);
    std::string rest = path.size() > base.size() ? path.substr(base.size() + (base.empty() ? 0 : 1)) : "";
    pattern = rest.empty() ? "*" : rest;
  }
  // There is no folder to list. dirOut still gets the base, so Compare can go on to the
  // destination when the source folder is missing.
  if (pattern.empty() || base.empty() || !IsDirectory(base)) {
    dirOut = base;
    if (IsRegularFile(src)) return {src};
    return {};
  }
  std::vector<std::string> files = ListFiles(base, pattern, recursive);
  dirOut = CleanPath(base) + Separator;
  return files;
}

// Find has finished before the first copy, so files written here aren't picked up as sources. A
// false from `each` skips that file; existing targets are overwritten.
void FileUtils::Copy(const std::string& src, const std::string& dst, const OperationFilter& each) {
  CheckLocalPath(dst);
  std::optional<std::string> dir;
  for (const std::string& file : Find(src, dir)) {
    // With dir "s/" and dst "d", "s/a/b.txt" goes to "d/a/b.txt". A single file leaves dir unset,
    // and dst is then the target's full name.
    std::string target = dir && StartsWith(file, *dir) ? Combine(dst, file.substr(dir->size())) : dst;
    if (!each || each(file, target)) CopyFile(file, target, true);
  }
}

void FileUtils::ReplaceFileNames(const std::string& path, const std::string& pattern,
                                 const Replacements& repls, const OperationFilter& dlg) {
  CheckLocalPath(path);
  // Compiled before the first rename, so a bad expression throws with nothing changed.
  std::vector<std::pair<std::regex, std::string>> compiled;
  for (const auto& [expr, repl] : repls) compiled.emplace_back(std::regex(expr), repl);
  auto rename = [&](const std::string& name) {
    std::string out = name;
    for (const auto& [re, repl] : compiled) out = std::regex_replace(out, re, repl);
    return out;
  };
  // Names are gathered before any rename, since renaming while iterating could skip an entry or
  // show it twice.
  std::vector<std::string> files, dirs;
  std::error_code ec;
  for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code fec;
    if (it->is_directory(fec))
      dirs.push_back(it->path().filename().string());
    else if (it->is_regular_file(fec))
      files.push_back(it->path().filename().string());
  }
  if (ec) throw Engyn::IOError("Could not list '" + path + "': " + ec.message());
  std::sort(files.begin(), files.end());
  std::sort(dirs.begin(), dirs.end());
  auto move = [&](const std::string& from, const std::string& to) {
    fs::rename(from, to, ec);
    if (ec) ThrowErrno(ec.value(), "Could not rename", from);
  };
  for (const std::string& name : files) {
    if (!GlobMatch(pattern, name)) continue;
    std::string oldPath = Combine(path, name), newPath = Combine(path, rename(name));
    if (newPath != oldPath && (!dlg || dlg(oldPath, newPath))) move(oldPath, newPath);
  }
  // A folder is renamed first and then entered under its new name, held in `next`. One that
  // doesn't match the pattern is entered all the same, but when dlg refuses a rename that folder's
  // content is left alone too.
  for (const std::string& name : dirs) {
    std::string oldPath = Combine(path, name), next = oldPath;
    if (GlobMatch(pattern, name)) {
      std::string newPath = Combine(path, rename(name));
      if (newPath != oldPath) {
        if (dlg && !dlg(oldPath, newPath)) continue;
        move(oldPath, newPath);
        next = newPath;
      }
    }
    ReplaceFileNames(next, pattern, repls, dlg);
  }
}

// Writes back UTF-8 without a byte-order mark, whatever the encoding was, and does so even if
// nothing matched.
void FileUtils::ReplaceTextInFile(const std::string& path, const Replacements& repls) {
  std::string text = ReadAllText(path);
  for (const auto& [expr, repl] : repls) text = std::regex_replace(text, std::regex(expr), repl);
  WriteAllText(path, text);
}

std::map<std::string, std::string> FileUtils::Compare(const std::string& src, const std::string& dst) {
  return Compare(src, dst, true,
                 [](const std::string& a, const std::string& b) { return !CompareFiles(a, b); });
}

std::map<std::string, std::string> FileUtils::Compare(const std::string& src, const std::string& dst,
                                                      const OperationFilter& op) {
  return Compare(src, dst, true, op);
}

// Unlike Compare, leaves out files found just in dst.
std::map<std::string, std::string> FileUtils::CompareSource(const std::string& src, const std::string& dst) {
  return Compare(src, dst, false,
                 [](const std::string& a, const std::string& b) { return !CompareFiles(a, b); });
}

std::map<std::string, std::string> FileUtils::CompareSource(const std::string& src, const std::string& dst,
                                                            const OperationFilter& op) {
  return Compare(src, dst, false, op);
}

std::map<std::string, std::string> FileUtils::Compare(const std::string& src, const std::string& dst,
                                                      bool checkDst, const OperationFilter& op) {
  // A pair is kept when op returns true. The first pass goes from src to dst, the second from dst
  // back to src to catch files src lacks; a pair seen in both is put to op twice under one key.
  CheckLocalPath(src);
  CheckLocalPath(dst);
  std::map<std::string, std::string> result;
  std::optional<std::string> srcDir;
  for (const std::string& file : Find(src, srcDir)) {
    std::string other = srcDir && StartsWith(file, *srcDir) ? Combine(dst, file.substr(srcDir->size())) : dst;
    if (op(file, other)) result[file] = other;
  }
  // srcDir is unset when src is a single file, which the first pass has settled.
  if (!srcDir || !checkDst) return result;
  std::string dstPath = dst;
  if (IsDirectory(dst) && IsWildcard(src)) {
    std::string base = GetWildcardBasePath(src);
    dstPath = Combine(dst, src.substr(std::min(src.size(), base.size() + (base.empty() ? 0 : 1))));
  }
  std::optional<std::string> dstDir;
  for (const std::string& file : Find(dstPath, dstDir)) {
    std::string other =
        dstDir && StartsWith(file, *dstDir) ? Combine(*srcDir, file.substr(dstDir->size())) : *srcDir;
    if (op(other, file)) result[other] = file;
  }
  return result;
}

bool FileUtils::CompareFiles(const std::string& path1, const std::string& path2) {
  CheckLocalPath(path1);
  CheckLocalPath(path2);
  bool e1 = IsRegularFile(path1), e2 = IsRegularFile(path2);
  // Two missing files count as equal, one missing as different.
  if (!e1 || !e2) return e1 == e2;
  if (path1 == path2) return true;
  if (FileSize(path1) != FileSize(path2)) return false;
  FileStream a(path1, FileMode::Open, FileAccess::Read), b(path2, FileMode::Open, FileAccess::Read);
  uint8_t bufA[16384], bufB[16384];
  for (;;) {
    // Read returns less than asked just at the end of the file and throws on errors, so unequal
    // counts mean unequal lengths, and 0 from both means no difference was found.
    size_t na = a.Read(bufA, sizeof bufA), nb = b.Read(bufB, sizeof bufB);
    if (na != nb || std::memcmp(bufA, bufB, na) != 0) return false;
    if (na == 0) return true;
  }
}

}  // namespace Lanternfold::IO
