/*
 * Runs the create and release hooks of plain-object singletons in strict alternation, and turns a
 * standard exception from either into a log entry.
 */
#include "core/app/SingletonObj.h"

#include <utility>

#include "core/logging/LOG.h"
#include "engine/base/Names.h"

namespace orrin {

void SingletonObjBase::Create() {
    // The flag flips before the hook runs, so a nested `Create` inside `OnCreate` does nothing.
    if (!std::exchange(m_Inited, true)) {
        RunLogged(&SingletonObjBase::OnCreate, ".OnCreate Catch Excetion!");
    }
}

void SingletonObjBase::Release() {
    if (std::exchange(m_Inited, false)) {
        RunLogged(&SingletonObjBase::OnRelease, ".OnRelease Catch Excetion!");
    }
}

void SingletonObjBase::RunLogged(void (SingletonObjBase::*hook)(), const char* failure) {
    try {
        (this->*hook)();
    } catch (const std::exception& exception) {
        LOG::EXCEPTION(exception, std::string(TypeName(typeid(*this))) + failure);
    }
}

} // namespace orrin
