#pragma once

#include <string>
#include <string_view>

#include "engine/base/Prelude.h"

/// The layer's preferences. A read that finds nothing under a key tries its `ConversionKey`; writes go
/// to the plain key only.
namespace orrin::QVR::Brisle::Module::Base::LocalStorage {

int32_t ReadInt(std::string_view key);
void WriteInt(std::string_view key, int32_t value);
/// A text that is no number reads as 0.
int64_t ReadLong(std::string_view key);
void WriteLong(std::string_view key, int64_t value);
bool ReadBoolean(std::string_view key);
void WriteBoolean(std::string_view key, bool value);
std::string ReadString(std::string_view key);
void WriteString(std::string_view key, std::string_view value);

std::string ConversionKey(std::string_view key);

/// Answers `code` itself unless it decodes, and `codeType` is "utf-8".
std::string DecodeBase64(std::string_view code, std::string_view codeType);

} // namespace orrin::QVR::Brisle::Module::Base::LocalStorage
