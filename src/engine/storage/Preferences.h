#pragma once

#include <cstdint>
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
    /// A larger file is unreadable, and is refused before it is parsed; a late-game save is some 170 KB.
    static constexpr std::uint64_t LargestFile = 8 << 20;
    /// The unreadable copies set aside of each file, the newest, under ".unreadable-N" after its name.
    static constexpr std::size_t KeptUnreadable = 3;

    /// A store in memory only.
    Preferences() = default;
    /// Reads the folder's store. An unreadable file is set aside and the previous good one is used; an unreadable
    /// previous one is set aside too.
    /// Throws StorageError when it cannot even be set aside, or when the file could never be written: a folder, or a
    /// link that leads out of the data folder.
    explicit Preferences(const DataFolder& folder, std::uint64_t largestFile = LargestFile);
    virtual ~Preferences() = default;

    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// What the key held in the copy from before the last flush, as it was when the store was opened; empty when
    /// that copy did not hold a text there, could not be read, or is the one in use because the file could not be.
    std::string GetPreviousString(std::string_view key) const;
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
    /// new one, and the next flush tries again. A store that would be larger than its file may be is not written.
    /// When the copy from before cannot be kept, the changes are written all the same, and that is logged once.
    virtual bool Flush();
    /// Why the last flush failed, in a few words; empty when it succeeded.
    const std::string& FlushFailure() const { return _flushFailure; }

private:
    using Value = std::variant<std::string, int, float>;
    using Values = std::map<std::string, Value, std::less<>>;

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    bool Load(std::string_view fileName);
    Values Read(std::string_view fileName) const;
    std::string Serialize() const;

    const DataFolder* _folder = nullptr;
    std::uint64_t _largestFile = LargestFile;
    Values _values;
    Values _previous;
    bool _changed = false;
    bool _toldOfUnkeptCopy = false;
    std::string _flushFailure;
};

} // namespace engine
