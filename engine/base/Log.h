#pragma once
// The engine's logger: printf-style lines with a level, written to the standard error stream
// by default. Tests can install a sink to capture lines.

#include <functional>
#include <string>
#include <string_view>

namespace tg {

enum class LogLevel { Debug, Info, Warning, Error };

// Lines below the threshold are dropped (default: Debug, everything is written).
void setLogLevel(LogLevel level);
LogLevel logLevel();

// Replaces where lines go; an empty function restores the standard error stream.
using LogSink = std::function<void(LogLevel, const std::string&)>;
void setLogSink(LogSink sink);

void logLine(LogLevel level, const std::string& line);

// Text from outside (a command line, the environment) made safe to log: control bytes, which
// could rewrite or split a log line, as \xNN; everything else as it is.
std::string printable(std::string_view text);
void logf(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));

} // namespace tg

#define TG_LOG_DEBUG(...) ::tg::logf(::tg::LogLevel::Debug, __VA_ARGS__)
#define TG_LOG_INFO(...) ::tg::logf(::tg::LogLevel::Info, __VA_ARGS__)
#define TG_LOG_WARN(...) ::tg::logf(::tg::LogLevel::Warning, __VA_ARGS__)
#define TG_LOG_ERROR(...) ::tg::logf(::tg::LogLevel::Error, __VA_ARGS__)
