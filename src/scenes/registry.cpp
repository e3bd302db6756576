/*
 * Scene files' static SceneEntry objects add builders to one list, which RegisterGameScenes copies
 * into the build list, leaving it intact for another call.
 */
#include "scenes/registry.h"

#include <string>
#include <vector>

namespace {
struct Entry {
    int index;
    std::string name;
    BuildList::Builder builder;
};
// Created on first use, so registration works whichever file's statics are constructed first.
std::vector<Entry>& Entries() {
    static std::vector<Entry> e;
    return e;
}
}  // namespace

SceneEntry::SceneEntry(int index, const char* name, BuildList::Builder builder) {
    Entries().push_back({index, name, std::move(builder)});
}

void RegisterGameScenes() {
    for (auto& e : Entries()) BuildList::Register(e.index, e.name, e.builder);
}
