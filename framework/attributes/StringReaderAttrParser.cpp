/*
 * Parses text into one attribute tree through a reader that the subclass supplies. ParseString
 * answers blank text itself, moves the reader to the first token and lets StreamReaderExtensions
 * build the element. An exception thrown on the way is wrapped in a read error that keeps it as
 * the inner one.
 */
#include "framework/attributes/StringReaderAttrParser.hpp"

#include "framework/attributes/AttrEmpty.hpp"
#include "framework/attributes/StreamReaderExtensions.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Text.hpp"

namespace Lanternfold::Attributes {

bool StringReaderAttrParser::IsBlank(std::string_view text) {
  for (char c : text)
    if (c != '\0' && c != '\t' && c != '\n' && c != '\r' && c != ' ') return false;
  return true;
}

namespace {
class ReadError final : public Engyn::SerializationError {
 public:
  using SerializationError::SerializationError;
  std::string ToString() const override {
    std::string text = "SerializationError: Error reading data";
    if (InnerException()) text += "\n ---> " + Engyn::ExceptionText(InnerException());
    return text;
  }
};
}  // namespace

void StringReaderAttrParser::ThrowReadError(std::string_view text) {
  throw ReadError(ReadErrorMessage(text), std::current_exception());
}

std::string StringReaderAttrParser::ReadErrorMessage(std::string_view text) {
  size_t pos = 0;
  char32_t cp;
  // Counts code points, so the cut at pos does not split a multi-byte character.
  for (int n = 0; n < 64 && Engyn::Utf8::Next(text, pos, cp); ++n) {
  }
  return "Error reading data: '" + std::string(text.substr(0, pos));
}

AttrPtr<Attr> StringReaderAttrParser::ParseString(std::string_view data) {
  if (IsBlank(data)) return MakeAttr<AttrEmpty>();
  try {
    IStreamReader& reader = CreateStreamReader(data);
    reader.Read();
    AttrPtr<Attr> element = StreamReaderExtensions::ParseElement(reader);
    if (!element) return MakeAttr<AttrEmpty>();
    // Looks for a token after the element, as in "1 2". This stays inside the try because reading
    // the tail can throw too.
    if (reader.Read()) return nullptr;
    return element;
  } catch (...) {
    ThrowReadError(data);
  }
}

AttrPtr<Attr> StringReaderAttrParser::Parse(std::span<const uint8_t> data) {
  return ParseString(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

}  // namespace Lanternfold::Attributes
