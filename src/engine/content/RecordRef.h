#pragma once

#include <string>
#include <utility>

#include "engine/content/ContentValue.h"
#include "engine/content/FieldList.h"
#include "engine/content/RecordStore.h"

namespace engine {

// A reference to another record by content path ("configs/EnemyConfigs/Walker.json"). Reading it
// through a RecordStore loads the record and binds it; without a store only the path is kept.
template <class T>
class RecordRef {
public:
    RecordRef() = default;
    RecordRef(std::string path, const T* record) : _path(std::move(path)), _record(record) {}

    const std::string& Path() const { return _path; }
    const T* Get() const { return _record; }
    const T* operator->() const { return _record; }
    const T& operator*() const { return *_record; }
    explicit operator bool() const { return _record != nullptr; }
    bool IsEmpty() const { return _path.empty(); }

private:
    std::string _path;
    const T* _record = nullptr;
};

// A content path ending in ".json"; "" or null for none.
template <DeclaresFields T>
struct ContentValue<RecordRef<T>> {
    static bool Read(const JsonReader& reader, RecordRef<T>& out) {
        std::string path;
        if (!ReadContentPath(reader, path)) {
            return false;
        }
        RecordStore* records = reader.Context().Records;
        const T* record = nullptr;
        if (!path.empty() && records != nullptr) {
            record = records->Resolve<T>(reader, path);
        }
        out = RecordRef<T>(std::move(path), record);
        return true;
    }
};

}  // namespace engine
