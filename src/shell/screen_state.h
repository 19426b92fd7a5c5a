#pragma once
// The UI-only values of each screen (hover rows, pages, the selected slot) in a typed struct the
// screen defines in its own file, so the shell never needs to know them. A screen resets its
// struct in its entry; state<T>() makes one with its starting values on first use.

#include <any>
#include <typeindex>
#include <unordered_map>

namespace sh {

class ScreenStates {
public:
    template <class T>
    T& state() {
        return std::any_cast<T&>(held<T>());
    }
    template <class T>
    const T& state() const {
        return std::any_cast<const T&>(held<T>());
    }
    template <class T>
    T& reset() {
        held<T>() = T{};
        return state<T>();
    }

private:
    // Made on first use, also by a read: that is why the table is mutable.
    template <class T>
    std::any& held() const {
        std::any& a = states_[typeid(T)];
        if (!a.has_value()) a = T{};
        return a;
    }

    mutable std::unordered_map<std::type_index, std::any> states_;
};

}  // namespace sh
