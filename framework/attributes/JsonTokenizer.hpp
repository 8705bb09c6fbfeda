#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/attributes/JsonScanner.hpp"
#include "framework/attributes/StreamToken.hpp"

namespace Lanternfold::Attributes {

// Reads up to `count` bytes into `buffer`; 0 at the end. A stream's Read fits as it is.
using ByteSource = std::function<size_t(uint8_t* buffer, size_t count)>;

namespace Detail {

// Pull tokenizer over a whole text or a byte source read in chunks. Checks the grammar (nesting,
// commas, colons) and bounds the depth; a sequence of top-level values is read one after another.
class JsonTokenizer {
 public:
  explicit JsonTokenizer(std::string_view whole);
  explicit JsonTokenizer(ByteSource source, size_t chunk = 64 * 1024);

  // The next token; None at the end of the input. Syntax errors throw a format error.
  StreamToken Next();
  // The name or text of the last PropertyName or String token.
  const std::string& Text() const { return _text; }
  const JsonNumber& Number() const { return _number; }
  bool Boolean() const { return _boolean; }

 private:
  enum class Expect : uint8_t { TopValue, Value, ArrayFirst, ObjectFirst, Name, AfterValue };

  // Keeps [keep, end) and reads more after it; false when the source is done.
  bool Refill(const char* keep);
  StreamToken Close(char open);
  void AfterValue() { _expect = _stack.empty() ? Expect::TopValue : Expect::AfterValue; }

  JsonScanner _s;
  ByteSource _source;
  std::vector<char> _buffer;
  std::vector<char> _stack;
  Expect _expect = Expect::TopValue;
  bool _started = false;
  std::string _text;
  JsonNumber _number;
  bool _boolean = false;
};

}  // namespace Detail
}  // namespace Lanternfold::Attributes
