#include "platform/resource.h"

#include <list>

#include "platform/text.h"

namespace {

std::list<ResourceSet> gResourceSets;

template <typename Resource, typename Test>
const Resource* Find(std::vector<Resource> ResourceSet::*table, Test isWanted) {
    for (const ResourceSet& set : gResourceSets) {
        for (const Resource& resource : set.*table) {
            if (isWanted(resource)) return &resource;
        }
    }
    return nullptr;
}

template <typename Resource>
const Resource* FindNamed(std::vector<Resource> ResourceSet::*table, std::string_view name) {
    return Find(table, [name](const Resource& resource) { return EqualsNoCase(resource.name, name); });
}

}  // namespace

void AddResources(ResourceSet resources) {
    gResourceSets.push_back(std::move(resources));
}

const DialogTemplate* FindDialogTemplate(std::string_view name) {
    return FindNamed(&ResourceSet::dialogs, name);
}

const MenuTemplate* FindMenuTemplate(std::string_view name) {
    return FindNamed(&ResourceSet::menus, name);
}

const AcceleratorTable* FindAcceleratorTable(std::string_view name) {
    return FindNamed(&ResourceSet::accelerators, name);
}

const BitmapResource* FindBitmapResource(std::string_view name) {
    return FindNamed(&ResourceSet::bitmaps, name);
}

const IconResource* FindIconResource(std::string_view name) {
    return FindNamed(&ResourceSet::icons, name);
}

const HelpTopic* FindHelpTopic(int context) {
    return Find(&ResourceSet::helpTopics,
                [context](const HelpTopic& topic) { return topic.context == context; });
}

std::string LoadString(int id) {
    const StringResource* string =
        Find(&ResourceSet::strings, [id](const StringResource& entry) { return entry.id == id; });
    return string ? string->text : "";
}
