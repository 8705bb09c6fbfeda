#pragma once
#include "framework/attributes/AttrDic.hpp"
#include "platform/engyn/core/Object.hpp"

// The rewarded-video settings: the "videoads"/"globals" tab and the "ads" tab of the globals.
class VideoAdsModel : public Engyn::Object {
 public:
  virtual void Init(Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> videoAds,
                    Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> ads) {
    _videoAds = std::move(videoAds);
    _ads = std::move(ads);
  }
  const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& VideoAds() const {
    return _videoAds;
  }
  const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& Ads() const { return _ads; }

 private:
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> _videoAds;
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> _ads;
};
