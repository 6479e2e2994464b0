// The consent flow: online, an obtained consent goes straight to the splash screen, a
// consent that is not required goes to the local panel, anything else asks the SDK for
// fresh consent information, then for its form, and shows that form while consent is
// required. Offline (or without a consent SDK at all) only the local panel is offered.
// A dismissed form is offered again while the local panel comes up beside it.
#include "ads/GDPRScript.h"

#include <utility>

#include "platform/engine.h"
#include "state/StoreKeys.h"

namespace {
constexpr float kLocalConsentDelay = 0.1f;
}

void GDPRScript::fields(engine::FieldVisitor& v) {
  v("localConsent", localConsent);
  v("privacyUrl", privacyUrl);
  v("termsAndConditionsUrl", termsAndConditionsUrl);
  v("SplashScreen", SplashScreen);
  bool formHeld = _consentForm != nullptr;  // shown as whether a form is held
  v("_consentForm", formHeld);
}

void GDPRScript::operations(engine::Operations<GDPRScript>& o) {
  o("ShowLocalConsent", &GDPRScript::ShowLocalConsent)("Accept", &GDPRScript::Accept)(
      "PrivacyPolicy", &GDPRScript::PrivacyPolicy)("TermsAndConditions", &GDPRScript::TermsAndConditions);
}

engine::ConsentSdk* GDPRScript::sdk() const { return engine::consentSdk(object().engine()); }

engine::ConsentStatus GDPRScript::status() const {
  engine::ConsentSdk* consent = sdk();
  return consent ? consent->consentStatus() : engine::ConsentStatus::Unknown;
}

void GDPRScript::info(const char* marker) const { object().engine().log().info(marker); }

bool GDPRScript::IsInternetAvailable() const {
  const engine::System& system = object().engine().system();
  engine::Reachability first = system.reachability;
  engine::Reachability second = system.reachability;
  return first == engine::Reachability::Carrier || second == engine::Reachability::Lan;
}

void GDPRScript::onFirstFrame() {
  engine::ConsentSdk* consent = sdk();
  if (IsInternetAvailable() && consent) {
    engine::ConsentRequestParameters request;
    request.tagForUnderAgeOfConsent = false;
    engine::ConsentStatus now = consent->consentStatus();
    if (now == engine::ConsentStatus::Obtained) {
      LoadSplash();
      return;
    }
    if (now != engine::ConsentStatus::NotRequired) {
      engine::Ref<GDPRScript> self(*this);
      consent->requestConsentInfoUpdate(request, [self](std::optional<engine::ConsentError> error) {
        if (GDPRScript* screen = self.get()) screen->OnConsentInfoUpdated(std::move(error));
      });
      return;
    }
  }
  ShowLocalConsentSoon();
}

void GDPRScript::OnConsentInfoUpdated(std::optional<engine::ConsentError> error) {
  if (error || status() == engine::ConsentStatus::Obtained) {
    LoadSplash();
    return;
  }
  engine::ConsentSdk* consent = sdk();
  if (consent && consent->isConsentFormAvailable()) {
    LoadConsentForm();
    return;
  }
  info("1");
  ShowLocalConsentSoon();
}

void GDPRScript::LoadConsentForm() {
  engine::ConsentSdk* consent = sdk();
  if (!consent) return;
  engine::Ref<GDPRScript> self(*this);
  consent->loadConsentForm(
      [self](std::shared_ptr<engine::ConsentForm> form, std::optional<engine::ConsentError> error) {
        if (GDPRScript* screen = self.get()) screen->OnLoadConsentForm(std::move(form), std::move(error));
      });
}

void GDPRScript::OnLoadConsentForm(std::shared_ptr<engine::ConsentForm> form,
                                   std::optional<engine::ConsentError> error) {
  info("loaded");
  if (error) {
    info("A1");
    ShowLocalConsentSoon();
    return;
  }
  _consentForm = std::move(form);
  engine::ConsentStatus now = status();
  if (now == engine::ConsentStatus::Obtained) {
    LoadSplash();
  } else if (now == engine::ConsentStatus::Required && _consentForm) {
    engine::Ref<GDPRScript> self(*this);
    _consentForm->show([self](std::optional<engine::ConsentError> dismissal) {
      if (GDPRScript* screen = self.get()) screen->OnShowForm(std::move(dismissal));
    });
  } else {
    ShowLocalConsentSoon();
  }
}

void GDPRScript::OnShowForm(std::optional<engine::ConsentError> error) {
  if (error) {
    LoadSplash();
    return;
  }
  info("3");
  if (status() == engine::ConsentStatus::Obtained) {
    LoadSplash();
    return;
  }
  // Not given: the local panel comes up, and the form is offered once more beside it.
  ShowLocalConsentSoon();
  LoadConsentForm();
}

void GDPRScript::ShowLocalConsentSoon() { invoke("ShowLocalConsent", kLocalConsentDelay); }

void GDPRScript::ShowLocalConsent() {
  if (engine::prefs().getInt(keys::Consent, 0) != 0) {
    Accept();
    return;
  }
  if (auto* panel = localConsent.get()) panel->setActive(true);
}

void GDPRScript::Accept() {
  engine::prefs().setInt(keys::Consent, 1);
  if (auto* panel = localConsent.get()) panel->setActive(false);
  LoadSplash();
}

void GDPRScript::PrivacyPolicy() { object().engine().system().openUrl(privacyUrl); }

void GDPRScript::TermsAndConditions() { object().engine().system().openUrl(termsAndConditionsUrl); }

void GDPRScript::LoadSplash() { object().engine().loadSceneAsync(SplashScreen); }
