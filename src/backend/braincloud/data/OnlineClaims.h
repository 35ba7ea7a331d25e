#pragma once

#include "backend/requests/Responses.h"

#include <functional>
#include <optional>
#include <string>

/// The claims of online games, which the server pays by its own count. The player expects the win that they saw to
/// arrive, so a claim is kept on the device and sent again until the server answers it, however long the server is
/// away and also after the app restarts. An answer that comes after its claimant stopped waiting is told to the
/// player through `IOnlineGamePaidCallbacks`.
namespace OnlineClaims {

/// Hears the server's answer, or null when none came within a call's patience: the claim goes on meanwhile.
using FirstOutcome = std::function<void(const LogEventResponse*)>;

/// Keeps the claim of that match, whose body is the script's request, and sends it until it is answered.
void Send(const std::string& matchId, const std::string& opponentName, const std::string& bodyJson,
          FirstOutcome onFirstOutcome);
/// Sends again the claims that an earlier run kept and that are not under way, once logged in.
void SendKept();
/// The server has paid the game of that match by itself, and said so: a claim of it tells the player nothing more.
void Settled(const std::string& matchId);

/// An online game that the player did not see paid at its table: the answer to a claim that came after the result
/// view had stopped waiting, or a payment that the server made by itself since nobody claimed it in time.
struct PaidGame {
    std::string matchId;
    BCGSData told; ///< The answer's script data: "outcome", "currency1", "experience", "stakeBack".
    std::string opponentName;
    bool paidNow = true; ///< False when the server had paid it before, and this answer pays nothing.
};
/// Keeps the game until it is taken, through a reload of the app too, and says so through `IOnlineGamePaidCallbacks`.
/// A game is told once: the word of the payment itself, with what it gave, wins over a later answer that it was paid.
void Tell(PaidGame game);
/// The oldest game not yet told, or nothing.
std::optional<PaidGame> TakeTold();
bool HasTold();

} // namespace OnlineClaims
