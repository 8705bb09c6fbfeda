/*
 * Builds an animated icon out of a bundle pack, or nothing at all. FromBundle unpacks the files,
 * parses the JSON description, then compares the files with the texture names in both directions
 * before it decodes a picture. Each failure returns null with the reason in the error text, so a
 * half-filled configuration does not get out.
 */
#include "framework/marketing/CrossPromotionIconConfiguration.hpp"

#include <cmath>
#include <exception>
#include <map>
#include <set>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "platform/engyn/assets/BundlePack.hpp"

namespace Lanternfold::CrossPromotion {

using Attributes::Attr;
using Attributes::AttrPtr;

namespace {

// Zero is accepted; a missing, negative or non-finite delay gives the fallback, so a frameDelay of
// -1 leaves 0.0333.
float Seconds(const Attributes::AttrDic& dic, std::string_view key, float fallback) {
  const AttrPtr<Attr> node = dic.Get(key);
  if (!node || !node->IsValue()) return fallback;
  const float value = node->AsValue()->ToFloat();
  return std::isfinite(value) && value >= 0.f ? value : fallback;
}

}  // namespace

std::shared_ptr<CrossPromotionIconConfiguration> CrossPromotionIconConfiguration::FromBundle(
    std::span<const uint8_t> pack, std::string& error) {
  std::vector<Engyn::BundlePack::File> files;
  if (!Engyn::BundlePack::Read(pack, files, error)) return nullptr;
  std::map<std::string, const Engyn::BundlePack::File*> byName;
  // The map points into files, which must stay unchanged while it is in use. Of two files with one
  // name, the later wins.
  for (const auto& file : files) byName[file.name] = &file;
  const auto object = byName.find(ObjectFile);
  if (object == byName.end()) {
    error = "the bundle has no CrossPromoButton";
    return nullptr;
  }
  AttrPtr<Attr> description;
  // The parser reports bad text by throwing; the exception is turned into the error text here so
  // that callers have one way to see a failure.
  try {
    const auto& bytes = object->second->bytes;
    description = Attributes::JsonAttrParser().ParseString(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  } catch (const std::exception& e) {
    error = std::string("CrossPromoButton does not parse: ") + e.what();
    return nullptr;
  }
  if (!description || !description->IsDic()) {
    error = "CrossPromoButton is no object";
    return nullptr;
  }
  const AttrPtr<Attributes::AttrDic> dic = description->AsDic();
  const AttrPtr<Attr> type = dic->Get("type");
  if (!type || !type->IsValue() || type->AsValue()->ToString() != TypeName) {
    error = "CrossPromoButton is not of an allowed type";
    return nullptr;
  }
  std::vector<std::string> names;
  // A missing or differently shaped "textures" counts as an empty list; the bundle may then hold
  // nothing but the description.
  if (const AttrPtr<Attr> list = dic->Get("textures"); list && list->IsList()) {
    const AttrPtr<Attributes::AttrList> items = list->AsList();
    for (int32_t i = 0; i < items->Count(); ++i) {
      const AttrPtr<Attr> item = items->Get(i);
      if (!item || !item->IsValue()) {
        error = "a texture of CrossPromoButton is no name";
        return nullptr;
      }
      // The description gives bare names, the pack full ones: "frame1" stands for the file
      // "frame1.png".
      names.push_back(item->AsValue()->ToString() + ".png");
    }
  }
  // Checked before decoding starts: 64 names pass, 65 do not. A repeated name counts each time.
  if (names.size() > MaxTextures) {
    error = "CrossPromoButton names too many textures";
    return nullptr;
  }
  const std::set<std::string> allowed(names.begin(), names.end());
  for (const auto& file : files) {
    if (file.name != ObjectFile && !allowed.count(file.name)) {
      error = "the bundle holds \"" + file.name + "\", which is no texture of CrossPromoButton";
      return nullptr;
    }
  }
  auto config = std::make_shared<CrossPromotionIconConfiguration>();
  // Walks the names, not the files, so the textures keep the described order and a name listed
  // twice gives two entries.
  for (const std::string& name : names) {
    const auto file = byName.find(name);
    if (file == byName.end()) {
      error = "the bundle has no texture \"" + name + "\"";
      return nullptr;
    }
    std::string decodeError;
    Engyn::Ref<Engyn::Texture2D> texture = Engyn::Texture2D::FromPng(file->second->bytes, name, decodeError);
    if (!texture) {
      error = "texture \"" + name + "\": " + decodeError;
      return nullptr;
    }
    config->_textures.push_back(std::move(texture));
  }
  config->_frameDelay = Seconds(*dic, "frameDelay", config->_frameDelay);
  config->_startDelay = Seconds(*dic, "startDelay", config->_startDelay);
  return config;
}

}  // namespace Lanternfold::CrossPromotion
