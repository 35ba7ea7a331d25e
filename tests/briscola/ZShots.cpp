/*
 * Plays scripted matches at three window sizes and writes a picture of each stage to /tmp/brs. It
 * asserts nothing itself, so the pictures have to be looked at.
 */
#include "briscola/BriscolaTableTest.h"
#include "cardtable/cards/SeededRandom.h"
#include "cardtable/online/HandleNetwork.h"
#include <fmt/format.h>
namespace briscola {
TEST_F(BriscolaTableTest, Shots) {
    for (auto [w, h] : {std::pair{450, 900}, {360, 780}, {768, 1024}}) {
        Resize(w, h);
        int n = 0;
        // The counter is shared by reference and starts again for each size, so the width of 450
        // gives 450_0 to 450_4.
        auto shot = [&, w = w] { tester.Shot(fmt::format("/tmp/brs/{}_{}.png", w, n++)); };
        StartAgainstComputer();
        tester.Run(1.35);
        shot();
        PlayUntil(12);
        TapCard(Match().hands.player[0]);
        tester.RunUntil([&] { return Game().state == STATES::HANDWIN; });
        tester.Run(0.55);
        shot();
        StartAgainstComputer(w == 450 ? "premium1" : w == 360 ? "premium2" : "premium3");
        PlayUntil(15);
        tester.Run(1.2);
        shot();
        PlayUntil(36);
        tester.Run(1.2);
        shot();
        StartOnline(2, CardsNamed(ShuffledDeck(w)));
        AwaitTurn();
        TapCard(Match().hands.player[0]);
        tester.Run(1.5);
        shot();
    }
}
} // namespace briscola
