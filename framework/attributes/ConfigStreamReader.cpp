/*
 * Wraps an inner JSON reader's tokens in two outer objects by counting calls: four opening tokens,
 * then the inner ones, then two closing braces.
 */
#include "framework/attributes/ConfigStreamReader.hpp"

namespace Lanternfold::Attributes {

bool ConfigStreamReader::Read() {
  ++_counter;
  _value = std::monostate();
  if (_readerFinished) {
    // The two closing braces of the wrapper, then nothing.
    if (_counter == 1) {
      _token = StreamToken::ObjectEnd;
      return true;
    }
    _token = StreamToken::None;
    return false;
  }
  switch (_counter) {
    case KFirstWord:
    case KThirdWord:
      _token = StreamToken::ObjectStart;
      return true;
    case KSecondWord:
      _token = StreamToken::PropertyName;
      _value = std::string(KGameData);
      return true;
    case KFourthWord:
      _token = StreamToken::PropertyName;
      _value = std::string(KConfig);
      return true;
    default:
      break;
  }
  if (_reader.Read()) {
    _token = _reader.Token();
    _value = _reader.Value();
    return true;
  }
  _readerFinished = true;
  // Counting starts over for the end: this call gives the first brace, the next counts to 1 and
  // gives the second, and later ones return false.
  _counter = 0;
  _token = StreamToken::ObjectEnd;
  return true;
}

}  // namespace Lanternfold::Attributes
