#pragma once
// Around a call into a system library that keeps what it allocates for the life of the process
// (SDL starting its video or sound: a D-Bus connection, the loader's tables for the drivers it
// opens, a driver's once-only state): the leak checker of the debug build overlooks every block
// allocated on this thread meanwhile. Those blocks are the libraries', never ours, and their
// stacks often end in a driver already unloaded at exit, which no suppression could name. Only
// SDL's own calls go inside; nothing of ours runs there. Without the sanitizer it does nothing.

extern "C" void __lsan_disable() __attribute__((weak));
extern "C" void __lsan_enable() __attribute__((weak));

namespace tg {

class SystemLibraryCall {
public:
    SystemLibraryCall() {
        if (__lsan_disable) __lsan_disable();
    }
    ~SystemLibraryCall() {
        if (__lsan_enable) __lsan_enable();
    }
    SystemLibraryCall(const SystemLibraryCall&) = delete;
    SystemLibraryCall& operator=(const SystemLibraryCall&) = delete;
};

} // namespace tg
