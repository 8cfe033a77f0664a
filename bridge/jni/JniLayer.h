#pragma once
// The thin layer through which the bridge speaks JNI: the process's VM, the calling thread's
// environment (attached when needed), static method lookup, strings both ways, a static void
// call and local-reference release. Every call is safe on any thread, and every call that can
// throw in Java checks for and clears the exception, so the caller never sees one pending.

#include <jni.h>

#include <string>
#include <string_view>

namespace bridge::jni {

// The VM of this process, set by whoever started it; nullptr (the default) means there is none
// and every lookup fails. Set it to nullptr before the VM is destroyed.
void setJavaVm(JavaVM* vm);
JavaVM* javaVm();

// The calling thread's environment. A thread that is not attached yet is attached as a daemon
// and detached again when it ends. nullptr without a VM or when attaching fails.
JNIEnv* currentEnv();

struct StaticMethod {
    JNIEnv* env = nullptr;
    jclass classRef = nullptr; // a local reference: the caller releases it
    jmethodID method = nullptr;
};

// Finds the class (a slash-separated path) on the calling thread and its static method. False
// when there is no VM, or the class or the method is missing; then nothing is held.
bool findStaticMethod(StaticMethod& out, const char* className, const char* methodName,
                      const char* signature);

// A new local Java string of utf8 (invalid bytes become U+FFFD); nullptr on failure.
jstring newString(JNIEnv* env, std::string_view utf8);
// The UTF-8 text of a Java string; "" for null.
std::string readString(JNIEnv* env, jstring text);

// Calls a static void method with one argument; false when it threw (the exception is logged and
// cleared).
bool callStaticVoid(const StaticMethod& method, jobject argument);

// Releases a local reference; nullptr is ignored.
void deleteLocalRef(JNIEnv* env, jobject ref);

} // namespace bridge::jni
