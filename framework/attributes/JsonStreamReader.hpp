#pragma once
#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/IStreamReader.hpp"
#include "framework/attributes/JsonTokenizer.hpp"

namespace Lanternfold::Attributes {

// IStreamReader over UTF-8 JSON: a byte-order mark is skipped, integers give Int when they fit in
// 32 bits and Long otherwise, other numbers Double; texts are never read as dates.
class JsonStreamReader final : public IStreamReader {
 public:
  // Over bytes it keeps.
  explicit JsonStreamReader(std::vector<uint8_t> bytes);
  explicit JsonStreamReader(std::string text);
  // Over a source read in chunks; the source (and what it captures) is released with the reader.
  explicit JsonStreamReader(ByteSource source);
  // Over a stream it owns.
  explicit JsonStreamReader(std::unique_ptr<std::istream> stream);

  StreamToken Token() const override { return _token; }
  bool Read() override;
  const AttrObject& Value() const override { return _value; }

 private:
  std::vector<uint8_t> _bytes;
  std::string _text;
  std::unique_ptr<std::istream> _stream;
  Detail::JsonTokenizer _jsonReader;
  StreamToken _token = StreamToken::None;
  AttrObject _value;
};

}  // namespace Lanternfold::Attributes
