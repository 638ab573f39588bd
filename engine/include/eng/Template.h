#pragma once

#include <memory>
#include <string>

namespace eng
{

struct Blueprint;

/// A template read from a file under the data folder (a fighter, an effect, a
/// weapon): checked once when loaded, then copied into the scene by
/// Scene::Instantiate as often as wanted. Read-only and shared.
class Template
{
public:
	Template(std::string path, std::unique_ptr<const Blueprint> blueprint);
	~Template();
	Template(const Template&) = delete;
	Template& operator=(const Template&) = delete;

	/// The file it came from, relative to the data folder.
	const std::string& GetPath() const { return m_path; }
	/// Name of its top object.
	const std::string& GetName() const;

	const Blueprint& GetBlueprint() const { return *m_blueprint; }

private:
	std::string m_path;
	std::unique_ptr<const Blueprint> m_blueprint;
};

} // namespace eng
