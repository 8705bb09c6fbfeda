/*
 * Keeps the list of linked ids free of empty entries and repeats, leaving a repeated id at its
 * first place.
 */
#include "game/model/PlayerLinks.hpp"

#include <algorithm>

void PlayerLinks::AddFacebookLink(std::string_view link) {
  if (link.empty()) return;
  if (std::find(_facebookLinkedAccounts.begin(), _facebookLinkedAccounts.end(), link) !=
      _facebookLinkedAccounts.end())
    return;
  _facebookLinkedAccounts.emplace_back(link);
}
