#pragma once

#include <string>

#include "platform/core/scene.hpp"

namespace grim {

// Templates by name, registered by the part of the game that owns them (the zombie
// templates by the zombies, the defences by the defences...) and looked up by the scene
// builders that wire them into their components.
class Templates {
public:
    static void Register(Template t);
    // An empty template (which logs when instantiated) if the name is unknown.
    static const Template& Get(const std::string& name);
    static bool Has(const std::string& name);
};

}  // namespace grim
