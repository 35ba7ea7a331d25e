/*
 * Holds the SQL that builds the SQLite database and brings an older one up to date, as a list of
 * scripts in order. A script's index is the schema version that it starts from: a new database
 * begins at index 0, and one at version 4 begins with the script that carries old match results
 * over, and both end at version 9. The first script creates the base tables, later ones add
 * columns, tables and indexes, and three of them also rewrite rows already stored. Nothing here
 * runs SQL or tracks the version; that is left to the caller of the one function.
 */
#include "server/store/Schema.h"

namespace server {
namespace {

// Deleting a player works through the foreign keys, which SQLite follows only while enforcement is
// on for the connection. Rows declared CASCADE go too, logins and purchases stay with a null
// player, and matches keeps its rows because owner and guest are plain text. Columns added later
// are NOT NULL with a default, as SQLite demands. The level_bonuses script sorts by
// progress.rowid, so progress must keep its rowid. There an old levelBonus of 50 at level 7
// becomes sector 0 with 50 coins, at position -1, ahead of wheels 0 and 1; a wheel with sector 2
// and values [10, 20, 30] gets 30 coins.
constexpr const char* kSteps[] = {R"(
CREATE TABLE players (
    id         TEXT PRIMARY KEY,
    name       TEXT NOT NULL,
    coins      INTEGER NOT NULL DEFAULT 0 CHECK (coins >= 0),
    gems       INTEGER NOT NULL DEFAULT 0 CHECK (gems >= 0),
    profile    TEXT NOT NULL
) WITHOUT ROWID;

CREATE TABLE identities (
    kind       TEXT NOT NULL,
    id_hash    TEXT NOT NULL,
    token_hash TEXT NOT NULL,
    player     TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    PRIMARY KEY (kind, id_hash),
    UNIQUE (player, kind)
) WITHOUT ROWID;

-- A login outlives a deleted player, so that the deletion itself can be answered again.
CREATE TABLE logins (
    id          INTEGER PRIMARY KEY AUTOINCREMENT,
    token_hash  TEXT NOT NULL UNIQUE,
    player      TEXT REFERENCES players ON DELETE SET NULL,
    edition     TEXT NOT NULL,
    expires     INTEGER NOT NULL,
    last_number INTEGER NOT NULL DEFAULT -1,
    last_answer TEXT NOT NULL DEFAULT ''
);
CREATE INDEX logins_by_player ON logins (player);
CREATE INDEX logins_by_expiry ON logins (expires);

CREATE TABLE ledger (
    id     INTEGER PRIMARY KEY,
    player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    time   INTEGER NOT NULL,
    coins  INTEGER NOT NULL,
    gems   INTEGER NOT NULL,
    reason TEXT NOT NULL
);
CREATE INDEX ledger_by_player ON ledger (player);

CREATE TABLE progress (
    player  TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    edition TEXT NOT NULL,
    level   INTEGER NOT NULL,
    state   TEXT NOT NULL,
    UNIQUE (player, edition)
);

-- A transaction stays used after its buyer has gone.
CREATE TABLE purchases (
    transaction_id TEXT PRIMARY KEY,
    player         TEXT REFERENCES players ON DELETE SET NULL,
    product        TEXT NOT NULL,
    time           INTEGER NOT NULL
) WITHOUT ROWID;
CREATE INDEX purchases_by_player ON purchases (player);

CREATE TABLE contacts (
    id      INTEGER PRIMARY KEY,
    player  TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    edition TEXT NOT NULL,
    list    TEXT NOT NULL,
    other   TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    UNIQUE (player, edition, list, other)
);
CREATE INDEX contacts_by_other ON contacts (other);

CREATE TABLE scores (
    player        TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    board         TEXT NOT NULL,
    score         INTEGER NOT NULL,
    previous_rank INTEGER NOT NULL,
    PRIMARY KEY (player, board)
) WITHOUT ROWID;
CREATE INDEX scores_by_board ON scores (board, score);

CREATE TABLE inbox (
    number  INTEGER PRIMARY KEY,
    id      TEXT NOT NULL,
    player  TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    edition TEXT NOT NULL,
    sender  TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    command TEXT NOT NULL,
    message TEXT NOT NULL,
    UNIQUE (player, edition, sender, command)
);
CREATE INDEX inbox_by_sender ON inbox (sender);

CREATE TABLE referral_codes (
    code   TEXT PRIMARY KEY,
    issuer TEXT NOT NULL UNIQUE REFERENCES players ON DELETE CASCADE
) WITHOUT ROWID;

CREATE TABLE referrals (
    id          INTEGER PRIMARY KEY AUTOINCREMENT,
    issuer      TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    friend_name TEXT NOT NULL,
    paid        INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX referrals_by_issuer ON referrals (issuer);

CREATE TABLE matches (
    id      TEXT PRIMARY KEY,
    edition TEXT NOT NULL,
    owner   TEXT NOT NULL,
    guest   TEXT NOT NULL,
    created INTEGER NOT NULL,
    ended   INTEGER NOT NULL DEFAULT 0
) WITHOUT ROWID;
CREATE INDEX matches_by_age ON matches (created);

CREATE TABLE chat (
    number  INTEGER PRIMARY KEY,
    edition TEXT NOT NULL,
    sender  TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    message TEXT NOT NULL
);
)",
                                  R"(
ALTER TABLE matches ADD COLUMN owner_results TEXT NOT NULL DEFAULT '[]';
ALTER TABLE matches ADD COLUMN guest_results TEXT NOT NULL DEFAULT '[]';
)",
                                  R"(
ALTER TABLE matches ADD COLUMN friendly INTEGER NOT NULL DEFAULT 0;
)",
                                  R"(
ALTER TABLE matches ADD COLUMN owner_stake INTEGER NOT NULL DEFAULT 0;
ALTER TABLE matches ADD COLUMN guest_stake INTEGER NOT NULL DEFAULT 0;
)",
                                  R"(
