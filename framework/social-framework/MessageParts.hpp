/*
 * Defines the two halves of a mailbox message, its sender and its content, each as an interface
 * with a matching factory interface. MessagingSystemManager picks a factory by the type text in
 * the message's data and hands it the dictionary stored beside that text. The object made reports
 * the same text through Identifier. Origins wrap a shared player or alliance, or nothing for the
 * system, while a plain text payload holds two strings. Payloads alone can be serialized, because
 * sending takes a payload but no origin.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "framework/social-framework/AllianceData.hpp"
#include "framework/social-framework/AllianceDataFactory.hpp"
#include "framework/social-framework/SocialPlayer.hpp"
#include "framework/social-framework/SocialPlayerFactory.hpp"

namespace Lanternfold::Social {

// Who sent a mailbox message; made by the factory registered under its identifier.
class IMessageOrigin {
 public:
  virtual ~IMessageOrigin() = default;
  virtual std::string Identifier() const = 0;
  virtual std::string ToString() const = 0;
};

// What a mailbox message says; written back with the same keys its factory reads.
class IMessagePayload {
 public:
  virtual ~IMessagePayload() = default;
  // SendMessage sends this as "payload_type", the key ParseMessagePayload picks a factory by, so
  // it must equal the identifier the factory is registered under.
  virtual std::string Identifier() const = 0;
  // SendMessage puts the result into its request without cloning it, so an implementation should
  // return a new dictionary and not one it keeps changing.
  virtual Attributes::AttrPtr<Attributes::AttrDic> Serialize() const = 0;
  virtual std::string ToString() const = 0;
};

class IMessageOriginFactory {
 public:
  virtual ~IMessageOriginFactory() = default;
  // Null when the data gives no origin.
  virtual std::shared_ptr<IMessageOrigin> CreateOrigin(const Attributes::AttrDic& data) = 0;
};

class IMessagePayloadFactory {
 public:
  virtual ~IMessagePayloadFactory() = default;
  // A null result makes ParseMessage leave the whole message out, just as a null origin does.
  virtual std::shared_ptr<IMessagePayload> CreatePayload(const Attributes::AttrDic& data) = 0;
};

class MessageOriginSystem final : public IMessageOrigin {
 public:
  static constexpr std::string_view Id = "system";
  std::string Identifier() const override { return std::string(Id); }
  std::string ToString() const override { return "[MessageOriginSystem]"; }
};

class MessageOriginUser final : public IMessageOrigin {
 public:
  static constexpr std::string_view Id = "user";
  explicit MessageOriginUser(std::shared_ptr<SocialPlayer> player) : Player(std::move(player)) {}
  std::string Identifier() const override { return std::string(Id); }
  std::string ToString() const override;

  // May be null, since the constructor takes what it is given; ToString allows for that and other
  // users must too.
  std::shared_ptr<SocialPlayer> Player;
};

class MessageOriginAlliance final : public IMessageOrigin {
 public:
  static constexpr std::string_view Id = "alliance";
  explicit MessageOriginAlliance(std::shared_ptr<AllianceBasicData> alliance)
      : Alliance(std::move(alliance)) {}
  std::string Identifier() const override { return std::string(Id); }
  std::string ToString() const override;

  std::shared_ptr<AllianceBasicData> Alliance;
};

class MessageOriginSystemFactory final : public IMessageOriginFactory {
 public:
  // The data is not looked at, so this factory gives an origin whatever the message carries.
  std::shared_ptr<IMessageOrigin> CreateOrigin(const Attributes::AttrDic&) override {
    return std::make_shared<MessageOriginSystem>();
  }
};

// Reads the sender through the shared player factory.
class MessageOriginUserFactory final : public IMessageOriginFactory {
 public:
  explicit MessageOriginUserFactory(std::shared_ptr<SocialPlayerFactory> players)
      : _players(std::move(players)) {}
  std::shared_ptr<IMessageOrigin> CreateOrigin(const Attributes::AttrDic& data) override;

 private:
  // When null, CreateOrigin gives null for each message, so messages from users are left out.
  std::shared_ptr<SocialPlayerFactory> _players;
};

// Reads an alliance summary through the alliances' data factory.
class MessageOriginAllianceFactory final : public IMessageOriginFactory {
 public:
  explicit MessageOriginAllianceFactory(std::shared_ptr<AllianceDataFactory> alliances)
      : _alliances(std::move(alliances)) {}
  std::shared_ptr<IMessageOrigin> CreateOrigin(const Attributes::AttrDic& data) override;

 private:
  std::shared_ptr<AllianceDataFactory> _alliances;
};

class MessagePayloadPlainText final : public IMessagePayload {
 public:
  static constexpr std::string_view Id = "plain_text";
  // Both keys serve Serialize and CreatePayload, so changing one changes what is sent and what is
  // understood on arrival together.
  static constexpr std::string_view TitleKey = "title";
  static constexpr std::string_view TextKey = "text";

  MessagePayloadPlainText() = default;
  MessagePayloadPlainText(std::string title, std::string text)
      : Title(std::move(title)), Text(std::move(text)) {}
  std::string Identifier() const override { return std::string(Id); }
  Attributes::AttrPtr<Attributes::AttrDic> Serialize() const override;
  std::string ToString() const override {
    return "[MessagePayloadPlainText: Title=" + Title + ", Text=" + Text + "]";
  }

  std::string Title;
  std::string Text;
};

class MessagePayloadPlainTextFactory final : public IMessagePayloadFactory {
 public:
  std::shared_ptr<IMessagePayload> CreatePayload(const Attributes::AttrDic& data) override;
};

}  // namespace Lanternfold::Social
