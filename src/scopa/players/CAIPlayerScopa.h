#pragma once

#include "cardrules/scopa/HandState.h"
#include "cardrules/scopa/computer/Computer.h"
#include "cardtable/players/CPlayer.h"

namespace scopa {

/// The computer opponent. For each throw it draws one of three strategies, with chances that follow its level.
class CAIPlayerScopa : public CPlayer {
public:
    CAIPlayerScopa(TypeGame rules, int pointsForWin) : rules_(rules), pointsForWin_(pointsForWin) {}

    /// Takes in what the foe may know of the hand: its own cards, the table and the piles.
    void Study(const HandState& hand);

    using CPlayer::IA_Gioca_Carta;
    /// Leaves the throw's capture in `combinationChoice` and `combinationCase`.
    std::string IA_Gioca_Carta() override;
    std::string IA_Gioca_Carta(const Cards& hand) override { return hand.empty() ? "" : hand.front().Name(); }
    /// Makes that throw the chosen one.
    std::string Adopt(const ComputerThrow& chosen);
    /// The capture of the chosen throw; absent when the card stays on the table.
    std::optional<Cards> ChosenCapture() const;

    /// Weighs what a throw gains against what the user could take in reply.
    std::string IA_High();
    /// Takes the capture that gains most, whatever it leaves.
    std::string IA_Med();
    /// Goes for the settebello or the re bello, and otherwise plays at random.
    std::string IA_Low();

    /// What the user can expect to take from that table.
    float CalculateDamage(const Cards& cardsDesk) const { return View().CalculateDamage(cardsDesk); }
    /// How many cards of that value the computer has not seen.
    int NumCardsExitSpecificValue(int value) const { return View().NumCardsExitSpecificValue(value); }
    Cards CardOnDeskAfterLaunchSim(const Cards& combination) const {
        return View().CardOnDeskAfterLaunchSim(combination);
    }
    /// The chance that `drawn` cards out of `population` include at least one of the `wanted`.
    static float Prob_Spec_CardsUserHand(int population, int drawn, int wanted) {
        return ThrowView::Prob_Spec_CardsUserHand(population, drawn, wanted);
    }

    /// Reads the chances of the strategies, the premium tables' expert chances and the adaptive difficulties.
    static void UpdateRemoteConfig(std::string_view jsonString);

private:
    /// The hand as the computer was last shown it.
    ThrowView View() const;
    bool CanCapture() const;
    const SimulateLaunchData& RandomSimulation() const;
    std::string PlayBestGain();
    std::string LayDown(Card card);
    std::string Capture(Card card, const Cards& capture);

    TypeGame rules_;
    int pointsForWin_;
};

} // namespace scopa
