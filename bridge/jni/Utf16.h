#pragma once
// UTF-8 ↔ UTF-16 for the JNI layer. Java strings are UTF-16; the bridge's text is UTF-8. The
// JVM's own "UTF" functions use a modified UTF-8 (surrogate pairs, NUL as two bytes) that JSON
// parsers reject, so the layer converts through UTF-16 itself. Bad input never fails: every
// invalid byte sequence or lone surrogate becomes U+FFFD.

#include <string>
#include <string_view>

namespace bridge::jni {

std::u16string utf8ToUtf16(std::string_view utf8);
std::string utf16ToUtf8(std::u16string_view utf16);
// utf8 with every invalid sequence replaced by U+FFFD (valid text comes back unchanged).
std::string sanitizeUtf8(std::string_view utf8);

} // namespace bridge::jni
