/*
 * Keeps logins in the database and the ones in use in memory, where they are found by token hash,
 * by id or by player. The id map owns each session; the other two maps hold bare pointers into it,
 * so all three must change together. Sessions whose memory may differ from their row are noted as
 * unsettled, and RestoreUnsettled reads those rows again.
 */
#include "server/core/Sessions.h"

#include "server/core/Secrets.h"
#include "server/store/Database.h"

#include <utility>

namespace server {
namespace {

constexpr Time kLoginLifetime = 30 * kDay;
constexpr int kLoginsKeptPerPlayer = 8;

} // namespace

// The token itself is not stored, just its hash, so it can be handed out this once and not read
// back later.
std::string Sessions::Open(const std::string& playerId, Edition edition, Time now) {
    std::string token = NewSecret();
    database_.Run("INSERT INTO logins (token_hash, player, edition, expires) VALUES (?, ?, ?, ?)",
                  {HashOf(token), playerId, Segment(edition), now + kLoginLifetime});
    // Keeps the newest eight by id: a ninth login removes the player's oldest. The ids come back
    // so that loaded sessions end as well.
    const auto retired = database_.Query("DELETE FROM logins WHERE player = ?1 AND id NOT IN "
                                         "(SELECT id FROM logins WHERE player = ?1 ORDER BY id DESC LIMIT ?2) "
                                         "RETURNING id",
                                         {playerId, kLoginsKeptPerPlayer});
    for (const Row& row : retired)
        if (Session* session = FindById(row.Number(0))) {
            // Ended by its expiry instead of being unloaded, so pointers to it stay valid. The
            // mark lets RestoreUnsettled bring the expiry back if the row is still there.
            unsettled_.insert(session->id);
            session->expires = 0;
        }
    return token;
}

Session* Sessions::Find(std::string_view accessToken, Time now) {
    const std::string tokenHash = HashOf(accessToken);
    const auto found = byToken_.find(tokenHash);
    Session* session = found != byToken_.end() ? found->second : Load(tokenHash);
    // A login that expires exactly now is already over. Use does not prolong it.
    if (!session || session->expires <= now)
        return nullptr;
    unsettled_.insert(session->id);
    session->lastUsed = now;
    return session;
}

Session* Sessions::Load(const std::string& tokenHash) {
    const auto row = database_.First("SELECT id FROM logins WHERE token_hash = ?", {tokenHash});
    if (!row)
        return nullptr;
    auto loaded = std::make_unique<Loaded>(Loaded{.session = {.id = row->Number(0)}, .tokenHash = tokenHash});
    Session& session = loaded->session;
    Restore(session);
    // The pointer stays good after the move below, which hands over the unique_ptr and leaves the
    // session where it is.
    byToken_[tokenHash] = &session;
    byId_[session.id] = std::move(loaded);
    return &session;
}

void Sessions::Restore(Session& session) {
    const auto row = database_.First(
        "SELECT player, edition, expires, last_number, last_answer FROM logins WHERE id = ?", {session.id});
    if (!row) {
        session.expires = 0;
        return;
    }
    // Must come before the new player id is set, since the old id is the key to the index entry.
    // Without it, restoring twice would list the session twice.
    DetachPlayer(session);
    session.playerId = row->Text(0);
    if (!session.playerId.empty())
        byPlayer_.emplace(session.playerId, &session);
    // While a channel is open the session keeps its edition in memory, whatever the row says.
    if (!session.channel)
        session.edition = EditionOfSegment(row->Text(1)).value_or(Edition::Briscola);
    session.expires = row->Number(2);
    session.lastNumber = row->Number(3);
    session.lastAnswer = row->Text(4);
}

Session* Sessions::FindById(std::int64_t id) const {
    const auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : &found->second->session;
}

// The player's part narrows the search and the whole id decides. For "app:p1:x" the start is 4 and
// the last colon is at 6, which gives "p1".
Session* Sessions::FindByConnection(const std::string& cxId) const {
    // A connection id reads "<app>:<player>:<secret>".
    const std::size_t start = cxId.find(':') + 1;
    for (Session* session : OfPlayer(cxId.substr(start, cxId.rfind(':') - start)))
        if (session->channel && session->cxId == cxId)
            return session;
    return nullptr;
}

// Gives a copy of the list, so a caller may detach sessions while walking it.
std::vector<Session*> Sessions::OfPlayer(const std::string& playerId) const {
    std::vector<Session*> sessions;
    for (auto range = byPlayer_.equal_range(playerId); range.first != range.second; ++range.first)
        sessions.push_back(range.first->second);
    return sessions;
}

std::vector<Session*> Sessions::All() const {
    std::vector<Session*> sessions;
    sessions.reserve(byId_.size());
    for (const auto& entry : byId_)
        sessions.push_back(&entry.second->session);
    return sessions;
}

void Sessions::StoreAnswer(const Session& session, std::int64_t number, const std::string& answer) {
    database_.Run("UPDATE logins SET last_number = ?, last_answer = ?, edition = ? WHERE id = ?",
                  {number, answer, Segment(session.edition), session.id});
}

// The set is emptied before the loop because Restore marks each session again through
// DetachPlayer; the last line drops those new marks.
void Sessions::RestoreUnsettled() {
    for (const std::int64_t id : std::exchange(unsettled_, {}))
        if (Session* session = FindById(id))
            Restore(*session);
    unsettled_.clear();
}

// A player may have several sessions, so the entry is matched by address. Erasing makes the
// iterator invalid, hence the break.
void Sessions::DetachPlayer(Session& session) {
    unsettled_.insert(session.id);
    for (auto range = byPlayer_.equal_range(session.playerId); range.first != range.second; ++range.first) {
        if (range.first->second == &session) {
            byPlayer_.erase(range.first);
            break;
        }
    }
    session.playerId.clear();
}

// The session must be loaded. Its token hash is used before the id entry goes, because erasing
// that entry destroys the session and leaves the reference dangling. The row stays, so the token
// can load it again.
void Sessions::Unload(Session& session) {
    DetachPlayer(session);
    const auto found = byId_.find(session.id);
    byToken_.erase(found->second->tokenHash);
    byId_.erase(found);
}

// Touches rows alone; Find turns down a loaded session by its own expiry, with the same limit.
void Sessions::DeleteExpired(Time now) {
    database_.Run("DELETE FROM logins WHERE expires <= ?", {now});
}

} // namespace server