-- Version 1 marked the result of a player's latest hosted match as saved in their progress. That result is now the
-- first of their side's results of the match, so that it is not paid again. What it was is not known any more: it is
-- carried as a game that they did not win, which leaves the other member's own report standing.
UPDATE matches SET owner_results = '[{"won": false, "points": 0, "foePoints": 0, "carried": true}]'
WHERE owner_results = '[]' AND EXISTS (
    SELECT 1 FROM progress
    WHERE player = matches.owner AND edition = matches.edition AND json_extract(state, '$.onlineMatchSaved') = 1
      AND json_extract(state, '$.onlineOpponent') = matches.guest)
  AND created = (SELECT MAX(created) FROM matches AS later WHERE later.edition = matches.edition
                 AND ((later.owner = matches.owner AND later.guest = matches.guest)
                      OR (later.owner = matches.guest AND later.guest = matches.owner)));
UPDATE matches SET guest_results = '[{"won": false, "points": 0, "foePoints": 0, "carried": true}]'
WHERE guest_results = '[]' AND EXISTS (
    SELECT 1 FROM progress
    WHERE player = matches.guest AND edition = matches.edition AND json_extract(state, '$.onlineMatchSaved') = 1
      AND json_extract(state, '$.onlineOpponent') = matches.owner)
  AND created = (SELECT MAX(created) FROM matches AS later WHERE later.edition = matches.edition
                 AND ((later.owner = matches.owner AND later.guest = matches.guest)
                      OR (later.owner = matches.guest AND later.guest = matches.owner)));
UPDATE progress SET state = json_remove(state, '$.onlineOpponent', '$.onlineMatchSaved')
WHERE json_type(state, '$.onlineOpponent') IS NOT NULL OR json_type(state, '$.onlineMatchSaved') IS NOT NULL;

-- Version 1 opened no match at a table: a stake or a selector's draw stood until the next result there. The table of
-- the stake, or else of the draw, is now the one open match of that game, opened long enough ago for any result.
CREATE TEMP TABLE carried_openings AS
SELECT player, edition, (
    SELECT key FROM json_each(progress.state, '$.tables')
    WHERE key != 'friendlyMatch' AND json_type(value, '$.openedAt') IS NULL
      AND (json_extract(value, '$.stakePaid') = 1 OR json_extract(value, '$.drawnRow') >= 0)
    ORDER BY json_extract(value, '$.stakePaid') = 1 DESC, key DESC LIMIT 1) AS code
FROM progress;
UPDATE progress SET state = json_set(state, '$.tables."' || (
    SELECT code FROM carried_openings WHERE carried_openings.player = progress.player
                                        AND carried_openings.edition = progress.edition) || '".openedAt', 1)
WHERE (SELECT code FROM carried_openings WHERE carried_openings.player = progress.player
                                           AND carried_openings.edition = progress.edition) IS NOT NULL;
