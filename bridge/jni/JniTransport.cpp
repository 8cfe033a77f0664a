// The bridge's transport to the Java side in a Java VM: envelopes out through the receiver's
// static method, texts in through the Java side's own call into the native entry point.

#include "bridge/Envelope.h"
#include "bridge/Incoming.h"
#include "bridge/Outgoing.h"
#include "bridge/jni/JniLayer.h"
#include "engine/base/Log.h"

namespace bridge {

bool deliverToJava(const std::string& envelope) {
    jni::StaticMethod receiver;
    if (!jni::findStaticMethod(receiver, kJavaClass, kJavaReceiver, kJavaReceiverSignature)) {
        if (jni::javaVm()) TG_LOG_WARN("bridge: no receiver %s.%s in the Java VM", kJavaClass, kJavaReceiver);
        return false;
    }
    jstring text = jni::newString(receiver.env, envelope);
    const bool delivered = text && jni::callStaticVoid(receiver, text);
    jni::deleteLocalRef(receiver.env, text);
    jni::deleteLocalRef(receiver.env, receiver.classRef);
    return delivered;
}

void deliverAsJava(std::string_view text) {
    jni::StaticMethod deliver;
    if (!jni::findStaticMethod(deliver, kJavaClass, "deliverNow", "(Ljava/lang/String;)V")) {
        receiveFromJava(text);
        return;
    }
    jstring javaText = jni::newString(deliver.env, text);
    if (javaText) jni::callStaticVoid(deliver, javaText);
    jni::deleteLocalRef(deliver.env, javaText);
    jni::deleteLocalRef(deliver.env, deliver.classRef);
}

} // namespace bridge
