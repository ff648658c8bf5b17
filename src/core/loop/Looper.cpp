#include "core/loop/Looper.h"

#include "engine/base/app/Console.h"

namespace orrin {

ILoopObject::~ILoopObject() {
    if (const Ref<Looper> looper = Looper::InstanceOrNone()) {
        looper->UnregistLoopObj(this);
    }
}

void Looper::RegistLoopObj(ILoopObject* loopObj) {
    if (!loopObj) {
        throw Error("Null Action Cant Add!");
    }
    m_TotalLooper.Add(loopObj);
}

void Looper::UnregistLoopObj(ILoopObject* loopObj) {
    if (!loopObj) {
        throw Error("Null Action Cant Remove!");
    }
    m_TotalLooper.Remove(loopObj);
}

void Looper::RunPass(LoopUpdateType type) {
    m_TotalLooper.Walk([type](ILoopObject& object) {
        RunGuarded([&] {
            if (object.loopType() == type) {
                object.OnLoopUpdate();
            }
        });
    });
}

} // namespace orrin
