/*
 * Turns the end of a breadcrumb file into valid UTF-8 text for a report. Read takes the bytes from
 * disk and Tidy from memory; both leave the partial first line and the marker to FromTail, so they
 * cut alike.
 */
#include "framework/crash/BreadcrumbFileReader.hpp"

#include <fstream>
#include <vector>

#include "platform/engyn/core/Text.hpp"

namespace Lanternfold::Crash {

std::string BreadcrumbFileReader::FromTail(std::string_view tail, bool cut) {
  if (!cut) return Engyn::Utf8::Sanitize(tail);
  const size_t newline = tail.find('\n');
  // A cut tail "lo\nnext" gives the marker and "next"; a tail without a newline gives the marker
  // alone.
  tail = newline == std::string_view::npos ? std::string_view() : tail.substr(newline + 1);
  std::string out(CutMarker);
  out += Engyn::Utf8::Sanitize(tail);
  return out;
}

std::string BreadcrumbFileReader::Tidy(std::string_view content, size_t maxBytes) {
  if (content.size() <= maxBytes) return FromTail(content, false);
  return FromTail(content.substr(content.size() - maxBytes), true);
}

std::optional<std::string> BreadcrumbFileReader::Read(const std::string& path, size_t maxBytes) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  const bool cut = static_cast<uint64_t>(size) > maxBytes;
  const std::streamoff start = cut ? size - static_cast<std::streamoff>(maxBytes) : 0;
  in.seekg(start);
  std::vector<char> bytes(static_cast<size_t>(size - start));
  // An empty file skips the read and gives an empty text, while a failed read gives none.
  if (!bytes.empty() && !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
    return std::nullopt;
  return FromTail(std::string_view(bytes.data(), bytes.size()), cut);
}

}  // namespace Lanternfold::Crash
