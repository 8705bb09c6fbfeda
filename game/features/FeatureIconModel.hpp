#pragma once
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "game/shell/Tid.hpp"
#include "platform/engyn/core/Object.hpp"

// The pictures and ribbon texts of feature T's button, read from the schedule row it is handed.
// A missing key reads empty; until the first row every text is empty.
template <class T>
class FeatureIconModel : public Engyn::Object {
 public:
  using AttrDic = Lanternfold::Attributes::AttrDic;

  static constexpr const char* _kIconAsset = "map_icon";
  static constexpr const char* _kRibbonAsset = "map_icon_ribbon_asset";
  static constexpr const char* _kRibbonText = "map_icon_ribbon_text";
  static constexpr const char* _kRibbonPreviewText = "map_icon_ribbon_preview_text";
  static constexpr const char* _kRibbonCollectText = "map_icon_ribbon_collect_text";

  // Keeps the row, then reads it.
  void SetData(const AttrDic& iconAttrData) {
    _featureConfig = iconAttrData.Clone()->AsDic();
    SetData();
  }
  // The five keys, then the feature's own.
  void SetData() {
    if (!_featureConfig) _featureConfig = Lanternfold::Attributes::MakeAttr<AttrDic>();
    const AttrDic& row = *_featureConfig;
    _iconAssetId = row.GetValue(_kIconAsset)->ToString();
    _ribbonAssetId = row.GetValue(_kRibbonAsset)->ToString();
    _ribbonTextTid = Tid(row.GetValue(_kRibbonText)->ToString());
    _ribbonTextPreviewTid = Tid(row.GetValue(_kRibbonPreviewText)->ToString());
    _ribbonTextCollectTid = Tid(row.GetValue(_kRibbonCollectText)->ToString());
    SetCustomData(row);
  }

  const std::string& IconAssetId() const { return _iconAssetId; }
  const std::string& RibbonAssetId() const { return _ribbonAssetId; }
  const Tid& RibbonTextTid() const { return _ribbonTextTid; }
  const Tid& RibbonTextPreviewTid() const { return _ribbonTextPreviewTid; }
  const Tid& RibbonTextCollectTid() const { return _ribbonTextCollectTid; }

 protected:
  virtual void SetCustomData(const AttrDic& iconAttrData) = 0;

  Lanternfold::Attributes::AttrPtr<AttrDic> _featureConfig;

 private:
  std::string _iconAssetId;
  std::string _ribbonAssetId;
  Tid _ribbonTextTid;
  Tid _ribbonTextPreviewTid;
  Tid _ribbonTextCollectTid;
};
