/*
 * Drives the views, the flow between them, popups and the parts of the kit the way a player would,
 * through simulated taps, keys, drags and passing time. Views and controls write what happens to
 * them into one shared log, and most tests compare that log, in order, with what they expect. A
 * test clears the log once its scene is set up, so that the signals of the setup do not count.
 * Animations and delayed work need time to run, which is why many steps are followed by a short
 * run of the tester before anything is checked.
 */
#include "engine/core/Time.h"
#include "engine/system/Input.h"
#include "engine/system/Localization.h"
#include "engine/system/Screen.h"
#include "engine/views/Flow.h"
#include "engine/views/KeyboardNames.h"
#include "engine/views/ParticleSystem.h"
#include "engine/views/Popup.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Holds the log that the tests compare and the owner under which their handlers are connected.
struct ViewsTest : EngineTest {
    // The view writes "+name" when it starts to show, "-name" when it starts to hide and "^name"
    // when what covered it goes away. Connect to the view's own signals after this call if the log
    // entry has to come first.
    View& AddView(const std::string& name) {
        View& view = Spawn<View>(name, Route{"Test", name}, "engine/Kit/Page.qml");
        view.showStarted.Connect(owner, [this, name] { log.push_back("+" + name); });
        view.hideStarted.Connect(owner, [this, name] { log.push_back("-" + name); });
        view.uncovered.Connect(owner, [this, name] { log.push_back("^" + name); });
        return view;
    }

    /// A part of the kit on an open view.
    template <class Handle>
    Handle AddPart(const std::string& type, const std::string& name, float y = 200) {
        // The first part of a test brings the sheet with it; later parts join the same sheet.
        // Opening it writes "+Sheet", so clear the log afterwards.
        if (!View::Named("Sheet"))
            AddView("Sheet").InstantShow();
        const Item root = View::Named("Sheet")->Root();
        return root.Create("engine/Kit/" + type + ".qml", {{"objectName", name}, {"x", 40}, {"y", y}}).As<Handle>();
    }

    // Returns just what the move caused: older entries are dropped first, and 0.3 seconds pass so
    // that a chain of views can finish.
    std::vector<std::string> After(const Action& move) {
        log.clear();
        move();
        tester.Run(0.3);
        return log;
    }

    Owner owner;
    std::vector<std::string> log;
};

TEST_F(ViewsTest, TheFlowKeepsOverlaidViewsOpenSkipsStepsOnTheWayBackAndReportsARouteToNowhere) {
    for (const char* name : {"Home", "Intro", "Match", "Settings"})
        AddView(name);
    // An edge with an empty start applies from any node, and a last value of true opens the target
    // over the current view instead of replacing it. Match therefore has its own edge to Settings
    // beside the general one.
    Flow::Define({{"Home", "", FlowNode::Kind::Root}, {"Intro", "", FlowNode::Kind::Step}, {"Match"}, {"Settings"}},
                 {{"Home", {"Go", "Play"}, "Intro"},
                  {"Intro", {"Go", "Play"}, "Match"},
                  {"", {"Go", "Settings"}, "Settings"},
                  {"Match", {"Go", "Settings"}, "Settings", true}});
    // Intro moves on as soon as it starts to show, so one signal from Home runs through two edges
    // and the log gets four entries.
    View::Named("Intro")->showStarted.Connect(owner, [] { Flow::Send("Go", "Play"); });
    Flow::Enter("Home");

    EXPECT_THAT(After([] { Flow::Send("Go", "Play"); }), ElementsAre("-Home", "+Intro", "-Intro", "+Match"));
    // Known, but not from here: a signal that came late.
    EXPECT_THAT(After([] { Flow::Send("Go", "Play"); }), ElementsAre());
    EXPECT_THAT(Console::TakeFaults(), ElementsAre());
    // No edge at all carries this signal, unlike the late one above, so here a fault is expected.
    EXPECT_THAT(After([] { Flow::Send("Go", "Nowhere"); }), ElementsAre());
    // TakeFaults also empties the list: the next check finds the fault about "Mach" alone.
    EXPECT_THAT(Console::TakeFaults(), ElementsAre(HasSubstr("\"Go/Nowhere\" leads nowhere")));
    EXPECT_TRUE(Flow::IsAt("Match"));
    // Asked twice on purpose: an unknown node is reported once, not at each question.
    EXPECT_FALSE(Flow::IsAt("Mach"));
    EXPECT_FALSE(Flow::IsAt("Mach"));
    EXPECT_THAT(Console::TakeFaults(), ElementsAre(HasSubstr("no node \"Mach\"")));
    // Match's own edge wins over the general one, so Match stays open beneath and no "-Match"
    // appears.
    EXPECT_THAT(After([] { Flow::Send("Go", "Settings"); }), ElementsAre("+Settings"));
    EXPECT_THAT(After([this] { tester.Back(); }), ElementsAre("-Settings", "^Match"));
    // Intro is a Step, so the way back from Match passes it by and ends at Home.
    EXPECT_THAT(After([this] { tester.Back(); }), ElementsAre("-Match", "+Home"));
    // Home is the root, and there is nothing to go back to.
    EXPECT_THAT(After([this] { tester.Back(); }), ElementsAre());
    // From Home only the general edge fits. It does not overlay, so this time the view beneath is
    // hidden.
    EXPECT_THAT(After([] { Flow::Send("Go", "Settings"); }), ElementsAre("-Home", "+Settings"));
    EXPECT_FALSE(View::Named("Home")->Root().IsVisible());
}

