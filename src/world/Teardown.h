#pragma once

#include <exception>

#include "core/logging/LOG.h"

namespace orrin {

/// Sees a teardown through although a step of it throws, so that nothing is left half attached.
///
///     Teardown teardown;
///     teardown.Try([&] { scene->Release(); });
///     ReleaseTheRest();
///     teardown.Finish();
class Teardown {
public:
    /// Keeps the first failure, and logs any later one.
    template <class Step>
    void Try(Step step) {
        try {
            step();
        } catch (const std::exception& exception) {
            if (m_FirstFailure) {
                LOG::EXCEPTION(exception);
            } else {
                m_FirstFailure = std::current_exception();
            }
        }
    }

    /// Throws the first failure.
    void Finish() const {
        if (m_FirstFailure) {
            std::rethrow_exception(m_FirstFailure);
        }
    }

private:
    std::exception_ptr m_FirstFailure;
};

} // namespace orrin
