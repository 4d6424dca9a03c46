#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class DataFolder;

/// The key-value store that outlives the process: Service<Preferences>(). Changes stay in memory until Flush.
/// Reading a key that is missing or holds another type gives the fallback; a whole number also reads as a float.
class Preferences {
public:
    static constexpr std::string_view FileName = "preferences.json";
    static constexpr std::string_view PreviousFileName = "preferences.previous.json";

    /// A store in memory only.
    Preferences() = default;
    /// Reads the folder's store. An unreadable file is set aside and the previous good one is used.
    /// Throws StorageError when it cannot even be set aside.
    explicit Preferences(const DataFolder& folder);
    virtual ~Preferences() = default;

    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    bool HasKey(std::string_view key) const { return _values.contains(key); }

    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void SetInt(std::string_view key, int value) { Set(key, value); }
    /// What is not a finite number is stored as 0.
    void SetFloat(std::string_view key, float value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Makes the changes durable. On failure it logs why and returns false; the disk then holds the old state or the
    /// new one, and the next flush tries again.
    virtual bool Flush();

private:
    using Value = std::variant<std::string, int, float>;

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    bool Load(std::string_view fileName);
    void Parse(const std::string& text);
    std::string Serialize() const;

    const DataFolder* _folder = nullptr;
    std::map<std::string, Value, std::less<>> _values;
    bool _changed = false;
};

} // namespace engine
