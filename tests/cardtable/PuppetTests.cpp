/*
 * Puts the puppet view on screen without a table, sets its properties directly and inspects the
 * tree of items that results. Items called cutout carry the name of the picture they draw, so
 * collecting those names tells which drawings a pose needs. The first test compares them with the
 * pictures that can be loaded; the others let time run and watch the eyes and the breathing.
 */
#include "cardtable/avatar/Character.h"
#include "engine/io/Picture.h"
#include "engine/views/Item.h"
#include "support/EngineTest.h"
#include "support/RestCheck.h"

#include <set>

namespace {

using Names = std::set<std::string>;

// Walks the whole tree, since cutouts may sit at any depth; a picture used by several of them is
// listed once.
void CollectLayers(const engine::Item& item, Names& names) {
    if (item.Name() == "cutout")
        names.insert(item.Get("name").AsText());
    for (const engine::Item& child : item.Children())
        CollectLayers(child, names);
}

class PuppetTest : public EngineTest {
protected:
    Names Layers() const {
        Names names;
        CollectLayers(puppet, names);
        return names;
    }

    /// Every layer that the puppet asks for while it does all that the character's file lists.
    Names Rehearse(const Character& character) const {
        Names asked;
        puppet.Set("character", character.tableKey);
        for (const auto& [id, reaction] : character.reactions) {
            // Speech is off while the gestures are collected and on for the expressions, so both
            // ways of drawing the reaction are covered.
            puppet.Set("speaking", false);
            // The name is found by the enum's value, so the name table must keep the order of the
            // enum.
            puppet.Set("reaction", std::string(kReactionNames[static_cast<size_t>(id)]));
            for (int variant = 0; variant < reaction.variants; ++variant) {
                // Idle takes its variant from a property of its own; setting the other one would
                // leave the idle drawings unrehearsed.
                puppet.Set(id == Animations::Idle ? "idleVariant" : "variant", variant);
                asked.merge(Layers());
            }
            puppet.Set("speaking", true);
            for (const LipSyncSentence& sentence : reaction.sentences) {
                EXPECT_TRUE(sentence.audio) << sentence.name;
                puppet.Set("expression", sentence.expression);
                asked.merge(Layers());
            }
        }
        for (const auto& [letter, shape] : character.vocabulary) {
            puppet.Set("mouth", shape);
            asked.merge(Layers());
        }
        return asked;
    }

    engine::Item puppet = engine::Item::Of(engine::Layer::Views).Create("cardtable/avatar/puppets/Puppet.qml");
};

TEST_F(PuppetTest, EveryReactionAndSentenceHasItsDrawingsAndVoice) {
    for (const std::string table : {"premium1", "premium2", "premium3"}) {
        const auto character = Character::Load(table);
        ASSERT_TRUE(character) << table;
        const Names asked = Rehearse(*character);
        // Guards the loop below, which would pass without checking anything if the rehearsal had
        // collected no layers.
        for (const char* layer : {"eyes_teary", "mouth_o", "arm_point"})
            EXPECT_TRUE(asked.contains("characters/" + table + "/" + layer)) << layer;
        for (const std::string& name : asked)
            EXPECT_TRUE(engine::Picture::Load(name)) << name;
    }
}

TEST_F(PuppetTest, BlinksOnlyWhilePlayingAndHoldsNothingWhileHidden) {
    const auto eyesShut = [&] { return Layers().contains("characters/premium2/eyes_closed"); };
    puppet.Set("character", "premium2");
    ASSERT_TRUE(tester.RunUntil(eyesShut, 5));

    puppet.Set("playing", false);
    EXPECT_FALSE(tester.RunUntil(eyesShut, 5));

    puppet.SetVisible(false);
    // The layers are let go during the next frame, not by the call itself.
    tester.Frame();
    EXPECT_EQ(Layers(), Names());
}

TEST_F(PuppetTest, BreathesWhileFreshSitsStillAtRestAndBreathesAgainWhenThePlayerStirs) {
    puppet.Set("character", "premium2");
    tester.Frame();
    const engine::Item figure = puppet.Find("figure");
    // Compares the figure's height at the two ends of the interval alone, so it does not see
    // movement that returns to its starting value.
    const auto breathes = [&](double seconds) {
        const float before = figure.Get("rise").AsFloat();
        tester.Run(seconds);
        return figure.Get("rise").AsFloat() != before;
    };
    // Four seconds, and the breath that it has begun.
    ExpectRestsUntilStirred(tester, puppet, 10);
    tester.Run(10);
    EXPECT_FALSE(breathes(2)) << "at rest again";
    puppet.Set("reaction", "Victory");
    EXPECT_TRUE(breathes(0.5)) << "acting";
}

} // namespace
