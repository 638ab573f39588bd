#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace eng
{

/// The persistent map of named 32-bit integers and floats that the profile
/// and the settings live in.
///
/// Every write reaches the disk before it returns and replaces the file
/// atomically (a temporary file is written, flushed and renamed over the old
/// one), so a crash mid-write leaves the old or the new file, never a torn one.
/// A damaged or unreadable file is moved aside with a warning on stderr and
/// the store starts empty.
class PreferencesStore
{
public:
	/// A store that lives in memory only (tests, or no writable home).
	PreferencesStore();
	/// The store kept in the file at path (created with its folders on the first write).
	explicit PreferencesStore(std::string path);
	~PreferencesStore();
	PreferencesStore(const PreferencesStore&) = delete;
	PreferencesStore& operator=(const PreferencesStore&) = delete;

	/// The store created last and still alive; a memory-only store when there is none.
	static PreferencesStore& Current();

	/// The file given by $RUKKUS_PREFS, else $XDG_DATA_HOME/rukkus/prefs.json,
	/// else ~/.local/share/rukkus/prefs.json; "" when none can be found.
	static std::string DefaultPath();

	/// The value stored under key, or defaultValue when the key holds no
	/// integer (missing, or a float).
	int GetInt(std::string_view key, int defaultValue = 0) const;
	/// The value stored under key, or defaultValue when the key holds no float.
	float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
	bool HasKey(std::string_view key) const;
	/// Every entry in key order: what a recording keeps so that its replay
	/// starts from the same profile.
	std::vector<std::pair<std::string, std::variant<int, float>>> GetEntries() const;

	/// Stores and writes through at once; the key's old value of either kind goes.
	void SetInt(std::string_view key, int value);
	void SetFloat(std::string_view key, float value);
	void DeleteKey(std::string_view key);
	void DeleteAll();

	/// The file, or "" for a memory-only store.
	const std::string& GetPath() const { return m_path; }
	/// What went wrong opening or last writing the file; "" when all is well.
	const std::string& GetWarning() const { return m_warning; }

private:
	using Value = std::variant<int, float>;
	void Load();
	void Save();
	void Warn(std::string message);

	std::string m_path;
	std::string m_warning;
	std::map<std::string, Value, std::less<>> m_values;
};

} // namespace eng
