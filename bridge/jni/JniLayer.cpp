/*
 * Gives the calling thread a JNI environment and wraps method lookup, static calls and string
 * conversion around it. The VM pointer sits in an atomic shared by all threads; currentEnv() turns
 * it into an environment, and findStaticMethod() packs that with a class and method for
 * callStaticVoid(). Failures come back as null, false or empty text.
 */
#include "bridge/jni/JniLayer.h"

#include "bridge/jni/Utf16.h"
#include "engine/base/Log.h"

#include <atomic>

namespace bridge::jni {

namespace {

std::atomic<JavaVM*> gVm{nullptr};

// Detaches a thread this layer attached when the thread ends, unless the VM has gone since.
struct Attachment {
    JavaVM* vm = nullptr;
    ~Attachment() {
        // Runs on the ending thread itself, as detaching requires. Once setJavaVm(nullptr) has
        // been called the pointers differ, so a late thread leaves the VM alone.
        if (vm && vm == gVm.load()) vm->DetachCurrentThread();
    }
};
thread_local Attachment tAttachment;

// Clears a pending exception; answers whether there was one.
bool clearException(JNIEnv* env, bool describe) {
    if (!env->ExceptionCheck()) return false;
    if (describe) env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}

} // namespace

void setJavaVm(JavaVM* vm) {
    gVm.store(vm);
}

JavaVM* javaVm() {
    return gVm.load();
}

JNIEnv* currentEnv() {
    JavaVM* vm = gVm.load();
    if (!vm) return nullptr;
    void* env = nullptr;
    const jint state = vm->GetEnv(&env, JNI_VERSION_1_8);
    // A thread that was already attached returns here without touching tAttachment, so its end
    // does not detach what this layer did not attach.
    if (state == JNI_OK) return static_cast<JNIEnv*>(env);
    if (state != JNI_EDETACHED) {
        TG_LOG_ERROR("bridge: the Java VM does not offer JNI 1.8 (GetEnv answered %d)",
                     static_cast<int>(state));
        return nullptr;
    }
    // A daemon, so that a thread of ours never keeps the VM from shutting down.
    JavaVMAttachArgs args{JNI_VERSION_1_8, const_cast<char*>("twirlgala-native"), nullptr};
    if (vm->AttachCurrentThreadAsDaemon(&env, &args) != JNI_OK) {
        TG_LOG_ERROR("bridge: could not attach this thread to the Java VM");
        return nullptr;
    }
    tAttachment.vm = vm;
    return static_cast<JNIEnv*>(env);
}

bool findStaticMethod(StaticMethod& out, const char* className, const char* methodName,
                      const char* signature) {
    out = StaticMethod{};
    JNIEnv* env = currentEnv();
    if (!env) return false;
    jclass classRef = env->FindClass(className);
    // The exception is cleared before any further JNI call, since most are not allowed while one
    // is pending.
    if (clearException(env, false) || !classRef) return false;
    jmethodID method = env->GetStaticMethodID(classRef, methodName, signature);
    if (clearException(env, false) || !method) {
        env->DeleteLocalRef(classRef);
        return false;
    }
    out = StaticMethod{env, classRef, method};
    return true;
}

jstring newString(JNIEnv* env, std::string_view utf8) {
    const std::u16string utf16 = utf8ToUtf16(utf8);
    static_assert(sizeof(jchar) == sizeof(char16_t));
    // The length is passed explicitly, so a NUL inside the text does not cut it short.
    jstring text =
        env->NewString(reinterpret_cast<const jchar*>(utf16.data()), static_cast<jsize>(utf16.size()));
    if (clearException(env, true)) return nullptr;
    return text;
}

std::string readString(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    const jchar* chars = env->GetStringChars(text, nullptr);
    if (clearException(env, true) || !chars) return {};
    std::string utf8 = utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(chars), length));
    // Released only after the conversion, which reads straight from this buffer.
    env->ReleaseStringChars(text, chars);
    return utf8;
}

bool callStaticVoid(const StaticMethod& method, jobject argument) {
    method.env->CallStaticVoidMethod(method.classRef, method.method, argument);
    return !clearException(method.env, true);
}

void deleteLocalRef(JNIEnv* env, jobject ref) {
    if (env && ref) env->DeleteLocalRef(ref);
}

} // namespace bridge::jni
