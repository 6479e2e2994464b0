// The first screen of the app: settles the player's advertising consent, through the
// consent SDK's own form where the SDK asks for one and through the game's local consent
// panel otherwise, then opens the splash screen. The only script that talks to the
// consent SDK; nothing else waits for its outcome.
//
// Every SDK answer reaches the screen through a Ref, so an answer that arrives after the
// screen has gone does nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/consent_sdk.h"
#include "platform/scene.h"

class GDPRScript : public engine::BehaviourOf<GDPRScript> {
 public:
  static constexpr const char* kClassName = "GDPRScript";

  engine::Ref<engine::SceneObject> localConsent;  // accept button and two links; inactive until needed
  std::string privacyUrl;
  std::string termsAndConditionsUrl;
  std::string SplashScreen = "Splash";  // the scene every way out of here opens
  std::shared_ptr<engine::ConsentForm> _consentForm;

  void fields(engine::FieldVisitor& v) override;
  static void operations(engine::Operations<GDPRScript>& o);

  void onFirstFrame() override;

  bool IsInternetAvailable() const;
  void ShowLocalConsent();
  void Accept();
  void PrivacyPolicy();
  void TermsAndConditions();

 private:
  void OnConsentInfoUpdated(std::optional<engine::ConsentError> error);
  void LoadConsentForm();
  void OnLoadConsentForm(std::shared_ptr<engine::ConsentForm> form, std::optional<engine::ConsentError> error);
  void OnShowForm(std::optional<engine::ConsentError> error);
  void LoadSplash();
  void ShowLocalConsentSoon();
  engine::ConsentSdk* sdk() const;
  engine::ConsentStatus status() const;
  void info(const char* marker) const;
};
