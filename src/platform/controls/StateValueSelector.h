#pragma once
// Maps a control's state name and selected flag to a value (a skin, an icon, a colour): the
// value for the state and flag if there is one, then the selected default when selected, then
// the default. Lets a theme describe "this picture, except when disabled" in two lines.

#include <map>
#include <optional>
#include <string>
#include <string_view>

template <class T>
class StateValueSelector {
public:
    std::optional<T> defaultValue;
    std::optional<T> defaultSelectedValue;

    void setValueForState(T value, std::string_view state, bool isSelected = false) {
        values_[key(state, isSelected)] = std::move(value);
    }
    void clearValueForState(std::string_view state, bool isSelected = false) {
        values_.erase(key(state, isSelected));
    }
    // None when not even a default is set.
    const T* valueFor(std::string_view state, bool isSelected = false) const {
        if (isSelected) {
            if (auto it = values_.find(key(state, true)); it != values_.end()) return &it->second;
            if (defaultSelectedValue) return &*defaultSelectedValue;
        }
        if (auto it = values_.find(key(state, false)); it != values_.end()) return &it->second;
        return defaultValue ? &*defaultValue : nullptr;
    }

private:
    static std::string key(std::string_view state, bool selected) {
        return std::string(state) + (selected ? "|selected" : "");
    }
    std::map<std::string, T> values_;
};
