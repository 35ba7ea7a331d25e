/*
 * Loads a player's records once per call and keeps each as a pair, the copy as stored and the copy
 * that handlers change, so that saving writes just the records that differ. Random draws take the
 * world's own source when one is set. The message counters refuse by throwing, so they have to run
 * before the message goes out.
 */
#include "server/core/Request.h"

#include "server/core/Secrets.h"

#include <numeric>

namespace server {
namespace {

constexpr Time kFloodWindow = 10;
constexpr int kMessagesPerWindow = 100;

} // namespace

Profile& Request::MyProfile() {
    if (!profile_)
        profile_ = Tracked<Profile>{LoadProfile(database, playerId)};
    return profile_->current;
}

Progress& Request::MyProgress() {
    if (!progress_)
        progress_ = Tracked<Progress>{LoadProgress(database, playerId, edition)};
    return progress_->current;
}

void Request::Save() {
    if (profile_ && profile_->current != profile_->stored)
        SaveProfile(database, playerId, profile_->current);
    if (progress_ && progress_->current != progress_->stored)
        SaveProgress(database, playerId, edition, progress_->current);
}

int Request::Draw(int bound) const {
    return world.options.random ? world.options.random(bound) : RandomBelow(bound);
}

// Walks the weights, taking each from the ticket until it falls inside one. With {5, 3, 2} a
// ticket of 6 leaves 1 after the first weight, and 1 < 3 gives index 1. A weight of 0 is never
// chosen.
int Request::DrawWeighted(const std::vector<int>& weights) const {
    int ticket = Draw(std::accumulate(weights.begin(), weights.end(), 0));
    std::size_t index = 0;
    while (ticket >= weights.at(index))
        ticket -= weights[index++];
    return static_cast<int>(index);
}

void Request::CountDelivery(const std::string& recipientId, std::size_t bytes) const {
    if (recipientId == playerId)
        return;
    // A device that is behind in another edition does not block the delivery.
    for (const Session* device : world.sessions.OfPlayer(recipientId))
        Require(device->edition != edition || !Events::IsBehind(*device), error::kRecipientBusy,
                "That player's device is behind with what it has been sent: try again in a few seconds");
    world.inflows.Admit(recipientId, playerId, bytes, now);
}

void Request::CountMessage() {
    // A clock that has gone back also opens a new window; otherwise the old one would last until
    // time caught up.
    if (now - session.messagesSince >= kFloodWindow || now < session.messagesSince) {
        session.messagesSince = now;
        session.messagesSent = 0;
    }
    Require(session.messagesSent < kMessagesPerWindow, error::kTooMany, "Too many messages");
    ++session.messagesSent;
}

} // namespace server
