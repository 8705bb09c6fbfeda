/*
 * Looks up the words of a query in a map of definitions and answers the known ones as a JSON
 * object. ReadDefinitions and ParseDefinitions produce such a map from a file or its text, and the
 * constructor takes it over and registers Answer with the back end. The map does not change after
 * construction, so Answer reads it without a lock. The object must live as long as the back end
 * can call it.
 */
#include "framework/network/tests/backend/DictionaryRoute.hpp"

#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/JsonAttrParser.hpp"

namespace Lanternfold::Network::Testing {

DictionaryRoute::DictionaryRoute(LocalBackend& backend, std::map<std::string, std::string> definitions)
    : _definitions(std::move(definitions)) {
  backend.AddRoute(
      Path, [this](const BackendRequest& request) { return Answer(request); }, true);
}

std::map<std::string, std::string> DictionaryRoute::ReadDefinitions(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read the definitions '" + file.string() + "'");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return ParseDefinitions(text, file.string());
}

std::map<std::string, std::string> DictionaryRoute::ParseDefinitions(std::string_view text,
                                                                     const std::string& name) {
  Attributes::AttrPtr<Attributes::Attr> root;
  try {
    root = Attributes::JsonAttrParser().ParseString(text);
  } catch (const std::exception& e) {
    // The parser's error is rethrown with the name of the source, so the message tells which
    // definitions are broken.
    throw std::runtime_error("the definitions '" + name + "' are not JSON: " + e.what());
  }
  if (!root || !root->IsDic())
    throw std::runtime_error("the definitions '" + name + "' are not a JSON object");
  std::map<std::string, std::string> out;
  for (const auto& [word, value] : *root->AsDic()) {
    // One entry that is not a plain value stops the whole load, so a caller never gets a partial
    // map.
    if (!value || !value->IsValue())
      throw std::runtime_error("the definition of \"" + std::string(word) + "\" in '" + name +
                               "' is not a text");
    out[std::string(word)] = value->AsValue()->ToValue<std::string>();
  }
  return out;
}

// "language=en&words[]=cat&words[]=dog" gives "cat" and "dog". Repeated words are kept here, and a
// pair without '=' is skipped.
std::vector<std::string> DictionaryRoute::Words(const BackendRequest& request) {
  std::vector<std::string> words;
  std::string_view query = request.query;
  while (!query.empty()) {
    const size_t amp = query.find('&');
    const std::string_view pair = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
    const size_t eq = pair.find('=');
    if (eq == std::string_view::npos) continue;
    // Split before decoding, so an escaped '&' stays inside its word.
    if (LocalBackend::Decode(pair.substr(0, eq)) == WordParam)
      words.push_back(LocalBackend::Decode(pair.substr(eq + 1)));
  }
  return words;
}

BackendReply DictionaryRoute::Answer(const BackendRequest& request) const {
  BackendReply reply;
  reply.headers = {{"Content-Type", "application/json"}};
  std::string body = "{";
  bool first = true;
  std::set<std::string> answered;
  for (const std::string& word : Words(request)) {
    auto it = _definitions.find(word);
    // The set keeps a repeated word from producing the same JSON key twice: asking for cat, dog,
    // cat when only cat is known gives one "cat" member. With no known word the body is "{}".
    if (it == _definitions.end() || !answered.insert(word).second) continue;
    if (!first) body += ',';
    first = false;
    body += LocalBackend::JsonQuoted(word) + ":" + LocalBackend::JsonQuoted(it->second);
  }
  reply.body = body + "}";
  return reply;
}

}  // namespace Lanternfold::Network::Testing
