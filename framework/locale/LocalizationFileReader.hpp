#pragma once
#include <string>
#include <string_view>

#include "framework/attributes/IStreamReader.hpp"
#include "framework/locale/Localization.hpp"

namespace Lanternfold::Locale {

// Reads a localisation file: one JSON array of one-member objects, key to text. After JSON
// decoding, a backslash followed by n in a text becomes a line break and a backslash followed by t
// a tab. A repeated key keeps its last text; an array left open at the end of the file is
// accepted. A failure leaves the entries read so far in the table.
class LocalizationFileReader {
 public:
  static constexpr const char* ExpectedArrayMessage = "Expected start of array";
  static constexpr const char* UnexpectedTokenMessage = "Unexpected token!";

  // FormatError with one of the two messages (the JSON reader's own failure inside), or the
  // file's IOError.
  static void ReadFile(const std::string& path, Localization& table);
  static void ReadText(std::string_view json, Localization& table);
  static void Read(Attributes::IStreamReader& reader, Localization& table);

  // The two escape replacements.
  static std::string ApplyEscapes(std::string text);
};

}  // namespace Lanternfold::Locale
