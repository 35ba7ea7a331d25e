#pragma once

#include "foundation/Edition.h"
#include "screens/home/AutopromoCreator.h"

/// The app's promotion banners.
namespace autopromos {

AutopromoTemplate LightWheel();
/// Opens the store page of that edition.
AutopromoTemplate Game(Edition edition);

} // namespace autopromos
