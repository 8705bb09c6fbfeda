// The local back end's word definitions over any bytes: the first line is a request's query, the
// rest the definitions file. A file is taken or refused with an error; the answer is a JSON object
// holding exactly the asked words the file knows, each with its own definition.
#include <cstdint>
#include <exception>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/network/tests/backend/DictionaryRoute.hpp"
#include "framework/network/tests/backend/LocalBackend.hpp"
#include "fuzz/FuzzCheck.hpp"

namespace {

using Lanternfold::Network::Testing::BackendRequest;
using Lanternfold::Network::Testing::DictionaryRoute;
using Lanternfold::Network::Testing::LocalBackend;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const size_t newline = bytes.find('\n');
  BackendRequest request;
  request.query = std::string(bytes.substr(0, newline));
  const std::string_view file =
      newline == std::string_view::npos ? std::string_view() : bytes.substr(newline + 1);
  std::map<std::string, std::string> definitions;
  try {
    definitions = DictionaryRoute::ParseDefinitions(file, "definitions.json");
  } catch (const std::exception& e) {
    FuzzCheck(std::string_view(e.what()).find("definitions.json") != std::string_view::npos,
              "a refused file is not named");
  }
  // The route's answer, without requests: one back end for the run, the route made anew.
  static LocalBackend backend;
  DictionaryRoute route(backend, definitions);
  const auto answer = route.Answer(request);
  FuzzCheck(answer.status == 200, "the dictionary answers 200");
  auto root = Lanternfold::Attributes::JsonAttrParser().ParseString(answer.body);
  FuzzCheck(root && root->IsDic(), "the answer is a JSON object");
  std::set<std::string> asked;
  for (const auto& word : DictionaryRoute::Words(request)) asked.insert(word);
  size_t known = 0;
  for (const auto& word : asked) {
    auto it = definitions.find(word);
    auto node = root->AsDic()->Get(word);
    if (it == definitions.end()) {
      FuzzCheck(!node, "an unknown word is answered");
      continue;
    }
    ++known;
    FuzzCheck(node && node->IsValue() && node->AsValue()->ToValue<std::string>() == it->second,
              "a known word is not answered with its definition");
  }
  FuzzCheck(root->AsDic()->Keys().size() == known, "the answer holds words that were not asked");
  return 0;
}
