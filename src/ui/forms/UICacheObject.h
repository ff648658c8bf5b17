#pragma once

#include "core/assets/AssetHandler.h"

namespace orrin {

class FormBase;

/// The form manager's hold on one instance of a form's template, from the request until `Release`.
class UICacheObject : public std::enable_shared_from_this<UICacheObject> {
public:
    /// Asks for the instance. The form's hooks may release the entry, so store it before calling `CompleteLoad`.
    static std::shared_ptr<UICacheObject> Create(FormBase& form);

    /// Loads and pre-shows the form now, unless it wants to load asynchronously.
    void CompleteLoad();

    /// Begins the pre-show; nothing until the instance is there and bound to the form.
    void PreLoad();
    /// Releases the form's parts and keeps the instance, inactive.
    void Cache();
    /// Destroys the instance, or calls the request off. The entry goes back to its pool.
    void Release();

    FormBase& IFormBase() const { return Deref(m_IFormBase); }
    bool Holds(const FormBase& form) const { return m_IFormBase == &form; }
    /// The form's name when it asked.
    std::string_view uiName() const { return m_uiName; }
    /// Whether it neither has an instance nor waits for one, as when other code has destroyed it.
    bool isLost() const { return !uiObject && (!m_assetHander || m_assetHander->IsLoadDone()); }

    Ref<SceneObject> uiObject;

private:
    void LoadAssetEnd(const InstanceHandlerPtr& handle);
    bool isBound() const;

    InstanceHandlerPtr m_assetHander;
    FormBase* m_IFormBase = nullptr;
    std::string m_uiName;
};

} // namespace orrin
