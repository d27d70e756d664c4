// The options of the tool's commands: one table per command names each
// option, its value and its help line; the same table reads the arguments and
// prints the command's --help, so the two never disagree.
#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vra::cli {

// One option of a command.
struct OptionSpec {
    std::string_view name;    // "--year"
    std::string_view value;   // the placeholder of its value ("TEXT"); empty for a flag
    std::string_view help;    // what it means, its range and its default
    bool repeatable = false;  // given once per value ("--goal 1 --goal 2"), every value kept
};

// What `COMMAND --help` prints: the arguments after the command's name, a
// paragraph about it and its options.
struct CommandHelp {
    std::string_view arguments;
    std::string_view description;
    std::span<const OptionSpec> options;
};

// A usage fault of a command: one line on standard error, exit status 2.
struct CommandError {
    std::string message;
};

// The arguments after the command's name, read against its options: "--name
// value" pairs and bare flags; anything else is a CommandError.
class ArgumentList {
public:
    ArgumentList(const std::vector<std::string>& args, std::span<const OptionSpec> options);

    bool Flag(const std::string& name) const { return flags_.count(name) > 0; }
    std::optional<std::string> Value(const std::string& name) const;
    std::string Required(const std::string& name) const;  // CommandError when missing

    // A whole number of low..high; fallback when the option is not given and
    // not required. Out of range or not a number: "--day must be 1 to 30".
    int Integer(const std::string& name, int low, int high, int fallback, bool required) const;
    long long LongInteger(const std::string& name, long long low, long long high, long long fallback,
                          bool required) const;
    // Every value of a repeatable option, in the order given.
    std::vector<std::string> Values(const std::string& name) const;

private:
    std::map<std::string, std::string> values_;
    std::map<std::string, std::vector<std::string>> repeated_;
    std::set<std::string> flags_;
};

// A whole number written with digits only (and an optional sign).
std::optional<long long> StrictInteger(const std::string& text);

// One option line of a help text: "  --name VALUE" and its help in a column.
void PrintOptionLine(std::ostream& out, std::string_view name, std::string_view value, std::string_view help);

// The options of a command's table, then its --help line.
void PrintCommandHelp(std::ostream& out, std::string_view program, std::string_view command, const CommandHelp& help);

}  // namespace vra::cli
