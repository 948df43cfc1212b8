/*
 * Expands a template into plain nodes by mutual recursion. `ExpandNode` makes the copies of a
 * node; for each, `OwnPart` expands its keys and children, `ExpandPiece` expands the piece it
 * uses, and `Combine` lays the first over the second. A `Context` carries the visible pieces and
 * parameters downwards, and every copy works on its own. Shared pieces must all be added before
 * `Expand` is called, since a name not found there or among the local pieces is an error.
 */
#include "content/templates/Pieces.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "content/templates/Parameters.h"

namespace content {
namespace {

using engine::Value;
using SharedPieces = std::map<std::string, Value>;

// `depth` is 0 in the template itself and grows by one inside each piece, so the 33rd nested `use`
// fails. A chain of that length fails even if no piece in it repeats.
constexpr int kMaxPieceDepth = 32;
/// The keys that steer the expansion and are not copied into its result.
constexpr std::string_view kDirectives[] = {"use", "with", "if", "repeat", "each", "step", "children"};
/// The further ones at the root of a file or piece.
constexpr std::string_view kDeclarations[] = {"params", "pieces"};

/// What a node can see.
struct Context {
    // The two references point to values owned by the caller, which must outlive the expansion.
    // The parameters are a copy, so changing them never affects an outer node.
    const SharedPieces& shared;
    const Value& localPieces;
    Parameters parameters;
    int depth = 0;
};

void ExpandNode(const Value& node, const Context& context, bool isRoot, Value::List& out);

bool IsAmong(std::span<const std::string_view> keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool IsTrue(const Value& value) {
    return !value.IsNull() && value != Value(false) && value != Value(0) && value != Value("");
}

/// For editing in place; none when the map lacks the key.
Value* Entry(Value& map, std::string_view key) {
    for (auto& [name, value] : map.EditMap()) {
        if (name == key) return &value;
    }
    return nullptr;
}

// Searches depth first, a node before its children, and returns the first slot. The pointer leads
// into the tree, so use it before the maps or lists around it are changed.
Value* FindSlot(Value& node) {
    if (IsTrue(node["slot"])) return &node;
    if (Value* children = Entry(node, "children")) {
        for (Value& child : children->EditList()) {
            if (Value* slot = FindSlot(child)) return slot;
        }
    }
    return nullptr;
}

// Returning early keeps a node without children from gaining an empty `children` key.
void AppendChildren(Value& node, const Value::List& children) {
    if (children.empty()) return;
    if (!node.Find("children")) node.Set("children", Value::List());
    for (const Value& child : children) Entry(node, "children")->Push(child);
}

/// Lays a node's own keys over those of its piece, field by field.
void Override(Value& base, const Value& own) {
    // A piece's `Text: {size: 20, color: red}` under the node's `Text: {size: 30}` gives size 30
    // and color red. Lists are replaced as a whole. A null removes an inherited key, except one
    // with a capital first letter: there it leaves the inherited component as it is.
    for (const auto& [key, value] : own.AsMap()) {
        Value* inherited = Entry(base, key);
        if (inherited && inherited->IsMap() && value.IsMap()) {
            Override(*inherited, value);
        } else if (!inherited || !value.IsNull()) {
            base.Set(key, value);
        } else if (!std::isupper(static_cast<unsigned char>(key[0]))) {
            base.Erase(key);
        }
    }
    base.SetOrigin(own.Origin());
}

/// The node's keys and children, expanded, without anything of its piece.
Value OwnPart(const Value& node, const Context& context, bool isRoot) {
    // `children` is held back from the substitution here because a child may use parameters that
    // exist only once its own `repeat` or `each` is expanded. Below the root, `params` and
    // `pieces` are ordinary keys and are kept.
    Value keys = Value::Map();
    for (const auto& [key, value] : node.AsMap()) {
        if (!IsAmong(kDirectives, key) && !(isRoot && IsAmong(kDeclarations, key))) keys.Set(key, value);
    }
    keys.SetOrigin(node.Origin());
    Value own = context.parameters.Substitute(keys);

    const Value& written = node["children"];
    // `children` may also be a single parameter such as "$items" that holds a list of nodes.
    const Value given = written.IsString() ? context.parameters.Substitute(written) : Value();
    Value::List children;
    for (const Value& child : (written.IsString() ? given : written).AsList()) {
        ExpandNode(child, context, false, children);
    }
    AppendChildren(own, children);
    return own;
}

/// `repetition` holds the parameters of `repeat` or `each`, which a piece that declares them receives.
Value::List ExpandPiece(const Value& node, const Context& context, const Value& repetition) {
    // The piece's `params` are the defaults, and just the names declared there are accepted.
    // Values of the repetition go over them, and those of `with` over both. With defaults `{n: 5,
    // size: 10}`, a node with `repeat: 2` and `with: {size: 20}` passes n = 1 and size = 20 to its
    // first copy.
    const Value name = context.parameters.Substitute(node["use"]);
    if (context.depth >= kMaxPieceDepth)
        name.Fail(fmt::format("the piece \"{}\" uses itself", name.AsString()));
    // A local piece hides a shared one of the same name.
    const Value* local = context.localPieces.Find(name.AsString());
    const auto shared = context.shared.find(name.AsString());
    if (!local && shared == context.shared.end())
        name.Fail(fmt::format("unknown piece \"{}\"", name.AsString()));
    const Value& piece = local ? *local : shared->second;

    Value arguments = piece["params"];
    for (const auto& [key, value] : repetition.AsMap()) {
        if (arguments.Find(key) && !value.IsNull()) arguments.Set(key, value);
    }
    for (const auto& [key, value] : node["with"].AsMap()) {
        if (!arguments.Find(key))
            value.Fail(fmt::format("the piece \"{}\" has no parameter \"{}\"", name.AsString(), key));
        // An argument that is a parameter without a value is not passed on, so the default stays.
        if (auto resolved = context.parameters.Resolve(value)) arguments.Set(key, std::move(*resolved));
    }

    // The inner parameters start empty: a piece sees its own `params` and nothing else of its
    // user. A shared piece brings its own local pieces, while a local one goes on seeing its
    // neighbours.
    Context inner{context.shared, local ? context.localPieces : piece["pieces"], {}, context.depth + 1};
    inner.parameters.SetAll(arguments);
    Value::List nodes;
    ExpandNode(piece, inner, true, nodes);
    return nodes;
}

/// A piece that builds on another, and marks no slot of its own, offers the other's slot in turn.
void Combine(Value& piece, Value own, bool isRoot) {
    // The slot is looked up before the node's children are added, so that a slot among them is not
    // taken for the piece's. It is also filled before `Override`, whose edits to the map could
    // leave the pointer dangling.
    const bool keepSlot = isRoot && !FindSlot(own);
    Value* slot = FindSlot(piece);
    if (slot && !keepSlot) slot->Erase("slot");
    AppendChildren(slot ? *slot : piece, own["children"].AsList());
    // Otherwise `Override` would replace the combined list with the node's children alone.
    own.Erase("children");
    Override(piece, own);
}

/// One map of parameters for each copy of the node.
Value::List Repetitions(const Value& node, const Parameters& parameters) {
    if (node.Find("each") && node.Find("repeat")) node.Fail("give either \"each\" or \"repeat\"");
    if (!node.Find("each") && !node.Find("repeat")) {
        if (node.Find("step")) node["step"].Fail("\"step\" needs \"each\" or \"repeat\"");
        // One empty set makes one copy. It has no "i" or "n", so those of an enclosing repetition
        // stay visible.
        return Value::List(1);
    }
    Value::List sets = parameters.Substitute(node["each"]).AsList();
    // A `repeat` of 0, or one whose parameter has no value, leaves no sets and thus no copies.
    if (const Value count = parameters.Substitute(node["repeat"]); !count.IsNull()) {
        if (count.AsInt() < 0) count.Fail("\"repeat\" cannot be negative");
        sets.resize(count.AsInt());
    }

    // A parameter that only some of the sets give is null in the others.
    Value blank = Value::Map();
    // `each: [{a: 1}, {b: 2}]` gives the first copy a = 1, b = null, i = 0 and n = 1. Without the
    // nulls, `$b` would be unknown there or would show an outer parameter of that name.
    for (const Value& set : sets) {
        for (const auto& entry : set.AsMap()) blank.Set(entry.first, Value());
    }
    for (size_t i = 0; i < sets.size(); ++i) {
        Value full = blank;
        full.Set("i", i).SetOrigin(node.Origin());
        full.Set("n", i + 1).SetOrigin(node.Origin());
        // The set's own entries come last, so it may give its own "i" or "n".
        for (const auto& [key, value] : sets[i].AsMap()) full.Set(key, value);
        sets[i] = std::move(full);
    }
    return sets;
}

// With pos [10, 0] and step [0, -50], the third copy has `count` 2 and lands at [10, -100]. A
// third coordinate is left alone.
void MoveBySteps(Value& node, const Value& step, size_t count) {
    if (step.IsNull()) return;
    if (step.AsList().size() != 2) step.Fail("expected 2 numbers");
    if (node["pos"].IsNull()) node.Set("pos", Value::List{0, 0});
    Value& position = *Entry(node, "pos");
    if (position.AsList().size() < 2) position.Fail("expected 2 or 3 numbers");
    for (size_t axis = 0; axis < 2; ++axis) {
        Value& coordinate = position.EditList()[axis];
        coordinate = coordinate.AsDouble() + step.AsList()[axis].AsDouble() * static_cast<double>(count);
    }
}

void ExpandNode(const Value& node, const Context& outer, bool isRoot, Value::List& out) {
    if (!node.IsMap()) node.Fail("a node must be a map");
    if (node.Find("with") && !node.Find("use")) node["with"].Fail("\"with\" needs \"use\"");
    const Value::List repetitions = Repetitions(node, outer.parameters);
    for (size_t index = 0; index < repetitions.size(); ++index) {
        Context context = outer;
        context.parameters.SetAll(repetitions[index]);
        // The test runs for each copy, after its parameters are set, so it may use "i". A copy
        // left out is not expanded further, and its index still counts, which leaves a gap in the
        // steps.
        if (node.Find("if") && !IsTrue(context.parameters.Substitute(node["if"]))) continue;

        const Value own = OwnPart(node, context, isRoot);
        const bool usesPiece = node.Find("use") != nullptr;
        for (Value& copy : usesPiece ? ExpandPiece(node, context, repetitions[index]) : Value::List(1, own)) {
            if (usesPiece) Combine(copy, own, isRoot);
            // The step comes after `Combine`, so it also moves a position inherited from the
            // piece.
            MoveBySteps(copy, context.parameters.Substitute(node["step"]), index);
            out.push_back(std::move(copy));
        }
    }
}

}  // namespace

void Pieces::Add(const SourceFile& file) {
    // `emplace` keeps the first piece, so the error stands at that one and names the second file.
    const auto [first, added] = mShared.emplace(file.Stem(), file.Yaml());
    if (!added) first->second.Fail("a piece of the same name is in " + file.path);
}

// No one passes arguments to a template, so the defaults in its `params` are the values used. Its
// root may yield no node or several through `if`, `repeat` or a piece, hence the check for exactly
// one. Slots that nothing filled are removed at the end.
Value Pieces::Expand(const Value& document) const {
    Context context{mShared, document["pieces"]};
    context.parameters.SetAll(document["params"]);
    Value::List roots;
    ExpandNode(document, context, true, roots);
    if (roots.size() != 1) document.Fail("a template has exactly one root");
    while (Value* slot = FindSlot(roots[0])) slot->Erase("slot");
    return std::move(roots[0]);
}

}  // namespace content
