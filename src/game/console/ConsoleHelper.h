#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

class DialogMobile;

/// Opens any dialog of the game from the console, by its class name or its number in a fixed list, with the words
/// typed after it as arguments; and names the package of a dialog class.
class ConsoleHelper {
public:
    /// In integration mode it makes the test goods of the store first.
    ConsoleHelper();

    /// The numbered list: a dialog's number is its place in it plus 1.
    const std::vector<std::string>& windowsNames() const { return _windowsNames; }

    /// The class's name with its package path, as "dialogs.mobile.bank.BankSoftCurrency".
    static std::string getDialogClassName(std::string_view name);

    /// The class name may also be a number of the list; the arguments are the further words of the command.
    void showPopup(std::string className, const std::optional<std::vector<std::string>>& args) const;

private:
    std::vector<std::string> _windowsNames;
};

} // namespace skyrowan
