#pragma once

#include <cstddef>
#include <functional>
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
/// atomically (a temporary file of the writer's own is written, flushed and
/// renamed over the old one), so a crash mid-write leaves the old or the new
/// file, never a torn or empty one, also when several running games share the
/// file (the last complete write wins). A symbolic link is written through to
/// its target.
///
/// Nothing saved is lost: an entry that holds no usable value (a float beyond
/// the float range, NaN, a whole number beyond 32 bits) reads as its default,
/// with a warning on stderr, while the rest of the file is kept and a copy of
/// the file as it was goes beside it. A damaged or unreadable file is moved
/// aside and the store starts empty, with a warning. Set-aside copies are
/// named prefs.json.damaged-YYYYMMDD-HHMMSS (UTC, then -2, -3 ...) and never
/// replace one another. When the file cannot be set aside, the store keeps
/// its values in memory and never writes the file.
class PreferencesStore
{
public:
	/// A store that lives in memory only (tests, or no writable home).
	PreferencesStore();
	/// The store kept in the file at path (created with its folders on the first write).
	explicit PreferencesStore(std::string path);
	/// A preferences file larger than this (1 MiB) is not read but set aside.
	static constexpr size_t cMaxFileBytes = size_t(1) << 20;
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

	/// Stores and writes through at once; the key's old value of either kind
	/// goes. A float that is not finite is refused with a warning.
	void SetInt(std::string_view key, int value);
	void SetFloat(std::string_view key, float value);
	void DeleteKey(std::string_view key);
	void DeleteAll();

	/// The file, or "" for a memory-only store.
	const std::string& GetPath() const { return m_path; }
	/// What went wrong opening or last writing the file; "" when all is well.
	const std::string& GetWarning() const { return m_warning; }
	/// False once the file could not be set aside: nothing is written to it.
	bool IsSaving() const { return m_saving; }

private:
	using Value = std::variant<int, float>;
	void Load();
	/// Moves an unusable file aside; if it cannot be moved, stops saving.
	void SetAside(const std::string& file, const std::string& problem);
	void StopSaving(const std::string& why);
	void Save();
	void Warn(std::string message);

	std::string m_path;
	std::string m_warning;
	bool m_saving = true;
	std::map<std::string, Value, std::less<>> m_values;
};

} // namespace eng
