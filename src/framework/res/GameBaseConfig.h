/// The servers of one kind of build, by name.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Fields.h"
#include "framework/core/Namespaces.h"

namespace Corvane {

struct ServerDefine {
    std::string name;
    std::string address;

    void Bind(Fields& fields) {
        fields(FIELD(name));
        fields(FIELD(address));
    }
};

struct GameBaseConfig {
    std::vector<ServerDefine> ServerList;

    void Bind(Fields& fields) { fields(FIELD(ServerList)); }

    /// Empty when no server has that name.
    std::string GetServerAddrByName(std::string_view name) const {
        const auto found = std::ranges::find(ServerList, name, &ServerDefine::name);
        return found == ServerList.end() ? std::string() : found->address;
    }
};

struct GameBetaConfig : GameBaseConfig {};
struct GameProductionConfig : GameBaseConfig {};

}  // namespace Corvane
