/*
 * Keeps JSON sections as files and answers reads and writes of them over HTTP. Handle is the entry
 * for requests: a scripted reply for the method wins, then the address, the token, the names and
 * the method are checked in that order, and SectionFile maps the four names to a path. Seed and
 * SeedLevels write through the same path mapping without a request, so a GET finds their documents
 * too. The mutex guards the queue of scripted replies. The handler given to the back end points at
 * this object, which must stay alive while requests can arrive.
 */
#include "framework/network/tests/backend/ConfigStoreRoutes.hpp"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "platform/engyn/app/AtomicFile.hpp"

namespace Lanternfold::Network::Testing {

namespace {

using Engyn::Testing::HttpReply;

// A reply without a body, such as the 204 after a PUT, carries no Content-Type.
HttpReply Answer(int status, std::string reason, std::string body = {}) {
  HttpReply reply;
  reply.status = status;
  reply.reason = std::move(reason);
  reply.body = std::move(body);
  if (!reply.body.empty()) reply.headers = {{"Content-Type", "application/json"}};
  return reply;
}

// Refusing a leading dot rules out "." and "..", and a slash is not in the allowed set, so an
// accepted name is exactly one path component.
bool IsPlainName(std::string_view name) {
  if (name.empty() || name.front() == '.') return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
          c == '_' || c == '-'))
      return false;
  return true;
}

// Letters, digits, '_' and '-' are the base64url alphabet, with '=' allowed for padding. An empty
// part fails.
bool IsTokenPart(std::string_view part) {
  if (part.empty()) return false;
  for (char c : part)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
          c == '-' || c == '='))
      return false;
  return true;
}

// Empty parts are kept: "a..c" split at '.' gives "a", "" and "c", and an empty text gives one
// empty part. Callers rely on this when they compare the number of parts. The views point into the
// text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (size_t at = 0;;) {
    const size_t next = text.find(separator, at);
    parts.push_back(text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
    if (next == std::string_view::npos) return parts;
    at = next + 1;
  }
}

}  // namespace

ConfigStoreRoutes::ConfigStoreRoutes(LocalBackend& backend, std::filesystem::path folder)
    : _folder(std::move(folder)) {
  backend.SetOutsideHandler(
      [this](const Engyn::Testing::HttpExchange& exchange) { return Handle(exchange); });
}

// Replies for one method are used in the order they were added, one per request.
void ConfigStoreRoutes::Script(const std::string& method, HttpReply reply) {
  std::lock_guard lock(_mutex);
  _scripted.emplace_back(method, std::move(reply));
}

// Only the shape is looked at: "Bearer a.b.c" passes, "Bearer a.b" has too few parts, and "Bearer
// a..c" fails on its empty middle part. The scheme is matched with its exact case and one space.
bool ConfigStoreRoutes::IsBearerToken(std::string_view header) {
  constexpr std::string_view kScheme = "Bearer ";
  if (!header.starts_with(kScheme)) return false;
  const auto parts = Split(header.substr(kScheme.size()), '.');
  if (parts.size() != 3) return false;
  for (auto part : parts)
    if (!IsTokenPart(part)) return false;
  return true;
}

std::filesystem::path ConfigStoreRoutes::SectionFile(std::string_view product, std::string_view branch,
                                                     std::string_view file, std::string_view section) const {
  // One bad name makes the whole path empty, and callers must test for that before they touch the
  // disk.
  for (auto name : {product, branch, file, section})
    if (!IsPlainName(name)) return {};
  return _folder / product / branch / file / (std::string(section) + ".json");
}

void ConfigStoreRoutes::Seed(std::string_view product, std::string_view branch, std::string_view file,
                             std::string_view section, std::string_view document) const {
  const auto path = SectionFile(product, branch, file, section);
  if (path.empty()) throw std::invalid_argument("not a plain name in the section's address");
  // The folders are made first because a branch or file seen for the first time has none yet.
  Engyn::AtomicFile::CreateFolders(path.parent_path());
  Engyn::AtomicFile::Write(path, document);
}

