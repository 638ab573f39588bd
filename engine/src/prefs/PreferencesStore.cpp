#include "eng/PreferencesStore.h"

#include "prefs/AtomicFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace eng
{

namespace
{

using Json = nlohmann::json;

std::vector<PreferencesStore*>& AliveStores()
{
	static std::vector<PreferencesStore*> stores;
	return stores;
}

// Integers and floats are kept apart in the file so that a float that happens
// to be whole reads back as a float.
constexpr const char* cIntsKey = "ints";
constexpr const char* cFloatsKey = "floats";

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
	m_warning = std::move(message);
	std::fprintf(stderr, "warning: %s\n", m_warning.c_str());
}

void PreferencesStore::Load()
{
	std::string text;
	std::string error;
	const EReadResult read = ReadWholeFile(m_path, text, error);
	if (read == EReadResult::Missing)
		return;

	std::string problem = error;
	if (read == EReadResult::Read)
	{
		const Json parsed = Json::parse(text, nullptr, false);
		std::map<std::string, Value, std::less<>> values;
		if (parsed.is_discarded() || !parsed.is_object())
			problem = "not a JSON object";
		for (auto it = parsed.is_object() ? parsed.begin() : parsed.end(); problem.empty() && it != parsed.end(); ++it)
		{
			const bool ints = it.key() == cIntsKey;
			if ((!ints && it.key() != cFloatsKey) || !it->is_object())
			{
				problem = "unexpected entry '" + it.key() + "'";
				break;
			}
			for (const auto& [key, value] : it->items())
			{
				const bool fits = ints ? value.is_number_integer() && value.get<long long>() >= INT32_MIN &&
				                             value.get<long long>() <= INT32_MAX
				                       : value.is_number();
				if (!fits)
				{
					problem = "bad value for '" + key + "'";
					break;
				}
				values.insert_or_assign(key, ints ? Value(value.get<int>()) : Value(value.get<float>()));
			}
		}
		if (problem.empty())
		{
			m_values = std::move(values);
			return;
		}
	}

	const std::string aside = m_path + ".damaged";
	std::string moveError;
	if (MoveFile(m_path, aside, moveError))
		Warn("preferences file " + m_path + " is unusable (" + problem + "); moved it to " + aside +
		     " and started empty");
	else
		Warn("preferences file " + m_path + " is unusable (" + problem + ") and could not be moved aside (" +
		     moveError + "); started empty");
}

void PreferencesStore::Save()
{
	if (m_path.empty())
		return;
	Json document = {{cIntsKey, Json::object()}, {cFloatsKey, Json::object()}};
	for (const auto& [key, value] : m_values)
	{
		if (std::holds_alternative<int>(value))
			document[cIntsKey][key] = std::get<int>(value);
		else
			document[cFloatsKey][key] = std::get<float>(value);
	}
	std::string error;
	if (!WriteFileAtomically(m_path, document.dump(1, '\t') + "\n", error))
		Warn("could not save preferences to " + m_path + ": " + error);
	else
		m_warning.clear();
}

} // namespace eng
