#pragma once

#include "ui/forms/UIFormBase.h"
#include "ui/forms/UIFormMono.h"

namespace orrin::sample {

/// A form that overrides only the hooks it needs, and finds its parts by their objects' names.
template <class F, class A = void>
class Form : public UIFormBase<F, A> {
protected:
    /// One of the components that the template's `UIFormMono` lists.
    template <class T>
    Ref<T> Part(std::string_view name) const {
        return this->formMono->template GetComponent<T>(name);
    }

private:
    void OnAwake() override {}
    void OnEnable() override {}
    void OnRefresh() override {}
    void OnDisable() override {}
    void OnDestroy() override {}
};

} // namespace orrin::sample
