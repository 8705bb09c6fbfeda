/*
 * Maps layer names to indices and back through one table indexed by layer number; masks are built
 * on the same name lookup.
 */
#include "platform/engyn/scene/Layers.hpp"

namespace Engyn {

namespace {
constexpr std::string_view kNames[Layers::Count] = {
    "Default", "", "", "", "", "UI", "", "", "", "", "", "", "", "", "", "",
    "",        "", "", "", "", "",   "", "", "", "", "", "", "", "", "", "",
};
}  // namespace

int Layers::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  for (int i = 0; i < Count; ++i)
    if (kNames[i] == name) return i;
  return -1;
}

std::string Layers::LayerToName(int layer) {
  if (layer < 0 || layer >= Count) return {};
  return std::string(kNames[layer]);
}

int32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
  // Unsigned while bits are set, so layer 31 shifts without signed overflow; "Default" and "UI"
  // give 1 | 32 = 33.
  uint32_t mask = 0;
  for (std::string_view n : names)
    if (int layer = NameToLayer(n); layer >= 0) mask |= 1u << layer;
  return static_cast<int32_t>(mask);
}

}  // namespace Engyn
