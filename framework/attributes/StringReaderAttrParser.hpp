#pragma once
#include <string_view>

#include "framework/attributes/IAttrParser.hpp"
#include "framework/attributes/IStreamReader.hpp"

namespace Lanternfold::Attributes {

// Parses a text through the token reader its subclass makes.
class StringReaderAttrParser : public IAttrParser {
 public:
  static constexpr const char* kCamelCaseTrue = "True";
  static constexpr const char* kCamelCaseFalse = "False";
  static constexpr const char* kLowerCaseTrue = "true";
  static constexpr const char* kLowerCaseFalse = "false";

  // A blank text gives an empty value; a text with a second top-level element gives null. Failures
  // are serialization errors "Error reading data: '" with the start of the text.
  [[nodiscard]] AttrPtr<Attr> ParseString(std::string_view data) override;
  virtual IStreamReader& CreateStreamReader(std::string_view text) = 0;
  // The bytes as UTF-8 text, through ParseString.
  [[nodiscard]] AttrPtr<Attr> Parse(std::span<const uint8_t> data) override;

 protected:
  // Only NUL, tab, line feed, carriage return and space.
  static bool IsBlank(std::string_view text);
  // "Error reading data: '" and at most the first 64 characters: the text may carry stored secrets.
  static std::string ReadErrorMessage(std::string_view text);
  // The serialization error of a failed string parse, carrying the exception being handled. Its
  // message quotes the text; its logged form (ToString) leaves the quote out, since stored data,
  // logins and server answers reach the logs through it.
  [[noreturn]] static void ThrowReadError(std::string_view text);
};

}  // namespace Lanternfold::Attributes
