#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include "engine/base/app/Console.h"

/// What the framework and the game write their log through. Entries carry the frame's number and go to this launch's
/// files in the persistent folder "Log", without waiting for the disk. Before `Create` and after `Release` only the
/// console is written. A `context` is only handed to the console. Any thread, but for the first three functions.
namespace orrin::LOG {

/// Starts a pair of files named for this second, at frame 0; a launch in the same second as the one before adds to its
/// main log. When that fails it says so on the console, and the game runs on without.
void Create();
/// Returns once every entry is in its file.
void Release();
void NextFrame();

/// The main log only.
void INFO(std::string_view message, const Object* context = nullptr);

/// The console and the main log.
void DEBUG_INFO(std::string_view message, const Object* context = nullptr);
void WARN(std::string_view message, const Object* context = nullptr);
void DEBUG_WARN(std::string_view message, const Object* context = nullptr);
void ERROR(std::string_view message, const Object* context = nullptr);
void DEBUG_ERROR(std::string_view message, const Object* context = nullptr);

/// An error with the exception's message and stack trace, which the exception hook hears too.
void EXCEPTION(const std::exception& ex, std::string_view message = {}, const Object* context = nullptr);

/// The frame log only, which holds the lines of the latest frame that wrote any.
void FRAME_LOG(std::string_view message, const Object* context = nullptr);

using ExceptionHook = std::function<void(std::string_view text)>;

/// The hook gets the text of each `EXCEPTION`, on the thread that logs it; an empty one takes it away. A call may still
/// be under way when the hook is replaced, so it must own what it uses.
void SetExceptionHook(ExceptionHook hook);

} // namespace orrin::LOG
