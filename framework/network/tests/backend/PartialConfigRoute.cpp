/*
 * Answers a level-content query by picking, tab by tab, the files whose hash differs from the one
 * the asker sent. The constructor ties the path to Answer through a captured this, so the object
 * must stay in place while the back end can call it. Answer checks the id and every tab name
 * before a file path is built from them, and reads the files afresh on each request.
 */
#include "framework/network/tests/backend/PartialConfigRoute.hpp"

#include <fstream>
#include <iterator>
#include <optional>

namespace Lanternfold::Network::Testing {

namespace {

bool IsPlainName(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
  return true;
}

std::optional<std::string> Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

PartialConfigRoute::PartialConfigRoute(LocalBackend& backend, std::filesystem::path resources)
    : _resources(std::move(resources)) {
  backend.AddRoute(
      Path, [this](const BackendRequest& request) { return Answer(request); }, true, false);
}

BackendReply PartialConfigRoute::Answer(const BackendRequest& request) const {
  const auto id = request.queryParams.find("id");
  if (id == request.queryParams.end() || !IsPlainName(id->second))
    return LocalBackend::JsonReply(400, R"({"error":"the id is a plain name"})");
  std::string hashes, content;
  for (const auto& [key, value] : request.queryParams) {
    if (!key.starts_with("nodes[") || !key.ends_with("]")) continue;
    // The 6 characters of "nodes[" and the closing "]" make 7, so "nodes[ab]" (9 characters) gives
    // substr(6, 2), "ab". "nodes[]" gives an empty tab, which IsPlainName refuses with a 400.
    const std::string tab = key.substr(6, key.size() - 7);
    if (!IsPlainName(tab)) return LocalBackend::JsonReply(400, R"({"error":"a tab is a plain name"})");
    const auto hash = Read(_resources / (id->second + "_" + tab + "_bundle_hash.txt"));
    const auto data = Read(_resources / (id->second + "_" + tab + "_bundle_data.json"));
    // The asked hash is the asker's copy: an unchanged tab is left out.
    if (!hash || !data || value == *hash) continue;
    const std::string name = LocalBackend::JsonQuoted(tab);
    hashes += (hashes.empty() ? "" : ",") + name + ":" + LocalBackend::JsonQuoted(*hash);
    // The file's text goes in unquoted and unparsed, so it must itself be valid JSON or the whole
    // answer breaks.
    content += (content.empty() ? "" : ",") + name + ":" + *data;
  }
  return LocalBackend::JsonReply(200, "{\"hashes\":{" + hashes + "},\"content\":{" + content + "}}");
}

}  // namespace Lanternfold::Network::Testing
