/*
 * Rates a text of match results by the four CASE values, read afresh on each call so that remote
 * tuning takes effect.
 */
#include "briscola/CGlobalsBriscola.h"

#include "briscola/ai/CAIPlayerBriscola.h"

namespace briscola {

int CGlobalsBriscola::RecoveryDiffucltIA_Local(std::string_view results) {
    using Player = CAIPlayerBriscola;
    return ComputerLevel::DifficultyAfter(results, {Player::CASE_0, Player::CASE_1, Player::CASE_2, Player::CASE_3});
}

} // namespace briscola
