// A full-size invented game folder for the benchmarks: the amounts of a large
// installation, every file kind the catalogue reads.
#pragma once

#include <string>

#include "gamedata/catalogue.h"

namespace vra::bench {

struct GameFolderSize {
    int localisationLines = 60000;  // over localisationFiles config\*.csv files
    int localisationFiles = 6;
    int categories = 9;         // db\tech\*.txt files
    int techsPerCategory = 50;  // each with five components
    int countries = 100;
    int teamsPerCountry = 15;
    int teamFiles = 10;
    int scenarios = 10;
    int savedGames = 5;
};

// Writes the folder under root (created when missing). Returns the bytes written.
long long WriteGameFolder(const std::string& root, const GameFolderSize& size = {});

// The catalogue of the full-size folder (default size), written into a
// temporary folder, read and the folder removed again, once per program.
const Catalogue& FullSizeCatalogue();

}  // namespace vra::bench
