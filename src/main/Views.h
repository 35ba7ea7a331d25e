#pragma once

#include "cardtable/match/TableSingleController.h"
#include "engine/views/Flow.h"
#include "ui/views/ViewBootstrap.h"

/// One screen of the app, and its node in the flow.
struct AppView {
    ViewTemplate view;
    engine::FlowNode::Kind kind;
};

/// The card game of the current edition.
TableGame EditionGame();

AppView SplashView();
/// Every other screen, in the order in which they are built.
std::vector<AppView> AppViews();
std::vector<ViewTemplate> ViewTemplates();
