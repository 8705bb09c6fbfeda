#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "platform/engyn/core/EngineObject.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {

// The contents of a .txt, .json or .bytes file under the resources, as they are on disk.
class TextAsset final : public EngineObject {
  ENGYN_TYPE(TextAsset, (EngineObject))
 public:
  static Ref<TextAsset> Create(std::string name, std::string contents);

  const std::string& Text() const { return _contents; }
  std::span<const uint8_t> Bytes() const {
    return {reinterpret_cast<const uint8_t*>(_contents.data()), _contents.size()};
  }

 private:
  std::string _contents;
};

}  // namespace Engyn
