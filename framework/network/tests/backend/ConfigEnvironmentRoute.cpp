/*
 * Serves one generated JSON document to downloads whose path names a project and an environment.
 * Handle checks the path, then the names, then the method, and only then uses up a scripted reply
 * or falls back to Document, which builds the text once and caches it. Project and environment are
 * checked for form but do not change the document. One mutex guards both the cache and the
 * scripted reply. The registered callback holds a pointer to this object, so the object must live
 * as long as requests can arrive.
 */
#include "framework/network/tests/backend/ConfigEnvironmentRoute.hpp"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrString.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"

namespace Lanternfold::Network::Testing {

using namespace Attributes;

namespace {

// Accepts 1 to 64 characters. The cast matters because std::isalnum is undefined for a negative
// char, which a non-ASCII byte can be.
bool IsPlainName(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
  return true;
}

Engyn::Testing::HttpReply Answer(int status, std::string reason, std::string body) {
  Engyn::Testing::HttpReply reply;
  reply.status = status;
  reply.reason = std::move(reason);
  reply.headers = {{"Content-Type", "application/json"}};
  reply.body = std::move(body);
  return reply;
}

}  // namespace

ConfigEnvironmentRoute::ConfigEnvironmentRoute(LocalBackend& backend, std::filesystem::path gameFile,
                                               std::string version)
    : _gameFile(std::move(gameFile)), _version(std::move(version)) {
  backend.AddOutsideRoute([this](const Engyn::Testing::HttpExchange& exchange) { return Handle(exchange); });
}

// There is one slot, not a queue: a second call before a download replaces the first reply.
void ConfigEnvironmentRoute::Script(Engyn::Testing::HttpReply reply) {
  std::lock_guard lock(_mutex);
  _scripted = std::move(reply);
}

// With version "5", {"config":{"a":{}},"user":{"x":1}} becomes
// {"builds":{"versions":[{"version":"5","login_config_documents":["a"],"initial_state":{"x":1}}]},"a":{}}.
// Throws std::invalid_argument when the root or its "config" is not an object.
std::string ConfigEnvironmentRoute::BuildDocument(const std::string& gameJson, const std::string& version) {
  const auto game = JsonAttrParser().ParseString(gameJson);
  if (!game || !game->IsDic()) throw std::invalid_argument("the game file is not a JSON object");
  const auto gameDic = game->AsDic();
  const auto config = gameDic->Get("config");
  if (!config || !config->IsDic()) throw std::invalid_argument("the game file has no \"config\" object");
  const auto configDic = config->AsDic();
  auto names = MakeAttr<AttrList>();
  for (const auto& name : configDic->Keys()) names->Add(MakeAttr<AttrString>(name));
  auto build = MakeAttr<AttrDic>();
  build->SetValue("version", version);
  build->Set("login_config_documents", names);
  build->Set("initial_state", gameDic->Get("user"));
  auto versions = MakeAttr<AttrList>();
  versions->Add(build);
  auto builds = MakeAttr<AttrDic>();
  builds->Set("versions", versions);
  auto document = MakeAttr<AttrDic>();
  document->Set("builds", builds);
  for (const auto& name : configDic->Keys()) document->Set(name, configDic->Get(name));
  return JsonAttrSerializer().SerializeString(document);
}

// A failed read or build throws before _document is set, so the next call tries again. After a
// success, later changes to the game file are not seen.
std::string ConfigEnvironmentRoute::Document() {
  std::lock_guard lock(_mutex);
  if (!_document) {
    std::ifstream in(_gameFile, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the game file " + _gameFile.string());
    _document = BuildDocument(
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), _version);
  }
  return *_document;
}

std::optional<Engyn::Testing::HttpReply> ConfigEnvironmentRoute::Handle(
    const Engyn::Testing::HttpExchange& exchange) {
  std::string_view target = exchange.target;
  target = target.substr(0, target.find('?'));
  // products/{project}/envs/dyn{environment}/download
  if (!target.starts_with(Prefix)) return std::nullopt;
  std::string_view rest = target.substr(Prefix.size());
  const size_t slash = rest.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const std::string_view project = rest.substr(0, slash);
  rest = rest.substr(slash);
  constexpr std::string_view kEnvs = "/envs/dyn", kDownload = "/download";
  // For "p1/envs/dyn7/download" the project is "p1" and rest is now "/envs/dyn7/download", 19
  // characters against 9 + 9 for the fixed ends, which leaves "7". The size test turns away an
  // empty environment.
  if (!rest.starts_with(kEnvs) || !rest.ends_with(kDownload) ||
      rest.size() <= kEnvs.size() + kDownload.size())
    return std::nullopt;
  const std::string_view environment =
      rest.substr(kEnvs.size(), rest.size() - kEnvs.size() - kDownload.size());
  if (!IsPlainName(project) || !IsPlainName(environment))
    return Answer(400, "Bad Request", R"({"error":"names are letters, digits, '_' and '-'"})");
  if (exchange.method != "GET") return Answer(405, "Method Not Allowed", R"({"error":"GET only"})");
  {
    // The lock must end with this block, since Document takes the same non-recursive mutex.
    std::lock_guard lock(_mutex);
    if (_scripted) {
      auto reply = std::move(*_scripted);
      // Moving out of the optional leaves it engaged, so without the reset the next download would
      // get a moved-from reply.
      _scripted.reset();
      return reply;
    }
  }
  try {
    return Answer(200, "OK", Document());
  } catch (const std::exception& e) {
    return Answer(500, "Internal Server Error", "{\"error\":" + LocalBackend::JsonQuoted(e.what()) + "}");
  }
}

}  // namespace Lanternfold::Network::Testing
