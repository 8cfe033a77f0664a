#pragma once
// The native entry point of the Java side's class co.mopsalt.twirlgala.AndroidNDKHelper (its
// static native method CPPNativeCallHandler(String)): hands the text to bridge::receiveFromJava.
// Exported under its JNI name; a host that starts the VM itself binds it with RegisterNatives.

#include <jni.h>

extern "C" JNIEXPORT void JNICALL
Java_co_mopsalt_twirlgala_AndroidNDKHelper_CPPNativeCallHandler(JNIEnv* env, jobject caller, jstring text);
