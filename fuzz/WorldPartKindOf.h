#pragma once

#include <type_traits>

#include "editor/WorldPartFiles.h"
#include "world/Continent.h"
#include "world/Cup.h"
#include "world/League.h"
#include "world/Nation.h"
#include "world/Team.h"

// The part class an export kind holds.
template <WorldPartKind kind>
using PartOf = std::conditional_t<
    kind == WorldPartKind::Continent, CContinent,
    std::conditional_t<kind == WorldPartKind::Nation, CNation,
                       std::conditional_t<kind == WorldPartKind::League, CLeague,
                                          std::conditional_t<kind == WorldPartKind::Team, CTeam, CCup>>>>;