TEST_F(ViewsTest, APopupBlocksWhatIsBeneathAndWorksWhileTimeStandsStill) {
    AddPart<Button>("Button", "under").OnClick(owner, [this] { log.push_back("under"); });
    // Taken before the popup opens, while the button is the first control on the screen.
    const Vec2 beneath = tester.Controls().at(0).point;
    Popup::Define("Question", "engine/Kit/MessagePopup.qml");
    // The weak handle does not keep the popup alive, so it can show below that the popup is gone
    // after its answer.
    const Weak<Popup> popup = Popup::Get("Question");
    // The message is markup. Escape keeps its own argument literal, so the first pair of tags
    // disappears from the shown text and the second pair stays readable.
    popup->SetTexts({"Title", "<b>Leave</b> " + Markup::Escape("<b>now</b>?"), "No", "Yes"});
    // Actions go with the buttons by position, counted from 0: "No" has none, and "Yes" is
    // button1.
    popup->SetActions({{}, [this] { log.push_back("yes"); }});
    popup->Show();
    // With the scale at 0 game time stands still, yet the popup must still open, take a tap and
    // close.
    Time::SetScale(0);
    log.clear();
    tester.Run(0.3);

    EXPECT_EQ(tester.TextOf("Question/message"), "Leave <b>now</b>?");
    EXPECT_FALSE(tester.CanTap("Sheet/under"));
    // This tap must leave no trace: the final log holds "under" once, from the tap made after the
    // popup has closed.
    tester.TapAt(beneath);
    ASSERT_TRUE(tester.Tap("Question/button1"));
    tester.Run(0.3);
    EXPECT_FALSE(popup);
    EXPECT_TRUE(tester.Tap("Sheet/under"));
    EXPECT_THAT(log, ElementsAre("yes", "under"));
}

TEST_F(ViewsTest, AClickThatChangesTheViewReachesNothingThatAppearsBeneathIt) {
    View& result = AddView("Result");
    View& match = AddView("Match");
    // One edge is enough: the close button's route sends the signal that swaps Result for Match.
    Flow::Define({{"Result", "", FlowNode::Kind::Root}, {"Match"}}, {{"Result", {"Go", "Next"}, "Match"}});
    const auto place = [](View& view, const std::string& name, float x) {
        return view.Root().Create("engine/Kit/Button.qml", {{"objectName", name}, {"x", x}, {"y", 8}}).As<Button>();
    };
    // "close" and "gear" share the same spot on two views, so a second press meant for the first
    // would land on the second.
    place(result, "close", 380).SetRoute({"Go", "Next"});
    place(result, "more", 40).OnClick(owner, [this] { log.push_back("more"); });
    place(match, "gear", 380).OnClick(owner, [this] { log.push_back("gear"); });
    Flow::Enter("Result");
    tester.Run(0.5);

    // Looks a control up by its id among those on the screen now, so call it only while its view
    // is open. A missing id is recorded as a failure and gives the point 0, 0.
    const auto pointOf = [this](std::string_view id) {
        for (const ControlOnScreen& control : tester.Controls())
            if (control.id == id)
                return control.point;
        ADD_FAILURE() << "no " << id;
        return Vec2{};
    };
    log.clear();
    tester.DoubleClick(pointOf("Result/more"));
    EXPECT_THAT(log, ElementsAre("more", "more")) << "a double click that changes nothing is two clicks";

    log.clear();
    // The first press switches the view; the second comes down where the gear now is and must be
    // swallowed.
    tester.DoubleClick(pointOf("Result/close"));
    tester.Run(0.5);
    EXPECT_EQ(Flow::ActiveNode(), "Match");
    EXPECT_THAT(log, ElementsAre("-Result", "+Match")) << "the gear where the close stood heard nothing";

    log.clear();
    EXPECT_TRUE(tester.Tap("Match/gear"));
    EXPECT_THAT(log, ElementsAre("gear")) << "the next click is the player's own";

    // Back to the start for a run of three presses. The log is cleared after this, so the signals
    // of the return are not counted.
    Flow::Enter("Result");
    tester.Run(0.5);
    const Vec2 close = pointOf("Result/close");
    log.clear();
    tester.QuickClicks(close, 3);
    tester.Run(0.5);
    EXPECT_THAT(log, ElementsAre("-Result", "+Match")) << "a quick run of presses is one click";
}

