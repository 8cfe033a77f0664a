// The native entry point the Java side calls (its native method CPPNativeCallHandler), on the
// Java side's thread, with one envelope text.

#include "bridge/NativeEntry.h"

#include "bridge/Incoming.h"
#include "bridge/jni/JniLayer.h"

extern "C" JNIEXPORT void JNICALL Java_co_mopsalt_twirlgala_AndroidNDKHelper_CPPNativeCallHandler(
    JNIEnv* env, jobject /*caller*/, jstring text) {
    bridge::receiveFromJava(bridge::jni::readString(env, text));
}
