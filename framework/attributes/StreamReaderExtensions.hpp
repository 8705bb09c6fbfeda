#pragma once
#include <cstdint>
#include <string>

#include "framework/attributes/Attr.hpp"
#include "framework/attributes/IStreamReader.hpp"

namespace Lanternfold::Attributes {

// Building trees from tokens, and typed reads of the current token.
class StreamReaderExtensions {
 public:
  // The node of the current token: null for None, a dictionary, a list or a value.
  [[nodiscard]] static AttrPtr<Attr> ParseElement(IStreamReader& reader);
  // On ObjectStart / ArrayStart / a value token.
  [[nodiscard]] static AttrPtr<AttrDic> ParseObject(IStreamReader& reader);
  [[nodiscard]] static AttrPtr<AttrList> ParseArray(IStreamReader& reader);
  [[nodiscard]] static AttrPtr<AttrValue> ParseValue(IStreamReader& reader);
  // On ObjectStart or ArrayStart: reads through the matching end token; on anything else nothing.
  static void SkipElement(IStreamReader& reader);
  // Reads up to the ObjectEnd of the object the reader is in, skipping the elements on the way.
  static void SkipToObjectEnd(IStreamReader& reader);

  // The token's number (texts parsed in the device format), or the default for nothing, null or
  // what does not parse.
  static int32_t GetIntValue(IStreamReader& reader, int32_t defaultValue);
  static int64_t GetLongValue(IStreamReader& reader, int64_t defaultValue);
  static double GetDoubleValue(IStreamReader& reader, double defaultValue);
  static float GetFloatValue(IStreamReader& reader, float defaultValue);
  // A Boolean token's value, false for anything else.
  static bool GetBoolValue(IStreamReader& reader);
  // The value as text (numbers in the device format, a bool as "True" or "False"); empty for none.
  static std::string GetStringValue(IStreamReader& reader);
};

}  // namespace Lanternfold::Attributes
