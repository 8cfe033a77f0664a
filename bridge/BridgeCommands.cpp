/*
 * Two scenario script commands drive the bridge without the Java side's own code: one injects an
 * incoming envelope, the other reports outgoing ones from the shared OutgoingLog. Each handler
 * returns an empty string on success and an error text otherwise.
 */
#include "bridge/BridgeCommands.h"

#include "bridge/Envelope.h"
#include "bridge/Incoming.h"
#include "bridge/Outgoing.h"
#include "engine/scenario/ScenarioCommands.h"

#include <jansson.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace bridge {

namespace {

std::string message(const std::vector<std::string>& args) {
    if (args.empty() || args.size() > 2) return "needs a message name and at most one JSON value";
    std::string error;
    // With one argument the parameter text is "", so the envelope carries no params member.
    const std::string envelope = composeEnvelope(args[0], args.size() == 2 ? args[1] : "", error);
    if (envelope.empty()) return error;
    deliverAsJava(envelope);
    return "";
}

std::string sent(const std::vector<std::string>& args) {
    if (!args.empty()) return "takes no arguments";
    OutgoingLog& log = OutgoingLog::instance();
    // A copy, so clearing the log next leaves this list intact and the following `sent` starts
    // from empty.
    const std::vector<std::string> messages = log.messages();
    log.clear();
    json_t* line = json_object();
    json_object_set_new(line, "dump", json_string("sent"));
    json_t* list = json_array();
    for (const std::string& text : messages)
        json_array_append_new(list, json_stringn(text.data(), text.size()));
    // The line object takes over the list's reference, so the single json_decref below releases
    // the whole tree.
    json_object_set_new(line, "messages", list);
    char* text = json_dumps(line, JSON_COMPACT);
    json_decref(line);
    if (!text) return "the messages could not be written";
    tg::ScenarioCommands::instance().write(text);
    std::free(text);
    return "";
}

} // namespace

void addScenarioCommands() {
    OutgoingLog::instance().setRecording(true);
    tg::ScenarioCommands& commands = tg::ScenarioCommands::instance();
    commands.add("message", "message NAME [JSON]", message);
    commands.add("sent", "sent", sent);
}

void removeScenarioCommands() {
    tg::ScenarioCommands::instance().remove("message");
    tg::ScenarioCommands::instance().remove("sent");
    // Recording stops before the clear, so later messages don't refill the log.
    OutgoingLog::instance().setRecording(false);
    OutgoingLog::instance().clear();
}

} // namespace bridge
