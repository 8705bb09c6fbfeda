#include "framework/locale/LocalizationFileReader.hpp"

#include <cstring>
#include <string>
#include <variant>

#include "framework/attributes/JsonStreamReader.hpp"
#include "framework/io/FileUtils.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Locale {

using Attributes::StreamToken;

namespace {

// The JSON reader's text when input ends in the middle of a value or a container.
constexpr std::string_view kEndOfData = "Unexpected end of data";

enum class Place { Start, BetweenElements, InElement };

// The next token; a failure of the JSON reader becomes this format's own error. Input that ends
// between two elements reads as the end.
StreamToken Next(Attributes::IStreamReader& reader, Place place) {
  try {
    reader.Read();
    return reader.Token();
  } catch (const Engyn::FormatError& e) {
    if (place == Place::BetweenElements && std::string_view(e.what()).starts_with(kEndOfData))
      return StreamToken::None;
    throw Engyn::FormatError(place == Place::Start ? LocalizationFileReader::ExpectedArrayMessage
                                                   : LocalizationFileReader::UnexpectedTokenMessage,
                             std::current_exception());
  }
}

[[noreturn]] void Unexpected() {
  throw Engyn::FormatError(LocalizationFileReader::UnexpectedTokenMessage);
}

std::string TakeText(Attributes::IStreamReader& reader) {
  const auto* text = std::get_if<std::string>(&reader.Value());
  return text ? *text : std::string();
}

}  // namespace

std::string LocalizationFileReader::ApplyEscapes(std::string text) {
  size_t i = text.find('\\');
  if (i == std::string::npos) return text;
  size_t out = i;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == 't')) {
      text[out++] = text[i + 1] == 'n' ? '\n' : '\t';
      ++i;
    } else {
      text[out++] = c;
    }
  }
  text.resize(out);
  return text;
}

void LocalizationFileReader::Read(Attributes::IStreamReader& reader, Localization& table) {
  if (Next(reader, Place::Start) != StreamToken::ArrayStart) throw Engyn::FormatError(ExpectedArrayMessage);
  for (;;) {
    StreamToken token = Next(reader, Place::BetweenElements);
    if (token == StreamToken::None || token == StreamToken::ArrayEnd) return;
    if (token != StreamToken::ObjectStart) Unexpected();
    if (Next(reader, Place::InElement) != StreamToken::PropertyName) Unexpected();
    std::string key = TakeText(reader);
    if (Next(reader, Place::InElement) != StreamToken::String) Unexpected();
    std::string text = ApplyEscapes(TakeText(reader));
    if (Next(reader, Place::InElement) != StreamToken::ObjectEnd) Unexpected();
    table.Set(std::move(key), std::move(text));
  }
}

void LocalizationFileReader::ReadText(std::string_view json, Localization& table) {
  Attributes::JsonStreamReader reader{std::string(json)};
  Read(reader, table);
}

void LocalizationFileReader::ReadFile(const std::string& path, Localization& table) {
  Attributes::JsonStreamReader reader{IO::FileUtils::ReadAllBytes(path)};
  Read(reader, table);
}

}  // namespace Lanternfold::Locale
