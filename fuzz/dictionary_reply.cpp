// The body of a word-definitions reply and the escapes of its definitions. Reading never throws:
// a body that is not a JSON object is a failed reply; a read reply answers every asked word, in
// order; decoding a definition never grows it, and keeps well-formed text well-formed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/locale/TextUnescape.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "game/board-screens/OxfordGameDictionaryController.hpp"
#include "platform/engyn/core/Text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Lanternfold::Attributes::JsonAttrParser parser;
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> words = {"CAT", "ACT", "\xC3\x89T\xC3\x89"};
  std::vector<DictionaryWordData> definitions;
  if (OxfordGameDictionaryController::ReadReply(parser, body, words, definitions)) {
    FuzzCheck(definitions.size() == words.size(), "a read reply must answer every word");
    for (size_t i = 0; i < words.size(); ++i)
      FuzzCheck(definitions[i].Word() == words[i], "the words out of order");
    for (const auto& d : definitions) {
      const std::string shown = Lanternfold::Locale::TextUnescape::Unescape(d.Definition());
      FuzzCheck(shown.size() <= d.Definition().size(), "decoding grew the definition");
    }
  }
  const std::string decoded = Lanternfold::Locale::TextUnescape::Unescape(body);
  FuzzCheck(decoded.size() <= size, "decoding grew the text");
  if (Engyn::Utf8::IsValid(body)) FuzzCheck(Engyn::Utf8::IsValid(decoded), "decoding broke well-formed text");
  return 0;
}
