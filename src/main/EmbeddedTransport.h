#pragma once

#include "platform/cloud/CloudTransport.h"

#include <filesystem>

/// The backend inside the app: no port, the engine's clock and randomness, and test sign-ins and receipts accepted. It
/// keeps "server.db" and "outbox" in the data folder, and opens them when it is prepared or first called. When it
/// cannot start, for example on a damaged database, or later finds a record that it cannot read, it says why on the
/// console, calls `onFailure` and from then on behaves as a server that cannot be reached, so that the file stays as
/// it is. When it starts without changes that the log beside the database had held, it calls `onDropped`.
///
/// `configJson` is a merge patch on the built-in configuration.
std::unique_ptr<platform::CloudTransport>
MakeEmbeddedTransport(const std::filesystem::path& dataFolder, const std::string& configJson = {},
                      const std::function<void(platform::SaveProblem)>& onFailure = {},
                      const std::function<void(const platform::DroppedChanges&)>& onDropped = {});
