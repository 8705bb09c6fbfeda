/*
 * Parses one element from bytes or a stream by wrapping the input as a ByteSource for the
 * subclass's token reader. Both other entry points end in the ByteSource overload, which alone
 * turns failures into serialization errors.
 */
#include "framework/attributes/StreamReaderAttrParser.hpp"

#include <algorithm>
#include <cstring>

#include "framework/attributes/AttrEmpty.hpp"
#include "framework/attributes/StreamReaderExtensions.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Attributes {

AttrPtr<Attr> StreamReaderAttrParser::Parse(std::span<const uint8_t> data) {
  size_t pos = 0;
  // The lambda is mutable because its own pos carries the progress between calls.
  return ParseStream([data, pos](uint8_t* buffer, size_t count) mutable {
    size_t n = std::min(count, data.size() - pos);
    if (n) std::memcpy(buffer, data.data() + pos, n);
    pos += n;
    return n;
  });
}

AttrPtr<Attr> StreamReaderAttrParser::ParseStream(ByteSource stream) {
  try {
    IStreamReader& reader = CreateStreamReader(std::move(stream));
    // Moves onto the first token before ParseElement runs.
    reader.Read();
    AttrPtr<Attr> element = StreamReaderExtensions::ParseElement(reader);
    if (!element) return MakeAttr<AttrEmpty>();
    // Another token after the element gives null rather than an exception; a syntax error there
    // still throws.
    if (reader.Read()) return nullptr;
    return element;
  } catch (...) {
    throw Engyn::SerializationError("Error reading data", std::current_exception());
  }
}

AttrPtr<Attr> StreamReaderAttrParser::ParseStream(std::istream& stream) {
  return ParseStream([&stream](uint8_t* buffer, size_t count) -> size_t {
    if (!stream) return 0;
    stream.read(reinterpret_cast<char*>(buffer), static_cast<std::streamsize>(count));
    return static_cast<size_t>(stream.gcount());
  });
}

}  // namespace Lanternfold::Attributes
