#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/scene/types/TypeInfo.h"

namespace orrin {

/// A settings record, which `LocalSaveDataManager` makes and keeps in a JSON file of its own. Its `Describe` lists what
/// is in the file.
///
///     class MapLocalData : public LocalSaveDataBase {
///     public:
///         static void Describe(TypeBuilder<MapLocalData>& type) { type.Field("Zoom", &MapLocalData::m_Zoom); }
///
///         float Zoom() const { return m_Zoom; }
///         void SetZoom(float zoom) { Change(m_Zoom, zoom); }
///
///     private:
///         float m_Zoom = 1;
///     };
class LocalSaveDataBase : public std::enable_shared_from_this<LocalSaveDataBase>, NonCopyable {
public:
    virtual ~LocalSaveDataBase() = default;

    /// Empty for a record that has no file.
    const std::string& SavePath() const { return m_SavePath; }
    /// Whether it is the device's, and not one player's.
    bool IsDevice() const { return m_IsDevice; }

    void Init(std::string savePath, bool isDevice);
    /// Has it written a little later. Does nothing while the record is being made or read.
    void MarkIsDirty();
    /// Writes it now, if it has changed. A failure is logged, and not tried again before the next change.
    void Save();
    void Release();

protected:
    virtual void OnInit() {}
    virtual void OnRelease() {}

    /// Sets a member, and marks the record if that is a change.
    template <class T>
    void Change(T& member, T value) {
        if (std::exchange(member, value) != value) {
            MarkIsDirty();
        }
    }

private:
    friend class LocalSaveDataManager;

    std::string ToText() const;

    /// The record's own class, once the manager has read it.
    const TypeInfo* m_Type = nullptr;
    std::string m_SavePath;
    bool m_IsDevice = false;
    bool m_IsDirty = false;
};

/// A record in the form of text, for a game that keeps its own.
struct LocalSaveDataObject {
    const std::string& IsDirty() const { return m_IsDirty; }

    std::string m_JsonStr;
    std::string m_IsDirty;
    std::string m_KEY;
};

} // namespace orrin
