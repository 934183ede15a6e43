/*
 * Asks the consent service for the player's status and starts the ads through the
 * PrimaryAdsController of the same object. GatherConsent leads to OnConsentUpdated, which either
 * starts them straight away or asks for the form; the form's dismissal is the second chance to
 * start them.
 */
#include "economy/ads/primary_ads_consent_controller.h"

#include "economy/ads/primary_ads_controller.h"
#include "economy/callback.h"
#include "engine/application.h"
#include "engine/base/enum_names.h"

namespace Corvella::Scripts {

using platform::ConsentStatus;

ConsentStatus PrimaryAdsConsentController::Status() const { return Services().consent->Status(); }

bool PrimaryAdsConsentController::CanRequestAds() const {
    return Status() == ConsentStatus::Obtained || Status() == ConsentStatus::NotRequired;
}

void PrimaryAdsConsentController::GatherConsent() {
    Log::Info("Gathering consent.");
    Services().consent->Update({.underAgeOfConsent = false},
                               Callback(this, &PrimaryAdsConsentController::OnConsentUpdated));
}

void PrimaryAdsConsentController::ResetConsentInformation() {
    Log::Info("---------- ResetConsentInformation ----------------");
    Services().consent->Reset();
}

void PrimaryAdsConsentController::LogStatus() const { Log::Info("Consent status: {}", engine::NameOf(Status())); }

void PrimaryAdsConsentController::OnConsentUpdated(const std::optional<std::string>& error) {
    LogStatus();
    // An error ends this path before the form. The delayed recheck in PrimaryAdsController can
    // still start the ads if the status allows them.
    if (error) return Log::Error("{}", *error);
    if (CanRequestAds()) return StartAds();
    Services().consent->ShowFormIfRequired(Callback(this, &PrimaryAdsConsentController::OnFormDismissed));
}

void PrimaryAdsConsentController::OnFormDismissed(const std::optional<std::string>& error) {
    // Here the service's own CanRequestAds decides, not this class's test of the status.
    if (!error && Services().consent->CanRequestAds()) StartAds();
}

void PrimaryAdsConsentController::StartAds() { object().Get<PrimaryAdsController>()->InitializePrimaryAds(); }

}  // namespace Corvella::Scripts
