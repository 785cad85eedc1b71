// Whose turn it is among the house ads. With the player's consent this is kept from one launch to the next, and that
// is all the personalising there is.
#pragma once

namespace solitaire::platform {

class AdRotation {
 public:
  AdRotation();

  // A running number; the templates wrap it round their topics.
  int Next();
  bool HasConsent() const { return has_consent_; }
  void SetConsent(bool has_consent);

 private:
  void Store() const;

  int turn_ = 0;
  bool has_consent_ = false;
};

}  // namespace solitaire::platform