// Changes made by code stay silent. SetText and SetOn run with the handlers already connected, and
// neither shows up in the log.
TEST_F(ViewsTest, ControlsReportOnlyWhatThePlayerDid) {
    const auto field = AddPart<Field>("Field", "name");
    const auto toggle = AddPart<Switch>("Switch", "sound", 300);
    log.clear();
    field.OnEdited(owner, [this](const std::string& text) { log.push_back(text); });
    field.OnAccepted(owner, [this] { log.push_back("accepted"); });
    toggle.OnToggled(owner, [this](bool on) { log.push_back(on ? "on" : "off"); });

    field.SetText("Nicol");
    toggle.SetOn(true);
    tester.Tap("Sheet/name");
    // The typed letter joins the text set by code, so one edit reports "Nicolò", and the line
    // break accepts it.
    tester.Type("ò\n");
    // Code had already switched it on, so the player's tap reports "off".
    tester.Tap("Sheet/sound");
    toggle.SetInteractable(false);
    EXPECT_FALSE(tester.Tap("Sheet/sound"));
    EXPECT_THAT(log, ElementsAre("Nicolò", "accepted", "off"));
}

TEST_F(ViewsTest, KeysPressOnlyWhatATapWouldReach) {
    const auto plain = AddPart<Button>("Button", "plain");
    const auto main = View::Named("Sheet")
                          ->Root()
                          .Create("engine/Kit/Button.qml", {{"objectName", "main"}, {"y", 300}, {"tone", 0 /* gold */}})
                          .As<Button>();
    const auto field = AddPart<Field>("Field", "name", 400);
    plain.OnClick(owner, [this] { log.push_back("plain"); });
    main.OnClick(owner, [this] { log.push_back("main"); });
    // Returning false leaves the key to others. A key for which DigitOf gives 0 is passed on in
    // this way.
    Input::OnKey(owner, Layer::World, [this](Key key) {
        if (Input::DigitOf(key) == 0)
            return false;
        log.push_back(std::to_string(Input::DigitOf(key)));
        return true;
    });
    tester.Run(0.3);
    log.clear();

    // With no ring, Enter and Space press the gold button; the digits go to the handlers.
    for (const char* key : {"Return", "space", "3"})
        ASSERT_TRUE(tester.Key(key));
    // F13 has no taker, and Key says so by returning false.
    EXPECT_FALSE(tester.Key("F13"));
    tester.Key("Tab");
    EXPECT_TRUE(plain.HasKeyFocus());
    // Once a button has the ring, Enter presses that one and not the gold one: the log gets
    // "plain".
    tester.Key("Return");
    // The name that X11 gives to Shift+Tab. From the first control it wraps round to the last, the
    // field.
    tester.Key("ISO_Left_Tab");
    EXPECT_TRUE(field.HasKeyFocus()) << "Shift+Tab goes round";
    // In a focused field, Space and digits are text: they neither press the gold button nor reach
    // the digit handler.
    tester.Key("space");
    tester.Key("1");
    EXPECT_EQ(field.Text(), " 1") << "a field keeps what is typed";
    tester.Key("Tab");
    EXPECT_TRUE(plain.HasKeyFocus());
    tester.TapAt({5, 5});
    EXPECT_FALSE(plain.HasKeyFocus()) << "a tap puts the ring away";

    // A popup covers the sheet: its own gold button takes Enter, and the ring stays on its buttons.
    Popup::Define("Question", "engine/Kit/MessagePopup.qml");
    for (const char* answer : {"yes", "no"}) {
        Weak<Popup> popup = Popup::Get("Question");
        popup->SetTexts({"Title", "Sure?", "No", "Yes"});
        popup->SetActions({[this] { log.push_back("no"); }, [this] { log.push_back("yes"); }});
        popup->Show();
        tester.Run(0.3);
        // Tab is pressed in the "no" round only. Three presses are more than the two buttons, so
        // the ring has to go round without leaving the popup. The std::string makes this a
        // comparison of text, not of pointers.
        for (int tab = 0; tab < 3 && answer == std::string("no"); ++tab) {
            tester.Key("Tab");
            EXPECT_FALSE(plain.HasKeyFocus() || main.HasKeyFocus() || field.HasKeyFocus());
        }
        tester.Key("Right");
        tester.Key("Return");
        tester.Run(0.3);
        EXPECT_FALSE(popup) << answer;
    }
    EXPECT_THAT(log, ElementsAre("main", "main", "3", "plain", "yes", "no"));
}

