/*
 * Declares a token reader that puts a fixed wrapper around configuration bytes; Read() sets the
 * token and value that the two getters then report.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "framework/attributes/JsonStreamReader.hpp"

namespace Lanternfold::Attributes {

// Configuration bytes presented as a login answer: the tokens of {"game_data": {"config": data}}.
class ConfigStreamReader final : public IStreamReader {
 public:
  static constexpr const char* KGameData = "game_data";
  static constexpr const char* KConfig = "config";
  // Matched against the counter after Read() has raised it, so the first call is 1, not 0.
  static constexpr int32_t KFirstWord = 1;
  static constexpr int32_t KSecondWord = 2;
  static constexpr int32_t KThirdWord = 3;
  static constexpr int32_t KFourthWord = 4;

  explicit ConfigStreamReader(std::vector<uint8_t> data) : _reader(std::move(data)) {}

  StreamToken Token() const override { return _token; }
  bool Read() override;
  const AttrObject& Value() const override { return _value; }

 private:
  JsonStreamReader _reader;
  // Calls of Read() so far, counted again from 0 once the inner reader ends.
  int32_t _counter = 0;
  bool _readerFinished = false;
  StreamToken _token = StreamToken::None;
  AttrObject _value;
};

}  // namespace Lanternfold::Attributes
