/*
 * Serves as a token source with nothing in it, at its end from the start.
 */
#pragma once
#include "framework/attributes/IStreamReader.hpp"

namespace Lanternfold::Attributes {

// A reader without tokens.
class EmptyStreamReader final : public IStreamReader {
 public:
  StreamToken Token() const override { return StreamToken::None; }
  bool Read() override { return false; }
  const AttrObject& Value() const override { return _value; }

 private:
  // Never written; kept because Value() must return a reference.
  AttrObject _value;
};

}  // namespace Lanternfold::Attributes
