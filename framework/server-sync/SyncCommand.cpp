/*
 * Builds the sync command by delegation: bytes become Base64 text, text becomes a string
 * attribute, and the key and attribute constructor wraps both in the argument dictionary for the
 * base. The forms without a key pass DefaultKey.
 */
#include "framework/server-sync/SyncCommand.hpp"

#include <utility>

#include "framework/attributes/AttrString.hpp"
#include "framework/utils/Base64.hpp"

namespace Lanternfold::ServerSync {

using Attributes::Attr;
using Attributes::AttrDic;
using Attributes::AttrPtr;
using Attributes::MakeAttr;

namespace {
AttrPtr<Attr> SyncArgs(std::string_view key, AttrPtr<Attr> value) {
  auto args = MakeAttr<AttrDic>();
  args->SetValue(SyncCommand::AttrKeyKey, key);
  args->Set(SyncCommand::AttrKeyValue, std::move(value));
  return args;
}
}  // namespace

SyncCommand::SyncCommand(AttrPtr<Attr> value) : SyncCommand(DefaultKey, std::move(value)) {}

SyncCommand::SyncCommand(std::string key, AttrPtr<Attr> value)
    : Command(CommandName, SyncArgs(key, std::move(value)), true, true) {}

SyncCommand::SyncCommand(std::string_view text) : SyncCommand(DefaultKey, text) {}

SyncCommand::SyncCommand(std::string key, std::string_view text)
    : SyncCommand(std::move(key), AttrPtr<Attr>(MakeAttr<Attributes::AttrString>(text))) {}

SyncCommand::SyncCommand(std::span<const uint8_t> bytes) : SyncCommand(DefaultKey, bytes) {}

// The encoded text is a temporary that lives until the delegated constructor returns, so the view
// stays valid while the string attribute is built from it.
SyncCommand::SyncCommand(std::string key, std::span<const uint8_t> bytes)
    : SyncCommand(std::move(key), std::string_view(Utils::Base64::Encode(bytes))) {}

}  // namespace Lanternfold::ServerSync
