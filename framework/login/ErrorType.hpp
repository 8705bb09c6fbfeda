/*
 * Lists the login and linking failures once, as names with numbers, and has a macro turn the list
 * into the enum.
 */
#pragma once
#include <cstdint>

#include "framework/utils/EnumUtils.hpp"

namespace Lanternfold::Login {

// ConnectivityTracker stores these numbers as the offline reason, so renumbering an entry changes
// the meaning of records already saved. Give a new entry an unused number, and end each line
// except the last with a backslash, or the list is cut short there.
#define ORLATH_LOGIN_ERROR_TYPES(X) \
  X(LoginMaxRetries, 0)             \
  X(Upgrade, 1)                     \
  X(Login, 2)                       \
  X(UserParse, 3)                   \
  X(LinkLogin, 4)                   \
  X(Link, 5)                        \
  X(LinkParse, 6)                   \
  X(Friends, 7)                     \
  X(InvalidSession, 8)              \
  X(InvalidLinkData, 9)             \
  X(InvalidPrivilegeToken, 10)      \
  X(AlreadyLinked, 11)              \
  X(LinkConfirm, 12)                \
  X(LinkConfirmParse, 13)           \
  X(Connection, 14)                 \
  X(AppRequest, 15)                 \
  X(ReceiveAppRequests, 16)         \
  X(UsersParse, 17)                 \
  X(Users, 18)                      \
  X(MaintenanceMode, 19)            \
  X(InvalidProviderToken, 20)       \
  X(InvalidSecurityToken, 21)       \
  X(GameDataParse, 22)              \
  X(Rooted, 23)                     \
  X(LoginRequired, 24)

// The kinds of login and linking failures. ToString gives the name, as the logs show it.
ORLATH_DESCRIBED_ENUM(ErrorType, int32_t, ORLATH_LOGIN_ERROR_TYPES)

}  // namespace Lanternfold::Login
