/*
 * Turns a named message into envelope text, records it while recording is on, then hands it to the
 * transport; one mutex guards both the flag and the list.
 */
#include "bridge/Outgoing.h"

#include "bridge/Envelope.h"

namespace bridge {

void sendMessage(const std::string& name, tg::Ref* params) {
    const std::string envelope = encodeEnvelope(name, params);
    if (envelope.empty()) return;
    // The log's lock is released before delivery starts, so a receiver that sends again during the
    // call cannot deadlock on it.
    OutgoingLog::instance().add(envelope);
    deliverToJava(envelope);
}

OutgoingLog& OutgoingLog::instance() {
    static OutgoingLog log;
    return log;
}

void OutgoingLog::setRecording(bool on) {
    std::lock_guard lock(mutex_);
    recording_ = on;
}

bool OutgoingLog::isRecording() const {
    std::lock_guard lock(mutex_);
    return recording_;
}

std::vector<std::string> OutgoingLog::messages() const {
    std::lock_guard lock(mutex_);
    return messages_;
}

void OutgoingLog::clear() {
    std::lock_guard lock(mutex_);
    messages_.clear();
}

void OutgoingLog::add(const std::string& envelope) {
    std::lock_guard lock(mutex_);
    if (recording_) messages_.push_back(envelope);
}

} // namespace bridge
