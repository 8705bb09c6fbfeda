/*
 * Builds a text asset by moving the name and contents in, with no check or conversion.
 */
#include "platform/engyn/assets/TextAsset.hpp"

namespace Engyn {

Ref<TextAsset> TextAsset::Create(std::string name, std::string contents) {
  auto asset = std::make_shared<TextAsset>();
  asset->SetName(std::move(name));
  asset->_contents = std::move(contents);
  return Ref<TextAsset>(std::move(asset));
}

}  // namespace Engyn
