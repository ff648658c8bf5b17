#pragma once

// How every displayed text is written, without a string being made on the way:
//
//     ITextObjectExtension::SetText(m_Title, "Bag_Title");
//     ITextObjectExtension::SetText(m_Count, 12);
//     ITextObjectExtension::SetTextFormat(m_Space, "Bag_Space", used, capacity); // "{0} of {1:N0}"
//
// A key stands for the value of its `ScpLanguage` record, or for itself when it has none.
// "engine/base/strings/Format.h" describes the format items. After an error the target keeps the text it had. Main
// thread only.

#include <optional>
#include <vector>

#include "engine/base/strings/Format.h"
#include "ui/text/IUITextObject.h"

namespace orrin {

/// A pointer or a `Ref` to an `IUITextObject`. With none, a text is made all the same, and written nowhere.
struct TextTarget {
    TextTarget(IUITextObject* text) : object(text) {}
    TextTarget(std::nullptr_t) {}
    template <std::derived_from<IUITextObject> T>
    TextTarget(Ref<T> text) : object(text.get()) {}

    IUITextObject* object = nullptr;
};

using TextKey = std::optional<std::string_view>;

/// A vector, an array, a span or a `ReadOnlyArray`: a list of format arguments, and not one text.
template <class T>
concept ArgumentList = !std::convertible_to<T, std::string_view> && !std::convertible_to<T, std::u16string_view> &&
                       requires(const T& list) {
    std::to_address(std::begin(list));
};

namespace ITextObjectExtension {

/// Braces mean nothing here. No key, or a record without a value, gives the empty text.
void SetText(TextTarget text, TextKey textKey);

/// What the templates below come down to.
void WriteValue(TextTarget text, const FormatArgument& value);
void WriteFormat(TextTarget text, TextKey textKey, std::span<const FormatArgument> arguments, MissingArgument missing);

/// The value in its default form; nothing is looked up.
template <class T>
requires(!std::convertible_to<const T&, TextKey>) void SetText(TextTarget text, const T& value) {
    WriteValue(text, FormatArgument(value));
}

/// Throws `FormatError` for a malformed text or an index beyond the arguments, and `NullReferenceError` for no key or a
/// record without a value.
template <class... Args>
void SetTextFormat(TextTarget text, TextKey textKey, const Args&... args) {
    const std::array<FormatArgument, sizeof...(Args)> arguments{FormatArgument(args)...};
    WriteFormat(text, textKey, arguments, MissingArgument::Throw);
}

/// The same, but an index beyond the list writes nothing.
template <ArgumentList List>
void SetTextFormat(TextTarget text, TextKey textKey, const List& argList) {
    // Taken out while it is in use, so that a nested call fails without having touched it.
    static Immortal<std::vector<FormatArgument>> spare;
    std::vector<FormatArgument> arguments = std::move(*spare);
    arguments.clear();
    for (const auto& element : argList) {
        arguments.emplace_back(element);
    }
    WriteFormat(text, textKey, arguments, MissingArgument::Skip);
    *spare = std::move(arguments);
}

} // namespace ITextObjectExtension
} // namespace orrin
