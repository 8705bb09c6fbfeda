/*
 * Answers two tournament queries from a fixture that SetFixture splits in two: a set of registered
 * ids, and the rest as ready-made JSON text. The constructor loads the fixture before it adds the
 * routes, so no request meets an empty state. Requests and later SetFixture calls share both parts
 * under _mutex.
 */
#include "framework/network/tests/backend/TournamentRoute.hpp"

#include <exception>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"

namespace Lanternfold::Network::Testing {

TournamentRoute::TournamentRoute(LocalBackend& backend, const std::string& fixture) {
  SetFixture(fixture);
  backend.AddRoute(
      RegisteredPath, [this](const BackendRequest& r) { return Registered(r); }, true);
  backend.AddRoute(
      RankingPath, [this](const BackendRequest& r) { return Ranking(r); }, true);
}

std::string TournamentRoute::ReadFixture(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // Only a file that cannot be opened gives EmptyFixture; text that was read is returned unchecked
  // and is judged by SetFixture.
  if (!in) return EmptyFixture;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void TournamentRoute::SetFixture(const std::string& fixture) {
  Attributes::AttrPtr<Attributes::Attr> root;
  try {
    root = Attributes::JsonAttrParser().ParseString(fixture);
  } catch (const std::exception&) {
  }
  if (!root || !root->IsDic()) throw std::invalid_argument("the tournament fixture is not a JSON object");
  auto answer = root->AsDic();
  std::set<std::string> registered;
  Attributes::AttrPtr<Attributes::Attr> ids;
  // A missing "registered", or one that is no list, means no ids. Listed values are kept in their
  // text form because the query's id is text.
  if (answer->TryGet("registered", ids) && ids && ids->IsList())
    for (const auto& id : *ids->AsList())
      if (id && id->IsValue()) registered.insert(id->AsValue()->ToString());
  (void)answer->Remove("registered");
  std::string ranking = Attributes::JsonAttrSerializer().SerializeString(answer);
  // All parsing and serializing is done by now, so a fixture that throws leaves the old answers in
  // place, and both parts change under one lock.
  std::lock_guard lock(_mutex);
  _registered = std::move(registered);
  _ranking = std::move(ranking);
}

BackendReply TournamentRoute::Registered(const BackendRequest& request) const {
  auto id = request.queryParams.find("tournament_id");
  if (id == request.queryParams.end() || id->second.empty())
    return LocalBackend::JsonReply(400, R"({"error":"tournament_id missing"})");
  std::lock_guard lock(_mutex);
  const bool registered = _registered.count(id->second) != 0;
  return LocalBackend::JsonReply(200,
                                 std::string(R"({"registered":)") + (registered ? "true" : "false") + "}");
}

// Every player gets the same text; neither the request nor the asking player plays a part.
BackendReply TournamentRoute::Ranking(const BackendRequest&) const {
  std::lock_guard lock(_mutex);
  return LocalBackend::JsonReply(200, _ranking);
}

}  // namespace Lanternfold::Network::Testing
