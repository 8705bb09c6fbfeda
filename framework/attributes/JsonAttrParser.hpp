#pragma once
#include <memory>
#include <string>

#include "framework/attributes/JsonStreamReader.hpp"
#include "framework/attributes/StreamReaderAttrParser.hpp"

namespace Lanternfold::Attributes {

// JSON text or bytes to a tree. Parse and ParseString read straight from the given memory into the
// tree; ParseStream and CreateStreamReader go through a JsonStreamReader. One parse at a time.
class JsonAttrParser final : public StreamReaderAttrParser {
 public:
  JsonAttrParser();
  ~JsonAttrParser() override;

  [[nodiscard]] AttrPtr<Attr> ParseString(std::string_view data) override;
  [[nodiscard]] AttrPtr<Attr> Parse(std::span<const uint8_t> data) override;
  // Replace the reader this parser keeps.
  IStreamReader& CreateStreamReader(std::string_view text) override;
  IStreamReader& CreateStreamReader(ByteSource stream) override;
  void Dispose();

  struct Scratch;

 private:
  std::unique_ptr<JsonStreamReader> _reader;
  // The building stacks, kept between parses so their room is reused.
  std::unique_ptr<Scratch> _scratch;
};

}  // namespace Lanternfold::Attributes
