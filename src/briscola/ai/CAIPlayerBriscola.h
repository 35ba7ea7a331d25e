#pragma once

#include "cardrules/briscola/MatchState.h"
#include "cardrules/briscola/computer/Knowledge.h"
#include "cardtable/players/CPlayer.h"
#include "cardtable/players/ComputerLevel.h"

namespace briscola {

/// The computer opponent. Every level follows the same decision trees; the lower ones often throw at random instead.
class CAIPlayerBriscola : public CPlayer {
public:
    /// The thresholds of its risks, which the remote tuning may change.
    static inline float SICUREZZA_PROB_BRISCOLA = RiskThresholds().SICUREZZA_PROB_BRISCOLA;
    static inline float SICUREZZA_PROB_ASSO = RiskThresholds().SICUREZZA_PROB_ASSO;
    static inline float PROB_ASSO_TRE_CARIO = RiskThresholds().PROB_ASSO_TRE_CARIO;
    /// By level, a card is thrown at random when a draw from 1 to 100 is below this.
    static inline int PROB_CASUALITY_LOW = 50;
    static inline int PROB_CASUALITY_MIDDLE = 30;
    static inline int PROB_CASUALITY_HIGH = 0;
    /// These hide Scopa's of the same names, which Briscola's tuning must not reach: every edition applies it.
    static inline ComputerLevel::ExpertChances forceHighTablePremiunDict;
    static inline int CASE_0 = 1, CASE_1 = 2, CASE_2 = 3, CASE_3 = 3;

    CAIPlayerBriscola(int level, Card faceUp);

    /// Takes in what the foe may know before its throw: its hand, the led card and the scores.
    void Study(const MatchState& match);
    /// Remembers the two cards of a finished trick. A name that is no card is ignored.
    void UpdateMemory(std::string_view cardA, std::string_view cardB);
    /// Remembers exactly the tricks of that match, as if it had watched them.
    void RebuildMemory(const MatchState& match);
    const Knowledge& Known() const { return known_; }

    using CPlayer::IA_Gioca_Carta;
    /// Leads or answers, as the match studied last requires.
    std::string IA_Gioca_Carta() override;
    std::string IA_Gioca_Carta(const Cards& hand) override;
    std::string IA_Risponde(const Cards& hand, Card led) override;

    /// Reads the chances of random play, the thresholds, the premium tables' expert chances and the adaptive
    /// difficulties. It stops at the first malformed value.
    static void UpdateRemoteConfig(std::string_view jsonString);

private:
    /// Whether this throw is left to chance.
    bool Casuality() const;
    std::string Decide(const Cards& cards, std::optional<Card> led) const;

    Knowledge known_;
    Cards hand_;
    std::optional<Card> led_;
};

} // namespace briscola
