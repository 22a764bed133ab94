#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/content/ContentValue.h"
#include "engine/content/CurveValue.h"
#include "engine/content/HandleValue.h"
#include "engine/content/JsonReader.h"
#include "engine/scene/ReferenceVisitor.h"

namespace engine {

// The authored fields of one class, declared once by the class itself:
//     static void DeclareFields(engine::FieldList<WeaponData>& f) {
//         f.Add("ShootingRate", &WeaponData::ShootingRate);
//         f.Add("WeaponPrefab", &WeaponData::WeaponPrefab).Required();
//     }
// The kind of each field follows from the member's type (see ContentValue). The list knows nothing
// of where the object lives: records, scene components and nested structs read the same way.
template <class T>
class FieldList {
public:
    class Field {
    public:
        // A required field must be present; a required reference, text or list must not be empty.
        Field& Required() {
            _required = true;
            return *this;
        }
        // A number (or every component of a vector) must lie within [least, most]; `unit` names what
        // it counts for the message ("seconds", "metres"). Durations and positions the game waits
        // for or walks to have one, so that a value no player would wait for is an error.
        Field& Range(double least, double most, std::string_view unit) {
            _least = least;
            _most = most;
            _unit = std::string(unit);
            _hasRange = true;
            return *this;
        }
        const std::string& Name() const { return _name; }
        bool IsRequired() const { return _required; }
        bool HasRange() const { return _hasRange; }
        double Least() const { return _least; }
        double Most() const { return _most; }
        const std::string& Unit() const { return _unit; }

    private:
        friend class FieldList;
        std::string _name;
        bool _required = false;
        bool _hasRange = false;
        double _least = 0.0;
        double _most = 0.0;
        std::string _unit;
        std::function<void(const JsonReader&, T&, const Field&)> _read;
        std::function<void(T&, ReferenceVisitor&)> _visit;
        std::function<void(const T&, T&)> _copy;
    };

    // Members of a base class are declared the same way, so derived types can add to the base's list.
    template <class V, class Owner>
    requires std::is_base_of_v<Owner, T> Field& Add(std::string_view name, V Owner::*member) {
        Field& field = _fields.emplace_back();
        field._name = std::string(name);
        field._read = [member](const JsonReader& reader, T& target, const Field& self) {
            V& value = target.*member;
            const bool isRead = ContentValue<V>::Read(reader, value);
            if constexpr (std::is_arithmetic_v<V>) {
                if (isRead) {
                    ReportOutOfRange(reader, self, static_cast<double>(value));
                }
            } else if constexpr (requires { V::length(); value[0] + 0.0f; }) {
                for (int i = 0; isRead && i < static_cast<int>(V::length()); ++i) {
                    ReportOutOfRange(reader, self, static_cast<double>(value[i]));
                }
            }
            if constexpr (std::is_same_v<V, std::string>) {
                ReportEmpty(reader, self, value.empty(), "empty text");
            } else if constexpr (requires { value.IsEmpty(); }) {
                ReportEmpty(reader, self, value.IsEmpty(), "empty path");
            } else if constexpr (requires { value.empty(); }) {
                ReportEmpty(reader, self, value.empty(), "empty list");
            }
        };
        field._visit = [member](T& target, ReferenceVisitor& visitor) {
            ContentReferences<V>::Visit(target.*member, visitor);
        };
        field._copy = [member](const T& from, T& to) { to.*member = from.*member; };
        return field;
    }

    // Reports every handle among the fields, nested records and lists included.
    void VisitReferences(T& target, ReferenceVisitor& visitor) const {
        for (const Field& field : _fields) {
            field._visit(target, visitor);
        }
    }

    // Copies every declared field: what a type that cannot be copied as a whole copies for a
    // template instance (see TemplateCopy).
    void Copy(const T& from, T& to) const {
        for (const Field& field : _fields) {
            field._copy(from, to);
        }
    }

    // Reads an object into `target`: every declared field present in it, "unknown field" for any
    // other member, "missing field" for an absent required one. Absent fields keep their value.
    void Read(const JsonReader& object, T& target) const {
        if (!object.Value().is_object()) {
            object.Expected("an object");
            return;
        }
        for (const auto& [name, value] : object.Value().items()) {
            const Field* field = Find(name);
            if (field == nullptr) {
                object.Field(name).Error("unknown field");
                continue;
            }
            field->_read(object.Field(name), target, *field);
        }
        for (const Field& field : _fields) {
            if (field._required && !object.Value().contains(field._name)) {
                object.Field(field._name).Error("missing field");
            }
        }
    }

    const Field* Find(std::string_view name) const {
        for (const Field& field : _fields) {
            if (field._name == name) {
                return &field;
            }
        }
        return nullptr;
    }
    const std::deque<Field>& Fields() const { return _fields; }

private:
    static void ReportOutOfRange(const JsonReader& reader, const Field& field, double value) {
        if (field._hasRange && !(value >= field._least && value <= field._most)) {
            reader.Error(RangeProblem(value, field._least, field._most, field._unit));
        }
    }

    static void ReportEmpty(const JsonReader& reader, const Field& field, bool empty, std::string_view text) {
        if (field._required && empty) {
            reader.Error(text);
        }
    }

    // A deque keeps references stable, so Add(...).Required() stays valid as the list grows.
    std::deque<Field> _fields;
};

template <class T>
concept DeclaresFields = requires(FieldList<T>& fields) {
    T::DeclareFields(fields);
};

// The one list of a class, built on first use.
template <DeclaresFields T>
const FieldList<T>& FieldsOf() {
    static const FieldList<T> fields = [] {
        FieldList<T> declared;
        T::DeclareFields(declared);
        return declared;
    }();
    return fields;
}

// A class can check rules that span its fields after they are read:
//     void Validate(const engine::JsonReader& source) const;
// reporting through `source` (the object's reader) and its Field/Element children.
template <class T>
concept ValidatesFields = requires(const T& value, const JsonReader& reader) {
    value.Validate(reader);
};

// Nested records walk their own fields for handles.
template <DeclaresFields T>
struct ContentReferences<T> {
    static void Visit(T& value, ReferenceVisitor& visitor) { FieldsOf<T>().VisitReferences(value, visitor); }
};

// Nested records: a JSON object read through the type's field list, then validated.
template <DeclaresFields T>
struct ContentValue<T> {
    static bool Read(const JsonReader& reader, T& out) {
        if (!reader.Value().is_object()) {
            reader.Expected("an object");
            return false;
        }
        FieldsOf<T>().Read(reader, out);
        if constexpr (ValidatesFields<T>) {
            out.Validate(reader);
        }
        return true;
    }
};

}  // namespace engine
