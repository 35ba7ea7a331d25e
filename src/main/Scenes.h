#pragma once

struct OutsideServices;

/// The app itself: its services, its start-up chain and, through that, its views. A full reload builds it anew.
void BuildIntro(OutsideServices& outside);
/// What outlasts a full reload. Nothing in it may rely on the event bus.
void BuildBootIntro();
