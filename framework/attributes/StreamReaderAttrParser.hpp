#pragma once
#include <istream>

#include "framework/attributes/JsonTokenizer.hpp"
#include "framework/attributes/StringReaderAttrParser.hpp"

namespace Lanternfold::Attributes {

// Parses bytes and streams through the token reader its subclass makes.
class StreamReaderAttrParser : public StringReaderAttrParser {
 public:
  using StringReaderAttrParser::CreateStreamReader;
  virtual IStreamReader& CreateStreamReader(ByteSource stream) = 0;

  // Failures are serialization errors "Error reading data" carrying the cause.
  [[nodiscard]] AttrPtr<Attr> Parse(std::span<const uint8_t> data) override;
  [[nodiscard]] AttrPtr<Attr> ParseStream(ByteSource stream);
  [[nodiscard]] AttrPtr<Attr> ParseStream(std::istream& stream);
};

}  // namespace Lanternfold::Attributes
