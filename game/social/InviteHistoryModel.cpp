/*
 * Keeps invited players in order of arrival, with a set of ids beside the list for quick lookup.
 * Both ways in insert into the set first, which keeps each player listed once.
 */
#include "game/social/InviteHistoryModel.hpp"

#include "framework/base/Log.hpp"

using Lanternfold::Base::Log;

InviteHistoryModel::InviteHistoryModel(const Entries& invitedPlayers) {
  // Null data is tested before the insert, so it doesn't use up the id for a later entry.
  for (const auto& entry : invitedPlayers)
    if (entry.second && _ids.insert(entry.first).second) _invitedPlayersData.push_back(entry);
}

void InviteHistoryModel::AddInviteData(std::shared_ptr<InviteInboxMessage> data) {
  if (!data) return;
  if (!_ids.insert(data->InvitedUserId).second) {
    Log::e(DuplicatedUserText);
    return;
  }
  std::string id = data->InvitedUserId;
  _invitedPlayersData.emplace_back(std::move(id), std::move(data));
}

bool InviteHistoryModel::HasInvitedPlayer(const std::string& playerId) const {
  return _ids.contains(playerId);
}