void ConfigStoreRoutes::SeedLevels(std::string_view product, std::string_view branch, std::string_view file,
                                   std::string_view section, std::string_view levelsObject) const {
  const auto path = SectionFile(product, branch, file, section);
  // An existing file ends the call before the levels are even parsed. A name that is not plain
  // also returns quietly here, while Seed throws for it.
  if (path.empty() || std::filesystem::exists(path)) return;
  const auto levels = Lanternfold::Attributes::JsonAttrParser().ParseString(levelsObject);
  if (!levels || !levels->IsDic()) throw std::invalid_argument("the levels are not a JSON object");
  // Keys are sorted as numbers, not as text, so level 10 comes after level 2.
  std::map<long, std::string> ordered;
  const auto dic = levels->AsDic();
  Lanternfold::Attributes::JsonAttrSerializer serializer;
  for (const auto& [key, node] : *dic) {
    const std::string name(key);
    char* end = nullptr;
    const long number = std::strtol(name.c_str(), &end, 10);
    // A key counts only when strtol used all of it and the number is at least 1: "12" is kept,
    // while "abc", "12a" and "0" are skipped.
    if (end == name.c_str() || *end != '\0' || number < 1) continue;
    ordered[number] =
        serializer.SerializeString(Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>(node));
  }
  std::string document = "{\"data\":[";
  bool first = true;
  // The numbers are not written out, only the order they give: levels 1 and 3 become the first and
  // second entries of "data", with no gap between them.
  for (const auto& [number, record] : ordered) {
    if (!first) document += ',';
    first = false;
    document += record;
  }
  const auto quoted = [](std::string_view name) { return LocalBackend::JsonQuoted(std::string(name)); };
  document += "],\"file\":" + quoted(file) + ",\"local\":" + quoted(branch) +
              ",\"metadata\":null,\"project\":" + quoted(product) + ",\"section\":" + quoted(section) + "}";
  Seed(product, branch, file, section, document);
}

std::optional<HttpReply> ConfigStoreRoutes::Handle(const Engyn::Testing::HttpExchange& exchange) {
  std::string_view target = exchange.target;
  target = target.substr(0, target.find('?'));
  if (!target.starts_with(Prefix)) return std::nullopt;
  {
    std::lock_guard lock(_mutex);
    // This runs before the address and token checks, so any request under the prefix with the
    // right method uses up a scripted reply. The search takes the first match and leaves replies
    // for other methods in place.
    for (auto it = _scripted.begin(); it != _scripted.end(); ++it)
      if (it->first == exchange.method) {
        HttpReply reply = std::move(it->second);
        _scripted.erase(it);
        return reply;
      }
  }
  // products/{p}/branches/{b}/files/{f}/sections/{s}
  const auto parts = Split(target.substr(1), '/');
  // Dropping the leading slash makes "products" part 0, so the fixed words sit at the even
  // positions and the names at 1, 3, 5 and 7.
  if (parts.size() != 8 || parts[0] != "products" || parts[2] != "branches" || parts[4] != "files" ||
      parts[6] != "sections")
    return Answer(404, "Not Found", R"({"error":"no such section address"})");
  if (!IsBearerToken(exchange.Header("Authorization")))
    return Answer(401, "Unauthorized", R"({"error":"a bearer token is required"})");
  const auto path = SectionFile(parts[1], parts[3], parts[5], parts[7]);
  if (path.empty())
    return Answer(400, "Bad Request", R"({"error":"names are letters, digits, '.', '_' and '-'"})");
  if (exchange.method == "GET") {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Answer(404, "Not Found", R"({"error":"no such section"})");
    std::stringstream text;
    text << in.rdbuf();
    return Answer(200, "OK", text.str());
  }
  if (exchange.method != "PUT") return Answer(405, "Method Not Allowed");
  // The body is parsed only to prove that it is a JSON object. The original bytes are what gets
  // stored, so a later GET returns them with their formatting unchanged.
  try {
    const auto document = Lanternfold::Attributes::JsonAttrParser().ParseString(exchange.body);
    if (!document || !document->IsDic())
      return Answer(400, "Bad Request", R"({"error":"not a JSON object"})");
  } catch (const std::exception&) {
    return Answer(400, "Bad Request", R"({"error":"not JSON"})");
  }
  Engyn::AtomicFile::CreateFolders(path.parent_path());
  Engyn::AtomicFile::Write(path, exchange.body);
  return Answer(204, "No Content");
}

}  // namespace Lanternfold::Network::Testing