// The field has the focus when the popup opens. The first Enter belongs to the field and the
// second to the popup, so "accepted" must appear once.
TEST_F(ViewsTest, AFieldThatAPopupCoversGivesItsKeysToThePopup) {
    const auto field = AddPart<Field>("Field", "name");
    field.OnAccepted(owner, [this] { log.push_back("accepted"); });
    Popup::Define("Question", "engine/Kit/MessagePopup.qml");
    tester.Run(0.3);
    log.clear();
    field.Focus();
    tester.Type("Ada");
    tester.Key("Return");
    const Weak<Popup> popup = Popup::Get("Question");
    popup->SetTexts({"Title", "Saved", "OK"});
    popup->SetActions({[this] { log.push_back("ok"); }});
    popup->Show();
    tester.Run(0.3);
    tester.Key("Return");
    tester.Run(0.3);
    EXPECT_FALSE(popup);
    EXPECT_THAT(log, ElementsAre("accepted", "ok"));
}

TEST_F(ViewsTest, EveryNameThatTheKeyboardReadsOfAControlIsOneThatTheKitsControlsHave) {
    // The keyboard finds out about a control by reading properties by name, so a name that a kit
    // control lacks would otherwise go unnoticed.
    for (const std::string type : {"Button", "IconButton", "Tile", "ListRow", "Switch", "Link"}) {
        const Item control = AddPart<Item>(type, type);
        ASSERT_TRUE(control) << type;
        EXPECT_THAT(NamesTheKeyboardMisses(control), testing::IsEmpty()) << type;
    }
    // The counterpart: the check has to be able to find something missing, or the loop above would
    // prove nothing.
    const Item label = AddPart<Item>("Label", "label");
    EXPECT_THAT(NamesTheKeyboardMisses(label), testing::SizeIs(4)) << "a label is no control";
}

TEST_F(ViewsTest, TabScrollsAListToTheControlThatItReaches) {
    AddView("Sheet").InstantShow();
    const auto list = View::Named("Sheet")
                          ->Root()
                          .Create("engine/Kit/ScrollList.qml", {{"y", 100}, {"width", 300}, {"height", 200}})
                          .As<List>();
    std::vector<Button> rows;
    // Ten buttons do not fit into a height of 200, so the last one starts outside the visible
    // part.
    for (int row = 0; row < 10; ++row)
        rows.push_back(list.Add("engine/Kit/Button.qml", {{"objectName", "row" + std::to_string(row)}}).As<Button>());
    tester.Run(0.1);
    ASSERT_FALSE(rows[9].IsReachable());

    tester.Key("ISO_Left_Tab");
    EXPECT_TRUE(rows[9].HasKeyFocus()) << "Shift+Tab goes round to the end of the list";
    EXPECT_FALSE(rows[0].IsReachable());
    // The first Tab wraps from row 9 to row 0, and four more lead to row 4.
    for (int row = 0; row < 5; ++row)
        tester.Key("Tab");
    EXPECT_TRUE(rows[4].HasKeyFocus());
    EXPECT_TRUE(rows[4].IsReachable());

    // The arrows and the page keys scroll it when nothing else takes them.
    for (int page = 0; page < 3; ++page)
        tester.Key("Page_Down");
    EXPECT_TRUE(rows[9].IsReachable());
    // Twelve steps are more than enough to return from the end to the top.
    for (int row = 0; row < 12; ++row)
        tester.Key("Up");
    EXPECT_TRUE(rows[0].IsReachable());
}

