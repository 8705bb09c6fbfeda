#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "framework/cryptography/ICryptographer.hpp"

namespace Lanternfold::Cryptography {

// XORs data with a repeating key. This is a scrambler, not encryption: anyone with the app
// can recover the key and undo it, so it gives no secrecy. Use it on nothing secret; the
// certificate pins it hides are public data.
class XorCryptographer final : public ICryptographer {
 public:
  // Where the key comes from: a setting (an installer's configuration asset), not code.
  struct SettingsData {
    static constexpr std::string_view DefaultKey = "MossPins";
    std::string Key{DefaultKey};
  };

  // The default setting's key.
  XorCryptographer() : XorCryptographer(SettingsData{}) {}
  explicit XorCryptographer(const SettingsData& settings) : XorCryptographer(settings.Key) {}
  // One byte per character; a character outside ASCII becomes 0x3F.
  explicit XorCryptographer(std::string_view password);
  explicit XorCryptographer(std::vector<uint8_t> keys) : _keys(std::move(keys)) {}

  const std::vector<uint8_t>& Keys() const { return _keys; }
  void SetKeys(std::vector<uint8_t> keys) { _keys = std::move(keys); }

  // data[i] ^= Keys[i mod key length]; the key restarts with every call. An empty key with
  // non-empty data is an ArgumentError.
  void Encrypt(std::span<uint8_t> data) override { Apply(data); }
  void Decrypt(std::span<uint8_t> data) override { Apply(data); }

 private:
  void Apply(std::span<uint8_t> data) const;

  std::vector<uint8_t> _keys;
};

}  // namespace Lanternfold::Cryptography
