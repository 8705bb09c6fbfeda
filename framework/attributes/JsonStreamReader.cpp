/*
 * Keeps a current token and its value in step over a pull tokenizer, replacing both on each
 * successful Read. The input is either held here or pulled through a callback.
 */
#include "framework/attributes/JsonStreamReader.hpp"

namespace Lanternfold::Attributes {

namespace {
ByteSource StreamSource(std::istream* s) {
  return [s](uint8_t* buffer, size_t count) -> size_t {
    if (!s || !*s) return 0;
    s->read(reinterpret_cast<char*>(buffer), static_cast<std::streamsize>(count));
    // A read cut short by the end still reports its bytes here, and leaves the stream failed, so
    // the next call returns 0.
    return static_cast<size_t>(s->gcount());
  };
}
}  // namespace

JsonStreamReader::JsonStreamReader(std::vector<uint8_t> bytes)
    : _bytes(std::move(bytes)),
      _jsonReader(std::string_view(reinterpret_cast<const char*>(_bytes.data()), _bytes.size())) {}

JsonStreamReader::JsonStreamReader(std::string text)
    : _text(std::move(text)), _jsonReader(std::string_view(_text)) {}

JsonStreamReader::JsonStreamReader(ByteSource source) : _jsonReader(std::move(source)) {}

// _stream is declared before _jsonReader, so the raw pointer is taken after the move and outlives
// the tokenizer.
JsonStreamReader::JsonStreamReader(std::unique_ptr<std::istream> stream)
    : _stream(std::move(stream)), _jsonReader(StreamSource(_stream.get())) {}

bool JsonStreamReader::Read() {
  _token = _jsonReader.Next();
  switch (_token) {
    case StreamToken::None:
      _value = std::monostate();
      return false;
    case StreamToken::PropertyName:
    case StreamToken::String:
      // Assigning into a string already held can reuse its storage.
      if (auto* s = std::get_if<std::string>(&_value))
        s->assign(_jsonReader.Text());
      else
        _value = _jsonReader.Text();
      break;
    case StreamToken::Int:
      // The cast loses nothing: 2147483648, one past INT32_MAX, arrives as Long.
      _value = static_cast<int32_t>(_jsonReader.Number().integer);
      break;
    case StreamToken::Long:
      _value = _jsonReader.Number().integer;
      break;
    case StreamToken::Double:
      _value = _jsonReader.Number().real;
      break;
    case StreamToken::Boolean:
      _value = _jsonReader.Boolean();
      break;
    default:
      _value = std::monostate();
      break;
  }
  return true;
}

}  // namespace Lanternfold::Attributes
