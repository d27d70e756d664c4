// Reading a command's own arguments: "--name value" pairs and flags, whole
// numbers, and the country, technologies and modifiers they name. Shared by
// the commands of research-assistant-cli.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "research/modifiers.h"

namespace vra {
struct Catalogue;
}

namespace vra::cli {

// A usage fault: one line on standard error, exit status 2.
struct CommandError {
    std::string message;
};

// The arguments after the command word: "--name value" pairs and bare flags.
// A valued option given twice keeps its last value, except the repeatable
// ones, which keep every value in order.
class ArgumentList {
public:
    ArgumentList(const std::vector<std::string>& args, const std::set<std::string>& valued,
                 const std::set<std::string>& flags, const std::set<std::string>& repeatable = {});
    bool Flag(const std::string& name) const { return flags_.count(name) > 0; }
    std::optional<std::string> Value(const std::string& name) const;
    std::string Required(const std::string& name) const;
    // Every value of a repeatable option, in the order given.
    std::vector<std::string> Values(const std::string& name) const;

private:
    std::map<std::string, std::string> values_;
    std::map<std::string, std::vector<std::string>> repeated_;
    std::set<std::string> flags_;
};

// A whole number written with digits only (and an optional sign).
std::optional<long long> StrictInteger(const std::string& text);

// The option as a whole number in [low, high]; fallback when it is optional
// and not given.
long long IntegerOption(const ArgumentList& options, const std::string& name, long long low, long long high,
                        long long fallback, bool required);

// The country's tag as the catalogue writes it.
std::string FindCountry(const Catalogue& catalogue, const std::string& tag);

// 1-based position of the technology (a technology row, not a component).
int FindTech(const Catalogue& catalogue, const std::string& idText);

// The modifier options of days and rank: the six texts and --blueprint.
extern const std::set<std::string> kModifierOptions;

// The modifier texts: the window's fresh-start texts, replaced by those given.
ModifierTexts ReadModifierOptions(const Catalogue& catalogue, const ArgumentList& options);

// Runs a command; a usage fault is one line on standard error and status 2.
int Guarded(int (*run)(const Options&), const Options& options);

}  // namespace vra::cli
