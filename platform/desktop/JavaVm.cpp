#include "platform/desktop/JavaVm.h"

#include "bridge/Envelope.h"
#include "bridge/NativeEntry.h"
#include "bridge/jni/JniLayer.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "platform/desktop/CommandLine.h"

#include <dlfcn.h>
#include <jni.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

#ifndef TG_JAVA_JAR
#define TG_JAVA_JAR ""
#endif

// Under LeakSanitizer (the debug build): the VM's threads, which outlive DestroyJavaVM, carry
// thread-local blocks the leak checker cannot walk without crashing, so thread-local storage is
// not scanned; what only thread-local storage holds (glib's per-thread slices) then looks lost.
// The VM and its libraries allocate for the life of the process and never free. None of these
// are ours to report.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\nleak:libjava.so\nleak:libzip.so\nleak:libz.so\nleak:libglib-2.0.so\n";
}
extern "C" const char* __lsan_default_options() {
    return "use_tls=0";
}

namespace tg::desktop {

namespace {

using CreateJavaVm = jint (*)(JavaVM**, void**, void*);

constexpr const char* kJarName = "twirlgala-java.jar";
// What a game without its Java side cannot do, said once when it does not start.
constexpr const char* kWithout =
    "the game plays on without it: no rewarded video (the stage house and the eating level's next "
    "button stay locked) and no photos saved to the pictures folder";

std::string javaMode() {
    const char* mode = std::getenv("TWIRLGALA_JAVA");
    return mode ? mode : "";
}

// JNI_CreateJavaVM of the first JVM library that loads (from says which); nullptr and why not.
CreateJavaVm loadCreateFunction(std::string& from, std::string& why) {
    const char* home = std::getenv("JAVA_HOME");
    for (const std::string& path : JavaVm::libraryCandidates(home)) {
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) continue;
        // Never closed: a VM cannot be unloaded.
        void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            why = dlerror();
            continue;
        }
        if (auto create = reinterpret_cast<CreateJavaVm>(dlsym(library, "JNI_CreateJavaVM"))) {
            from = path;
            return create;
        }
        why = path + " has no JNI_CreateJavaVM";
    }
    if (why.empty()) why = "no JVM library (set JAVA_HOME to a JDK)";
    return nullptr;
}

std::mutex hostRequestsMutex;
JavaVm::HostRequests& hostRequests() {
    static JavaVm::HostRequests handler;
    return handler;
}

// The Java side's showOnHost, on its thread.
void JNICALL showOnHost(JNIEnv* env, jclass, jstring what, jstring value) {
    const std::string w = bridge::jni::readString(env, what), v = bridge::jni::readString(env, value);
    std::lock_guard lock(hostRequestsMutex);
    if (hostRequests()) hostRequests()(w, v);
}

bool bindNativeEntry(JNIEnv* env) {
    jclass helper = env->FindClass(bridge::kJavaClass);
    if (env->ExceptionCheck() || !helper) {
        env->ExceptionClear();
        return false;
    }
    JNINativeMethod methods[] = {
        {const_cast<char*>("CPPNativeCallHandler"), const_cast<char*>("(Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&Java_co_mopsalt_twirlgala_AndroidNDKHelper_CPPNativeCallHandler)},
        {const_cast<char*>("showOnHost"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&showOnHost)},
    };
    const bool bound = env->RegisterNatives(helper, methods, 2) == JNI_OK && !env->ExceptionCheck();
    env->ExceptionClear();
    env->DeleteLocalRef(helper);
    return bound;
}

} // namespace

std::vector<std::string> JavaVm::libraryCandidates(const char* javaHome) {
    std::vector<std::string> out;
    const auto under = [&](const std::string& home) {
        out.push_back(home + "/lib/server/libjvm.so");
        out.push_back(home + "/jre/lib/server/libjvm.so");
    };
    if (javaHome && *javaHome) under(javaHome);
    under("/usr/lib/jvm/default-java");
    return out;
}

JavaVm::Settings JavaVm::settingsFor(const Options& options) {
    Settings settings;
    settings.writablePath =
        options.dataDir.empty() ? FileUtils::instance().getWritablePath() : options.dataDir;
    const std::string mode = javaMode();
    if (mode == "silent" || (mode != "answer" && !options.script.empty()))
        settings.options.push_back("-Dtwirlgala.bridge.silent=true");
    if (options.simulateAds) settings.options.push_back("-Dtwirlgala.ads=simulate");
    if (options.verbose) settings.options.push_back("-Dtwirlgala.verbose=true");
    if (options.playerRun()) settings.options.push_back("-Dtwirlgala.video=host");
    // A game that plays itself keeps its photos beside its settings, out of the player's gallery.
    if (options.autoplay || !options.script.empty())
        settings.options.push_back("-Dtwirlgala.pictures=" +
                                   (std::filesystem::path(settings.writablePath) / "Pictures").string());
    return settings;
}

std::string JavaVm::defaultJarPath() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Beside the game, then where the install puts it (<prefix>/share/twirlgala).
        for (const std::filesystem::path& candidate :
             {exe.parent_path() / kJarName, exe.parent_path() / ".." / "share" / "twirlgala" / kJarName})
            if (std::filesystem::exists(candidate, ec))
                return std::filesystem::weakly_canonical(candidate, ec).string();
    }
    return TG_JAVA_JAR;
}

