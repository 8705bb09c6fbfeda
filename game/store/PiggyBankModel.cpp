/*
 * Fills the piggy bank's settings from one dictionary of configuration values and logs
 * combinations that make no sense. Init fetches each key through Required, converts the value,
 * stores it in a member and calls Validate last, once all the values are in place. Validate
 * changes nothing, so a value it complains about stays in force. A null or empty dictionary ends
 * Init early with the feature off.
 */
#include "game/store/PiggyBankModel.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "game/model/ResourcePoolParser.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold;
using Lanternfold::Attributes::Attr;
using Lanternfold::Attributes::AttrPtr;

namespace {
AttrPtr<Attr> Required(const Attributes::AttrDic& globals, std::string_view key) {
  AttrPtr<Attr> node;
  if (!globals.TryGet(key, node))
    throw Engyn::KeyNotFoundError("The given key was not present in the dictionary: " + std::string(key));
  return node;
}
}  // namespace

void PiggyBankModel::Init(Globals globals) {
  _globals = std::move(globals);
  if (!_globals || _globals->Count() == 0) {
    // A warning: configurations made for other features (and their checks) need not carry the table.
    Base::Log::w("Piggy Bank config: no \"piggy_bank\" table, the piggy bank is off");
    // Besides _globals only this flag changes here: values from an earlier Init stay in the other
    // members.
    _enabled = false;
    return;
  }
  const auto& g = *_globals;
  ResourcePoolParser resources;
  // A missing key throws from the middle of this sequence: members above it already hold new
  // values, those below it still hold the old ones.
  _enabled = Required(g, "enabled")->AsValue()->ToBool();
  _minLevel = Required(g, "minimum_level")->AsValue()->ToInt();
  _minVersion = Required(g, "minimum_version")->AsValue()->ToString();
  _fillWordMultiplier = static_cast<float>(Required(g, "fill_word_multiplier")->AsValue()->ToDouble());
  _fillMaxAmount = resources.Parse(Required(g, "fill_max_amount"));
  _fillMinPurchaseAmount = resources.Parse(Required(g, "fill_min_purchase_amount"));
  _storeItemId = Required(g, "store_item_id")->AsValue()->ToString();
  _scheduleModel = _scheduleModelParser.Parse(Required(g, "schedule"));
  _popupMinDailySessionToDisplay = Required(g, "auto_popup_min_daily_session")->AsValue()->ToInt();
  _popupCooldownSeconds = Required(g, "auto_popup_cooldown_seconds")->AsValue()->ToLong();
  _freeBankEveryEmptiedAmount = Required(g, "free_bank_every_emptied_amount")->AsValue()->ToInt();
  Validate();
}

void PiggyBankModel::Validate() const {
  // Written as a negated comparison so that NaN is reported along with 0 and negative numbers.
  if (!(_fillWordMultiplier > 0)) Base::Log::e("Piggy Bank config error: invalid word multiplier");
  if (_fillMaxAmount.Count() == 0) Base::Log::e("Piggy Bank config error: invalid maximum content settings");
  if (_fillMinPurchaseAmount.Count() == 0)
    Base::Log::e("Piggy Bank config error: invalid minimum purchase settings");
  // FreeBankFeatureEnabled() asks for more than 1, so a 1 is logged here and reads there as the
  // feature being off.
  if (_freeBankEveryEmptiedAmount == 1) Base::Log::e("Cant have all of the piggies free");
  // Compared resource by resource: a minimum of 500 against a maximum of 300 logs one line, equal
  // amounts pass.
  for (const auto& [name, amount] : _fillMinPurchaseAmount)
    if (_fillMaxAmount.Get(name) < amount) Base::Log::e("Piggy Bank config error: invalid resource settings");
}