TEST_F(ViewsTest, AListScrollsToItsRowsAndForgetsClearedOnes) {
    const auto list = AddPart<List>("ScrollList", "list");
    list.SetSize({300, 200});
    // The rows share one name and are told apart by "#" and a number that counts from 1: "row#10"
    // is the row with index 9 and the text "9".
    for (int index = 0; index < 10; ++index)
        list.Add("engine/Kit/ListRow.qml", {{"objectName", "row"}, {"plain", std::to_string(index)}});
    EXPECT_FALSE(tester.CanTap("Sheet/row#5"));
    // The list stands at y 200 and is 200 high, so the drag begins and ends inside it. Moving up
    // by 180 brings later rows into view.
    tester.Drag({200, 390}, {200, 210});
    EXPECT_TRUE(tester.CanTap("Sheet/row#5"));
    list.ScrollToEnd();
    EXPECT_EQ(tester.TextOf("Sheet/row#10"), "9");

    // Clear empties the list of rows at once, but the items themselves may live until the next
    // frame; after it the handle reads as false.
    const Item first = list.Rows().at(0);
    list.Clear();
    EXPECT_TRUE(list.Rows().empty());
    tester.Frame();
    EXPECT_FALSE(first);
}

TEST_F(ViewsTest, AnimationsFollowTheVirtualClock) {
    const auto motion = AddPart<Animator>("Motion", "motion");
    // In milliseconds: after half a second the progress is about 0.5. The tolerance leaves room
    // for the length of a frame.
    motion.Set("duration", 1000);
    motion.OnEvent(owner, [this](const std::string& event) { log.push_back(event); });
    log.clear();
    motion.Play();
    tester.Run(0.5);
    EXPECT_NEAR(motion.Get("progress").AsFloat(), 0.5, 0.04);
    // 1.1 seconds in all, just past the end, so the motion has finished and reported it once.
    tester.Run(0.6);
    EXPECT_THAT(log, ElementsAre("played"));
}

TEST_F(ViewsTest, ParticlesReachTheirAttractorAsTheyDie) {
    const Item target = AddPart<Item>("Badge", "target");
    auto& burst = Spawn<ParticleSystem>("burst", ParticleSystem::Settings{.pictures = {"icons/coin"}, .count = 3},
                                        Item::Of(Layer::Bar));
    burst.SetOrigin({400, 800});
    burst.SetAttractor(target);
    burst.Play();
    // Stops shortly before the particles die: all three are still there and the first has almost
    // arrived. A tenth of a second later the burst is over.
    tester.Run(1);
    ASSERT_EQ(burst.Particles().size(), 3U);
    EXPECT_LT((burst.Particles()[0].position - target.CanvasRect().Centre()).Length(), 50);
    tester.Run(0.1);
    EXPECT_FALSE(burst.IsPlaying());
}

TEST_F(ViewsTest, WhatIsMissingIsAFault) {
    const auto label = AddPart<Label>("Label", "label");
    EXPECT_FALSE(label.Find("nothing"));
    label.SetKey("NO_SUCH_TEXT");
    AddPart<Image>("Picture", "picture").SetArt("no/such/art");
    // The faults come in the order of the three calls above, and taking them here shows that they
    // were expected.
    EXPECT_THAT(Console::TakeFaults(),
                ElementsAre(HasSubstr("nothing"), HasSubstr("NO_SUCH_TEXT"), HasSubstr("no/such/art")));
}

TEST_F(ViewsTest, TheCanvasTakesTheWindowsShapeAndStaysRoomy) {
    struct Case {
        int width, height;
        Vec2 canvas;
        int screenWidth;
    };
    // The window is scaled until the canvas is at least 450 wide and 800 high: 360 by 780 grows by
    // 1.25 to 450 by 975, while 1920 by 1080 shrinks to 1422 by 800. Width beyond 21:9 is not
    // used, so 3000 by 900 counts as 2100 wide.
    for (const Case& window : {Case{360, 780, {450, 975}, 360},
                               {768, 1024, {600, 800}, 768},
                               {1600, 800, {1600, 800}, 1600},
                               Case{1920, 1080, {1422, 800}, 1920},
                               Case{3000, 900, {1867, 800}, 2100}}) {
        tester.Resize(window.width, window.height);
        EXPECT_NEAR(Screen::CanvasSize().x, window.canvas.x, 1);
        EXPECT_EQ(Screen::CanvasSize().y, window.canvas.y);
        EXPECT_EQ(Screen::Width(), window.screenWidth);
    }
}

TEST_F(ViewsTest, AHiddenItemCanBePhotographed) {
    const View& view = AddView("Card");
    // The view has never been shown. The picture must still get the canvas width, and taking it
    // must not make the view visible.
    const Picture picture = view.Root().Snapshot(1);
    EXPECT_EQ(picture.Width(), 450);
    EXPECT_FALSE(view.Root().IsVisible());
}

} // namespace
