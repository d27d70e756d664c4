#include "cli/command_options.h"

#include <iostream>

#include "gamedata/catalogue.h"
#include "gamedata/encoding.h"
#include "gamedata/gamefolder.h"

namespace vra::cli {

ArgumentList::ArgumentList(const std::vector<std::string>& args, const std::set<std::string>& valued,
                           const std::set<std::string>& flags, const std::set<std::string>& repeatable) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (flags.count(a)) {
            flags_.insert(a);
        } else if (valued.count(a) || repeatable.count(a)) {
            if (i + 1 >= args.size()) throw CommandError{"missing value for " + a};
            if (repeatable.count(a))
                repeated_[a].push_back(args[++i]);
            else
                values_[a] = args[++i];
        } else {
            throw CommandError{"unknown option " + a};
        }
    }
}

std::optional<std::string> ArgumentList::Value(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::string ArgumentList::Required(const std::string& name) const {
    auto v = Value(name);
    if (!v) throw CommandError{"missing option " + name};
    return *v;
}

std::vector<std::string> ArgumentList::Values(const std::string& name) const {
    auto it = repeated_.find(name);
    return it == repeated_.end() ? std::vector<std::string>{} : it->second;
}

std::optional<long long> StrictInteger(const std::string& text) {
    if (text.empty() || text.size() > 12) return std::nullopt;
    size_t i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (i == text.size()) return std::nullopt;
    for (size_t k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9') return std::nullopt;
    return std::stoll(text);
}

long long IntegerOption(const ArgumentList& options, const std::string& name, long long low, long long high,
                        long long fallback, bool required) {
    const auto text = required ? std::optional<std::string>(options.Required(name)) : options.Value(name);
    if (!text) return fallback;
    const auto value = StrictInteger(*text);
    if (!value || *value < low || *value > high) throw CommandError{"bad option " + name + " " + *text};
    return *value;
}

std::string FindCountry(const Catalogue& catalogue, const std::string& tag) {
    const std::string wanted = Utf8ToCp1252(tag);
    for (const Country& c : catalogue.Countries)
        if (EqualsNoCase(c.Tag, wanted)) return c.Tag;
    throw CommandError{"unknown country " + tag};
}

int FindTech(const Catalogue& catalogue, const std::string& idText) {
    const auto id = StrictInteger(idText);
    if (id)
        for (size_t i = 0; i < catalogue.Techs.size(); ++i)
            if (!catalogue.Techs[i].IsComponent && catalogue.Techs[i].Id == *id) return static_cast<int>(i + 1);
    throw CommandError{"unknown technology " + idText};
}

const std::set<std::string> kModifierOptions = {"--blueprint-bonus", "--research-modifier", "--difficulty-adjustment",
                                                "--early-penalty", "--rocket-site", "--nuclear-reactor"};

ModifierTexts ReadModifierOptions(const Catalogue& catalogue, const ArgumentList& options) {
    ModifierTexts t = FreshStartModifierTexts(catalogue);
    t.blueprint = options.Flag("--blueprint");
    const std::pair<const char*, std::string ModifierTexts::*> fields[] = {
        {"--blueprint-bonus", &ModifierTexts::blueprintBonus},
        {"--research-modifier", &ModifierTexts::researchModifier},
        {"--difficulty-adjustment", &ModifierTexts::difficultyAdjustment},
        {"--early-penalty", &ModifierTexts::earlyResearchPenalty},
        {"--rocket-site", &ModifierTexts::rocketSite},
        {"--nuclear-reactor", &ModifierTexts::nuclearReactor},
    };
    for (const auto& [name, field] : fields)
        if (auto v = options.Value(name)) t.*field = Utf8ToCp1252(*v);
    return t;
}

int Guarded(int (*run)(const Options&), const Options& options) {
    try {
        return run(options);
    } catch (const CommandError& e) {
        std::cerr << "research-assistant-cli: " << options.command << ": " << e.message << "\n";
        return kExitUsage;
    }
}

}  // namespace vra::cli
