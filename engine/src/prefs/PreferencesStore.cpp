/*
 * Keeps int and float preferences in memory by key and mirrors them to a JSON file. Loading
 * happens in the constructor that takes a path; after that each accepted change rewrites the whole
 * file through Save. A file that cannot be used is moved aside and the store starts empty, while
 * one with a few bad entries is copied aside and the good entries are kept. If neither backup
 * works, saving is switched off so that the original is not overwritten. Living stores register
 * themselves in a shared list, from which Current picks the newest.
 */
#include "eng/PreferencesStore.h"

#include "prefs/AtomicFile.h"

#include "eng/ReadableText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

namespace eng
{

namespace
{

using Json = nlohmann::json;

// In order of construction, newest last. As a local static it exists from the first call on, so
// stores can register during static initialisation too.
std::vector<PreferencesStore*>& AliveStores()
{
	static std::vector<PreferencesStore*> stores;
	return stores;
}

// Integers and floats are kept apart in the file so that a float that happens
// to be whole reads back as a float.
constexpr const char* cIntsKey = "ints";
constexpr const char* cFloatsKey = "floats";

using Value = std::variant<int, float>;

std::optional<Value> ReadInt(const Json& value)
{
	if (!value.is_number_integer())
		return std::nullopt;
	// Each representation is compared in its own type. Read as int64_t, 18446744073709551615 would
	// wrap to -1 and pass the range check.
	if (value.is_number_unsigned() ? value.get<uint64_t>() > uint64_t(INT32_MAX)
	                               : value.get<int64_t>() < INT32_MIN || value.get<int64_t>() > INT32_MAX)
		return std::nullopt;
	return Value(value.get<int>());
}

/// A number that a float holds finitely: 1e39 would read as infinity.
std::optional<Value> ReadFloat(const Json& value)
{
	if (!value.is_number())
		return std::nullopt;
	const double number = value.get<double>();
	// Checked while still a double, since converting a value outside float's range is undefined.
	// Whole numbers are accepted too: 3 becomes 3.0f.
	if (!std::isfinite(number) || std::fabs(number) > double(FLT_MAX))
		return std::nullopt;
	return Value(static_cast<float>(number));
}

/// JSON has no NaN and no infinities, but other writers put them in as bare
/// words (NaN, Infinity, -inf): outside strings they read as null, which no
/// entry accepts, instead of making the whole file unreadable.
std::string NonFiniteAsNull(std::string_view text)
{
	// Lower case, as startsWith lowers only the text. Longer words come before their own
	// beginnings: were "-inf" tried before "-infinity", the result would be "nullinity".
	static constexpr std::string_view cWords[] = {"-infinity", "+infinity", "infinity", "-inf", "+inf",
	                                              "inf",       "-nan",      "+nan",     "nan"};
	const auto startsWith = [](std::string_view rest, std::string_view word)
	{
		return rest.size() >= word.size() &&
		       std::equal(word.begin(), word.end(), rest.begin(),
		                  [](char w, char t) { return w == std::tolower(static_cast<unsigned char>(t)); });
	};
	std::string out;
	out.reserve(text.size());
	bool inString = false;
	for (size_t i = 0; i < text.size(); ++i)
	{
		const char c = text[i];
		if (inString || c == '"')
		{
			out += c;
			// The character after a backslash is copied along with it, so an escaped quote does
			// not end the string.
			if (inString && c == '\\' && i + 1 < text.size())
				out += text[++i];
			else
				inString = c == '"' ? !inString : inString;
			continue;
		}
		const auto word = std::find_if(std::begin(cWords), std::end(cWords),
		                               [&](std::string_view w) { return startsWith(text.substr(i), w); });
		if (word == std::end(cWords))
		{
			out += c;
			continue;
		}
		out += "null";
		// One less than the word's length, as the loop adds the last step: "-inf" advances i by 3
		// here and by 1 there.
		i += word->size() - 1;
	}
	return out;
}

} // namespace

PreferencesStore::PreferencesStore() { AliveStores().push_back(this); }

PreferencesStore::PreferencesStore(std::string path) : m_path(std::move(path))
{
	AliveStores().push_back(this);
	Load();
}

PreferencesStore::~PreferencesStore()
{
	auto& stores = AliveStores();
	stores.erase(std::remove(stores.begin(), stores.end(), this), stores.end());
}

// The store constructed last among those still alive; when it is destroyed, the one before it
// becomes current again. The reference is good only as long as that store lives.
PreferencesStore& PreferencesStore::Current()
{
	if (AliveStores().empty())
	{
		// Lives until the process ends, like the game's own store would; the
		// list of stores it joins was made first, so it outlives this one.
		static PreferencesStore fallback;
		return fallback;
	}
	return *AliveStores().back();
}

// The first usable variable wins: RUKKUS_PREFS as given, then XDG_DATA_HOME if absolute, then
// HOME. An empty result makes a store that lives in memory only, because Save does nothing without
// a path.
std::string PreferencesStore::DefaultPath()
{
	if (const char* overridden = std::getenv("RUKKUS_PREFS"); overridden != nullptr && *overridden != '\0')
		return overridden;
	if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && *dataHome == '/')
		return std::string(dataHome) + "/rukkus/prefs.json";
	if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
		return std::string(home) + "/.local/share/rukkus/prefs.json";
	return "";
}

