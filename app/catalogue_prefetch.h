// Reading the game's files while the window is being built.
//
// At start-up the game folder is usually known before the window exists (the
// command line, the saved path or a default folder). The files are then read
// on a second thread while the main thread builds the window; the start-up
// sequence takes what was read instead of reading the folder again. Anything
// unusual (another folder chosen in the picker, a folder switched later)
// simply reads the folder where the sequence stands.
#pragma once

#include <QString>
#include <future>
#include <optional>

#include "gamedata/catalogue.h"

namespace vra::app {

class CataloguePrefetch {
public:
    CataloguePrefetch() = default;
    ~CataloguePrefetch();
    CataloguePrefetch(const CataloguePrefetch&) = delete;
    CataloguePrefetch& operator=(const CataloguePrefetch&) = delete;

    // Starts reading the folder (a path ending in "/", as the locator gives it).
    void Start(const QString& folder);
    // What was read of that folder, once (waiting for the reading to end);
    // nothing when no reading of that folder was started or it was taken.
    // An exception of the reading comes out here, as if read in place.
    std::optional<Catalogue> Take(const QString& folder);

private:
    QString folder_;
    std::future<Catalogue> reading_;
};

}  // namespace vra::app
