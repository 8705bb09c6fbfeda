/*
 * Asks the server for one player's information or for the players' ranking and turns each reply
 * into an object for the caller's callback. Init must run before a ranking is read, since it gives
 * the data factory the player factory it needs. The reply handlers hold the factory they use and
 * not the manager, so they do not depend on it still existing.
 */
#include "framework/social-framework/PlayersManager.hpp"

#include "framework/social-framework/SocialDictionary.hpp"

namespace Lanternfold::Social {

using Attributes::AttrDic;
using Attributes::AttrPtr;
using Attributes::MakeAttr;

namespace {
// A null reply gives an empty dictionary, so both handlers can dereference the result and read it
// as data without fields.
AttrPtr<AttrDic> Result(const AttrPtr<AttrDic>& kwargs) {
  if (!kwargs) return MakeAttr<AttrDic>();
  return SocialDictionary::Dic(*kwargs, PlayersManager::ResultKey);
}
}  // namespace

void PlayersManager::Init() {
  if (DataFactory && Social) DataFactory->SetPlayerFactory(Social->PlayerFactory());
}

std::shared_ptr<WAMP::Caller::CallRequest> PlayersManager::LoadUserInfo(const std::string& userId,
                                                                        const AttrPtr<AttrDic>& extraData,
                                                                        UserInfoCallback callback) {
  auto kwargs = MakeAttr<AttrDic>();
  kwargs->SetValue(PlayerIdKey, userId);
  // Cloned, so later changes by the caller do not reach the request.
  if (extraData) kwargs->Set(ExtraDataKey, extraData->Clone());
  // Copied into a local for the handler to share, which keeps the factory alive until the reply.
  std::shared_ptr<SocialPlayerFactory> factory = Social->PlayerFactory();
  return Connection->Call(std::string(UserInfoProcedure), nullptr, kwargs,
                          [factory, callback = std::move(callback)](const std::optional<Base::Error>& error,
                                                                    const AttrPtr<Attributes::AttrList>&,
                                                                    const AttrPtr<AttrDic>& reply) {
                            if (!callback) return;
                            // An error skips the parsing: the callback gets it with a null player
                            // and must check before using one.
                            if (!Base::Error::IsNullOrEmpty(error)) return callback(error, nullptr);
                            callback(error, factory->CreateSocialPlayer(*Result(reply)));
                          });
}

std::shared_ptr<WAMP::Caller::CallRequest> PlayersManager::LoadPlayersRanking(
    const AttrPtr<AttrDic>& extraData, RankingCallback callback) {
  const std::shared_ptr<SocialPlayer>& local = Social->LocalPlayer();
  if (!local) {
    // Runs before this method returns, so the caller does not hold a request yet when its callback
    // is called.
    if (callback) callback(Base::Error(LocalPlayerNotSetText), nullptr);
    return nullptr;
  }
  auto kwargs = MakeAttr<AttrDic>();
  kwargs->SetValue(UserIdKey, local->Uid());
  if (extraData) kwargs->Set(ExtraDataKey, extraData->Clone());
  std::shared_ptr<PlayersDataFactory> factory = DataFactory;
  return Connection->Call(std::string(RankingProcedure), nullptr, kwargs,
                          [factory, callback = std::move(callback)](const std::optional<Base::Error>& error,
                                                                    const AttrPtr<Attributes::AttrList>&,
                                                                    const AttrPtr<AttrDic>& reply) {
                            if (!callback) return;
                            if (!Base::Error::IsNullOrEmpty(error)) return callback(error, nullptr);
                            // Result takes the "result" part of the reply, and the ranking keys
                            // are looked up inside it.
                            callback(error, factory->CreateRankingData(*Result(reply)));
                          });
}

}  // namespace Lanternfold::Social