DROP TABLE carried_openings;
)",
                                  R"(
ALTER TABLE matches ADD COLUMN opening TEXT NOT NULL DEFAULT '{}';
ALTER TABLE matches ADD COLUMN unfollowed INTEGER NOT NULL DEFAULT 0;
CREATE TABLE match_turns (
    match    TEXT NOT NULL REFERENCES matches ON DELETE CASCADE,
    number   INTEGER NOT NULL,
    by_owner INTEGER NOT NULL,
    version  INTEGER NOT NULL,
    created  INTEGER NOT NULL,
    state    TEXT NOT NULL,
    PRIMARY KEY (match, number)
) WITHOUT ROWID;
)",
                                  R"(
-- All that the referee follows a match by, in order: the throws that it counted, the computer's among them, forfeits,
-- seats handed back and members gone away.
CREATE TABLE match_inputs (
    match  TEXT NOT NULL REFERENCES matches ON DELETE CASCADE,
    number INTEGER NOT NULL,
    input  TEXT NOT NULL,
    PRIMARY KEY (match, number)
) WITHOUT ROWID;
)",
                                  R"(
-- The level wheels left unspun, oldest first, out of the progress that every call writes again. A wheel keeps the
-- sector that it lands on and the coins that it pays; its other prizes follow from its level.
CREATE TABLE level_bonuses (
    number  INTEGER PRIMARY KEY,
    player  TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
    edition TEXT NOT NULL,
    level   INTEGER NOT NULL,
    sector  INTEGER NOT NULL,
    coins   INTEGER NOT NULL
);
CREATE INDEX level_bonuses_by_player ON level_bonuses (player, edition);

-- The first release kept the coins of the latest wheel alone, for the level reached: it lands on them. The wheels
-- that came after it follow in their order. A damaged record is left as it is, for its player's login to report.
CREATE TEMP TABLE carried_wheels AS
SELECT progress.rowid AS record, -1 AS position, player, edition, level, 0 AS sector,
       json_extract(state, '$.levelBonus') AS coins
FROM progress WHERE json_type(iif(json_valid(state), state, '{}'), '$.levelBonus') = 'integer'
UNION ALL
SELECT progress.rowid, wheel.key, player, edition, json_extract(wheel.value, '$.level'),
       json_extract(wheel.value, '$.sector'),
       (SELECT prize.value FROM json_each(wheel.value, '$.values') AS prize
        WHERE prize.key = json_extract(wheel.value, '$.sector'))
FROM progress, json_each(iif(json_valid(state), state, '{}'), '$.levelBonuses') AS wheel
WHERE wheel.type = 'object';
INSERT INTO level_bonuses (player, edition, level, sector, coins)
SELECT player, edition, level, sector, coins FROM carried_wheels
WHERE typeof(level) = 'integer' AND typeof(sector) = 'integer' AND typeof(coins) = 'integer' AND coins > 0
ORDER BY record, position;
DROP TABLE carried_wheels;
UPDATE progress SET state = json_remove(state, '$.levelBonus', '$.levelBonuses')
WHERE json_valid(state);
)",
                                  R"(
-- The order in which the matches were created, which tells apart those of one pair created within a second.
ALTER TABLE matches ADD COLUMN number INTEGER NOT NULL DEFAULT 0;
UPDATE matches SET number = ordered.number
FROM (SELECT id, row_number() OVER (ORDER BY created, id) AS number FROM matches) AS ordered
WHERE matches.id = ordered.id;
CREATE INDEX matches_by_number ON matches (number);
)"};

} // namespace

// An entry holds several statements and has to be run whole. None can be repeated on the same
// database: CREATE TABLE and ADD COLUMN fail when the table or column is there already, so a
// script and the record of its new version belong in one transaction. The order inside a script
// matters too: the fifth reads onlineMatchSaved and onlineOpponent to fill in the match results,
// and only then removes both from the progress. The scripts also need SQLite's JSON functions,
// window functions and UPDATE with a FROM clause.
std::span<const char* const> SchemaSteps() {
    // The array's length becomes the size of the span, so a script added at the end raises the
    // newest version by one with no count to update. The view stays valid for the whole run,
    // because kSteps has static storage. An entry put in or moved further up shifts the indexes
    // behind it: with a new one at index 3, a database at version 5 would miss it and run the
    // script that used to be at index 4 a second time.
    return kSteps;
}

} // namespace server
