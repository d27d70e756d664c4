/*
 * Reads one folder's catalogue on a second thread; Take hands the result out once, and only for
 * the folder that Start was given.
 */
#include "app/catalogue_prefetch.h"

#include "platform/game_folder_locator.h"

namespace vra::app {

CataloguePrefetch::~CataloguePrefetch() {
    // Not taken: let the reading end before its results go.
    if (reading_.valid()) reading_.wait();
}

void CataloguePrefetch::Start(const QString& folder) {
    // Ends an earlier reading before the new one replaces it.
    if (reading_.valid()) reading_.wait();
    folder_ = folder;
    reading_ = std::async(std::launch::async, [game = platform::GameFolderOf(folder)] { return LoadCatalogue(game); });
}

std::optional<Catalogue> CataloguePrefetch::Take(const QString& folder) {
    if (!reading_.valid() || folder != folder_) return std::nullopt;
    return reading_.get();
}

}  // namespace vra::app
