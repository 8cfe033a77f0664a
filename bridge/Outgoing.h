#pragma once
// The way out to the app's Java side: envelope texts handed to its receiver through the JNI
// layer, and a record of every envelope sent, for tests and the scenario runner.

#include <mutex>
#include <string>
#include <vector>

namespace tg {
class Ref;
}

namespace bridge {

// Hands one envelope text to the Java receiver on the calling thread. False when there is no
// receiver (no VM, or the class or its method is missing) or it threw; nothing else happens then.
bool deliverToJava(const std::string& envelope);

// Builds the envelope and delivers it (the shared path of SendMessageWithParams and of the
// bridge's own answers); an empty name sends nothing. Any thread.
void sendMessage(const std::string& name, tg::Ref* params);

// Every envelope sent while recording is on, in order, whether or not a receiver took it: what
// the Java side received, or would have. Off until switched on. Thread-safe.
class OutgoingLog {
public:
    static OutgoingLog& instance();
    void setRecording(bool on);
    bool isRecording() const;
    std::vector<std::string> messages() const;
    void clear();
    void add(const std::string& envelope);

private:
    mutable std::mutex mutex_;
    bool recording_ = false;
    std::vector<std::string> messages_;
};

} // namespace bridge
