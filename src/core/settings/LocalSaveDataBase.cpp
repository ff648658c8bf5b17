/*
 * Tracks whether a settings record has changed and writes it as JSON, either when the manager's
 * queue reaches it or at once through `Save`.
 */
#include "core/settings/LocalSaveDataBase.h"

#include "core/io/FileUtils.h"
#include "core/logging/LOG.h"
#include "core/settings/LocalSaveDataManager.h"
#include "engine/base/json/Json.h"

namespace orrin {

void LocalSaveDataBase::Init(std::string savePath, bool isDevice) {
    m_SavePath = std::move(savePath);
    m_IsDevice = isDevice;
    OnInit();
}

void LocalSaveDataBase::MarkIsDirty() {
    // `m_Type` is null until the manager has read the record. After that only the first of several
    // changes queues it: three changes before a write make one entry.
    if (m_Type && !std::exchange(m_IsDirty, true)) {
        LocalSaveDataManager::Instance().EnqueueChanged(shared_from_this());
    }
}

void LocalSaveDataBase::Save() {
    if (!std::exchange(m_IsDirty, false) || m_SavePath.empty()) {
        return;
    }
    try {
        FileUtils::SaveTextLocal(m_SavePath, ToText());
    } catch (const std::exception& exception) {
        LOG::EXCEPTION(exception, "LocalSaveDataManager.SaveData =" + m_SavePath);
    }
}

void LocalSaveDataBase::Release() {
    Save();
    OnRelease();
}

std::string LocalSaveDataBase::ToText() const {
    JsonWriter writer;
    writer.BeginObject();
    // The cast yields the address of the whole derived object, which is what `m_Type` describes;
    // `this` may point elsewhere inside it.
    m_Type->WriteFields(dynamic_cast<const void*>(this), writer);
    writer.Key("SavePath");
    writer.Text(m_SavePath);
    writer.Key("IsDevice");
    writer.Bool(m_IsDevice);
    writer.EndObject();
    return writer.text();
}

} // namespace orrin