// No conversion between types: a key holding the float 2.0 yields the default here, just like an
// absent key.
int PreferencesStore::GetInt(std::string_view key, int defaultValue) const
{
	const auto found = m_values.find(key);
	if (found == m_values.end() || !std::holds_alternative<int>(found->second))
		return defaultValue;
	return std::get<int>(found->second);
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const
{
	const auto found = m_values.find(key);
	if (found == m_values.end() || !std::holds_alternative<float>(found->second))
		return defaultValue;
	return std::get<float>(found->second);
}

bool PreferencesStore::HasKey(std::string_view key) const { return m_values.find(key) != m_values.end(); }

std::vector<std::pair<std::string, std::variant<int, float>>> PreferencesStore::GetEntries() const
{
	return {m_values.begin(), m_values.end()};
}

void PreferencesStore::SetInt(std::string_view key, int value)
{
	m_values.insert_or_assign(std::string(key), Value(value));
	Save();
}

void PreferencesStore::SetFloat(std::string_view key, float value)
{
	// The file format has no room for them, and one would damage the file.
	if (!std::isfinite(value))
	{
		// Any earlier value under the key stays, in memory and in the file.
		Warn("preference '" + std::string(key) + "' not stored: not a finite number");
		return;
	}
	m_values.insert_or_assign(std::string(key), Value(value));
	Save();
}

void PreferencesStore::DeleteKey(std::string_view key)
{
	const auto found = m_values.find(key);
	if (found == m_values.end())
		return;
	m_values.erase(found);
	Save();
}

void PreferencesStore::DeleteAll()
{
	m_values.clear();
	Save();
}

void PreferencesStore::Warn(std::string message)
{
	m_warning = ReadableText(message);
	std::fprintf(stderr, "warning: %s\n", m_warning.c_str());
}

void PreferencesStore::Load()
{
	// A linked file is read, and set aside, where it really is.
	const std::string file = ResolveLinks(m_path);
	std::string text;
	std::string error;
	const EReadResult read = ReadWholeFile(file, cMaxFileBytes, text, error);
	// Not a problem but a first run: the store stays empty, without a warning, and the first save
	// creates the file.
	if (read == EReadResult::Missing)
		return;
	if (read == EReadResult::Unreadable)
	{
		SetAside(file, "unreadable: " + error);
		return;
	}
	// With exceptions turned off, broken text comes back as a discarded value. Only the parser
	// sees the text with nulls put in; the backup below is made from the original text.
	const Json parsed = Json::parse(NonFiniteAsNull(text), nullptr, false);
	if (parsed.is_discarded() || !parsed.is_object())
	{
		SetAside(file, "not a JSON object");
		return;
	}
	// Filled apart from m_values, so that a bad section found halfway leaves no half-loaded state
	// behind.
	std::map<std::string, Value, std::less<>> values;
	std::string refused;
	for (const auto& [section, entries] : parsed.items())
	{
		const bool ints = section == cIntsKey;
		if ((!ints && section != cFloatsKey) || !entries.is_object())
		{
			SetAside(file, "unexpected entry '" + section + "'");
			return;
		}
		for (const auto& [key, value] : entries.items())
		{
			// Sections come in key order, "floats" before "ints", so a key present in both ends up
			// as the int.
			if (const std::optional<Value> usable = ints ? ReadInt(value) : ReadFloat(value))
				values.insert_or_assign(key, *usable);
			else
				refused += (refused.empty() ? "'" : ", '") + key + "'";
		}
	}
	m_values = std::move(values);
	if (refused.empty())
		return;
	// The entry goes back to its default, and the file as it was is kept.
	const std::string why = "preferences file " + m_path + ": " + refused + " held no usable value (" +
	                        "a whole number from -2147483648 to 2147483647, or a finite float) and read as the default";
	std::string aside;
	if (CopyAside(file, text, aside, error))
		Warn(why + "; kept the file as it was at " + aside);
	else
		StopSaving(why + ", but the file could not be copied aside (" + error + ")");
}

// Expects the path with links already followed. The link itself then stays in place, and the next
// save goes through it and creates its target anew.
void PreferencesStore::SetAside(const std::string& file, const std::string& problem)
{
	std::string aside;
	std::string error;
	if (MoveAside(file, aside, error))
		Warn("preferences file " + m_path + " is unusable (" + problem + "); moved it to " + aside +
		     " and started empty");
	else
		StopSaving("preferences file " + m_path + " is unusable (" + problem + ") and could not be moved aside (" +
		           error + "); started empty");
}

void PreferencesStore::StopSaving(const std::string& why)
{
	// Saving now would replace what could not be kept.
	m_saving = false;
	Warn(why + "; this run plays on the values in memory and saves nothing, so the file stays as it is");
}

void PreferencesStore::Save()
{
	if (m_path.empty() || !m_saving)
		return;
	// Both sections are written even when empty. A whole float such as 1.0f is written as 1.0, and
	// its section tells Load the type in any case.
	Json document = {{cIntsKey, Json::object()}, {cFloatsKey, Json::object()}};
	for (const auto& [key, value] : m_values)
	{
		if (std::holds_alternative<int>(value))
			document[cIntsKey][key] = std::get<int>(value);
		else
			document[cFloatsKey][key] = std::get<float>(value);
	}
	std::string error;
	// A failed save leaves the values in memory, and the next change tries again with all of them.
	// A successful one also clears an earlier warning, including one from loading.
	if (!WriteFileAtomically(m_path, document.dump(1, '\t') + "\n", error))
		Warn("could not save preferences to " + m_path + ": " + error);
	else
		m_warning.clear();
}

} // namespace eng
