/*
 * Forwards the nested chain's completion: listeners hear the announcement first, and then the
 * outer chain moves on through `Done`.
 */
#include "foundation/startup/CompleteBootstrap.h"

CompleteBootstrap::CompleteBootstrap(DataInitialiserSequencer& sequencer) : sequencer_(sequencer) {
    sequencer.NestedChain().OnInitialisationComplete.Connect(*this, [this] { OnComplete(); });
}

void CompleteBootstrap::OnComplete() {
    EventSystem::Raise(&IDataInitialiserResponse::InitialisationComplete);
    if (sequencer_) {
        sequencer_->Done();
    }
}
