/*
 * Replaces the local player from server data and then tells the listeners.
 */
#include "framework/social-framework/SocialManager.hpp"

namespace Lanternfold::Social {

SocialManager::SocialManager() : _playerFactory(std::make_shared<SocialPlayerFactory>()) {}

void SocialManager::Load(const Attributes::AttrPtr<Attributes::AttrDic>& data) {
  // Null data reads as an empty dictionary, so a player object is made in either case.
  const Attributes::AttrPtr<Attributes::AttrDic> read =
      data ? data : Attributes::MakeAttr<Attributes::AttrDic>();
  _localPlayer = _playerFactory->CreateSocialPlayer(*read);
}

void SocialManager::SetLocalPlayerData(const Attributes::AttrPtr<Attributes::AttrDic>& data,
                                       const Base::IPlayerData& basicData) {
  Load(data);
  auto basic = std::make_shared<SocialPlayer::BasicData>(basicData.Name(), basicData.Level());
  basic->Uid = basicData.Id();
  // Must follow Load: the component takes the place of the one just read from the data.
  _localPlayer->AddComponent(std::move(basic));
  // Listeners get the caller's pointer, so null data reaches them as null.
  if (!_onLocalPlayerLoaded.Empty()) _onLocalPlayerLoaded.Raise(data);
}

void SocialManager::SetLocalPlayerData(const Attributes::AttrPtr<Attributes::AttrDic>& data) {
  Load(data);
  if (!_onLocalPlayerLoaded.Empty()) _onLocalPlayerLoaded.Raise(data);
}

}  // namespace Lanternfold::Social
