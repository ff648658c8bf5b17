#pragma once

#include "core/app/SingletonObj.h"
#include "core/logging/LOG.h"
#include "engine/scene/types/JsonMapper.h"

namespace orrin {

/// GET and POST as tasks of the `Http` channel, with a time-out of five seconds. The callback runs in a later frame,
/// with nothing when the request has failed, which is logged. Stopping the channel cancels it.
///
///     HttpUtil::Instance().Get<ServerList>(url, [](std::optional<ServerList> list) { ... });
class HttpUtil : public SingletonObj<HttpUtil> {
public:
    template <class T>
    using Callback = std::function<void(std::optional<T>)>;

    void Get(std::string uri, Callback<std::string> callback);
    /// Sends `body` URL-encoded, as a form.
    void Post(std::string uri, Callback<std::string> callback, std::string body);

    /// These read the answer as JSON. One that is no `T` is a failure.
    template <class T>
    void Get(const std::string& uri, Callback<T> callback) {
        Get(uri, Mapping<T>(uri, std::move(callback)));
    }

    template <class T>
    void Post(const std::string& uri, Callback<T> callback, std::string body) {
        Post(uri, Mapping<T>(uri, std::move(callback)), std::move(body));
    }

private:
    bool mAutoInit() const override { return true; }
    void OnCreate() override {}
    void OnRelease() override {}

    template <class T>
    static Callback<std::string> Mapping(std::string uri, Callback<T> callback) {
        return [uri = std::move(uri), callback = std::move(callback)](const std::optional<std::string>& text) {
            std::optional<T> value;
            try {
                value = FromJson<T>(text.value_or(""), uri);
            } catch (const FormatError& error) {
                LOG::EXCEPTION(error);
            }
            if (callback) {
                callback(std::move(value));
            }
        };
    }
};

} // namespace orrin
