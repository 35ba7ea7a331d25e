/*
 * Stores a step's result and passes it to the owning chain, which may activate the next step
 * before `Done` returns.
 */
#include "foundation/startup/CInitialiser.h"

void CInitialiser::Done(int errorCode, std::string errorMessage) {
    errorCode_ = errorCode;
    errorMessage_ = std::move(errorMessage);
    if (initialiser_) {
        initialiser_->Continue(errorCode_, errorMessage_);
    }
}

void CInitialiser::DoneWithDelay() {
    RaiseContinue<IDataInitialiserRequest>(
        [this](IDataInitialiserRequest& chain) { chain.Continue(errorCode_, errorMessage_); });
}
