/*
 * Holds the locator's two log messages outside the header's templates. A missing service is logged
 * as information and a missing asset as a warning.
 */
#include "foundation/scene/ServiceLocator.h"

#include "engine/core/Console.h"
#include "foundation/util/TypeName.h"

void ServiceLocator::ReportMissingService(const std::type_info& type) {
    engine::Console::Info("Service Locator: Could not find service of type " + FullTypeName(type) +
                          ", returning null!");
}

void ServiceLocator::ReportMissingAsset(const std::type_info& type) {
    engine::Console::Warning("Service Locator: Could not find a data asset of type " + SimpleTypeName(type));
}
