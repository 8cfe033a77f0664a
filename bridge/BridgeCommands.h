#pragma once
// The bridge's words for scenario scripts (engine/scenario/ScenarioCommands.h):
//
//   message NAME [JSON]   the Java side sends NAME with JSON as its parameters (any JSON value),
//                         e.g. message returnFromBanner {"bundleid":"120"}
//   sent                  writes {"dump":"sent","messages":[...]}: every envelope text sent to the
//                         Java side since the last `sent`, as the Java side received it (or would
//                         have, without a VM)

namespace bridge {

// Adds the commands and starts recording outgoing envelopes.
void addScenarioCommands();
void removeScenarioCommands();

} // namespace bridge
