/*
 * Starts the cross-promotion and decides whether its button shows. Init runs the campaign the
 * manager already holds or, when a preference key is present, swaps in a test campaign through
 * InitWithData, then looks for a banner in the resulting data. Without a manager, opening and
 * resetting the promotion do nothing.
 */
#include "game/ads-notifications/GameCrossPromotionManager.hpp"

#include "framework/attributes/JsonAttrParser.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using Lanternfold::CrossPromotion::CrossPromotionData;

void GameCrossPromotionManager::Init(const Engyn::Ref<Engyn::SceneObject>& crossPromoBtn,
                                     const XPromoTests& xPromoTests) {
  if (!_xpromo || !_xpromo->Data()) {
    if (crossPromoBtn) crossPromoBtn->SetActive(false);
    return;
  }
  // Only the key's presence counts; its value is not read.
  if (Engyn::Prefs::Current().HasKey(_kIsLoadFakeBanner)) {
    const XPromoTests& tests = xPromoTests.XPromoAndroid ? xPromoTests : _xpromo->TestCampaigns();
    InitWithData(tests.XPromoAndroid);
  } else {
    _xpromo->Start();
  }
  // Read after the start, because InitWithData puts new data into the manager.
  const auto& data = _xpromo->Data();
  if (crossPromoBtn) crossPromoBtn->SetActive(data && !data->BannerInfo.empty());
}

void GameCrossPromotionManager::InitWithData(const Engyn::Ref<Engyn::TextAsset>& data) {
  if (!_xpromo) return;
  _xpromo->Reset();
  if (!data) throw Engyn::NullReferenceError("Object reference not set to an instance of an object");
  const auto document = Lanternfold::Attributes::JsonAttrParser().Parse(data->Bytes());
  if (!document || !document->IsDic())
    throw Engyn::SerializationError("the test campaign is no JSON dictionary");
  _xpromo->SetData(CrossPromotionData::FromAttr(document));
  _xpromo->Start();
}

void GameCrossPromotionManager::OpenPopup() {
  if (_xpromo) _xpromo->TryOpenPopup();
}

void GameCrossPromotionManager::Reset() {
  if (_xpromo) _xpromo->Reset();
}
