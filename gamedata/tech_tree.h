// The technologies of one category as the browser offers them: a flat list
// and a two-level tree (roots with children, never grandchildren).
#pragma once

#include <string_view>
#include <vector>

#include "gamedata/records.h"

namespace vra {

struct TechBrowserRow {
    int position = 0;   // 1-based position in Techs
    bool root = false;  // starts a new root node; otherwise a child of the last root
};

// The Tech rows whose Category equals `category` (letter case ignored), in
// catalogue order. A row joins the current root when its RequiredId is the Id
// of the root, of the technology listed just before it, or of any row of the
// catalogue between those two (component rows included); otherwise it starts
// a new root. The first listed row is always a root.
std::vector<TechBrowserRow> BuildTechBrowserRows(const std::vector<TechEntry>& techs, std::string_view category);

}  // namespace vra
