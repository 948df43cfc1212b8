/// How a component declares what a template can set on it:
///
///     void Door::Bind(Fields& fields) {
///         fields("speed", speed);    // Data: keeps its default unless the template gives it.
///         fields("handle", handle);  // Ref<T>: the nearest descendant named "handle", or the
///     }                              // node that the template names, as in `handle: knob`.
///
/// The one declaration loads a template, checks it in the content build and names the controls for
/// the test driver.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Value.h"
#include "engine/scene/Drawn.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// A data type becomes a field by an overload of `ReadField` in its own namespace, which throws
// `DataError` (see `Value::Fail`), or by a `void Bind(Fields&)` member of its own.
void ReadField(const Value& value, bool& out);
void ReadField(const Value& value, int& out);
void ReadField(const Value& value, float& out);
void ReadField(const Value& value, std::string& out);  ///< A number reads as its text.
void ReadField(const Value& value, Vec2& out);         ///< `[x, y]`, or one number for both.
void ReadField(const Value& value, Vec3& out);         ///< `[x, y, z]`; z keeps its value if left out.
void ReadField(const Value& value, Rect& out);         ///< `[x, y, width, height]`.
void ReadField(const Value& value, Color& out);        ///< "#rrggbb", "#rrggbbaa" or `[r, g, b, a]`.
void ReadField(const Value& value, Value& out);

/// For an enum's `ReadField`: the position of the value's text among the enumerators' names.
int ReadChoice(const Value& value, std::initializer_list<std::string_view> names);

/// One `Ref` field of a component, as `ListReferences` reports it. List entries are "name[2]".
struct NamedReference {
    std::string name;
    SceneObject* object = nullptr;
    Component* component = nullptr;  ///< None for a `Ref<SceneObject>`.
};

class Fields {
public:
    /// Reads `data` into a record outside any template; the record can hold no references.
    template <class Record>
    static void Read(const Value& data, Record& record) {
        Fields(data, nullptr, nullptr).ReadRecord(data, record);
    }

    /// Data, a record with its own `Bind`, or a `std::vector` or `std::optional` of either.
    template <class T>
    void operator()(std::string_view name, T& member) {
        if (const Value* value = Take(name)) ReadMember(*value, member);
    }

    /// A reference that the template must satisfy. "." names the component's own object and ".." its
    /// parent; another name (or "a/b") is sought below it, then further out in the template.
    template <class T>
    void operator()(std::string_view name, Ref<T>& member) {
        BindReference(name, member, true);
    }

    /// A reference that may stay empty.
    template <class T>
    void Optional(std::string_view name, Ref<T>& member) {
        BindReference(name, member, false);
    }

    /// Every descendant with the field's name (or the one name the template gives), in hierarchy
    /// order; or the nodes of a list of names.
    template <class T>
    void operator()(std::string_view name, std::vector<Ref<T>>& members) {
        if (mListed) {
            for (size_t i = 0; i < members.size(); ++i) List(name, static_cast<int>(i), members[i].Get());
            return;
        }
        members.clear();
        for (SceneObject* node : FindNodes(name)) members.emplace_back(Expect<T>(name, *node));
    }

    /// Whether the template gives this field.
    bool Has(std::string_view name) const { return mData.Find(name) != nullptr; }

private:
    friend class ObjectTemplate;
    friend std::vector<NamedReference> ListReferences(Component& component);

    Fields(const Value& data, SceneObject* self, SceneObject* root) : mData(data), mSelf(self), mRoot(root) {}

    template <class T>
    void ReadMember(const Value& value, T& member) {
        if constexpr (requires { member.Bind(*this); }) {
            ReadRecord(value, member);
        } else {
            ReadField(value, member);
        }
    }
    /// Read whole and set, so that the change is counted.
    template <class T>
    void ReadMember(const Value& value, Drawn<T>& member) {
        T read = member;
        ReadMember(value, read);
        member = std::move(read);
    }
    template <class T>
    void ReadMember(const Value& value, std::vector<T>& members) {
        members.clear();
        for (const Value& item : value.AsList()) ReadMember(item, members.emplace_back());
    }
    template <class T>
    void ReadMember(const Value& value, std::optional<T>& member) {
        ReadMember(value, member.emplace());
    }
    template <class Record>
    void ReadRecord(const Value& value, Record& record) {
        Fields nested(value, mSelf, mRoot);
        record.Bind(nested);
        nested.RejectUnknown();
    }

    template <class T>
    void BindReference(std::string_view name, Ref<T>& member, bool required) {
        if (mListed) {
            List(name, -1, member.Get());
        } else if (SceneObject* node = FindNode(name, required)) {
            member = Expect<T>(name, *node);
        }
    }
    template <class T>
    T* Expect(std::string_view name, SceneObject& node) const {
        if constexpr (std::same_as<T, SceneObject>) {
            return &node;
        } else if constexpr (std::same_as<T, Transform>) {
            return &node.transform();
        } else {
            T* component = node.GetComponent<T>();
            if (!component) FailWrongKind(name, node);
            return component;
        }
    }

    const Value* Take(std::string_view name);
    SceneObject* FindNode(std::string_view name, bool required);
    std::vector<SceneObject*> FindNodes(std::string_view name);
    SceneObject& Resolve(const Value& path) const;
    void List(std::string_view name, int index, Object* target);
    void RejectUnknown() const;
    [[noreturn]] void FailWrongKind(std::string_view name, const SceneObject& node) const;

    const Value& mData;
    SceneObject* mSelf;
    SceneObject* mRoot;
    std::vector<const Value*> mTaken;
    std::vector<NamedReference>* mListed = nullptr;  // Set while listing instead of loading.
};

/// The component's `Ref` fields that are set. Calls its `Bind` with no data.
std::vector<NamedReference> ListReferences(Component& component);

}  // namespace engine

/// Binds a member under its own name: `fields(FIELD(closeButton));`.
#define FIELD(member) #member, member
