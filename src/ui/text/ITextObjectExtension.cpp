/*
 * Writes texts by building each one in a `ScratchText` and handing it to the target as UTF-16 in a
 * single step at the end. Keys are first replaced by their localized text; plain values are not.
 */
#include "ui/text/ITextObjectExtension.h"

#include "core/schema/SchemaBridge.h"
#include "core/schema/ScpLanguage.h"
#include "engine/base/strings/ScratchText.h"

namespace orrin::ITextObjectExtension {
namespace {

std::optional<std::string_view> Localize(TextKey textKey) {
    const SchemaData<ScpLanguage>& record = SchemaBridge_SKey<ScpLanguage>::Instance().Get(textKey.value_or(""));
    // A valid record wins even if it has no value, and the result is then empty rather than the
    // key.
    return record.IsVaild ? TextKey(record.Value.Value) : textKey;
}

void HandOver(ScratchText& builder, TextTarget text) {
    if (text.object) {
        text.object->SetCharArray(builder.ToUtf16());
    }
}

} // namespace

void SetText(TextTarget text, TextKey textKey) {
    ScratchText builder;
    builder.text() += Localize(textKey).value_or("");
    HandOver(builder, text);
}

void WriteValue(TextTarget text, const FormatArgument& value) {
    ScratchText builder;
    value.AppendTo(builder.text(), {});
    HandOver(builder, text);
}

void WriteFormat(TextTarget text, TextKey textKey, std::span<const FormatArgument> arguments, MissingArgument missing) {
    ScratchText builder;
    // `Deref` throws when there is no text, where `SetText` would write an empty one.
    AppendFormatList(builder.text(), Deref(Localize(textKey)), arguments, missing);
    HandOver(builder, text);
}

} // namespace orrin::ITextObjectExtension
