#pragma once

/// Gives the flow its graph. Every view of Views.h is a node, and the signal ("UI", <node>) leads to it from anywhere;
/// the other signals are in one table.
void DefineFlow();
