#include "gamedata/tech_tree.h"

#include "gamedata/game_folder.h"

namespace vra {

std::vector<TechBrowserRow> BuildTechBrowserRows(const std::vector<TechEntry>& techs, std::string_view category) {
    std::vector<TechBrowserRow> rows;
    int root = 0;      // row position of the current root, 0 = none yet
    int previous = 0;  // row position of the technology listed just before
    for (size_t k = 0; k < techs.size(); ++k) {
        const TechEntry& t = techs[k];
        if (t.IsComponent || !EqualsNoCase(t.Category, category)) continue;
        const int i = static_cast<int>(k) + 1;
        bool child = false;
        if (root != 0) {
            for (int j = root; j <= previous && !child; ++j) {
                child = techs[static_cast<size_t>(j - 1)].Id == t.RequiredId;
            }
        }
        if (!child) root = i;
        rows.push_back({i, !child});
        previous = i;
    }
    return rows;
}

}  // namespace vra
