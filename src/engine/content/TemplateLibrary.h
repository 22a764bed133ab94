#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentReport.h"
#include "engine/scene/Node.h"

namespace engine {

class ComponentRegistry;
class ContentRoot;
class LayerNames;
class RecordStore;
class ReferenceChecker;

// The template files, each read once into a detached node tree that instances copy. A template file
// holds exactly one root node, and every component in it must be copyable (Component::IsCopyable).
// Its problems are reported once, under its own path; a template with problems of its own tree
// (not one root, a component that cannot be copied) has no tree to copy.
class TemplateLibrary {
public:
    struct Lookup {
        const Node* root = nullptr;
        bool cycle = false;    // the template is being read right now: an instance contains itself
        bool tooDeep = false;  // reading it would nest templates more than kMaxNesting deep
        std::size_t nodes = 0;  // the nodes an instance of it brings, its own instances' included
    };

    // Templates inside templates inside ...: each level is a file read while the one that instances
    // it waits, so the chain is bounded. The shipped levels nest 2 deep.
    static constexpr int kMaxNesting = 16;
    // Nodes from a template's root down to its deepest leaf, the nodes of its instances included;
    // the shipped templates are at most 9 deep. Copies, destruction and every walk of a tree
    // recurse along it.
    static constexpr std::size_t kMaxTreeDepth = 128;
    // Nodes one file may hold with everything its instances bring: a template of ten instances of
    // a template of ten instances ... multiplies, and nine such one-line files would ask for 10^8
    // nodes. The largest shipped file, a level, holds about 2,000.
    static constexpr std::size_t kMaxFileNodes = 100'000;

    TemplateLibrary(const ContentRoot& root, const ComponentRegistry& registry, const LayerNames& layers,
                    RecordStore* records = nullptr, const ReferenceChecker* references = nullptr);
    ~TemplateLibrary();
    TemplateLibrary(const TemplateLibrary&) = delete;
    TemplateLibrary& operator=(const TemplateLibrary&) = delete;

    // The template, read on first use.
    Lookup Get(std::string_view path, ContentReport& report);
    // A template already read, without reading anything: null when it is not, or has no tree.
    const Node* Find(std::string_view path) const;
    std::size_t LoadedCount() const { return _entries.size(); }
    // The templates being read right now, the outermost first: the chain that led to an instance.
    const std::vector<std::string>& ReadingChain() const { return _chain; }

private:
    struct Entry {
        std::unique_ptr<Node> root;
        bool loading = false;
        std::size_t nodes = 0;
    };

    const ContentRoot& _root;
    const ComponentRegistry& _registry;
    const LayerNames& _layers;
    RecordStore* _records;
    const ReferenceChecker* _references;
    std::map<std::string, Entry, std::less<>> _entries;
    std::vector<std::string> _chain;  // templates being read right now, one inside the other
};

}  // namespace engine
