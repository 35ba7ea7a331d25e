/*
 * Runs the light wheel from three fields of the player's progress: the last step spun, the end of
 * its gold offer and the gold spins owed. No timer moves them on; CurrentStep and OfferEnd work
 * out the present state from the request's time at each read. RedeemLightWheel checks the prize
 * claimed by the device against the configured step, updates the fields and credits the prize.
 */
#include "server/economy/LightWheel.h"

#include <nlohmann/json.hpp>

namespace server {
namespace {

Time Countdown(Request& request) {
    return std::max<Time>(0, request.MyProgress().goldOfferEnds - request.now);
}

/// The device counts down from "utcNow" to this time; 0 while there is no offer.
Time OfferEnd(Request& request) {
    return Countdown(request) > 0 ? request.MyProgress().goldOfferEnds : 0;
}

int CurrentStep(Request& request) {
    const Progress& progress = request.MyProgress();
    if (Countdown(request) > 0)
        return progress.wheelStep;
    if (request.now - progress.goldOfferEnds > kDay)
        return 1;
    // With 5 steps, a last step of 2 leads to 3, and 5 leads back to 1.
    return progress.wheelStep % static_cast<int>(request.config.lightWheel.size()) + 1;
}

// Steps count from 1, the list from 0; a step outside the list throws.
const LightWheelStep& StepOf(const Config& config, int step) {
    return config.lightWheel.at(static_cast<std::size_t>(step - 1));
}

Json Column(const std::vector<Amount>& prizes, int Amount::*currency) {
    Json column = Json::array();
    for (const Amount& prize : prizes)
        column.push_back(prize.*currency);
    return column;
}

/// The device picks the prize. It may still be showing the step of the last spin, or a lower one.
Amount ClaimedPrize(Request& request, bool gold) {
    const int step = request.data.Count("step");
    // After the last of 5 steps the current one is 1 again, so the last spun step is also taken
    // into the bound.
    RefuseUnless(step >= 1 && step <= std::max(CurrentStep(request), request.MyProgress().wheelStep), "WRONG_STEP");
    const std::vector<Amount>& prizes =
        gold ? StepOf(request.config, step).gold : StepOf(request.config, step).standard;
    const Amount prize{request.data.Count("reward"), request.data.CountOr("rewardCurrency2", 0)};
    // Coins and gems must match one configured prize together.
    RefuseUnless(std::find(prizes.begin(), prizes.end(), prize) != prizes.end(), "WRONG_AMOUNT");
    return prize;
}

} // namespace

Json LightWheelConfiguration(Request& request) {
    Json steps = Json::object();
    int number = 0;
    for (const LightWheelStep& step : request.config.lightWheel)
        steps[std::to_string(++number)] = {{"timer", step.seconds},
                                           {"rewards", Column(step.standard, &Amount::coins)},
                                           {"rewards_currency2", Column(step.standard, &Amount::gems)},
                                           {"rewards_premium", Column(step.gold, &Amount::coins)},
                                           {"rewards_premium_currency2", Column(step.gold, &Amount::gems)}};
    return ScriptData({{"videoRewardConf", std::move(steps)}});
}

Json LightWheelState(Request& request) {
    return {{"utcNow", request.now},
            {"goldSpinsOwed", request.MyProgress().goldSpinsOwed},
            {"luckyLights_" + Segment(request.edition),
             {{"step", CurrentStep(request)}, {"countdown", OfferEnd(request)}}}};
}

Json RedeemLightWheel(Request& request) {
    Progress& progress = request.MyProgress();
    const bool gold = request.data.Flag("premium");
    const Amount prize = ClaimedPrize(request, gold);
    if (gold) {
        // A gold spin uses up one owed spin and leaves the step and the countdown alone.
        RefuseUnless(progress.goldSpinsOwed > 0, "NOT_EARNED");
        --progress.goldSpinsOwed;
    } else {
        RefuseUnless(Countdown(request) == 0, "TOO_EARLY");
        // The step is stored before the new end is set, because CurrentStep reads that end and
        // would then return the previous spin's step.
        progress.wheelStep = CurrentStep(request);
        progress.goldOfferEnds = request.now + StepOf(request.config, progress.wheelStep).seconds;
    }
    request.wallet.Credit(prize, gold ? "Gold wheel" : "Light wheel");
    return ScriptData({{"utcNow", request.now},
                       {"step", CurrentStep(request)},
                       {"countdown", OfferEnd(request)},
                       {"goldSpinsOwed", progress.goldSpinsOwed}});
}

} // namespace server
