/*
 * Runs web requests as coroutines on the `Http` channel and hands their text to a callback. `Get`
 * and `Post` differ only in the request and the log prefix; `Deliver` waits, logs a failure and
 * calls back.
 */
#include "core/io/HttpUtil.h"

#include <fmt/format.h>

#include "core/loop/CoroutineTool.h"
#include "engine/io/WebRequest.h"

namespace orrin {
namespace {

constexpr std::chrono::seconds k_Timeout{5};

// The request and callback are taken by value because the coroutine outlives the call that started
// it. `failure` is only a pointer, so it must stay valid that long, as a literal does.
Task Deliver(std::unique_ptr<WebRequest> request, const char* failure, HttpUtil::Callback<std::string> callback) {
    co_await *request;
    std::optional<std::string> text;
    if (request->succeeded()) {
        text = request->text();
    } else {
        LOG::ERROR(fmt::format("{}{}  errorInfo:{}", failure, request->url(), request->error()));
    }
    // Calling an empty `std::function` would throw, so a caller may pass none.
    if (callback) {
        callback(std::move(text));
    }
}

} // namespace

void HttpUtil::Get(std::string uri, Callback<std::string> callback) {
    CoroutineTool::Instance().StartCoroutine(CoroutineID::Http, Deliver(WebRequest::Get(std::move(uri), k_Timeout),
                                                                        "Http get error! url:", std::move(callback)));
}

void HttpUtil::Post(std::string uri, Callback<std::string> callback, std::string body) {
    CoroutineTool::Instance().StartCoroutine(CoroutineID::Http,
                                             Deliver(WebRequest::Post(std::move(uri), std::move(body), k_Timeout),
                                                     "Http post error! url:", std::move(callback)));
}

} // namespace orrin
