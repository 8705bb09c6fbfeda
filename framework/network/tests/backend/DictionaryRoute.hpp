#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "framework/network/tests/backend/LocalBackend.hpp"

namespace Lanternfold::Network::Testing {

// The back end's word definitions, GET "query/dictionary.define_words?language=L&words[]=W...":
// answers an object of the asked words it knows, each with its definition; an unknown word is
// left out (the game shows it as having none). Needs a session, as every route but the login.
class DictionaryRoute {
 public:
  static constexpr const char* Path = "query/dictionary.define_words";
  static constexpr const char* WordParam = "words[]";
  static constexpr const char* FileName = "definitions.json";

  DictionaryRoute(LocalBackend& backend, std::map<std::string, std::string> definitions);

  // A JSON object of word -> definition text; a file that is not one throws, naming it.
  static std::map<std::string, std::string> ReadDefinitions(const std::filesystem::path& file);
  // The same from the file's text; `name` is what the errors call it.
  static std::map<std::string, std::string> ParseDefinitions(std::string_view text, const std::string& name);
  // The "words[]" values of a request's query, in order, decoded (a query map keeps only one).
  static std::vector<std::string> Words(const BackendRequest& request);

  BackendReply Answer(const BackendRequest& request) const;

 private:
  std::map<std::string, std::string> _definitions;
};

}  // namespace Lanternfold::Network::Testing
