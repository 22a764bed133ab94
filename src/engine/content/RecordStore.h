#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <fmt/format.h>

#include "engine/content/ContentReport.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/FieldList.h"
#include "engine/content/JsonReader.h"
#include "engine/content/LayerNames.h"
#include "engine/content/ReadContext.h"

namespace engine {

// Owns the records read from content, one object per file. Every reference to the same path gets
// the same object, so records can be compared by identity and a file is read and reported once.
// A record is stored before its fields are read, which lets records refer to each other in cycles.
class RecordStore {
public:
    RecordStore(const ContentRoot& root, ContentReport& report, LayerNames layers = LayerNames());
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    // The record in `path`, read on first use; nothing when the file is missing or unreadable, or
    // holds a record of another type. Problems are reported against the file.
    template <DeclaresFields T>
    const T* Load(std::string_view path) {
        auto found = _records.find(path);
        if (found != _records.end()) {
            return Cached<T>(found->second, [&](std::string_view text) {
                _report.Error(std::string(path), "", std::string(text));
            });
        }
        std::optional<nlohmann::json> document = _root.ReadJson(path, _report);
        if (!document) {
            _records.emplace(std::string(path), Entry{typeid(T), nullptr, !_root.Exists(path)});
            return nullptr;
        }
        return Insert<T>(path, *document);
    }

    // The same, for a reference found at `site`: a missing file is reported there, as a dangling
    // reference of the referring file.
    template <DeclaresFields T>
    const T* Resolve(const JsonReader& site, std::string_view path) {
        auto found = _records.find(path);
        if (found == _records.end() && _root.Exists(path)) {
            return Load<T>(path);
        }
        if (found == _records.end()) {
            found = _records.emplace(std::string(path), Entry{typeid(T), nullptr, true}).first;
        }
        if (found->second.IsMissing) {
            site.Error(fmt::format("no record file \"{}\"", path));
            return nullptr;
        }
        return Cached<T>(found->second, [&](std::string_view text) { site.Error(text); });
    }

    // A record already loaded, without reading anything.
    template <class T>
    const T* Find(std::string_view path) const {
        auto found = _records.find(path);
        if (found == _records.end() || found->second.Type != std::type_index(typeid(T))) {
            return nullptr;
        }
        return static_cast<const T*>(found->second.Record.get());
    }

    std::vector<std::string> LoadedPaths() const;
    const ContentRoot& Root() const { return _root; }
    ContentReport& Report() const { return _report; }
    const LayerNames& Layers() const { return _layers; }
    // Template and sprite references in records are checked from now on.
    void SetReferenceChecker(const ReferenceChecker* references) { _references = references; }

private:
    struct Entry {
        std::type_index Type;
        std::shared_ptr<void> Record;
        bool IsMissing = false;
    };

    template <class T, class ReportProblem>
    const T* Cached(const Entry& entry, ReportProblem reportProblem) const {
        if (entry.Type != std::type_index(typeid(T))) {
            reportProblem("the file is already loaded as another kind of record");
            return nullptr;
        }
        return static_cast<const T*>(entry.Record.get());
    }

    template <class T>
    const T* Insert(std::string_view path, const nlohmann::json& document) {
        auto record = std::make_shared<T>();
        T* stored = record.get();
        _records.insert_or_assign(std::string(path), Entry{typeid(T), std::move(record), false});
        ReadContext context{_report, std::string(path), &_layers, this, nullptr, _references};
        ContentValue<T>::Read(JsonReader(document, context), *stored);
        return stored;
    }

    const ContentRoot& _root;
    ContentReport& _report;
    LayerNames _layers;
    const ReferenceChecker* _references = nullptr;
    std::map<std::string, Entry, std::less<>> _records;
};

}  // namespace engine
