/*
 * Asks the game server for the player's country and keeps the code in countryCode_. The name is
 * built on the code: GetCountryName waits for GetCountryCode, which asks only while no code is
 * kept, and then looks it up in ISO3166.
 */
#include "online/regions/RegionalService.h"

#include "online/connection/Answers.h"
#include "online/connection/ConnectionHandler.h"
#include "online/regions/ISO3166.h"
#include "util/StringExtensions.h"

namespace nuvo {

Promise<std::string> RegionalService::GetCountryCode() {
  return countryCode_.empty() ? RefreshCountryCode() : Promise<std::string>::Resolved(countryCode_);
}

Promise<std::string> RegionalService::RefreshCountryCode() {
  if (asking_ && asking_->IsPending()) return *asking_;
  // Stored before the request runs, so that a call made meanwhile finds it pending and shares it.
  const Promise<std::string> promise = asking_.emplace();
  const auto answered = [this, promise](RequestResult result, const std::string& response) {
    const auto code =
        TryReadAnswer(response, [](const Json& answer) { return TextOf(RequireMember(answer, "country")); });
    // An Ok result without a readable country fails too. The code from an earlier answer stays in
    // place.
    if (result != RequestResult::Ok || !code) return promise.Reject(response);
    countryCode_ = *code;
    promise.Resolve(countryCode_);
  };
  routines_.Run(connectionHandler->SendRequest(ConnectionHandler::RequestType::GetCountry, answered));
  return promise;
}

Promise<std::string> RegionalService::GetCountryName(bool limitedLength) {
  constexpr int kLimitedLength = 12;
  const Promise<std::string> promise;
  const auto name = [promise, limitedLength](const std::string& code) {
    const ISO3166Country* country = ISO3166::FromAlpha2(code);
    // The code is the server's text, so the log takes at most 20 characters of it.
    if (!country) Log::Warning("RegionalService: There is no country \"{:.20}\"", code);
    const std::string text(country ? country->Name : code);
    Log::Info("RegionalService: Code :{}", text);
    promise.Resolve(limitedLength ? StringExtensions::SSubstring(text, kLimitedLength) : text);
  };
  GetCountryCode().Then(this, name).Catch(this, [promise](const std::string& reason) { promise.Reject(reason); });
  return promise;
}

}  // namespace nuvo
