/*
 * Checks that a chain of start-up steps runs one step after another and reports its end. The
 * fixture builds the chain on an inactive object, so a test can add and reorder steps first and
 * start them with SetActive. Steps, the announcement and the end of the chain write to the same
 * string, which therefore shows their order.
 */
#include "engine/scene/Scene.h"
#include "foundation/FoundationTest.h"
#include "foundation/startup/CompleteBootstrap.h"

namespace {

// Logs the name of its object when started. It either finishes at once or leaves Done to the test,
// which then controls how long the chain waits.
class Step : public CInitialiser {
public:
    Step(std::string& log, bool endsAtOnce) : log_(log), endsAtOnce_(endsAtOnce) {}

    void Init() override {
        log_ += Object().Name() + " ";
        if (endsAtOnce_) {
            Done();
        }
    }

private:
    std::string& log_;
    bool endsAtOnce_;
};

class StartupTest : public FoundationTest, public IDataInitialiserResponse {
protected:
    StartupTest() {
        EventSystem::Subscribe(this);
        root.Add<DataInitialiser>().OnInitialisationComplete.Connect(root, [this] { ran += "end"; });
    }

    Step& AddStep(engine::SceneObject& parent, std::string name, bool endsAtOnce = true) {
        return parent.CreateChild(std::move(name), false).Add<Step>(ran, endsAtOnce);
    }

    void InitialisationComplete() override { ran += "announced "; }

    std::string ran;
    engine::SceneObject& root = engine::Scene::Create("Chain", false);
};

TEST_F(StartupTest, RunsItsDirectChildrenOneAtATimeInSiblingOrderWhateverTheirErrors) {
    Step& slow = AddStep(root, "slow", false);
    AddStep(AddStep(root, "last").Object(), "grandchild");
    // Added last but moved to the front, so the order of siblings decides and not the order of
    // creation.
    AddStep(root, "first").Object().SetSiblingIndex(0);

    root.SetActive(true);
    EXPECT_EQ(ran, "first slow ");

    slow.Done(5, "no network");
    // The error code does not stop the chain, and the grandchild is never started because only
    // direct children count.
    EXPECT_EQ(ran, "first slow last end");
    EXPECT_TRUE(console.Contains("Initialization phase 2/3. Error code: 5, Error message: no network"));
}

TEST_F(StartupTest, AChainWithoutStepsNeverCompletes) {
    root.SetActive(true);
    EXPECT_EQ(ran, "");
}

TEST_F(StartupTest, TheEndOfTheNestedChainIsAnnouncedBeforeTheOuterOneGoesOn) {
    engine::SceneObject& nested = root.CreateChild("Nested", false);
    // The arguments are built from the inside out, so the initialiser exists before the sequencer
    // that wraps it, and both before the component that makes the announcement.
    nested.Add<CompleteBootstrap>(nested.Add<DataInitialiserSequencer>(nested.Add<DataInitialiser>(false)));
    AddStep(nested, "inner");
    AddStep(root, "outer");

    root.SetActive(true);
    EXPECT_EQ(ran, "inner announced outer end");
}

} // namespace
