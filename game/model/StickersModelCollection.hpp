/*
 * Holds the configured stickers as shared pointers to const models, filled by the constructor from
 * a configuration dictionary and afterwards handed out by const reference without copying.
 */
#pragma once
#include <memory>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "game/model/StickerModel.hpp"

// The configured stickers ("stickers_v2"."stickers") in configuration order.
class StickersModelCollection : public Engyn::Object {
 public:
  explicit StickersModelCollection(const Lanternfold::Attributes::AttrDic& configuration);
  const std::vector<std::shared_ptr<const StickerModel>>& Stickers() const { return _stickers; }

 private:
  std::vector<std::shared_ptr<const StickerModel>> _stickers;
};
