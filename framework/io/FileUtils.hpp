#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/io/Stream.hpp"

namespace Lanternfold::IO {

// Every file operation of the framework and the game. A path containing "://" is a URL and is
// read through the engine's web request (http, https and file URLs only); every other path is
// local. Writes replace files atomically (a temporary file in the same folder, renamed over
// the target), so a crash mid-save leaves the old content; under the data-folder lock the first
// write into a folder removes the temporaries a killed process left there. Folders are made
// for the user alone (0700).
class FileUtils {
 public:
  // Trimmed from both ends of text read from a URL.
  static constexpr std::u32string_view ZeroWidthSpaces = U"\uFEFF\u200B";
  static constexpr double DefaultUrlReadTimeout = 30.0;

  // Decides, pair by pair, whether a copy, rename or comparison result takes place.
  using OperationFilter = std::function<bool(const std::string& src, const std::string& dst)>;
  // (regular expression, replacement) pairs, applied in order.
  using Replacements = std::vector<std::pair<std::string, std::string>>;

  // How long a URL read may block before it fails with an IOError; 30 s unless set.
  static double UrlReadTimeout();
  static void SetUrlReadTimeout(double seconds);

  static bool IsUrl(std::string_view path);
  static bool ExistsFile(const std::string& path);
  static bool ExistsDirectory(const std::string& path);
  // A failed URL request is an IOError, never its error body.
  static std::vector<uint8_t> ReadAllBytes(const std::string& path);
  // Local files: UTF-8, a byte-order mark honoured, not trimmed. URLs: trimmed of ZeroWidthSpaces.
  static std::string ReadAllText(const std::string& path);
  static std::shared_ptr<Stream> ReadFileStream(const std::string& path);
  // A URL base resolves relPath as a URI reference; a local base joins the two as paths.
  static std::string Combine(const std::string& basePath, const std::string& relPath);
  static bool IsWritable(const std::string& path);
  static int64_t FileSize(const std::string& path);

  static void CreateFile(const std::string& path, bool overwrite = false);
  static void WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes);
  // UTF-8 without a byte-order mark.
  static void WriteAllText(const std::string& path, std::string_view text);
  static bool CopyFile(const std::string& from, const std::string& to, bool overwrite = false);
  static void CreateDirectory(const std::string& path);
  static bool DeleteFile(const std::string& path);
  static bool DeleteDirectory(const std::string& path);
  // Full paths of the files directly in the directory; none (logged) when the listing fails.
  static std::optional<std::vector<std::string>> GetFilesInDirectory(const std::string& path);
  static bool IsDirectoryEmpty(const std::string& path);
  static std::string CleanPath(std::string path);
  static std::string SetDefaultFileName(const std::string& path, const std::string& filename);
  static std::string MakeRelativePath(const std::string& fromPath, const std::string& toPath);
  // Two consecutive zero bytes within the first 512.
  static bool IsBinary(const std::string& path);
  static bool GlobMatch(std::string_view pattern, std::string_view value);
  static bool IsWildcard(std::string_view path);

  // File sets, renaming and comparing (tools).
  static std::string GetWildcardBasePath(const std::string& path);
  static std::vector<std::string> Find(const std::string& src);
  static std::vector<std::string> Find(const std::string& src, std::optional<std::string>& dirOut);
  static void Copy(const std::string& src, const std::string& dst, const OperationFilter& each = {});
  static void ReplaceFileNames(const std::string& path, const std::string& pattern, const Replacements& repls,
                               const OperationFilter& dlg = {});
  static void ReplaceTextInFile(const std::string& path, const Replacements& repls);
  static std::map<std::string, std::string> Compare(const std::string& src, const std::string& dst);
  static std::map<std::string, std::string> Compare(const std::string& src, const std::string& dst,
                                                    const OperationFilter& op);
  static std::map<std::string, std::string> CompareSource(const std::string& src, const std::string& dst);
  static std::map<std::string, std::string> CompareSource(const std::string& src, const std::string& dst,
                                                          const OperationFilter& op);
  // True for the same content (or two missing files).
  static bool CompareFiles(const std::string& path1, const std::string& path2);

 private:
  static void CheckWritablePath(const std::string& path);
  static void CheckLocalPath(const std::string& path);
  static std::map<std::string, std::string> Compare(const std::string& src, const std::string& dst,
                                                    bool checkDst, const OperationFilter& op);
};

}  // namespace Lanternfold::IO
