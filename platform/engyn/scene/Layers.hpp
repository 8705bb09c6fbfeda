#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engyn {

// The 32 object layers (SceneObject::Layer, camera culling masks). Two carry names: "Default"
// (0) and "UI" (5); the others are unnamed. Names compare exactly.
class Layers {
 public:
  static constexpr int Count = 32;
  static constexpr int Default = 0;
  static constexpr int UI = 5;

  // The index of the named layer; -1 for an unknown (or empty) name.
  static int NameToLayer(std::string_view name);
  // The layer's name; "" for an unnamed layer or an index outside 0..31.
  static std::string LayerToName(int layer);
  // One bit per named layer; unknown names add nothing.
  static int32_t GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace Engyn
