/*
 * Turns a four-part GET target into a file under one folder and replies with its bytes. The
 * constructor hands the back end a callback into Answer and the destructor takes it away again, so
 * the back end must outlive the route. A target that fails a check yields nullopt rather than an
 * error reply, which leaves the response to the back end.
 */
#include "framework/network/tests/backend/BundleFilesRoute.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "platform/engyn/assets/BundlePack.hpp"

namespace Lanternfold::Network::Testing {

BundleFilesRoute::BundleFilesRoute(LocalBackend& backend, std::filesystem::path folder)
    : _backend(backend), _folder(std::move(folder)) {
  _backend.SetStaticFiles(
      [this](std::string_view method, std::string_view target) { return Answer(method, target); });
}

BundleFilesRoute::~BundleFilesRoute() {
  _backend.SetStaticFiles(nullptr);
}

std::optional<Engyn::Testing::HttpReply> BundleFilesRoute::Answer(std::string_view method,
                                                                  std::string_view target) const {
  // A trailing slash is refused here because the loop below drops an empty last part: "/g/p/12/n/"
  // would otherwise split into the same four parts as "/g/p/12/n".
  if (method != "GET" || !target.starts_with('/') || target.ends_with('/')) return std::nullopt;
  std::vector<std::string_view> parts;
  for (std::string_view rest = target.substr(1); !rest.empty();) {
    const size_t slash = rest.find('/');
    parts.push_back(rest.substr(0, slash));
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
  }
  if (parts.size() != 4) return std::nullopt;
  for (std::string_view part : parts)
    if (!Engyn::BundlePack::IsSafeSegment(part)) return std::nullopt;
  if (!std::all_of(parts[2].begin(), parts[2].end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  std::filesystem::path file = _folder;
  for (std::string_view part : parts) file /= std::string(part);
  std::error_code ec;
  // With an error_code the check returns false on a file system failure instead of throwing.
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  Engyn::Testing::HttpReply reply;
  reply.headers = {{"Content-Type", "application/octet-stream"}};
  reply.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  ++_served;
  return reply;
}

}  // namespace Lanternfold::Network::Testing
