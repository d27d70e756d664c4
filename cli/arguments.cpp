/*
 * Reads a command's arguments against its option table and prints the matching help. The
 * constructor sorts each argument into flags, single values or repeated values. The accessors then
 * read those, LongInteger checks numbers through StrictInteger, and every usage fault is thrown as
 * a CommandError. PrintCommandHelp wraps the usage line and hands each option of the same table to
 * PrintOptionLine.
 */
#include "cli/arguments.h"

#include <ostream>

namespace vra::cli {

ArgumentList::ArgumentList(const std::vector<std::string>& args, std::span<const OptionSpec> options) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const OptionSpec* option = nullptr;
        // Exact, case-sensitive match; positional arguments match nothing and fail below.
        for (const OptionSpec& o : options)
            if (o.name == a) option = &o;
        if (!option) throw CommandError{"unknown option " + a};
        if (option->value.empty()) {
            // A repeated flag is stored once.
            flags_.insert(a);
        } else {
            // The next argument is taken as the value whatever it is, so "--name --help" gives
            // --name the value --help.
            if (i + 1 >= args.size()) throw CommandError{"missing value for " + a};
            if (option->repeatable)
                repeated_[a].push_back(args[++i]);
            else
                values_[a] = args[++i];  // a later value replaces an earlier one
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

int ArgumentList::Integer(const std::string& name, int low, int high, int fallback, bool required) const {
    // low and high are ints, so a value that passed the range check fits in int.
    return static_cast<int>(LongInteger(name, low, high, fallback, required));
}

long long ArgumentList::LongInteger(const std::string& name, long long low, long long high, long long fallback,
                                    bool required) const {
    // A missing required option throws from Required; a missing optional one returns fallback
    // without a range check.
    const auto text = required ? std::optional<std::string>(Required(name)) : Value(name);
    if (!text) return fallback;
    const auto value = StrictInteger(*text);
    // For example, "--day 31" or "--day 3x" checked against 1 to 30 throws "--day must be 1 to
    // 30".
    if (!value || *value < low || *value > high)
        throw CommandError{name + " must be " + std::to_string(low) + " to " + std::to_string(high)};
    return *value;
}

std::vector<std::string> ArgumentList::Values(const std::string& name) const {
    auto it = repeated_.find(name);
    // Returns a copy, which is empty when the option never appeared.
    return it == repeated_.end() ? std::vector<std::string>{} : it->second;
}

std::optional<long long> StrictInteger(const std::string& text) {
    // At most 12 characters, so a sign and 11 digits stay far inside the long long range and stoll
    // cannot throw.
    if (text.empty() || text.size() > 12) return std::nullopt;
    size_t i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    // A lone sign is rejected.
    if (i == text.size()) return std::nullopt;
    for (size_t k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9') return std::nullopt;
    return std::stoll(text);
}

// "  --name VALUE" padded to the help column (or on a line of its own when it
// is too long), the help wrapped at word boundaries within 79 columns.
void PrintOptionLine(std::ostream& out, std::string_view name, std::string_view value, std::string_view help) {
    constexpr size_t kColumn = 30;
    constexpr size_t kWidth = 79;
    std::string line = "  " + std::string(name);
    if (!value.empty()) {
        line += ' ';
        line += value;
    }
    // A name part of 29 or more characters would touch the help, so it gets a line of its own and
    // the help starts on a blank one; "  --year N" (10 characters) is padded to 30 instead.
    if (line.size() + 2 > kColumn) {
        out << line << "\n";
        line.clear();
    }
    line.resize(kColumn, ' ');
    bool first = true;
    while (!help.empty()) {
        const size_t space = help.find(' ');
        const std::string_view word = help.substr(0, space);
        // The first word on each line is always placed, even when it is longer than the room left.
        if (!first && line.size() + 1 + word.size() > kWidth) {
            out << line << "\n";
            line.assign(kColumn, ' ');
            first = true;
        }
        if (!first) line += ' ';
        line += word;
        first = false;
        help = space == std::string_view::npos ? std::string_view() : help.substr(space + 1);
    }
    out << line << "\n";
}

void PrintCommandHelp(std::ostream& out, std::string_view program, std::string_view command, const CommandHelp& help) {
    // The usage line, wrapped under its first argument.
    std::string line = "Usage: " + std::string(program) + " --game-folder DIR " + std::string(command);
    std::string_view rest = help.arguments;
    while (!rest.empty()) {
        const size_t space = rest.find(' ');
        const std::string_view word = rest.substr(0, space);
        if (line.size() + 1 + word.size() > 79) {
            out << line << "\n";
            // Continuation lines start with six spaces, the width of "Usage:".
            line.assign(6, ' ');
        }
        line += ' ';
        line += word;
        rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    }
    out << line << "\n\n" << help.description << "\n\nOptions:\n";
    for (const OptionSpec& o : help.options) PrintOptionLine(out, o.name, o.value, o.help);
    // Added after the table's options for every command.
    PrintOptionLine(out, "--help", "", "show this text and exit");
}

}  // namespace vra::cli