bool JavaVm::start(const Settings& settings) {
    if (vm_) return true;
    if (javaMode() == "off") {
        TG_LOG_INFO("Java side: not started (TWIRLGALA_JAVA=off); %s", kWithout);
        return false;
    }
    std::string libraryPath, why;
    const CreateJavaVm create = loadCreateFunction(libraryPath, why);
    if (!create) {
        TG_LOG_INFO("Java side: not started, %s; %s", why.c_str(), kWithout);
        return false;
    }
    const std::string jar = settings.jarPath.empty() ? defaultJarPath() : settings.jarPath;
    std::vector<std::string> texts{"-Djava.class.path=" + jar,
                                   "-Dtwirlgala.writable=" + settings.writablePath,
                                   // The host keeps its own signals (Ctrl-C ends the game, not the VM).
                                   "-Xrs"};
    texts.insert(texts.end(), settings.options.begin(), settings.options.end());
    std::vector<JavaVMOption> options;
    for (std::string& text : texts)
        options.push_back(JavaVMOption{text.data(), nullptr});
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    args.ignoreUnrecognized = JNI_FALSE;

    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    const jint created = create(&vm, reinterpret_cast<void**>(&env), &args);
    if (created != JNI_OK || !vm) {
        TG_LOG_INFO("Java side: not started, the VM of %s would not start (%d); %s", libraryPath.c_str(),
                    static_cast<int>(created), kWithout);
        return false;
    }
    if (!bindNativeEntry(env)) {
        TG_LOG_INFO("Java side: not started, no %s in %s; %s", bridge::kJavaClass, jar.c_str(), kWithout);
        vm->DestroyJavaVM();
        return false;
    }
    vm_ = vm;
    bridge::jni::setJavaVm(vm);
    TG_LOG_INFO("Java side: started (%s, %s)", libraryPath.c_str(), jar.c_str());
    return true;
}

void JavaVm::setHostRequests(HostRequests handler) {
    std::lock_guard lock(hostRequestsMutex);
    hostRequests() = std::move(handler);
}

void JavaVm::videoFinished(const std::string& code) {
    bridge::jni::StaticMethod finished;
    if (!bridge::jni::findStaticMethod(finished, bridge::kJavaClass, "videoFinished",
                                       "(Ljava/lang/String;)V"))
        return;
    jstring text = bridge::jni::newString(finished.env, code);
    if (text) bridge::jni::callStaticVoid(finished, text);
    bridge::jni::deleteLocalRef(finished.env, text);
    bridge::jni::deleteLocalRef(finished.env, finished.classRef);
}

void JavaVm::stop() {
    if (!vm_) return;
    auto* vm = static_cast<JavaVM*>(vm_);
    // Daemon threads outlive DestroyJavaVM: the Java side's must be done before the game's
    // objects go, or an answer could arrive in the middle of the process's exit.
    bridge::jni::StaticMethod shutdown;
    if (bridge::jni::findStaticMethod(shutdown, bridge::kJavaClass, "shutdown", "()V")) {
        shutdown.env->CallStaticVoidMethod(shutdown.classRef, shutdown.method);
        shutdown.env->ExceptionClear();
        bridge::jni::deleteLocalRef(shutdown.env, shutdown.classRef);
    }
    bridge::jni::setJavaVm(nullptr);
    vm_ = nullptr;
    vm->DestroyJavaVM();
}

} // namespace tg::desktop
